/*
 * Reads a plan row's as-bent record from its extra columns and judges it against the planned bend
 * from the row's last result, with one floating-point guard shared by the three schedule calls.
 */
#include "lineplan/PlanAsBent.h"

#include "calc/FpEnvironmentGuard.h"
#include "schedule/RowAsBent.h"

PlanRowAsBent AsBentOfPlanRow(const PlanRow& row, const UsedColumns& used, const AsBentPlaces& places,
                              const TFormatSettings& settings, const AsBentLimits& limits) {
    const FpEnvironmentGuard guard;
    PlanRowAsBent asBent;
    asBent.record = ReadAsBent(AsBentTexts(places, row.extras), settings, guard);
    // A failed row leaves `planned` default, so OutcomeOf judges the record against no planned
    // figures.
    if (!row.result.Failed()) asBent.planned = PlannedFiguresOf(InputOf(row, used), row.result, settings, guard);
    asBent.outcome = OutcomeOf(asBent.record, asBent.planned, limits, guard);
    return asBent;
}

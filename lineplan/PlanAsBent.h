#pragma once
// A plan row's as-bent record (its columns among the plan's extra columns)
// and what follows from it against the row's last recalculation, as the
// schedule judges the same row.

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/AsBentOutcome.h"
#include "schedule/AsBentRecord.h"

struct PlanRowAsBent {
    AsBentRecord record;
    // The planned bend it is judged against (PlannedFiguresOf); nothing of a row that failed.
    PlannedBendFigures planned;
    AsBentOutcome outcome;
};

// The record at `places` of `row` and its outcome under `limits`. Throws the
// reader's Exception (ReadAsBent) for a record that does not read.
PlanRowAsBent AsBentOfPlanRow(const PlanRow& row, const UsedColumns& used, const AsBentPlaces& places,
                              const TFormatSettings& settings, const AsBentLimits& limits);

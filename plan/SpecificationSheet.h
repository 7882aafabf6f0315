#pragma once
// A joint's sheet filled with what the plan knows beyond the schedule's row:
// its pipe tally and its judgement against the bending specification.

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/BendSpecification.h"
#include "sheets/BendSheet.h"

#include <QString>

#include <optional>
#include <vector>

// The tally's texts of `row` as given (TallyPlacesOf the plan's extra columns).
void FillTally(BendSheet& sheet, const PlanRow& row, const UsedColumns& used);

// The specification's part of the sheet of `judged`: the rules `specification`
// gives, each limit and figure written as the window writes numbers, the
// joint's bend angle for the rules on it.
SheetSpecification SheetSpecificationOf(const SpecificationResult& judged, const BendingSpecification& specification,
                                        const QString& name, const QString& bendAngle, TFormatSettings settings);

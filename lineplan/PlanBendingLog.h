#pragma once
// The bending record of a plan: each row's as-bent record (its columns among
// the plan's extra columns) against the row's last recalculation.

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/BendingLog.h"
#include "schedule/BendingSpecification.h"

#include <optional>
#include <stdexcept>
#include <vector>

// A row whose as-bent record does not read; what() names the row (1-based,
// as the table numbers it) and the joint: "Wiersz 3 (sztanga A-3): <the reader's message>".
class PlanLogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlanLog {
    BendingLog log;
    bool withTally = false;  // the plan has the pipe or heat number
};

// Every row counted, in file order: the joint, its pipe and heat numbers,
// diameter and machine as the plan shows them (the machine by its list text
// when the row names one), the bend's kind, the planned bend angle as the
// row writes it, the state and deviation (OutcomeOf, with the
// specification's angle_tolerance and ovality limit when given). A row that
// failed keeps its record and counts with no bend angle.
PlanLog PlanBendingLog(const std::vector<PlanRow>& rows, const UsedColumns& used, const TFormatSettings& settings,
                       const std::optional<BendingSpecification>& specification);

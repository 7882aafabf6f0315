#pragma once
// A plan row recalculated as `quorvanel-calc --schedule` recalculates the
// same row of the same file: the schedule's own row, on the columns the plan uses.

#include "calc/FormatSettings.h"
#include "schedule/ScheduleRow.h"
#include "lineplan/PlanRow.h"

#include <memory>
#include <optional>

class PlanRecalculation {
public:
    explicit PlanRecalculation(TFormatSettings settings);

    // Fills `row`'s result from its inputs.
    void Recalculate(PlanRow& row, const UsedColumns& used);
    // What Recalculate would fill in, `row` left as it is.
    RowResult ResultOf(const PlanRow& row, const UsedColumns& used);
    TFormatSettings Settings() const { return settings_; }

private:
    TFormatSettings settings_;
    std::unique_ptr<ScheduleRow> schedule_;  // held apart, so that a plan can take other settings
};

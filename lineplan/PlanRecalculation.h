#pragma once
// A plan row recalculated as `quorvanel-calc --schedule` recalculates the
// same row of the same file: the schedule's own row, on the columns the plan
// uses; with measured step angles as `--measured-steps` plans it.

#include "calc/FormatSettings.h"
#include "schedule/MeasuredStepAngles.h"
#include "schedule/ScheduleRow.h"
#include "lineplan/PlanRow.h"

#include <map>
#include <memory>
#include <optional>

// The step angles [°] the joints not yet bent are planned with instead of the
// table's, by machine and diameter, as a row shows them (ShownStepAngle).
using PlanStepAngles = std::map<MachineAndDiameter, double>;

// The step angle `row` is planned with: its machine and diameter's among
// `angles` when the row has no as-bent angle yet; none for the table's.
std::optional<double> StepAngleOf(const PlanStepAngles& angles, const PlanRow& row, const UsedColumns& used,
                                  const TFormatSettings& settings);

class PlanRecalculation {
public:
    explicit PlanRecalculation(TFormatSettings settings, PlanStepAngles stepAngles = {});

    // Fills `row`'s result from its inputs.
    void Recalculate(PlanRow& row, const UsedColumns& used);
    // What Recalculate would fill in, `row` left as it is.
    RowResult ResultOf(const PlanRow& row, const UsedColumns& used);
    TFormatSettings Settings() const { return settings_; }
    const PlanStepAngles& StepAngles() const { return stepAngles_; }
    // The step angle `row` is planned with (StepAngleOf the step angles).
    std::optional<double> StepAngleOf(const PlanRow& row, const UsedColumns& used) const {
        return ::StepAngleOf(stepAngles_, row, used, settings_);
    }

private:
    TFormatSettings settings_;
    PlanStepAngles stepAngles_;
    std::unique_ptr<ScheduleRow> schedule_;  // held apart, so that a plan can take other settings
};

#pragma once
// One row of a schedule: the window's own recalculation on the row's texts,
// then the bend it asks for: its steps, its place on the joint and whether it fits.

#include "calc/FormatSettings.h"
#include "calc/Recalculation.h"
#include "schedule/RowResult.h"
#include "schedule/ScheduleInput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A bend whose pull marks can be set: the joint has its steps, and where it
// starts is known.
struct PlannedBend {
    std::int64_t steps;
    double start;  // [m from the left end]
    double angle;  // [°], as the row shows it
};

class FpEnvironmentGuard;

class ScheduleRow {
public:
    explicit ScheduleRow(TFormatSettings settings);

    // Fills `result` for the row; false when it failed, with the error box
    // text in its error and the figures the run reached before it.
    //  - The window's recalculation (Recalculate) runs on the four texts (a
    //    diameter selects the list entry DiameterEntry gives, its text kept
    //    as given), the machine by list text
    //    or position, and the radius-factor box as the window starts.
    //  - The window's figures are the numbers its lines show (none where a
    //    line shows "—"); the step count is StepCount on the joint length and
    //    the machine, none without a machine.
    //  - The position, when given, is read (SurveyedBend.h); then the bend:
    //    the required angle, or the survey's angle and roll (CombinationBend.h).
    //  - A bend gives the steps for a plain and a spiral joint (see
    //    RequiredAngle.h), worked out from its angle as the row shows it (the
    //    angle as typed, or bend_angle); each bend lies around the position,
    //    by default the middle of the part the machine can bend
    //    (BendPlacement.h); and the four checks of JointFit.h give the
    //    verdict. A figure that rests on one the row does not have is none.
    bool Fill(const ScheduleInput& input, RowResult& result);

    // The step angle [°] the rows filled from now on are planned with
    // instead of the table's (a machine's measured one, as a row shows it);
    // none for the table's again.
    void PlanWithStepAngle(std::optional<double> stepAngle) { stepAngleUsed_ = stepAngle; }

    // The bend of the last row filled, for its pull marks: none when the row
    // failed, has no bend, the bend has no start or the joint has not the
    // steps for it.
    const std::optional<PlannedBend>& Planned(JointKind kind) const {
        return planned_[static_cast<std::size_t>(kind)];
    }

private:
    void Bend(const ScheduleInput& input, const Recalculation& window, Count stepCount, RowResult& result,
              const FpEnvironmentGuard& runsGuard);

    TFormatSettings settings_;
    TableFigures tables_;
    std::array<std::optional<PlannedBend>, 2> planned_;
    std::optional<double> stepAngleUsed_;
};

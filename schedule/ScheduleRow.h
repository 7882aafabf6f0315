#pragma once
// One row of a schedule: the window's own recalculation on the row's texts,
// then the bend it asks for: its steps, its place on the joint and whether it fits.

#include "calc/FormatSettings.h"
#include "calc/Recalculation.h"
#include "schedule/ScheduleCells.h"
#include "schedule/ScheduleInput.h"
#include "schedule/Unjudged.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The two ways a joint is bent: a plain joint bends the step angle at each
// step, a spiral joint three quarters of it.
enum class JointKind { Plain, Spiral };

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

    // Fills `cells` for the row; false when it failed, with the error box text
    // in the error cell and the cells the run reached filled.
    //  - The window's recalculation (Recalculate) runs on the four texts (a
    //    diameter selects the list entry DiameterEntry gives, its text kept
    //    as given), the machine by list text
    //    or position, and the radius-factor box as the window starts.
    //  - The window's cells are the numbers its lines show ("—" included);
    //    the step count is StepCount on the joint length and the machine, "—"
    //    without a machine.
    //  - The position, when given, is read (SurveyedBend.h); then the bend:
    //    the required angle, or the survey's angle and roll (CombinationBend.h).
    //  - A bend gives the steps for a plain and a spiral joint (see
    //    RequiredAngle.h), worked out from its angle as the row shows it (the
    //    angle as typed, or bend_angle); each bend lies around the position,
    //    by default the middle of the part the machine can bend
    //    (BendPlacement.h); and the four checks of JointFit.h give "tak" or
    //    "nie" and the first failed check's reason where the answer is known,
    //    "—" for both where not. A figure that rests on one the row does not
    //    have is "—".
    bool Fill(const ScheduleInput& input, ScheduleCells& cells);

    // The bend of the last row filled, for its pull marks: none when the row
    // failed, has no bend, the bend has no start or the joint has not the
    // steps for it.
    const std::optional<PlannedBend>& Planned(JointKind kind) const {
        return planned_[static_cast<std::size_t>(kind)];
    }

    // Why the last row filled has no verdict though it ran; none when it has
    // one, failed, or lacks only an angle or a machine.
    std::optional<Unjudged> WhyUnjudged() const { return unjudged_; }

private:
    void BendCells(const ScheduleInput& input, const Recalculation& window, std::optional<std::int64_t> stepCount,
                   ScheduleCells& cells, const FpEnvironmentGuard& runsGuard);

    TFormatSettings settings_;
    TableFigures tables_;
    std::array<std::optional<PlannedBend>, 2> planned_;
    std::optional<Unjudged> unjudged_;
};

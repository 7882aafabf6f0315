#pragma once
// The output columns of a schedule, in the order it writes them.

#include "schedule/ScheduleInput.h"

#include <cstddef>
#include <optional>
#include <string_view>

enum class OutputColumn {
    Joint,
    RadiusFactor,
    ArcLength,
    MaxAngle,
    MachineLeft,
    MachineRight,
    FeedStep,
    StepAngle,
    StepCount,
    TotalAngle,
    SpiralTotalAngle,
    Angle,
    Steps,
    SpiralSteps,
    AnglePerStep,
    SpiralAnglePerStep,
    Fits,
    SpiralFits,
    BendAngle,
    Roll,
    BendStart,
    BendEnd,
    Reason,
    SpiralBendStart,
    SpiralBendEnd,
    SpiralReason,
    Error,
};

inline constexpr std::size_t kOutputColumnCount = static_cast<std::size_t>(OutputColumn::Error) + 1;

// Its name in the output: "joint", "radius_factor", "arc_length", "max_angle",
// "machine_left", "machine_right", "feed_step", "step_angle", "step_count",
// "total_angle", "spiral_total_angle", "angle", "steps", "spiral_steps",
// "angle_per_step", "spiral_angle_per_step", "fits", "spiral_fits",
// "bend_angle", "roll", "bend_start", "bend_end", "reason", "spiral_bend_start",
// "spiral_bend_end", "spiral_reason", "error".
std::string_view ColumnName(OutputColumn column);
OutputColumn OutputColumnAt(std::size_t position);

// The input column an output column writes back as it was given ("joint",
// "angle"); none for a column the row works out.
inline std::optional<InputColumn> EchoedInput(OutputColumn column) {
    if (column == OutputColumn::Joint) return InputColumn::Joint;
    if (column == OutputColumn::Angle) return InputColumn::Angle;
    return std::nullopt;
}

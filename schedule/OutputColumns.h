#pragma once
// The output columns of a schedule, in the order it writes them (named and
// titled in Columns.cpp).

#include "schedule/Columns.h"
#include "schedule/ScheduleInput.h"

#include <cstddef>
#include <optional>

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

inline constexpr OutputColumn OutputColumnAt(std::size_t position) { return static_cast<OutputColumn>(position); }

// The input column an output column writes back as it was given ("joint",
// "angle"); none for a column the row works out.
inline std::optional<InputColumn> EchoedInput(OutputColumn column) {
    if (column == OutputColumn::Joint) return InputColumn::Joint;
    if (column == OutputColumn::Angle) return InputColumn::Angle;
    return std::nullopt;
}

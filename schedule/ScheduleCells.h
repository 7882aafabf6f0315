#pragma once
// The output columns of a schedule and the cells of one row.

#include "calc/ResultLineTexts.h"  // kNoNumber: a cell with no figure shows what its line shows

#include <array>
#include <cstddef>
#include <optional>
#include <string>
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

// One row's cells. A cell the row did not reach is absent: empty in CSV,
// null in JSON. The texts are kept from row to row, so filling a row
// allocates nothing once they have grown to their usual size.
class ScheduleCells {
public:
    void Clear() { present_.fill(false); }
    void Set(OutputColumn column, std::string_view text);
    std::optional<std::string_view> Get(OutputColumn column) const;

private:
    std::array<std::string, kOutputColumnCount> texts_;
    std::array<bool, kOutputColumnCount> present_{};
};

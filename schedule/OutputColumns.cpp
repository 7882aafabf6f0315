/*
 * Maps each output column to the name written in a schedule's header, by the column's position in
 * the enum.
 */
#include "schedule/OutputColumns.h"

#include <array>

namespace {

// The names must follow the enum's order. The array's size is fixed at kOutputColumnCount, and any
// slot without a name is left as an empty view.
constexpr std::array<std::string_view, kOutputColumnCount> kNames = {
    "joint",      "radius_factor", "arc_length",     "max_angle",          "machine_left",
    "machine_right", "feed_step",  "step_angle",     "step_count",         "total_angle",
    "spiral_total_angle", "angle", "steps",          "spiral_steps",       "angle_per_step",
    "spiral_angle_per_step", "fits", "spiral_fits",  "bend_angle",         "roll",
    "bend_start", "bend_end",      "reason",         "spiral_bend_start",  "spiral_bend_end",
    "spiral_reason", "error"};

std::size_t Position(OutputColumn column) { return static_cast<std::size_t>(column); }

}  // namespace

std::string_view ColumnName(OutputColumn column) { return kNames[Position(column)]; }

OutputColumn OutputColumnAt(std::size_t position) { return static_cast<OutputColumn>(position); }

#pragma once
// The schedule texts the schedule's tests and the calculator's share: the
// header lines and output records built from their cells.

#include <cstddef>
#include <string>
#include <vector>

inline const std::string kOutputHeader =
    "joint;radius_factor;arc_length;max_angle;machine_left;machine_right;feed_step;step_angle;step_count;"
    "total_angle;spiral_total_angle;angle;steps;spiral_steps;angle_per_step;spiral_angle_per_step;fits;"
    "spiral_fits;bend_angle;roll;bend_start;bend_end;reason;spiral_bend_start;spiral_bend_end;spiral_reason;error\n";
inline const std::string kInputHeader = "joint;diameter;length;left;right;machine;angle\n";

// An output record: the leading cells given, the others up to the error
// empty, then the error cell (texts already in their CSV form).
inline std::string Row(std::vector<std::string> cells, const std::string& error = "") {
    constexpr std::size_t kColumns = 27;
    cells.resize(kColumns - 1);
    std::string row;
    for (const std::string& cell : cells) row += cell + ';';
    return row + error + '\n';
}

// The cells of the worked example joint (273, 16, 1,4, 2,4) on machine 1,
// named `joint`, followed by `angleCells`.
inline std::vector<std::string> ExampleWith(const std::string& joint, const std::vector<std::string>& angleCells) {
    std::vector<std::string> cells = {joint, "30", "12,20", "111,90", "1,40", "2,40", "30,00", "1,65", "40", "66,00",
                                      "49,50"};
    cells.insert(cells.end(), angleCells.begin(), angleCells.end());
    return cells;
}

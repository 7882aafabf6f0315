#pragma once
// One joint of the plan: the texts of its input cells as typed, packed in
// one string to keep a plan of a million joints in memory, and the result of
// its last recalculation as values.

#include "lineplan/PackedTexts.h"
#include "schedule/JointStanding.h"
#include "schedule/RowResult.h"
#include "schedule/ScheduleInput.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kInputColumnCount = AllInputColumns.size();

// The texts of the input cells as typed.
using PackedInputs = PackedTexts<InputColumn, kInputColumnCount>;

struct PlanRow {
    // An input not given reads as empty, as an empty cell does.
    PackedInputs inputs;
    RowResult result;
    // The texts of the file's extra columns (UsedColumns::extraNames), carried as they are.
    std::vector<std::string> extras;

    std::string_view Input(InputColumn column) const { return inputs.Get(column).value_or(std::string_view()); }
    void SetInput(InputColumn column, std::string_view text) { inputs.Set(column, text); }
};

// Which columns the plan holds: of the schedule's input columns the needed
// four always, an optional one once the file had it or a cell of it was
// filled; and the file's extra columns, which the schedule does not read, by
// their header texts in file order.
class UsedColumns {
public:
    UsedColumns();
    bool Has(InputColumn column) const { return used_[static_cast<std::size_t>(column)]; }
    void Add(InputColumn column) { used_[static_cast<std::size_t>(column)] = true; }
    bool operator==(const UsedColumns&) const = default;

    std::vector<std::string> extraNames;

private:
    std::array<bool, kInputColumnCount> used_{};
};

// The text of extra column `extra` in `row`: empty for a row made before the column was there.
std::string_view ExtraText(const PlanRow& row, std::size_t extra);

// The row's texts as the schedule reads them: the columns the plan does not
// use are absent, as in a file without them.
ScheduleInput InputOf(const PlanRow& row, const UsedColumns& used);

// How many joints a plan has, how many of each standing (JointStanding.h),
// and how many have a bend that cannot be judged.
struct PlanCounts : StandingCounts {
    long long unjudged = 0;
    bool operator==(const PlanCounts&) const = default;
    // Counts `row` in (sign +1) or out (-1).
    void Count(const PlanRow& row, int sign);
};

#pragma once
// One joint of the plan: the texts of its input cells as typed, and the
// results of its last recalculation, packed in one string to keep a plan of a
// million joints in memory.

#include "schedule/ScheduleCells.h"
#include "schedule/ScheduleInput.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kInputColumnCount = AllInputColumns.size();

// The results of one recalculation: each output column's text, or absent.
class PackedResults {
public:
    PackedResults() = default;
    explicit PackedResults(const ScheduleCells& cells);

    std::optional<std::string_view> Get(OutputColumn column) const;
    // The cells again, for the schedule's own writer.
    void CopyTo(ScheduleCells& cells) const;

private:
    std::string texts_;
    // Where each column's text ends in texts_; kAbsent for a cell not reached.
    static constexpr std::uint32_t kAbsent = 0xffffffffu;
    std::array<std::uint32_t, kOutputColumnCount> ends_{};
};

struct PlanRow {
    std::array<std::string, kInputColumnCount> inputs;
    PackedResults results;
    bool failed = false;

    const std::string& Input(InputColumn column) const { return inputs[static_cast<std::size_t>(column)]; }
    std::string& Input(InputColumn column) { return inputs[static_cast<std::size_t>(column)]; }
};

// Which of the schedule's input columns the plan holds: the needed four
// always, an optional one once the file had it or a cell of it was filled.
class UsedColumns {
public:
    UsedColumns();
    bool Has(InputColumn column) const { return used_[static_cast<std::size_t>(column)]; }
    void Add(InputColumn column) { used_[static_cast<std::size_t>(column)] = true; }
    bool operator==(const UsedColumns&) const = default;

private:
    std::array<bool, kInputColumnCount> used_{};
};

// The row's texts as the schedule reads them: the columns the plan does not
// use are absent, as in a file without them.
ScheduleInput InputOf(const PlanRow& row, const UsedColumns& used);

// How a row stands for the status bar and the view choice: its error first,
// else the plain joint's answer ("tak", "nie", or neither for "—" or no angle).
enum class RowStanding { Fits, DoesNotFit, Failed, Unknown };
RowStanding StandingOf(const PlanRow& row);

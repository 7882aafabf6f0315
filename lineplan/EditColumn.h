#pragma once
// The column a cell's edit writes: one of the schedule's inputs, or one of
// the file's extra text columns by its place among them
// (UsedColumns::extraNames), which edit as any cell shown.

#include "schedule/ScheduleInput.h"

#include <cstddef>
#include <variant>

struct ExtraColumn {
    std::size_t index;
    bool operator==(const ExtraColumn&) const = default;
};

using EditColumn = std::variant<InputColumn, ExtraColumn>;

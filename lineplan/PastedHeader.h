#pragma once
// A pasted block's first line that names the plan's columns, as a
// spreadsheet's header row copied with its cells: the schedule's names
// ("joint", "diameter", …) or the table's titles ("Średnica DN [mm]", or
// "Średnica DN" without the unit), in any letter case.

#include "lineplan/PlanClipboard.h"
#include "lineplan/PlanColumns.h"

#include <optional>
#include <vector>

// The plan's column a header cell names, spaces around it ignored.
std::optional<PlanColumn> ColumnNamed(const QString& text);

struct NamedBlock {
    // The input column each block column goes to; none for a result column,
    // which the plan computes, and for an empty header cell.
    std::vector<std::optional<InputColumn>> columns;
    CellBlock rows;  // the block without its header line
};

// The block's columns by name when its first line is a header: every
// non-empty cell of it names a column and the block has a line below it, or
// at least two of its cells name columns. PasteError (see PlanModel.h) for
// a header with a cell that names no column, that names an input twice or
// no input at all, or that has no line below it.
std::optional<NamedBlock> SplitHeader(const CellBlock& block);

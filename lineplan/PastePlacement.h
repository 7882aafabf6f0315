#pragma once
// Where the cells of a pasted block go, in the table as the user sees it
// (rows in screen order, hidden columns left out), as spreadsheets paste:
// from the selection's top-left cell; a single value fills every selected
// cell; a block repeats over a selection that is an exact multiple of it;
// a block headed by the columns' names goes to those columns.

#include "lineplan/EditColumn.h"
#include "lineplan/PlanClipboard.h"
#include "schedule/ScheduleInput.h"

#include <functional>
#include <vector>

struct PasteArea {
    int top = 0;  // the selection's first row on screen
    // The shown columns that take a text (the inputs and the file's extra
    // columns) from the selection's left one on, in screen order: result
    // columns are passed over, as hidden ones are.
    std::vector<EditColumn> columns;
    // The selection's bounding box: its rows, and how many of `columns` it spans.
    int rows = 1, width = 1;
    // Whether the cell (screen row, index into `columns`) is selected.
    std::function<bool(int row, int column)> selected;
};

// One cell of the paste: its row on screen (past the rows shown for joints
// the paste adds), its column and its text.
struct PlacedCell {
    int row;
    EditColumn column;
    QString text;
};

// The block's cells as they land. PasteError (see PlanModel.h) for an empty
// block, a block wider than `columns`, and a header line that cannot be used.
std::vector<PlacedCell> PlaceBlock(const CellBlock& block, const PasteArea& area);

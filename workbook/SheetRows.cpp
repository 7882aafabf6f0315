/*
 * Builds the CSV text row by row: Cell fills the current row's cells_, and EndRow trims that row
 * and either writes it or counts it as a pending empty row. WriteRow writes the pending empty
 * lines before each row, so empty rows at the end never appear. rows_ counts every ended row,
 * written or pending, against kMaxRows.
 */
#include "workbook/SheetRows.h"

#include "schedule/CsvWriter.h"

#include <algorithm>

void SheetRows::Cell(long long column, const std::string& text, long long repeat) {
    // A column before nextColumn_ is moved to it: Cell(0, "a") then Cell(0, "b") puts "b" in
    // column 1.
    const long long at = std::max(column, nextColumn_);
    const long long end = std::min(at + std::max<long long>(repeat, 1), kMaxColumns);
    if (at >= end) return;
    nextColumn_ = end;
    // Empty cells are put only before a cell with something in it.
    if (text.empty()) return;
    // Resizing to at fills the gap with empty cells, then the repeated cells take the text.
    cells_.resize(static_cast<std::size_t>(at));
    cells_.resize(static_cast<std::size_t>(end), text);
}

void SheetRows::EndRow(long long repeat) {
    while (!cells_.empty() && cells_.back().empty()) cells_.pop_back();
    nextColumn_ = 0;
    // Once kMaxRows is reached, the repeat becomes 0 and the row is dropped.
    repeat = std::min(std::max<long long>(repeat, 1), kMaxRows - rows_);
    if (cells_.empty()) {
        pendingEmpty_ += repeat;
        rows_ += repeat;
    } else {
        for (long long i = 0; i < repeat; ++i) WriteRow(cells_);
    }
    cells_.clear();
}

void SheetRows::SkipTo(long long row) {
    if (row - 1 > rows_) {
        cells_.clear();
        EndRow(row - 1 - rows_);
    }
}

void SheetRows::WriteRow(const std::vector<std::string>& cells) {
    text_.append(static_cast<std::size_t>(pendingEmpty_), '\n');
    pendingEmpty_ = 0;
    // The first row written fixes the width; a wider row later is still written whole.
    if (headerWidth_ == 0) headerWidth_ = cells.size();
    CsvWriter csv(text_);
    for (const std::string& cell : cells) csv.Field(cell);
    for (std::size_t column = cells.size(); column < headerWidth_; ++column) csv.Field({});
    csv.EndRecord();
    ++rows_;
}

std::string SheetRows::Text() {
    // A row that has a started column but no text still counts as a row.
    if (!cells_.empty() || nextColumn_ > 0) EndRow();
    return text_;
}

#pragma once
// A sheet's cells gathered into the ";"-separated UTF-8 text that the
// schedule's CSV reader reads, one line a sheet row, so that a workbook and a
// CSV go through one reader: the row numbers of the sheet are the lines of
// the text (while no cell holds a line break). Each row's empty cells at its
// end are dropped, then it is filled up with empty cells to the header's
// width (the first row with anything in it): a spreadsheet does not store
// the empty cells that a CSV export writes. Empty rows after the last one
// with anything in it are dropped.

#include <cstddef>
#include <string>
#include <vector>

class SheetRows {
public:
    // The most rows and columns read, as many as Excel's sheets have: a cell
    // repeated further (an .ods repeats its empty columns to the sheet's end)
    // stands no further.
    static constexpr long long kMaxRows = 1'048'576;
    static constexpr long long kMaxColumns = 16'384;

    // Puts `text` in the current row at `column` (0-based), `repeat` times;
    // the cells between the last one and this one are empty. A column before
    // one already put is taken as the next one.
    void Cell(long long column, const std::string& text, long long repeat = 1);
    // Ends the current row; `repeat` times the same row.
    void EndRow(long long repeat = 1);
    // Puts empty rows until the next row is the `row`th (1-based) of the sheet.
    void SkipTo(long long row);

    // The text so far, with the last row ended.
    std::string Text();

private:
    void WriteRow(const std::vector<std::string>& cells);

    std::vector<std::string> cells_;  // of the current row, up to its last one with something in it
    long long nextColumn_ = 0;
    std::string text_;
    long long rows_ = 0;           // rows written or pending
    long long pendingEmpty_ = 0;   // empty rows not yet written
    std::size_t headerWidth_ = 0;  // 0 until the header row is seen
};

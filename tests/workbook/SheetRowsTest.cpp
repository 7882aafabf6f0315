// A sheet's cells as the CSV reader's text: rows filled to the header's
// width, empty cells and rows at the ends dropped, the sheet's row numbers
// kept as lines.

#include "workbook/SheetRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct RowsCase {
    const char* name;
    // Feeds the cells of one case to a fresh SheetRows.
    std::function<void(SheetRows&)> cells;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const RowsCase& c) { return out << c.name; }

class SheetRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(SheetRowsTest, TextForTheReader) {
    SheetRows rows;
    GetParam().cells(rows);
    // Fields are joined by ";", each row ends with "\n", and Text() also ends a row left open.
    EXPECT_EQ(rows.Text(), GetParam().text);
}

// Three cells in columns 0 to 2, setting the width of three that later rows are filled to.
void Header(SheetRows& rows) {
    rows.Cell(0, "a");
    rows.Cell(1, "b");
    rows.Cell(2, "c");
    rows.EndRow();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SheetRowsTest,
    testing::Values(
        RowsCase{"short_row_filled_to_the_header",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.Cell(0, "1");
                     rows.EndRow();
                 },
                 "a;b;c\n1;;\n"},
        RowsCase{"gap_between_cells",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.Cell(0, "1");
                     rows.Cell(2, "3");
                     rows.EndRow();
                 },
                 "a;b;c\n1;;3\n"},
        RowsCase{"empty_cells_at_the_end_dropped",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.Cell(0, "1");
                     // The third argument repeats the cell: 16000 empty cells, none of which
                     // lengthen the row past the header's width.
                     rows.Cell(1, "", 16000);
                     rows.EndRow();
                 },
                 "a;b;c\n1;;\n"},
        RowsCase{"cell_past_the_header_kept_for_the_reader_to_refuse",
                 [](SheetRows& rows) {
                     Header(rows);
                     // Column 4 is past the three headed columns; the row keeps five fields so the
                     // reader sees too many.
                     rows.Cell(4, "x");
                     rows.EndRow();
                 },
                 "a;b;c\n;;;;x\n"},
        RowsCase{"repeated_cell",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.Cell(0, "7", 2);
                     // Column 0 is already filled by the two copies of 7, and the expected text
                     // puts 8 in the third column after them.
                     rows.Cell(0, "8");
                     rows.EndRow();
                 },
                 "a;b;c\n7;7;8\n"},
        RowsCase{"skipped_rows_kept_as_empty_lines",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.SkipTo(4);
                     rows.Cell(0, "1");
                     rows.EndRow();
                 },
                 "a;b;c\n\n\n1;;\n"},
        RowsCase{"empty_rows_at_the_end_dropped",
                 [](SheetRows& rows) {
                     Header(rows);
                     // A million empty rows at the end leave no trace in the text.
                     rows.EndRow(1'000'000);
                 },
                 "a;b;c\n"},
        RowsCase{"header_below_empty_rows",
                 [](SheetRows& rows) {
                     // An empty first row still yields an empty line, and the next row gives ";a"
                     // with its empty first column kept.
                     rows.EndRow();
                     rows.Cell(1, "a");
                     rows.EndRow();
                 },
                 "\n;a\n"},
        RowsCase{"repeated_row",
                 [](SheetRows& rows) {
                     Header(rows);
                     rows.Cell(0, "1");
                     // EndRow's count repeats the finished row: 2 writes it twice.
                     rows.EndRow(2);
                 },
                 "a;b;c\n1;;\n1;;\n"},
        RowsCase{"rows_past_the_sheets_last_dropped",
                 [](SheetRows& rows) {
                     Header(rows);
                     // The header plus kMaxRows more rows passes the sheet's last row, so the cell
                     // after them is dropped.
                     rows.EndRow(SheetRows::kMaxRows);
                     rows.Cell(0, "1");
                     rows.EndRow();
                 },
                 "a;b;c\n"},
        RowsCase{"quoted_as_the_reader_reads",
                 [](SheetRows& rows) {
                     // A field holding ";" or a quote is quoted and its quotes doubled, as the CSV
                     // reader expects.
                     rows.Cell(0, "a;b");
                     rows.Cell(1, "\"c\"");
                     rows.EndRow();
                 },
                 "\"a;b\";\"\"\"c\"\"\"\n"},
        RowsCase{"last_row_ended_by_the_text",
                 [](SheetRows& rows) { rows.Cell(0, "a"); }, "a\n"}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

}  // namespace

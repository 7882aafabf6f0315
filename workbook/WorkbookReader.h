#pragma once
// A schedule kept in a spreadsheet workbook, an .xlsx or an .ods file: one
// of its sheets, its first row the header, handed on as the ";"-separated
// UTF-8 text that the schedule's CSV reader reads (SheetRows.h), so that a
// workbook and a CSV file go through one reader.

#include <QString>

#include <string>
#include <vector>

enum class WorkbookKind { Xlsx, Ods };


// Whether the file at `path` is to be read as a workbook: its bytes start as
// a zip container does. WorkbookError OldBinary when they start as an .xls
// of Excel 97-2003 (or an encrypted workbook) does; false for a file that
// cannot be opened, which the CSV reader then names.
bool IsWorkbookFile(const QString& path);

// The names of the workbook's sheets, in its order. WorkbookError when the
// file is not a workbook that can be read (WorkbookError.h).
std::vector<std::string> WorkbookSheetNames(const QString& path);

struct WorkbookSheetText {
    WorkbookKind kind;
    std::string sheet;  // its name
    std::string text;   // its rows, as SheetRows writes them
};

// The sheet named `sheet`, or the first one when `sheet` is empty, numbers
// written with `decimalSeparator` (XlsxSheets.h, OdsSheets.h). WorkbookError
// also for a workbook without sheets or without one of that name.
WorkbookSheetText ReadWorkbookSheet(const QString& path, const std::string& sheet, char32_t decimalSeparator);

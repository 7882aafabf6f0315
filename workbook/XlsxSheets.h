#pragma once
// The sheets of an .xlsx workbook (Office Open XML): their names in the
// workbook's order, and one sheet's cells as SheetRows text. Shared and
// inline strings as they are, numbers as NumberText, cells of a date format
// as SerialDateText, booleans as "PRAWDA" and "FAŁSZ", errors as their
// codes ("#DIV/0!"), formulas by the value the workbook stored for them.

#include "workbook/WorkbookZip.h"

#include <string>
#include <vector>

std::vector<std::string> XlsxSheetNames(WorkbookZip& zip);
// The sheet at `index` in XlsxSheetNames' order.
std::string XlsxSheetText(WorkbookZip& zip, std::size_t index, char32_t decimalSeparator);

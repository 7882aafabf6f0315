#pragma once
// The sheets of an .ods workbook (OpenDocument): their names in the
// workbook's order, and one sheet's cells as SheetRows text. Numbers,
// percentages and currencies as NumberText of their value, dates as
// IsoDateText, times as DurationText, booleans as "PRAWDA" and "FAŁSZ",
// every other cell as the text of its paragraphs (one line each), comments
// left out; formulas by the value the workbook stored for them.

#include "workbook/WorkbookZip.h"

#include <string>
#include <vector>

std::vector<std::string> OdsSheetNames(WorkbookZip& zip);
std::string OdsSheetText(WorkbookZip& zip, std::size_t index, char32_t decimalSeparator);

#pragma once
// Results written as an .xlsx workbook of one sheet, from the CSV text that
// the schedule's writer makes, so that both hold the same columns and rows.

#include <string>
#include <string_view>

// The workbook's bytes: one sheet "Wyniki" holding `csv`'s records (";"
// between fields, UTF-8), the first one (the header) bold and frozen. A
// field that reads wholly as a number with `decimalSeparator` ("508",
// "-12,5") is a number, shown with as many decimals as it has (so that
// Excel and Calc show "508,0" in a Polish locale); a whole number with a
// leading zero ("007") and every other field are texts. WorkbookError
// WriteFailed when the zip container cannot be made.
std::string XlsxFromCsv(std::string_view csv, char32_t decimalSeparator);

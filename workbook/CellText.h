#pragma once
// The texts of a workbook's typed cells, as the plan reads them.

#include <string>
#include <string_view>

// A number as a spreadsheet shows it in its general format, up to 15
// significant digits, with `decimalSeparator` before the fraction: "508",
// "1,4" (not "1,3999999999999999"), "-0,25". The stored text of a number
// ("1.4", "5.08E2") is read with a period; an empty string for a text that
// is not one.
std::string NumberText(std::string_view stored, char32_t decimalSeparator);

// A date from a spreadsheet's day number (days since 30 December 1899, or
// since 1 January 1904 in a workbook that counts from there, Excel's 29
// February 1900 kept): "2026-12-17", "2026-12-17 10:30:00", or "10:30:00"
// for a time of day alone; an empty string for what is not a number.
std::string SerialDateText(std::string_view stored, bool from1904);

// The same text for an ISO 8601 date or date and time as .ods and .xlsx
// store them ("2026-12-17T10:30:00" → "2026-12-17 10:30:00", a midnight
// left out), and for an .ods duration ("PT10H30M00S" → "10:30:00").
std::string IsoDateText(std::string_view stored);
std::string DurationText(std::string_view stored);

// Whether an .xlsx number format shows a date or a time: one of Excel's
// built-in date formats by number, or a format code with day, month, year,
// hour or second letters outside quotes and brackets.
bool IsDateFormat(int builtInId);
bool IsDateFormat(std::string_view code);

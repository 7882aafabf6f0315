#pragma once
// The property every written result number must have, checked apart from the
// writer: used by the writer's fuzzer and by the sweep over all float32 values.

#include "calc/FormatSettings.h"

#include <optional>
#include <string>

// Checks `text`, written from the finite `value` with the fixed format,
// precision 4 and digits 2, under `settings` (an ASCII separator):
//  - its form: "0" + separator + "00" for a zero result; else an optional "-"
//    exactly for a negative value, then either up to four integer digits
//    without a leading zero ("0" alone below 1), the separator and two
//    decimals, or scientific: one digit 1-9, optionally the separator and one
//    to three digits with no trailing zero, "E" and an exponent of 04 or more
//    written with at least two digits;
//  - its value: a whole number of units of the place the value is rounded at
//    (its 4th significant digit or its 2nd decimal, whichever comes first),
//    within half such a unit of the value's first 18 significant digits (the
//    exact decimal expansion rounded to 18 digits, ties to even, as glibc's
//    printf gives them), so the digits after that place are the zeros filled in;
//  - reading it back with the same separator gives the 64-bit value nearest
//    to the text, as std::from_chars does, or fails with EConvertError when
//    the text lies beyond the 64-bit range (as "1,798E308" for the largest doubles).
// Returns a description of the first rule broken, or nothing when all hold.
std::optional<std::string> CheckWrittenNumber(double value, const std::string& text,
                                              const TFormatSettings& settings);

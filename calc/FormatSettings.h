#pragma once
// The number-text settings: only the decimal separator matters. No
// thousands separator is ever read or written.

// One Unicode character, written in UTF-8 wherever a number is printed.
struct TFormatSettings {
    char32_t DecimalSeparator = U'.';
};

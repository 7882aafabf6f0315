#pragma once

#include "calc/NumberText.h"

#include <string>

// Every number on a result line is written in the fixed format with this
// precision and these digits.
inline constexpr int kResultPrecision = 4;
inline constexpr int kResultDigits = 2;

// A result number at `out` (room for kFloatToStrFCapacity bytes); returns the
// end of the text.
inline char* ResultNumber(char* out, double value, const TFormatSettings& settings) {
    return FloatToStrF(out, value, kResultPrecision, kResultDigits, settings);
}

// The same number as a string, for callers that build texts of their own.
inline std::string ResultNumber(double value, const TFormatSettings& settings) {
    char buffer[kFloatToStrFCapacity];
    return {buffer, ResultNumber(buffer, value, settings)};
}

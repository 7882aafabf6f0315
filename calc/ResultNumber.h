#pragma once

#include "calc/NumberText.h"

#include <string>

// Every number on a result line is written with these three settings, at
// `out` (room for kFloatToStrFCapacity bytes); returns the end of the text.
inline char* ResultNumber(char* out, double value, const TFormatSettings& settings) {
    return FloatToStrF(out, value, ffFixed, 4, 2, settings);
}

// The same number as a string, for callers that build texts of their own.
inline std::string ResultNumber(double value, const TFormatSettings& settings) {
    char buffer[kFloatToStrFCapacity];
    return {buffer, ResultNumber(buffer, value, settings)};
}

#pragma once

#include "calc/NumberText.h"

// Every number on a result line is written with these three settings, at
// `out` (room for kFloatToStrFCapacity bytes); returns the end of the text.
inline char* ResultNumber(char* out, double value, const TFormatSettings& settings) {
    return FloatToStrF(out, value, ffFixed, 4, 2, settings);
}

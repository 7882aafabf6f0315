#pragma once

#include "calc/NumberText.h"

#include <string>

// Every number on a result line is written with these three settings.
inline std::string ResultNumber(double value, const TFormatSettings& settings) {
    return FloatToStrF(value, ffFixed, 4, 2, settings);
}

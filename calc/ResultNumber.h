#pragma once

#include "NumberText.h"

#include <string>

// Every number on a result line is written with these three settings.
inline std::string ResultNumber(double value) { return FloatToStrF(value, ffFixed, 4, 2); }

#pragma once
// What a cell sorts by: the number a text reads as, read as the program reads
// every number it is given (StrToFloat, NumberText.h: " 5", "+5" and "2,5e1"
// are numbers; "nan", "inf" and "0x10" are texts), so that numbers sort as
// numbers; nothing for any other text.

#include "calc/FormatSettings.h"

#include <optional>
#include <string_view>

std::optional<double> SortNumber(std::string_view text, const TFormatSettings& settings);

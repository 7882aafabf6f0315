#pragma once
// What a cell sorts by: a number for a text that reads wholly as one with the
// plan's decimal separator (numbers sort as numbers), else nothing.

#include "calc/FormatSettings.h"

#include <optional>
#include <string_view>

std::optional<double> SortNumber(std::string_view text, const TFormatSettings& settings);

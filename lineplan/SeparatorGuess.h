#pragma once
// Whether a plan's numbers were written with the other decimal separator: a
// plan made under a comma and opened under a period (or the other way round)
// would fail every row, and should say so instead.

#include "calc/FormatSettings.h"
#include "lineplan/PlanFile.h"

#include <optional>

// The comma or the period, whichever `settings` does not use (the comma for any other separator).
char32_t OtherSeparator(const TFormatSettings& settings);

// The other separator when, over the first rows of the plan, it makes fewer
// rows fail than `settings` does; nothing when the plan reads as well as it is.
std::optional<char32_t> BetterSeparator(const PlanContents& plan, const TFormatSettings& settings);

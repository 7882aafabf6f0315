/*
 * Passes the cell's text and the plan's format settings straight to TryStrToFloat.
 */
#include "lineplan/SortValue.h"

#include "calc/NumberText.h"

std::optional<double> SortNumber(std::string_view text, const TFormatSettings& settings) {
    return TryStrToFloat(text, settings);
}

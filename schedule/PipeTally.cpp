/*
 * Finds the tally columns among a schedule's extra headers and reads the wall thickness typed in a
 * row.
 */
#include "schedule/PipeTally.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"

std::optional<TallyColumn> TallyColumnNamed(std::string_view header) { return ColumnNamed(header, AllTallyColumns); }

TallyPlaces TallyPlacesOf(std::span<const std::string> extraNames) {
    TallyPlaces places;
    for (std::size_t e = 0; e < extraNames.size(); ++e) {
        if (const auto column = TallyColumnNamed(extraNames[e])) {
            auto& place = places[static_cast<std::size_t>(*column)];
            // The first header that names a column keeps its place, and later duplicates are
            // ignored: of two headers naming the same column, the leftmost counts.
            if (!place) place = e;
        }
    }
    return places;
}

std::optional<double> ReadWall(std::string_view text, const TFormatSettings& settings,
                               const FpEnvironmentGuard& runsGuard) {
    if (text.empty()) return std::nullopt;
    try {
        return StrToFloat(text, settings, runsGuard);
    } catch (const EConvertError&) {
        // The conversion error is replaced by a message that quotes the text.
        throw Exception("The wall '" + std::string(text) + "' is not a valid floating point value");
    }
}

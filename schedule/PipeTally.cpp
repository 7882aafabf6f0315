#include "schedule/PipeTally.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "schedule/ColumnTitles.h"

namespace {

constexpr std::array<std::string_view, AllTallyColumns.size()> kNames = {"pipe", "heat", "wall", "grade", "coating"};
constexpr std::array<const char*, AllTallyColumns.size()> kTitles = {"Nr rury", "Nr wytopu", "Grubość ścianki [mm]",
                                                                      "Gatunek", "Izolacja"};

}  // namespace

std::string_view ColumnName(TallyColumn column) { return kNames[static_cast<std::size_t>(column)]; }

const char* TallyTitle(TallyColumn column) { return kTitles[static_cast<std::size_t>(column)]; }

std::optional<TallyColumn> TallyColumnNamed(std::string_view header) {
    for (TallyColumn column : AllTallyColumns) {
        if (NamesColumn(header, ColumnName(column), TallyTitle(column))) return column;
    }
    return std::nullopt;
}

TallyPlaces TallyPlacesOf(std::span<const std::string> extraNames) {
    TallyPlaces places;
    for (std::size_t e = 0; e < extraNames.size(); ++e) {
        if (const auto column = TallyColumnNamed(extraNames[e])) {
            auto& place = places[static_cast<std::size_t>(*column)];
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
        throw Exception("The wall '" + std::string(text) + "' is not a valid floating point value");
    }
}

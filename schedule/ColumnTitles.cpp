/*
 * Gives each input column its Polish title and tells which input column a spreadsheet header cell
 * names. A header is trimmed of spaces and case-folded, then compared with the column's schedule
 * name, its full title and its title without the bracketed unit; InputColumnNamed tries the
 * columns in AllInputColumns order and returns the first match.
 */
#include "schedule/ColumnTitles.h"

#include "schedule/CaseFold.h"

#include <array>
#include <string>

namespace {

// InputTitle reads this by the enumerator's value, so the titles must stand in InputColumn's
// order.
constexpr std::array<const char*, AllInputColumns.size()> kTitles = {
    "Sztanga",           "Średnica DN [mm]",     "Długość sztangi [m]", "Prostka lewa [m]",
    "Prostka prawa [m]", "Giętarka",             "Kąt wymagany [°]",    "Położenie łuku [m]",
    "Nachylenie przed [°]", "Nachylenie za [°]", "Zmiana kierunku [°]"};

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The title without its " [unit]" at the end.
std::string_view WithoutUnit(std::string_view title) {
    const std::size_t bracket = title.rfind(" [");
    // "Średnica DN [mm]" gives "Średnica DN"; a title with no " [" or not ending in ']', such as
    // "Giętarka", comes back whole.
    return bracket == std::string_view::npos || title.back() != ']' ? title : title.substr(0, bracket);
}

}  // namespace

const char* InputTitle(InputColumn column) { return kTitles[static_cast<std::size_t>(column)]; }

bool NamesColumn(std::string_view header, std::string_view name, std::string_view title) {
    const std::string folded = FoldCase(Trimmed(header));
    return folded == FoldCase(name) || folded == FoldCase(title) || folded == FoldCase(WithoutUnit(title));
}

std::optional<InputColumn> InputColumnNamed(std::string_view header) {
    for (InputColumn column : AllInputColumns) {
        if (NamesColumn(header, ColumnName(column), InputTitle(column))) return column;
    }
    return std::nullopt;
}

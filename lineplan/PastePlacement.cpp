#include "lineplan/PastePlacement.h"

#include "lineplan/PastedHeader.h"
#include "lineplan/PlanModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanModel", text); }

std::size_t WidthOf(const CellBlock& block) {
    std::size_t width = 0;
    for (const auto& line : block) width = std::max(width, line.size());
    return width;
}

// How many times the block goes down and across: more than once only when
// the selection is an exact multiple of it, larger than it.
std::pair<int, int> Repeats(int blockRows, int blockColumns, const PasteArea& area) {
    const bool multiple = area.rows % blockRows == 0 && area.width % blockColumns == 0;
    if (!multiple || (area.rows == blockRows && area.width == blockColumns)) return {1, 1};
    return {area.rows / blockRows, area.width / blockColumns};
}

}  // namespace

std::vector<PlacedCell> PlaceBlock(const CellBlock& block, const PasteArea& area) {
    const std::optional<NamedBlock> named = SplitHeader(block);
    const CellBlock& rows = named ? named->rows : block;
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(WidthOf(rows));
    if (height == 0 || width == 0) throw PasteError(Tr("Schowek nie zawiera komórek do wklejenia.").toStdString());
    if (!named && width > static_cast<int>(area.columns.size())) {
        throw PasteError(Tr("Wklejany blok jest za szeroki: kolumn w bloku: %1, kolumn wejściowych od tej komórki: %2.")
                             .arg(width)
                             .arg(area.columns.size())
                             .toStdString());
    }
    // Named columns stay where their names put them; only the rows repeat.
    const auto [down, across] = Repeats(height, named ? area.width : width, area);
    const bool tiled = down > 1 || across > 1;
    std::vector<PlacedCell> cells;
    for (int r = 0; r < height * down; ++r) {
        const std::vector<QString>& line = rows[static_cast<std::size_t>(r % height)];
        for (int c = 0; c < width * across; ++c) {
            const std::size_t fromColumn = static_cast<std::size_t>(c % width);
            // A short line leaves the cells past its end as they are.
            if (fromColumn >= line.size()) continue;
            if (tiled && !named && !area.selected(r, c)) continue;
            std::optional<EditColumn> column;
            if (!named) column = area.columns[static_cast<std::size_t>(c)];
            else if (named->columns[fromColumn]) column = *named->columns[fromColumn];
            if (!column) continue;
            cells.push_back({area.top + r, *column, line[fromColumn]});
        }
    }
    return cells;
}

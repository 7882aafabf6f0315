/*
 * Writes cells placed by screen row into the plan by mapping each screen row through the proxy
 * view to its joint. A cell below the last shown row goes to a newly added joint. All cells and
 * the row insertion are applied in one SetCells call.
 */
#include "lineplan/ScreenEdit.h"

#include "lineplan/PlanModel.h"

#include <QAbstractProxyModel>

#include <algorithm>

std::vector<int> WriteOnScreen(PlanModel& model, const QAbstractProxyModel& view, const std::vector<PlacedCell>& cells,
                               const QString& stepName) {
    const int shown = view.rowCount();
    int lastRow = shown - 1;
    for (const PlacedCell& cell : cells) lastRow = std::max(lastRow, cell.row);
    // Example: with 10 rows shown and a cell on screen row 12, lastRow is 12 and added is 3, so
    // screen rows 10 to 12 become addAt, addAt + 1 and addAt + 2.
    const int added = lastRow - shown + 1;
    const int addAt = shown > 0 ? view.mapToSource(view.index(shown - 1, 0)).row() + 1 : model.rowCount();
    std::vector<CellText> texts;
    texts.reserve(cells.size());
    for (const PlacedCell& cell : cells) {
        int row = addAt + (cell.row - shown);
        if (cell.row < shown) {
            row = view.mapToSource(view.index(cell.row, 0)).row();
            // Joints at or after the insertion point move down by the number of added joints,
            // because the new joints go in before them.
            if (row >= addAt) row += added;
        }
        texts.push_back({row, cell.column, cell.text});
    }
    model.SetCells(texts, addAt, added, stepName);
    std::vector<int> rows;
    for (int r = 0; r < added; ++r) rows.push_back(addAt + r);
    return rows;
}

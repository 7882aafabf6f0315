#pragma once
// The bending record as pages: A4 landscape, the page heading of the sheets
// ("Dziennik gięcia", the plan, the date, "Strona N z M"), a table of the
// bent joints that goes on over as many pages as it takes, its header on
// each, then "Podsumowanie": the tallies of each day and of the line. Every
// cell is wrapped within its column and every row kept whole on one page, so
// nothing is cut off or drawn over another.

#include "calc/FormatSettings.h"
#include "schedule/BendingLog.h"
#include "sheets/SheetPage.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <vector>

inline constexpr double kLogPageWidth = 2970;   // 297 mm
inline constexpr double kLogPageHeight = 2100;  // 210 mm

// A cell holds at most this many lines; a longer text ends in "…" (the CSV
// has it whole).
inline constexpr int kLogCellLines = 8;

// What one page holds: a run of the log's joints, then a run of its tally
// lines (the title, the days', then the line's).
struct LogPage {
    std::size_t firstJoint = 0, jointEnd = 0;
    std::size_t firstTally = 0, tallyEnd = 0;
};

class BendingLogPages {
public:
    // The record laid out: its cells' texts made (hidden characters shown
    // escaped) and the pages counted. `withTally`: the plan has the pipe tally.
    BendingLogPages(const BendingLog& log, bool withTally, const TFormatSettings& settings);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Page `index` (0-based), onto a painter scaled to page units.
    void Paint(QPainter& painter, int index, const PageHeading& heading) const;

private:
    struct Column {
        QString title;
        double width;
    };
    double RowHeight(const std::vector<QStringList>& cells) const;

    std::vector<Column> columns_;
    QStringList header_;
    double headerHeight_ = 0;
    std::vector<std::vector<QStringList>> rows_;  // each cell's lines
    std::vector<double> rowHeights_;
    QStringList tallies_;
    std::vector<LogPage> pages_;
};

// Sets `device` to A4 landscape with no margins of its own.
void UseLogPage(QPagedPaintDevice& device);

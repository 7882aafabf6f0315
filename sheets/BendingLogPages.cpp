/*
 * Lays out the bending log once and paints it page by page. The constructor does all the
 * measuring: column widths, the header's height, every cell's wrapped lines and every row's
 * height, the tally texts, and then the split of rows and tallies into LogPage ranges. Paint only
 * draws one page's ranges from what was stored. Its vertical steps (heading, header, rows,
 * kTallyGap, one kTallyLine per tally) must match the constructor's, or the rows counted for a
 * page would run past kBottom.
 */
#include "sheets/BendingLogPages.h"

#include "schedule/BendingLogText.h"
#include "sheets/PageHeadingPainter.h"
#include "sheets/SheetStyle.h"
#include "text/Utf8QString.h"
#include "text/VisibleQString.h"

#include <QPageLayout>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// kContent is the width between the margins that the columns share.
constexpr double kLeft = kPageMargin, kRight = kLogPageWidth - kPageMargin, kContent = kRight - kLeft;
constexpr double kBottom = kLogPageHeight - kPageMargin;
// kPadding is taken off every column's wrapping width, leaving a gap before the next column's
// text.
constexpr double kFont = 22, kLine = 28, kRowGap = 8, kTallyLine = 40, kTallyGap = 30, kPadding = 10;
constexpr int kHeaderLines = 3;

// Each column's width [page units], by LogColumn; the remarks (last) take
// what the others leave.
constexpr std::array<double, 17> kWidths = {200, 140, 140, 110, 170, 170, 120, 135, 125,
                                            125, 105, 140, 170, 170, 140, 130, 0};

// The same title is measured in the constructor and painted in Paint, so the heading's end agrees
// in both.
QString Title() { return QStringLiteral("Dziennik gięcia"); }

}  // namespace

BendingLogPages::BendingLogPages(const BendingLog& log, bool withTally, const TFormatSettings& settings) {
    const std::vector<LogColumn> columns = LogColumns(withTally);
    double used = 0;
    for (const LogColumn column : columns) {
        // The width is looked up by the LogColumn's value, not by its place in `columns`, so a
        // column keeps its width whether or not the tally columns are present.
        columns_.push_back({Q(std::string(LogColumnTitle(column))), kWidths[static_cast<std::size_t>(column)]});
        used += columns_.back().width;
    }
    // `used` includes the last column's own listed width, so this leaves it exactly what the other
    // columns leave of kContent.
    columns_.back().width = kContent - used;

    const QFont bold = SheetFont(kFont, true), plain = SheetFont(kFont);
    // The header is as tall as its most-wrapped title: at least one line, at most kHeaderLines. A
    // title wrapping to 2 lines gives 2 × 28 + 8 = 64.
    int headerLines = 1;
    for (const Column& column : columns_) {
        headerLines = std::max<int>(headerLines,
                                    static_cast<int>(WrappedLines(bold, column.width - kPadding, column.title, kHeaderLines).size()));
    }
    headerHeight_ = headerLines * kLine + kRowGap;

    rows_.reserve(log.joints.size());
    for (const LogJoint& joint : log.joints) {
        std::vector<QStringList> cells;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString text = VisibleQString(Q(LogCell(joint, columns[i], settings)));
            cells.push_back(WrappedLines(plain, columns_[i].width - kPadding, text, kLogCellLines));
        }
        // Each row is kept at its tallest cell, so the pagination below can keep it whole.
        rowHeights_.push_back(RowHeight(cells));
        rows_.push_back(std::move(cells));
    }
    // The title is at index 0 and the line's tally is last; Paint picks the bold lines by exactly
    // these two places.
    tallies_.push_back(QStringLiteral("Podsumowanie"));
    for (const LogDay& day : log.days) tallies_.push_back(Q(DayTallyText(day, settings)));
    tallies_.push_back(Q(LineTallyText(log, settings)));

    // Rows fill each page below the heading and the table's header; the
    // tallies follow the last row, on further pages when they do not fit.
    const auto holds = [](const LogPage& page) { return page.jointEnd > page.firstJoint || page.tallyEnd > page.firstTally; };
    const double top = PageHeadingEnd(Title(), {}, kLogPageWidth);
    LogPage page;
    double y = top + headerHeight_;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // A page is closed only when it already holds something, so a row taller than a whole page
        // still gets a page of its own instead of an empty page before it.
        if (y + rowHeights_[r] > kBottom && holds(page)) {
            pages_.push_back(page);
            page = LogPage{r, r, 0, 0};
            y = top + headerHeight_;
        }
        page.jointEnd = r + 1;
        y += rowHeights_[r];
    }
    y += kTallyGap;
    for (std::size_t t = 0; t < static_cast<std::size_t>(tallies_.size()); ++t) {
        if (y + kTallyLine > kBottom && holds(page)) {
            pages_.push_back(page);
            // Pages holding only tallies start right below the heading with no table header. Their
            // empty joint range at rows_.size() makes Paint skip the header there.
            page = LogPage{rows_.size(), rows_.size(), t, t};
            y = top;
        }
        page.tallyEnd = t + 1;
        y += kTallyLine;
    }
    // The open page is always pushed, so there is at least one page even with no joints.
    pages_.push_back(page);
}

// An empty row still counts one line. Three lines give 3 × 28 + 8 = 92.
double BendingLogPages::RowHeight(const std::vector<QStringList>& cells) const {
    qsizetype lines = 1;
    for (const QStringList& cell : cells) lines = std::max(lines, cell.size());
    return static_cast<double>(lines) * kLine + kRowGap;
}

void BendingLogPages::Paint(QPainter& painter, int index, const PageHeading& heading) const {
    // `index` must lie in [0, PageCount()); it is not checked.
    const LogPage& page = pages_[static_cast<std::size_t>(index)];
    painter.save();
    double y = PaintPageHeading(painter, Title(), {}, heading, kLogPageWidth);
    // The first page shows the table's header even when no joint is bent yet.
    if (page.jointEnd > page.firstJoint || index == 0) {
        const QFont bold = SheetFont(kFont, true);
        painter.setFont(bold);
        double x = kLeft;
        for (const Column& column : columns_) {
            DrawLines(painter, QRectF(x, y, column.width - kPadding, 0), Qt::AlignLeft,
                      WrappedLines(bold, column.width - kPadding, column.title, kHeaderLines), kLine);
            x += column.width;
        }
        // The thick rule sits in the middle of the header's trailing gap, as each light rule below
        // sits in the middle of its row's gap.
        y += headerHeight_ - kRowGap / 2;
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(kLeft, y), QPointF(kRight, y));
        painter.setPen(Qt::black);
        y += kRowGap / 2;
        painter.setFont(SheetFont(kFont));
        for (std::size_t r = page.firstJoint; r < page.jointEnd; ++r) {
            x = kLeft;
            for (std::size_t i = 0; i < columns_.size(); ++i) {
                DrawLines(painter, QRectF(x, y, columns_[i].width - kPadding, 0), Qt::AlignLeft, rows_[r][i], kLine);
                x += columns_[i].width;
            }
            y += rowHeights_[r];
            painter.setPen(QPen(Qt::lightGray, 1));
            painter.drawLine(QPointF(kLeft, y - kRowGap / 2), QPointF(kRight, y - kRowGap / 2));
            painter.setPen(Qt::black);
        }
        y += kTallyGap;
    }
    for (std::size_t t = page.firstTally; t < page.tallyEnd; ++t) {
        // The title and the line's tally stand out from the days'.
        const bool bold = t == 0 || t + 1 == static_cast<std::size_t>(tallies_.size());
        painter.setFont(SheetFont(28, bold));
        DrawFittedText(painter, QRectF(kLeft, y, kContent, kTallyLine), Qt::AlignLeft | Qt::AlignVCenter,
                       tallies_[static_cast<qsizetype>(t)]);
        y += kTallyLine;
    }
    painter.restore();
}

// FullPageMode lets the painter's coordinates cover the whole sheet, so the only margins are the
// layout's kPageMargin.
void UseLogPage(QPagedPaintDevice& device) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

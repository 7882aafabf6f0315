/*
 * Lays out and paints the heading at the top of each page, and measures where its body starts.
 * PageHeadingEnd and PaintPageHeading both go through TitleLinesOf and BodyTop, so the start found
 * without painting equals the one painting returns. The title is wrapped by trying type sizes
 * largest first, and the static_assert holds kHeadingEnd to the tallest case: six 34-unit lines
 * with a subtitle.
 */
#include "sheets/PageHeadingPainter.h"

#include <QStringList>

namespace {

constexpr double kNumberWidth = 300;
// The title's type, largest first: a long name takes more, smaller lines;
// the heading never grows beyond the last.
struct TitleType {
    double font;
    int lines;
};
// Tried in order: 55 on one line, then 46 on up to 3, then 34 on up to 6.
constexpr TitleType kTitleTypes[] = {{55, 1}, {46, 3}, {34, 6}};
constexpr double kLineSpacing = 1.2;
static_assert(kHeadingEnd == kPageMargin + 34 * kLineSpacing * 6 + 10 + 50 + 55 + 30);

struct TitleLines {
    QStringList lines;
    QFont font;
    double lineHeight = 0;
};

// Each type is wrapped allowing one line more than its limit, to tell whether the title fits; if
// it still needs more, it is wrapped again with the limit itself. Then the next type is tried, so
// when even six lines do not hold the title, the last type's capped wrap is what stays.
TitleLines TitleLinesOf(const QString& title, double titleWidth) {
    TitleLines titled;
    for (const TitleType& type : kTitleTypes) {
        titled.font = SheetFont(type.font, true);
        titled.lineHeight = type.font * kLineSpacing;
        titled.lines = WrappedLines(titled.font, titleWidth, title, type.lines + 1);
        if (titled.lines.size() <= type.lines) break;
        titled.lines = WrappedLines(titled.font, titleWidth, title, type.lines);
    }
    // A one-line title gets 70 units whatever its type, the same height as the page-number box
    // beside it.
    if (titled.lines.size() == 1) titled.lineHeight = 70;
    return titled;
}

// Leaves room on the right for the page-number box and 30 units between.
double TitleWidth(double pageWidth) { return pageWidth - 2 * kPageMargin - kNumberWidth - 30; }

// Below the title: the subtitle, the plan line, the rule and the space after it.
double BodyTop(const TitleLines& title, const QString& subtitle) {
    // The same steps painting takes: 10 after the title, 50 for a subtitle, 55 to the rule, 30
    // after it. One title line with a subtitle ends at margin + 70 + 10 + 50 + 55 + 30 = margin +
    // 215.
    const double y = kPageMargin + title.lineHeight * static_cast<double>(title.lines.size()) + 10;
    return y + (subtitle.isEmpty() ? 0 : 50) + 55 + 30;
}

}  // namespace

double PageHeadingEnd(const QString& title, const QString& subtitle, double pageWidth) {
    return BodyTop(TitleLinesOf(title, TitleWidth(pageWidth)), subtitle);
}

double PaintPageHeading(QPainter& painter, const QString& title, const QString& subtitle, const PageHeading& heading,
                        double pageWidth) {
    const double left = kPageMargin, right = pageWidth - kPageMargin, contentWidth = right - left;
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(30));
    painter.drawText(QRectF(right - kNumberWidth, kPageMargin, kNumberWidth, 70), Qt::AlignRight | Qt::AlignVCenter,
                     PageNumberText(heading));
    const TitleLines titled = TitleLinesOf(title, TitleWidth(pageWidth));
    painter.setFont(titled.font);
    DrawLines(painter, QRectF(left, kPageMargin, TitleWidth(pageWidth), 0), Qt::AlignLeft, titled.lines, titled.lineHeight);
    double y = kPageMargin + titled.lineHeight * static_cast<double>(titled.lines.size()) + 10;
    if (!subtitle.isEmpty()) {
        painter.setFont(SheetFont(34, true));
        DrawFittedText(painter, QRectF(left, y, contentWidth, 50), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
        y += 50;
    }
    painter.setFont(SheetFont(30));
    DrawFittedText(painter, QRectF(left, y, contentWidth - 500, 45), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Plan: ") + heading.fileName);
    painter.drawText(QRectF(right - 500, y, 500, 45), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Data: ") + heading.date);
    // The rule sits 55 below the plan line, which is 45 high: 10 units clear of it.
    const double rule = y + 55;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
    painter.setPen(Qt::black);
    // The body start comes from BodyTop rather than from y, so it stays equal to what
    // PageHeadingEnd gives.
    return BodyTop(titled, subtitle);
}

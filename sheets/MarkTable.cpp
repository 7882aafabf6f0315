/*
 * Lays out and paints the pull-mark table, one half of the area per joint kind. Half splits the
 * area, less a gap, into two equal halves, and Body drops the title, the opening answer and the
 * caption off a half's top. Groups and RowsPerGroup count how many column groups and rows fit in
 * that body, each at least 1. MarksHeld sizes a page's slice from those counts, and PaintHalf
 * fills each group's rows downward before moving right, so both must see the same body.
 */
#include "sheets/MarkTable.h"

#include "sheets/SheetStyle.h"

#include <algorithm>

namespace {

constexpr double kTitleHeight = 45, kAnswerHeight = 40, kCaptionHeight = 35;
// The three widths add up to 70 + 110 + 110 = 290, which is kGroupWidth, so groups sit side by
// side with no overlap.
constexpr double kColumns[] = {70, 110, 110};  // Skok, [m], [°]
constexpr double kGroupWidth = 290;
constexpr double kGap = 40;  // between the two halves
// 25 page units are 2,5 mm: 7,1 pt.
constexpr double kRow = 36, kFont = 25;

// Both halves are equally wide, with the gap between them: an area 1000 wide gives halves (1000 −
// 40) / 2 = 480 wide, at left and at right − 480. Any side other than 0 gives the right half.
QRectF Half(const QRectF& area, int side) {
    const double width = (area.width() - kGap) / 2;
    return {side == 0 ? area.left() : area.right() - width, area.top(), width, area.height()};
}

// Where the marks go in a half: below its title, answer and caption.
QRectF Body(const QRectF& half, bool opening) {
    return half.adjusted(0, kTitleHeight + (opening ? kAnswerHeight : 0) + kCaptionHeight, 0, 0);
}

// Whole groups only, rounded down: a body 480 wide holds 480 / 290 = 1,65, so 1 group; never fewer
// than 1.
int Groups(const QRectF& body) { return std::max(1, static_cast<int>(body.width() / kGroupWidth)); }
// Rows of marks in a group, under its header row.
int RowsPerGroup(const QRectF& body) { return std::max(1, static_cast<int>(body.height() / kRow) - 1); }

// A failed row's text takes precedence over the plan's own answer. With no reason given, a joint
// that does not fit is reported as not judged.
QString AnswerText(const JointPlan& plan, bool failed) {
    if (failed) return QStringLiteral("Brak znaczników: wiersz z błędem");
    const QString answer = plan.Fits()             ? QStringLiteral("Mieści się")
                           : !plan.reason.isEmpty() ? QStringLiteral("Nie mieści się: ") + plan.reason
                                                    : QStringLiteral("Nie da się ocenić");
    return plan.marks.empty() ? answer + QStringLiteral(" — brak znaczników") : answer;
}

void PaintHalf(QPainter& painter, const QRectF& half, const QString& title, const JointPlan& plan, bool failed,
               const MarkSlice& slice) {
    // Clamping first to the mark count keeps plan.marks.size() − first from wrapping around when a
    // slice starts past the last mark; it then shows 0.
    const std::size_t first = std::min(slice.first, plan.marks.size());
    // A failed row lists no marks, whatever the slice asks for.
    const std::size_t shown = failed ? 0 : std::min(slice.count, plan.marks.size() - first);
    // A page further on has nothing to say of a kind whose marks have all been listed.
    if (!slice.opening && shown == 0) return;
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(30, true));
    DrawFittedText(painter, QRectF(half.left(), half.top(), half.width(), kTitleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
    double y = half.top() + kTitleHeight;
    if (slice.opening) {
        painter.setFont(SheetFont(28));
        DrawFittedText(painter, QRectF(half.left(), y, half.width(), kAnswerHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       AnswerText(plan, failed));
        y += kAnswerHeight;
    }
    // An opening half with nothing to list stops after its answer, without caption or headers.
    if (shown == 0) return;
    painter.setFont(SheetFont(kFont));
    DrawFittedText(painter, QRectF(half.left(), y, half.width(), kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("skok, położenie od lewego końca [m], kąt po skoku [°]"));
    const QRectF body = Body(half, slice.opening);
    const int rowsPerGroup = RowsPerGroup(body);
    // Groups actually used, rounded up: 25 marks at 10 rows a group take 3 groups, the last
    // holding 5.
    const auto groups = static_cast<int>((shown + rowsPerGroup - 1) / rowsPerGroup);

    const QString headers[] = {QStringLiteral("Skok"), QStringLiteral("[m]"), QStringLiteral("[°]")};
    painter.setFont(SheetFont(kFont, true));
    for (int group = 0; group < groups; ++group) {
        double x = body.left() + group * kGroupWidth;
        for (int column = 0; column < 3; ++column) {
            // Each cell is 8 units narrower than its column, leaving a right-aligned gap before
            // the next column.
            DrawFittedText(painter, QRectF(x, body.top(), kColumns[column] - 8, kRow), Qt::AlignRight | Qt::AlignVCenter,
                           headers[column]);
            x += kColumns[column];
        }
    }
    painter.setFont(SheetFont(kFont));
    for (std::size_t i = 0; i < shown; ++i) {
        // Marks run down a group, then into the next: with 10 rows, mark 12 (0-based) sits in
        // group 1, row 2, one row below the header.
        const auto group = static_cast<int>(i / rowsPerGroup), row = static_cast<int>(i % rowsPerGroup);
        const SheetMark& mark = plan.marks[first + i];
        const QString cells[] = {QString::number(mark.pull), mark.positionText, mark.angleText};
        double x = body.left() + group * kGroupWidth;
        const double top = body.top() + (row + 1) * kRow;
        for (int column = 0; column < 3; ++column) {
            DrawFittedText(painter, QRectF(x, top, kColumns[column] - 8, kRow), Qt::AlignRight | Qt::AlignVCenter,
                           cells[column]);
            x += kColumns[column];
        }
    }
}

}  // namespace

// Only the left half is measured; the right half is equally wide, so the count holds for both
// kinds.
std::size_t MarksHeld(const QRectF& area, bool opening) {
    const QRectF body = Body(Half(area, 0), opening);
    return static_cast<std::size_t>(Groups(body)) * static_cast<std::size_t>(RowsPerGroup(body));
}

void PaintMarkTable(QPainter& painter, const QRectF& area, const BendSheet& sheet, const MarkSlice& slice) {
    // The painter's pen and font are restored afterwards, so the caller's settings survive the
    // table.
    painter.save();
    PaintHalf(painter, Half(area, 0), QStringLiteral("Znaczniki skoków — sztanga zwykła"), sheet.plain, sheet.Failed(),
              slice);
    PaintHalf(painter, Half(area, 1), QStringLiteral("Znaczniki skoków — sztanga spiralna"), sheet.spiral,
              sheet.Failed(), slice);
    painter.restore();
}

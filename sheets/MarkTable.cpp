#include "sheets/MarkTable.h"

#include "sheets/SheetStyle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTitleHeight = 45, kCaptionHeight = 35;
constexpr double kGroupWidth = 290;  // Skok, Położenie, Kąt po skoku
constexpr double kLargestRow = 34, kSmallestRow = 22;
constexpr double kColumns[] = {70, 110, 110};

void PaintHalf(QPainter& painter, const QRectF& area, const QString& title, const JointPlan& plan, bool failed) {
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(30, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    const QRectF below(area.left(), area.top() + kTitleHeight, area.width(), area.height() - kTitleHeight);
    if (failed || !plan.Fits() || plan.marks.empty()) {
        painter.setFont(SheetFont(28));
        const QString why = failed ? QStringLiteral("Brak znaczników: wiersz z błędem.")
                                   : (plan.reason.isEmpty() ? QStringLiteral("Brak znaczników.")
                                                            : QStringLiteral("Nie mieści się: ") + plan.reason);
        DrawWrappedText(painter, below, Qt::AlignLeft | Qt::AlignTop, why);
        return;
    }
    painter.setFont(SheetFont(24));
    painter.drawText(QRectF(below.left(), below.top(), below.width(), kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("skok, położenie od lewego końca [m], kąt po skoku [°]"));
    const QRectF body = below.adjusted(0, kCaptionHeight, 0, 0);
    const int groups = std::max(1, static_cast<int>(body.width() / kGroupWidth));
    const auto count = static_cast<double>(plan.marks.size());
    // One header row per group, then the marks; a last row for those left over.
    const double wanted = body.height() / (std::ceil(count / groups) + 1);
    const double rowHeight = std::clamp(wanted, kSmallestRow, kLargestRow);
    const int rowsPerGroup = std::max(1, static_cast<int>(body.height() / rowHeight) - 1);
    const bool overflow = count > static_cast<double>(groups) * rowsPerGroup;
    const std::size_t shown = overflow ? static_cast<std::size_t>(groups) * rowsPerGroup - 1 : plan.marks.size();

    const QString headers[] = {QStringLiteral("Skok"), QStringLiteral("[m]"), QStringLiteral("[°]")};
    for (int group = 0; group * rowsPerGroup < static_cast<int>(shown) || group == 0; ++group) {
        double x = body.left() + group * kGroupWidth;
        painter.setFont(SheetFont(rowHeight * 0.62, true));
        for (int column = 0; column < 3; ++column) {
            DrawFittedText(painter, QRectF(x, body.top(), kColumns[column] - 8, rowHeight),
                           Qt::AlignRight | Qt::AlignVCenter, headers[column]);
            x += kColumns[column];
        }
    }
    painter.setFont(SheetFont(rowHeight * 0.7));
    for (std::size_t i = 0; i < shown; ++i) {
        const auto group = static_cast<int>(i / rowsPerGroup), row = static_cast<int>(i % rowsPerGroup);
        const SheetMark& mark = plan.marks[i];
        const QString cells[] = {QString::number(mark.pull), mark.positionText, mark.angleText};
        double x = body.left() + group * kGroupWidth;
        const double y = body.top() + (row + 1) * rowHeight;
        for (int column = 0; column < 3; ++column) {
            painter.drawText(QRectF(x, y, kColumns[column] - 8, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             cells[column]);
            x += kColumns[column];
        }
    }
    if (overflow) {
        const auto group = static_cast<int>(shown / rowsPerGroup), row = static_cast<int>(shown % rowsPerGroup);
        painter.drawText(QRectF(body.left() + group * kGroupWidth, body.top() + (row + 1) * rowHeight, kGroupWidth,
                                rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("… i dalsze %1").arg(plan.marks.size() - shown));
    }
}

}  // namespace

void PaintMarkTable(QPainter& painter, const QRectF& area, const BendSheet& sheet) {
    painter.save();
    const double half = (area.width() - 40) / 2;
    PaintHalf(painter, QRectF(area.left(), area.top(), half, area.height()),
              QStringLiteral("Znaczniki skoków — sztanga zwykła"), sheet.plain, sheet.Failed());
    PaintHalf(painter, QRectF(area.right() - half, area.top(), half, area.height()),
              QStringLiteral("Znaczniki skoków — sztanga spiralna"), sheet.spiral, sheet.Failed());
    painter.restore();
}

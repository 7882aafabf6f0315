#include "sheets/SheetPage.h"

#include "sheets/JointDrawing.h"
#include "sheets/MarkTable.h"
#include "sheets/SheetFields.h"
#include "sheets/SheetStyle.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr double kLeft = kPageMargin, kRight = kPageWidth - kPageMargin;

// The title, the plan and the date, the page number, and a rule under them;
// gives where the page's body starts.
double PaintHeading(QPainter& painter, const QString& title, const PageHeading& heading) {
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(30));
    const QString number = PageNumberText(heading);
    const double numberWidth = 300;
    painter.drawText(QRectF(kRight - numberWidth, kPageMargin, numberWidth, 70), Qt::AlignRight | Qt::AlignVCenter,
                     number);
    painter.setFont(SheetFont(55, true));
    DrawFittedText(painter, QRectF(kLeft, kPageMargin, kContentWidth - numberWidth - 30, 70),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(SheetFont(30));
    DrawFittedText(painter, QRectF(kLeft, kPageMargin + 80, kContentWidth - 500, 45), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Plan: ") + heading.fileName);
    painter.drawText(QRectF(kRight - 500, kPageMargin + 80, 500, 45), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Data: ") + heading.date);
    const double rule = kPageMargin + 140;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(QPointF(kLeft, rule), QPointF(kRight, rule));
    painter.setPen(Qt::black);
    return rule + 30;
}

// A titled column of labelled figures; gives where it ends.
double PaintFields(QPainter& painter, double x, double y, double width, const QString& title,
                   const std::vector<SheetField>& fields) {
    constexpr double kRow = 40, kValueWidth = 260;
    painter.setFont(SheetFont(32, true));
    painter.drawText(QRectF(x, y, width, 50), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += 55;
    painter.setFont(SheetFont(28));
    for (const SheetField& field : fields) {
        DrawFittedText(painter, QRectF(x, y, width - kValueWidth - 20, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                       field.label);
        DrawFittedText(painter, QRectF(x + width - kValueWidth, y, kValueWidth, kRow), Qt::AlignRight | Qt::AlignVCenter,
                       field.value);
        y += kRow;
    }
    return y;
}

struct Column {
    QString header;
    double width;
};

// A table with a rule under its header, each cell elided to its column.
double PaintTable(QPainter& painter, double y, std::span<const Column> columns, const std::vector<QStringList>& rows,
                  double rowHeight, double fontPixels) {
    painter.setFont(SheetFont(fontPixels, true));
    double x = kLeft;
    for (const Column& column : columns) {
        DrawFittedText(painter, QRectF(x, y, column.width - 10, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       column.header);
        x += column.width;
    }
    y += rowHeight;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(kLeft, y), QPointF(kRight, y));
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(fontPixels));
    for (const QStringList& row : rows) {
        x = kLeft;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            DrawFittedText(painter, QRectF(x, y, columns[i].width - 10, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                           row.value(static_cast<qsizetype>(i)));
            x += columns[i].width;
        }
        y += rowHeight;
    }
    return y;
}

QStringList PlanRow(const QString& kind, const JointPlan& plan) {
    return {kind, plan.steps, plan.anglePerStep, plan.bendStart, plan.bendEnd, plan.fits, plan.reason};
}

void PaintAsBent(QPainter& painter, double top) {
    painter.setFont(SheetFont(32, true));
    painter.drawText(QRectF(kLeft, top, kContentWidth, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Wykonanie (wypełnia operator)"));
    const std::array<QString, 5> boxes = {QStringLiteral("Kąt zmierzony [°]"), QStringLiteral("Owalizacja / kaliber"),
                                          QStringLiteral("Operator"), QStringLiteral("Kontrola"),
                                          QStringLiteral("Data")};
    constexpr double kGap = 20;
    const double width = (kContentWidth - kGap * (boxes.size() - 1)) / boxes.size();
    const double boxTop = top + 55, height = kPageHeight - kPageMargin - boxTop;
    painter.setFont(SheetFont(26));
    painter.setPen(QPen(Qt::black, 3));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRectF box(kLeft + i * (width + kGap), boxTop, width, height);
        painter.drawRect(box);
        painter.drawText(box.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop, boxes[i]);
    }
}

}  // namespace

QString PageNumberText(const PageHeading& heading) {
    return QStringLiteral("Strona %1 z %2").arg(heading.page).arg(heading.pageCount);
}

void PaintSheetPage(QPainter& painter, const BendSheet& sheet, const PageHeading& heading) {
    painter.save();
    double y = PaintHeading(painter, SheetTitle(sheet), heading);

    constexpr double kGap = 80;
    const double columnWidth = (kContentWidth - kGap) / 2;
    const double jointEnd = PaintFields(painter, kLeft, y, columnWidth,
                                        QStringLiteral("Sztanga ") + sheet.joint, JointFields(sheet));
    const double windowEnd = PaintFields(painter, kLeft + columnWidth + kGap, y, columnWidth,
                                         QStringLiteral("Wyniki"), WindowFields(sheet));
    y = std::max(jointEnd, windowEnd) + 25;

    painter.setFont(SheetFont(32, true));
    painter.drawText(QRectF(kLeft, y, kContentWidth, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plan gięcia"));
    y += 55;
    const std::array<Column, 7> columns = {{{QStringLiteral("Sztanga"), 230},
                                            {QStringLiteral("Skoki"), 130},
                                            {QStringLiteral("Kąt na skok [°]"), 230},
                                            {QStringLiteral("Początek łuku [m]"), 260},
                                            {QStringLiteral("Koniec łuku [m]"), 240},
                                            {QStringLiteral("Mieści się"), 170},
                                            {QStringLiteral("Powód"), 540}}};
    y = PaintTable(painter, y, columns,
                   {PlanRow(QStringLiteral("zwykła"), sheet.plain), PlanRow(QStringLiteral("spiralna"), sheet.spiral)},
                   42, 28);
    if (sheet.Failed()) {
        painter.setFont(SheetFont(30, true));
        DrawWrappedText(painter, QRectF(kLeft, y + 5, kContentWidth, 90), Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("Błąd: ") + sheet.error);
    }

    constexpr double kDrawingTop = 1300, kDrawingHeight = 600, kMarksTop = 1930, kAsBentTop = 2570;
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kLeft, kDrawingTop, kContentWidth, kDrawingHeight));
    PaintJointDrawing(painter, QRectF(kLeft + 10, kDrawingTop + 10, kContentWidth - 20, kDrawingHeight - 20), sheet);
    PaintMarkTable(painter, QRectF(kLeft, kMarksTop, kContentWidth, kAsBentTop - kMarksTop - 20), sheet);
    PaintAsBent(painter, kAsBentTop);
    painter.restore();
}

int SummaryPageCount(long long sheets) {
    // The totals line takes the place of one more joint.
    return static_cast<int>((sheets + kSummaryRowsPerPage) / kSummaryRowsPerPage);
}

void PaintSummaryPage(QPainter& painter, std::span<const BendSheet> sheets, const QString& totalsLine,
                      const PageHeading& heading) {
    painter.save();
    const double y = PaintHeading(painter, QStringLiteral("Zestawienie kart gięcia"), heading);
    const std::array<Column, 8> columns = {{{QStringLiteral("Sztanga"), 260},
                                            {QStringLiteral("DN [mm]"), 120},
                                            {QStringLiteral("Giętarka"), 250},
                                            {QStringLiteral("Kąt gięcia [°]"), 180},
                                            {QStringLiteral("Skoki"), 100},
                                            {QStringLiteral("Kąt na skok [°]"), 200},
                                            {QStringLiteral("Mieści się"), 140},
                                            {QStringLiteral("Powód"), 550}}};
    std::vector<QStringList> rows;
    rows.reserve(sheets.size());
    for (const BendSheet& sheet : sheets) {
        rows.push_back({sheet.joint, sheet.diameter, sheet.machine.isEmpty() ? QStringLiteral("—") : sheet.machine,
                        sheet.bendAngle, sheet.plain.steps, sheet.plain.anglePerStep, sheet.plain.fits,
                        sheet.Failed() ? sheet.error : sheet.plain.reason});
    }
    constexpr double kRow = 42;
    const double end = PaintTable(painter, y, columns, rows, kRow, 26);
    if (!totalsLine.isEmpty()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(kLeft, end), QPointF(kRight, end));
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(28, true));
        painter.drawText(QRectF(kLeft, end, kContentWidth, kRow), Qt::AlignLeft | Qt::AlignVCenter, totalsLine);
    }
    painter.restore();
}

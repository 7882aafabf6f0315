#include "sheets/SheetPage.h"

#include "sheets/JointDrawing.h"
#include "sheets/MarkTable.h"
#include "sheets/PageHeadingPainter.h"
#include "sheets/SheetFields.h"
#include "sheets/SheetStyle.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr double kLeft = kPageMargin, kRight = kPageWidth - kPageMargin;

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

// Labelled figures side by side, `perRow` to a row across the page, without
// a title; gives where they end.
double PaintFieldRows(QPainter& painter, double y, const std::vector<SheetField>& fields, std::size_t perRow) {
    constexpr double kRow = 40, kGap = 80, kValueShare = 0.45;
    const double width = (kContentWidth - kGap * static_cast<double>(perRow - 1)) / static_cast<double>(perRow);
    const double valueWidth = width * kValueShare;
    painter.setFont(SheetFont(28));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double x = kLeft + static_cast<double>(i % perRow) * (width + kGap);
        const double top = y + static_cast<double>(i / perRow) * kRow;
        DrawFittedText(painter, QRectF(x, top, width - valueWidth - 20, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                       fields[i].label);
        DrawFittedText(painter, QRectF(x + width - valueWidth, top, valueWidth, kRow), Qt::AlignRight | Qt::AlignVCenter,
                       fields[i].value);
    }
    return y + static_cast<double>((fields.size() + perRow - 1) / perRow) * kRow;
}

struct Column {
    QString header;
    double width;
};

// A table with a rule under its header, each cell on at most `lines` lines
// of its column (the last ending in "…" when the text goes on).
double PaintTable(QPainter& painter, double y, std::span<const Column> columns, const std::vector<QStringList>& rows,
                  double lineHeight, int lines, double fontPixels) {
    painter.setFont(SheetFont(fontPixels, true));
    double x = kLeft;
    for (const Column& column : columns) {
        DrawFittedText(painter, QRectF(x, y, column.width - 10, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       column.header);
        x += column.width;
    }
    y += lineHeight;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(kLeft, y), QPointF(kRight, y));
    painter.setPen(Qt::black);
    y += 4;
    const QFont font = SheetFont(fontPixels);
    painter.setFont(font);
    for (const QStringList& row : rows) {
        x = kLeft;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const double width = columns[i].width - 10;
            DrawLines(painter, QRectF(x, y, width, 0), Qt::AlignLeft,
                      WrappedLines(font, width, row.value(static_cast<qsizetype>(i)), lines), lineHeight);
            x += columns[i].width;
        }
        y += lineHeight * lines;
    }
    return y;
}

QStringList PlanRow(const QString& kind, const JointPlan& plan) {
    return {kind, plan.steps, plan.anglePerStep, plan.bendStart, plan.bendEnd, plan.FitsShown(), plan.reason};
}

void PaintAsBent(QPainter& painter, double top, const BendSheet& sheet) {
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
        QString text = boxes[i];
        // The limits the measured ovality and the gauge plate are held to.
        if (i == 1 && sheet.specification)
            text += QStringLiteral("\nkaliber %1 mm\nowal. ≤ %2 mm")
                        .arg(sheet.specification->gaugePlate, sheet.specification->ovalityLimit);
        painter.drawText(box.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop, text);
    }
}

// The joint against the bending specification: the specification's name,
// each rule with its limit and the joint's own figures, and the limits in
// millimetres (the bend's kind and the tally are on the sheet's first page).
void PaintSpecificationPage(QPainter& painter, const BendSheet& sheet, double y) {
    const SheetSpecification& specification = *sheet.specification;
    const std::vector<SheetField> fields = {
        {QStringLiteral("Specyfikacja"), specification.name},
        {QStringLiteral("Kaliber [mm]"), specification.gaugePlate},
        {QStringLiteral("Owalizacja dopuszczalna [mm]"), specification.ovalityLimit}};
    y = PaintFields(painter, kLeft, y, kContentWidth, QStringLiteral("Specyfikacja gięcia"), fields) + 25;
    const std::array<Column, 6> columns = {{{QStringLiteral("Warunek"), 560},
                                            {QStringLiteral("Granica"), 200},
                                            {QStringLiteral("Zwykła"), 220},
                                            {QStringLiteral("Spełniony"), 170},
                                            {QStringLiteral("Spiralna"), 220},
                                            {QStringLiteral("Spełniony"), 170}}};
    std::vector<QStringList> rows;
    for (const SheetRule& rule : specification.rules)
        rows.push_back({rule.rule, rule.limit, rule.plainFigure, rule.plainHolds, rule.spiralFigure, rule.spiralHolds});
    PaintTable(painter, y, columns, rows, 42, 1, 28);
}

// The parts of a sheet from the drawing down; below the longest heading
// there is room for the fields and the plan above the drawing.
constexpr double kDrawingTop = 1300, kDrawingHeight = 560, kMarksTop = 1880, kAsBentTop = 2600;
const QRectF kOpeningMarks(kLeft, kMarksTop, kContentWidth, kAsBentTop - kMarksTop - 20);
// A page of marks alone: the same under any heading.
const QRectF kFurtherMarks(kLeft, kHeadingEnd, kContentWidth, kPageHeight - kPageMargin - kHeadingEnd);

// The marks of each kind on part `part` of a sheet.
MarkSlice SliceOf(int part) {
    const std::size_t opening = MarksHeld(kOpeningMarks, true), further = MarksHeld(kFurtherMarks, false);
    if (part == 0) return {0, opening, true};
    return {opening + static_cast<std::size_t>(part - 1) * further, further, false};
}

void PaintSheetBody(QPainter& painter, const BendSheet& sheet, double y) {
    constexpr double kGap = 80;
    const double columnWidth = (kContentWidth - kGap) / 2;
    const double jointEnd = PaintFields(painter, kLeft, y, columnWidth, QStringLiteral("Sztanga"), JointFields(sheet));
    const double windowEnd = PaintFields(painter, kLeft + columnWidth + kGap, y, columnWidth,
                                         QStringLiteral("Wyniki"), WindowFields(sheet));
    // The pipe's fields run across the page under both columns, three to a
    // row: below the longest heading and the most joint fields, their two
    // rows and the plan still end above the drawing.
    y = PaintFieldRows(painter, std::max(jointEnd, windowEnd) + 5, PipeFields(sheet), 3) + 25;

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
                   42, 1, 28);
    if (sheet.Failed()) {
        painter.setFont(SheetFont(30, true));
        DrawWrappedText(painter, QRectF(kLeft, y + 5, kContentWidth, kDrawingTop - y - 15), Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("Błąd: ") + sheet.error);
    }

    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kLeft, kDrawingTop, kContentWidth, kDrawingHeight));
    PaintJointDrawing(painter, QRectF(kLeft + 10, kDrawingTop + 10, kContentWidth - 20, kDrawingHeight - 20), sheet);
    PaintMarkTable(painter, kOpeningMarks, sheet, SliceOf(0));
    PaintAsBent(painter, kAsBentTop, sheet);
}

}  // namespace

QString PageNumberText(const PageHeading& heading) {
    return QStringLiteral("Strona %1 z %2").arg(heading.page).arg(heading.pageCount);
}

int SheetPageCount(const BendSheet& sheet) {
    const std::size_t marks = sheet.Failed() ? 0 : std::max(sheet.plain.marks.size(), sheet.spiral.marks.size());
    const std::size_t opening = MarksHeld(kOpeningMarks, true), further = MarksHeld(kFurtherMarks, false);
    const int specificationPage = sheet.specification ? 1 : 0;
    if (marks <= opening) return 1 + specificationPage;
    return 1 + static_cast<int>((marks - opening + further - 1) / further) + specificationPage;
}

void PaintSheetPage(QPainter& painter, const BendSheet& sheet, const PageHeading& heading, int part) {
    painter.save();
    if (part == 0) {
        PaintSheetBody(painter, sheet, PaintPageHeading(painter, SheetTitle(sheet), {}, heading));
    } else if (sheet.specification && part == SheetPageCount(sheet) - 1) {
        const QString subtitle = QStringLiteral("Specyfikacja gięcia — %1, strona %2 z %3")
                                     .arg(sheet.specification->name)
                                     .arg(part + 1)
                                     .arg(SheetPageCount(sheet));
        PaintSpecificationPage(painter, sheet, PaintPageHeading(painter, SheetTitle(sheet), subtitle, heading));
    } else {
        const QString subtitle = QStringLiteral("Znaczniki skoków — ciąg dalszy, strona %1 z %2")
                                     .arg(part + 1)
                                     .arg(SheetPageCount(sheet));
        PaintPageHeading(painter, SheetTitle(sheet), subtitle, heading);
        PaintMarkTable(painter, kFurtherMarks, sheet, SliceOf(part));
    }
    painter.restore();
}

int SummaryPageCount(long long sheets) {
    // The totals line takes the place of one more joint.
    return static_cast<int>((sheets + kSummaryRowsPerPage) / kSummaryRowsPerPage);
}

void PaintSummaryPage(QPainter& painter, std::span<const BendSheet> sheets, const QString& totalsLine,
                      const PageHeading& heading) {
    painter.save();
    const double y = PaintPageHeading(painter, QStringLiteral("Zestawienie kart gięcia"), {}, heading);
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
                        sheet.bendAngle, sheet.plain.steps, sheet.plain.anglePerStep, sheet.plain.FitsShown(),
                        sheet.Failed() ? sheet.error : sheet.plain.reason});
    }
    constexpr double kRow = 42, kLine = 32;
    const double end = PaintTable(painter, y, columns, rows, kLine, 2, 26);
    if (!totalsLine.isEmpty()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(kLeft, end), QPointF(kRight, end));
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(28, true));
        painter.drawText(QRectF(kLeft, end, kContentWidth, kRow), Qt::AlignLeft | Qt::AlignVCenter, totalsLine);
    }
    painter.restore();
}

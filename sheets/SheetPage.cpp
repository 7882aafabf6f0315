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

// The parts of a sheet from the drawing down; below the longest heading
// there is room for the fields and the plan above the drawing.
constexpr double kDrawingTop = 1300, kDrawingHeight = 560, kMarksTop = 1880, kAsBentTop = 2600;
constexpr double kAsBentBottom = kPageHeight - kPageMargin;
// The opening mark table keeps room for its titles, answers and a few rows
// under the longest as-bent record.
constexpr double kHighestAsBentTop = kMarksTop + 260;

constexpr double kAsBentFont = 26, kAsBentLine = 34, kAsBentTitle = 55, kBoxPadding = 8, kNotesGap = 10;
constexpr double kBoxGap = 20, kLeastBoxHeight = kAsBentBottom - kAsBentTop - kAsBentTitle;
constexpr std::size_t kBoxes = 5;
constexpr double kBoxWidth = (kContentWidth - kBoxGap * (kBoxes - 1)) / kBoxes;

// The as-bent part laid out from the page's foot up: its title, the five
// boxes (each its label, then what was written in it), and under them a
// short bend's finishing pulls and the remarks across the page. A longer
// record takes room from the opening mark table, whose marks then go on
// over the pages that follow.
struct AsBentLayout {
    QString title;
    struct Box {
        QStringList label, values;
    };
    std::array<Box, kBoxes> boxes;
    double boxHeight = kLeastBoxHeight;
    QStringList notes;
    // The remarks' lines beyond the room on the sheet, for pages of their own.
    QStringList moreRemarks;
    bool remarksGoOn = false;  // the last of the notes is to say where
    double top = kAsBentTop, bottom = kAsBentBottom;
};

// Lines of remarks a page of their own holds under its heading.
const int kRemarksPerPage = static_cast<int>((kAsBentBottom - kHeadingEnd) / kAsBentLine);
// The most lines a record's remarks can take: a whole record's bytes, wrapped.
constexpr int kMostRemarkLines = 1 << 20;

AsBentLayout LayOutAsBent(const BendSheet& sheet) {
    AsBentLayout layout;
    const QFont font = SheetFont(kAsBentFont), bold = SheetFont(kAsBentFont, true);
    const double room = kAsBentBottom - kHighestAsBentTop - kAsBentTitle;
    // The boxes leave room for the finishing pulls and the opening of the remarks.
    constexpr int kNoteLines = 3;
    const int mostBoxLines = static_cast<int>((room - 2 * kBoxPadding - kNotesGap) / kAsBentLine) - kNoteLines;
    const double textWidth = kBoxWidth - 24;
    const std::array<QString, kBoxes> labels = {QStringLiteral("Kąt zmierzony [°]"), QStringLiteral("Owalizacja / kaliber"),
                                                QStringLiteral("Operator"), QStringLiteral("Kontrola"),
                                                QStringLiteral("Data")};
    for (std::size_t i = 0; i < kBoxes; ++i) layout.boxes[i].label = WrappedLines(font, textWidth, labels[i], 2);
    // The limits the measured ovality and the gauge plate are held to.
    if (sheet.specification) {
        layout.boxes[1].label << QStringLiteral("kaliber %1 mm").arg(sheet.specification->gaugePlate)
                              << QStringLiteral("owal. ≤ %1 mm").arg(sheet.specification->ovalityLimit);
    }
    layout.title = QStringLiteral("Wykonanie (wypełnia operator)");
    if (const std::optional<SheetAsBent>& bent = sheet.asBent) {
        layout.title = bent->state.isEmpty() ? QStringLiteral("Wykonanie") : QStringLiteral("Wykonanie — stan: ") + bent->state;
        const auto add = [&](std::size_t box, const QString& label, const QString& value) {
            if (value.isEmpty()) return;
            AsBentLayout::Box& into = layout.boxes[box];
            const int left = mostBoxLines - static_cast<int>(into.label.size() + into.values.size());
            into.values << WrappedLines(bold, textWidth, label.isEmpty() ? value : label + QStringLiteral(": ") + value,
                                        std::max(1, left));
        };
        add(0, {}, bent->angle);
        add(0, QStringLiteral("Wykonane skoki"), bent->pulls);
        add(0, QStringLiteral("Odchyłka [°]"), bent->deviation);
        add(1, QStringLiteral("Owalizacja [mm]"), bent->ovality);
        add(1, QStringLiteral("Kaliber"), bent->gauge);
        add(2, {}, bent->operatorName);
        add(3, {}, bent->inspector);
        add(4, {}, bent->bentOn);
    }
    qsizetype lines = 0;
    for (const AsBentLayout::Box& box : layout.boxes) lines = std::max(lines, box.label.size() + box.values.size());
    layout.boxHeight = std::max(kLeastBoxHeight, 2 * kBoxPadding + static_cast<double>(lines) * kAsBentLine);
    if (const std::optional<SheetAsBent>& bent = sheet.asBent) {
        if (bent->Finishing()) {
            layout.notes << (bent->finishReason.isEmpty()
                                 ? QStringLiteral("Skoki dogięcia: %1 · Początek dogięcia [m]: %2")
                                       .arg(bent->finishPulls, bent->finishStart)
                                 : QStringLiteral("Dogięcie: ") + bent->finishReason);
        }
        if (!bent->remarks.isEmpty()) {
            int left = static_cast<int>((room - layout.boxHeight - kNotesGap) / kAsBentLine) -
                             static_cast<int>(layout.notes.size());
            QStringList lines =
                WrappedLines(font, kContentWidth, QStringLiteral("Uwagi: ") + bent->remarks, kMostRemarkLines);
            if (lines.size() > std::max(left, 2)) {
                left = std::max(left, 2);
                // The last line on the sheet says where the rest is.
                layout.moreRemarks = lines.mid(left - 1);
                lines = lines.mid(0, left - 1);
                lines << QString();  // PaintSheetBody says on which page they go on
                layout.remarksGoOn = true;
            }
            layout.notes << lines;
        }
    }
    const double height = kAsBentTitle + layout.boxHeight +
                          (layout.notes.isEmpty() ? 0 : kNotesGap + static_cast<double>(layout.notes.size()) * kAsBentLine);
    layout.top = std::min(kAsBentTop, kAsBentBottom - height);
    layout.bottom = std::max(layout.top + height, kAsBentBottom);
    return layout;
}

void PaintAsBent(QPainter& painter, const AsBentLayout& layout) {
    painter.setFont(SheetFont(32, true));
    DrawFittedText(painter, QRectF(kLeft, layout.top, kContentWidth, 50), Qt::AlignLeft | Qt::AlignVCenter, layout.title);
    const double boxTop = layout.top + kAsBentTitle;
    const QFont font = SheetFont(kAsBentFont), bold = SheetFont(kAsBentFont, true);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        const QRectF box(kLeft + static_cast<double>(i) * (kBoxWidth + kBoxGap), boxTop, kBoxWidth, layout.boxHeight);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        const QRectF inside = box.adjusted(12, kBoxPadding, -12, -kBoxPadding);
        const AsBentLayout::Box& text = layout.boxes[i];
        painter.setFont(font);
        DrawLines(painter, inside, Qt::AlignLeft, text.label, kAsBentLine);
        painter.setFont(bold);
        DrawLines(painter, inside.adjusted(0, static_cast<double>(text.label.size()) * kAsBentLine, 0, 0), Qt::AlignLeft,
                  text.values, kAsBentLine);
    }
    painter.setFont(font);
    DrawLines(painter, QRectF(kLeft, boxTop + layout.boxHeight + kNotesGap, kContentWidth, 0), Qt::AlignLeft,
              layout.notes, kAsBentLine);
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

// The opening mark table, down to the as-bent part.
QRectF OpeningMarks(double asBentTop) { return {kLeft, kMarksTop, kContentWidth, asBentTop - kMarksTop - 20}; }
// A page of marks alone: the same under any heading.
const QRectF kFurtherMarks(kLeft, kHeadingEnd, kContentWidth, kPageHeight - kPageMargin - kHeadingEnd);

// The marks of each kind on part `part` of a sheet.
MarkSlice SliceOf(const BendSheet& sheet, int part) {
    const std::size_t opening = MarksHeld(OpeningMarks(LayOutAsBent(sheet).top), true);
    const std::size_t further = MarksHeld(kFurtherMarks, false);
    if (part == 0) return {0, opening, true};
    return {opening + static_cast<std::size_t>(part - 1) * further, further, false};
}

// The pages of a sheet after its first: the rest of its marks, the rest of
// its remarks, its specification.
struct SheetParts {
    int markPages = 0, remarkPages = 0, specificationPages = 0;
    int Total() const { return 1 + markPages + remarkPages + specificationPages; }
};

SheetParts PartsOf(const BendSheet& sheet) {
    SheetParts parts;
    const std::size_t marks = sheet.Failed() ? 0 : std::max(sheet.plain.marks.size(), sheet.spiral.marks.size());
    const AsBentLayout layout = LayOutAsBent(sheet);
    const std::size_t opening = MarksHeld(OpeningMarks(layout.top), true);
    const std::size_t further = MarksHeld(kFurtherMarks, false);
    if (marks > opening) parts.markPages = static_cast<int>((marks - opening + further - 1) / further);
    parts.remarkPages = static_cast<int>((layout.moreRemarks.size() + kRemarksPerPage - 1) / kRemarksPerPage);
    parts.specificationPages = sheet.specification ? 1 : 0;
    return parts;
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
    AsBentLayout asBent = LayOutAsBent(sheet);
    if (asBent.remarksGoOn) {
        const SheetParts parts = PartsOf(sheet);
        asBent.notes.back() = QStringLiteral("(dalszy ciąg uwag na stronie %1 z %2 tej karty)")
                                  .arg(2 + parts.markPages)
                                  .arg(parts.Total());
    }
    PaintMarkTable(painter, OpeningMarks(asBent.top), sheet, SliceOf(sheet, 0));
    PaintAsBent(painter, asBent);
}

}  // namespace

FirstPageAreas FirstPageAreasOf(const BendSheet& sheet) {
    const AsBentLayout layout = LayOutAsBent(sheet);
    return {OpeningMarks(layout.top), QRectF(kLeft, layout.top, kContentWidth, layout.bottom - layout.top)};
}

QString PageNumberText(const PageHeading& heading) {
    return QStringLiteral("Strona %1 z %2").arg(heading.page).arg(heading.pageCount);
}


int SheetPageCount(const BendSheet& sheet) { return PartsOf(sheet).Total(); }

void PaintSheetPage(QPainter& painter, const BendSheet& sheet, const PageHeading& heading, int part) {
    painter.save();
    const SheetParts parts = PartsOf(sheet);
    const auto subtitle = [&](const QString& what) {
        return QStringLiteral("%1, strona %2 z %3").arg(what).arg(part + 1).arg(parts.Total());
    };
    const int firstRemarks = 1 + parts.markPages, firstSpecification = firstRemarks + parts.remarkPages;
    if (part == 0) {
        PaintSheetBody(painter, sheet, PaintPageHeading(painter, SheetTitle(sheet), {}, heading));
    } else if (part >= firstSpecification) {
        PaintSpecificationPage(painter, sheet,
                               PaintPageHeading(painter, SheetTitle(sheet),
                                                subtitle(QStringLiteral("Specyfikacja gięcia — ") + sheet.specification->name),
                                                heading));
    } else if (part >= firstRemarks) {
        const double y =
            PaintPageHeading(painter, SheetTitle(sheet), subtitle(QStringLiteral("Uwagi — ciąg dalszy")), heading);
        painter.setFont(SheetFont(kAsBentFont));
        DrawLines(painter, QRectF(kLeft, y, kContentWidth, 0), Qt::AlignLeft,
                  LayOutAsBent(sheet).moreRemarks.mid(static_cast<qsizetype>(part - firstRemarks) * kRemarksPerPage,
                                                      kRemarksPerPage),
                  kAsBentLine);
    } else {
        PaintPageHeading(painter, SheetTitle(sheet), subtitle(QStringLiteral("Znaczniki skoków — ciąg dalszy")), heading);
        PaintMarkTable(painter, kFurtherMarks, sheet, SliceOf(sheet, part));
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

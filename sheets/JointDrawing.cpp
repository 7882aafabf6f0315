#include "sheets/JointDrawing.h"

#include "sheets/SheetStyle.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

// Diagonal lines across `box`, the usual mark of a part that is not bent;
// their number follows from the box, which lies on the pipe.
void Hatch(QPainter& painter, const QRectF& box, double spacing) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(QPen(kHatchColour, spacing / 5));
    for (double x = box.left() - box.height(); x < box.right(); x += spacing) {
        painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, spacing / 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void ArrowHead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF along = direction / length, across(-along.y(), along.x());
    const QPolygonF head({tip, tip - along * size + across * size * 0.35, tip - along * size - across * size * 0.35});
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
    painter.restore();
}

// Two short strokes across a line at x: the line goes on beyond what is drawn.
void BreakMark(QPainter& painter, double x, double y, double size) {
    for (const double offset : {-0.2, 0.2}) {
        painter.drawLine(QPointF(x + (offset - 0.25) * size, y + 0.5 * size),
                         QPointF(x + (offset + 0.25) * size, y - 0.5 * size));
    }
}

// A dimension line at height y from `from` to `to` metres, each end at its
// place or, beyond the span, at the area's edge with a break mark in place of
// its arrow; `text` centred beside it, above (textAbove) or below, kept
// inside the area.
void Dimension(QPainter& painter, const DrawingLayout& layout, double from, double to, double y, const QString& text,
               bool textAbove, double fontPixels) {
    const double arrow = fontPixels * 0.6;
    const double a = layout.ClampedX(from), b = layout.ClampedX(to);
    const double x1 = std::min(a, b), x2 = std::max(a, b);
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    const bool room = x2 - x1 > 2 * arrow;
    for (const auto& [x, metres, direction] : {std::tuple{a, from, a <= b ? -1.0 : 1.0}, std::tuple{b, to, a <= b ? 1.0 : -1.0}}) {
        if (layout.Beyond(metres)) {
            BreakMark(painter, x, y, fontPixels * 0.8);
        } else if (room) {
            ArrowHead(painter, QPointF(x, y), QPointF(direction, 0), arrow);
        }
    }
    const double width = std::min(layout.area.width(),
                                  std::max(x2 - x1, QFontMetricsF(painter.font()).horizontalAdvance(text) + fontPixels));
    const double left = std::clamp((x1 + x2) / 2 - width / 2, layout.area.left(), layout.area.right() - width);
    const QRectF box(left, textAbove ? y - fontPixels * 1.3 : y + fontPixels * 0.1, width, fontPixels * 1.2);
    DrawFittedText(painter, box, Qt::AlignCenter, text);
}

// The longest bar of 1, 2 or 5 × 10^k metres, from a millimetre up, no
// wider than `room` at `pixelsPerMetre`; 0 when even a millimetre is wider.
double ScaleBarMetres(double pixelsPerMetre, double room) {
    double best = 0;
    for (double unit = 0.001; unit < 1e9; unit *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double bar = factor * unit;
            if (bar * pixelsPerMetre <= room) best = bar;
        }
    }
    return best;
}

QString ScaleBarText(double metres) {
    if (metres >= 1) return QString::number(std::llround(metres)) + QStringLiteral(" m");
    if (metres >= 0.01) return QString::number(std::llround(metres * 100)) + QStringLiteral(" cm");
    return QString::number(std::llround(metres * 1000)) + QStringLiteral(" mm");
}

struct Band {
    const JointPlan& plan;
    QColor colour;
    QString kind;
    int side;  // -1 above the pipe, +1 below
};

// The pulls numbered: every `every`-th and the first and the last, each on
// row (its order among the numbered) modulo `rows`.
struct Numbering {
    std::vector<std::size_t> numbered;  // indices into the marks
    int rows = 1;
};

// Where pull `i`'s number stands: centred on its tick; the first one's
// ending at it and the last one's starting at it, so that they stay clear
// of their neighbours.
QRectF NumberBox(const DrawingLayout& layout, const std::vector<SheetMark>& marks, std::size_t i, double width,
                 double fontPixels) {
    const double x = layout.X(marks[i].position), overhang = fontPixels * 0.25;
    const double left = i == 0 && marks.size() > 1 ? x - width + overhang
                        : i + 1 == marks.size() && i > 0 ? x - overhang
                                                         : x - width / 2;
    return {left, 0, width, 1};
}

// Every fifth at the most apart; on up to three staggered rows where that
// is still too close for one; only the first and the last where even that
// is (a bend a few pixels long at the joint's scale).
Numbering NumberTicks(const DrawingLayout& layout, const std::vector<SheetMark>& marks, double width, double fontPixels) {
    Numbering numbering;
    if (marks.empty()) return numbering;
    const double spacing = marks.size() > 1 ? std::abs(layout.X(marks[1].position) - layout.X(marks[0].position)) : width;
    int every = 5;
    for (const int candidate : {1, 2, 5}) {
        if (candidate * spacing >= width) {
            every = candidate;
            break;
        }
    }
    const std::size_t last = marks.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        if (i == 0 || marks[i].pull % every == 0) numbering.numbered.push_back(i);
    }
    numbering.numbered.push_back(last);
    const auto apart = [&](std::size_t a, std::size_t b) {
        return NumberBox(layout, marks, a, width, fontPixels).right() <= NumberBox(layout, marks, b, width, fontPixels).left();
    };
    const auto fits = [&](int rows) {
        for (std::size_t k = 0; k + rows < numbering.numbered.size(); ++k) {
            if (!apart(numbering.numbered[k], numbering.numbered[k + rows])) return false;
        }
        return true;
    };
    // Dense numbers give way to the first's and the last's, keeping at most five pulls between numbers.
    if (every < 5) {
        auto& numbered = numbering.numbered;
        while (numbered.size() > 2 && !apart(numbered[0], numbered[1])) numbered.erase(numbered.begin() + 1);
        while (numbered.size() > 2 && !apart(numbered[numbered.size() - 2], numbered.back()))
            numbered.erase(numbered.end() - 2);
    }
    while (numbering.rows < 3 && !fits(numbering.rows)) ++numbering.rows;
    // A bend too small at this scale to number apart: its first and last pull, one a row.
    if (!fits(numbering.rows)) numbering = {{0, last}, 2};
    return numbering;
}

void PaintBand(QPainter& painter, const DrawingLayout& layout, const Band& band, double fontPixels) {
    const double edge = band.side < 0 ? layout.pipe.top() : layout.pipe.bottom();
    const double tickEnd = edge + band.side * layout.tickLength;
    const double rowHeight = fontPixels * 1.15;
    const JointPlan& plan = band.plan;

    const double numberWidth =
        QFontMetricsF(painter.font()).horizontalAdvance(QString::number(plan.marks.empty() ? 0 : plan.marks.back().pull)) +
        fontPixels * 0.5;
    const Numbering numbering = NumberTicks(layout, plan.marks, numberWidth, fontPixels);
    painter.setPen(QPen(band.colour, std::max(1.0, fontPixels / 10)));
    for (const SheetMark& mark : plan.marks) {
        if (layout.Beyond(mark.position)) continue;
        const double x = layout.X(mark.position);
        painter.drawLine(QPointF(x, edge), QPointF(x, tickEnd));
    }
    for (std::size_t k = 0; k < numbering.numbered.size(); ++k) {
        const std::size_t i = numbering.numbered[k];
        if (layout.Beyond(plan.marks[i].position)) continue;
        const QRectF box = NumberBox(layout, plan.marks, i, numberWidth, fontPixels);
        const double row = static_cast<double>(k % static_cast<std::size_t>(numbering.rows));
        const double top = band.side < 0 ? tickEnd - (row + 1) * rowHeight : tickEnd + row * rowHeight;
        const int align = box.center().x() < layout.X(plan.marks[i].position) - 1 ? Qt::AlignRight
                          : box.center().x() > layout.X(plan.marks[i].position) + 1 ? Qt::AlignLeft
                                                                                      : Qt::AlignHCenter;
        painter.drawText(QRectF(box.left(), top, box.width(), rowHeight), align | Qt::AlignVCenter,
                         QString::number(plan.marks[i].pull));
    }
    const double labelsEnd = tickEnd + band.side * rowHeight * (plan.marks.empty() ? 0 : numbering.rows);

    // The bend's extent on its half of the pipe, and its start and end from the left end.
    if (plan.start && plan.end) {
        const double x1 = layout.ClampedX(*plan.start), x2 = layout.ClampedX(*plan.end);
        QColor fill = band.colour;
        fill.setAlpha(60);
        const double half = layout.pipe.height() / 2;
        // Only the part on the pipe: a bend that runs off an end is shown by its dimension.
        const QRectF extent(std::min(x1, x2), band.side < 0 ? layout.pipe.top() : layout.pipe.center().y(),
                            std::abs(x2 - x1), half);
        painter.fillRect(extent.intersected(layout.pipe), fill);
        // Each figure between its line and the next one out.
        const double startLine = labelsEnd + band.side * fontPixels * 0.15;
        const double endLine = startLine + band.side * fontPixels * 1.45;
        painter.setPen(QPen(Qt::black, fontPixels / 14, Qt::DashLine));
        painter.drawLine(QPointF(x1, tickEnd), QPointF(x1, startLine));
        painter.drawLine(QPointF(x2, tickEnd), QPointF(x2, endLine));
        painter.setPen(QPen(Qt::black, fontPixels / 14));
        Dimension(painter, layout, 0, *plan.start, startLine, plan.bendStart + QStringLiteral(" m"), band.side < 0,
                  fontPixels);
        Dimension(painter, layout, 0, *plan.end, endLine, plan.bendEnd + QStringLiteral(" m"), band.side < 0,
                  fontPixels);
    }
}

// Why a kind has no bend that fits, at the top of the area: the plain kind
// on the first line, the spiral one on the second.
void PaintAnswer(QPainter& painter, const DrawingLayout& layout, const Band& band, double fontPixels) {
    const JointPlan& plan = band.plan;
    if (plan.Fits()) return;
    const QString why = !plan.reason.isEmpty() ? plan.reason : plan.fits ? plan.FitsShown() : QStringLiteral("—");
    const double line = fontPixels * 1.2;
    painter.setPen(band.colour);
    DrawFittedText(painter,
                   QRectF(layout.area.left(), layout.area.top() + (band.side < 0 ? 0 : line),
                          layout.spanRight - layout.area.left(), line),
                   Qt::AlignLeft | Qt::AlignVCenter, band.kind + QStringLiteral(": ") + why);
}

void PaintEndView(QPainter& painter, const DrawingLayout& layout, double rollDegrees, const QString& rollText,
                  double fontPixels) {
    const QPointF centre = layout.endViewCentre;
    const double radius = layout.endViewRadius;
    painter.setPen(QPen(Qt::black, fontPixels / 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre - QPointF(0, radius), centre - QPointF(0, radius * 1.1));
    const double textWidth = layout.area.right() - layout.spanRight;
    DrawFittedText(painter,
                   QRectF(centre.x() - textWidth / 2, centre.y() - radius * 1.1 - fontPixels * 1.25, textWidth,
                          fontPixels * 1.2),
                   Qt::AlignCenter, QStringLiteral("góra"));
    DrawFittedText(painter,
                   QRectF(centre.x() - textWidth / 2, centre.y() + radius + fontPixels * 0.1, textWidth, fontPixels * 1.2),
                   Qt::AlignCenter, QStringLiteral("obrót ") + rollText + QStringLiteral("°"));
    // Clockwise from the top, looking along the line; y grows downward.
    const double radians = rollDegrees * std::numbers::pi / 180;
    const QPointF direction(std::sin(radians), -std::cos(radians));
    const QPointF tip = centre + direction * radius * 0.9;
    painter.setPen(QPen(kRollColour, std::max(1.0, fontPixels / 6), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre, tip - direction * fontPixels * 0.5);
    ArrowHead(painter, tip, direction, fontPixels * 0.8);
}

// The straight ends, hatched on the pipe and dimensioned on the bottom row,
// the right one a row higher when their lines or figures would meet.
void PaintStraightEnds(QPainter& painter, const DrawingLayout& layout, const BendSheet& sheet, double length,
                       double fontPixels) {
    const double spacing = layout.pipe.height() / 3;
    const double lower = layout.area.bottom() - fontPixels * 1.45, upper = lower - fontPixels * 1.45;
    const QFontMetricsF metrics(painter.font());
    const bool left = sheet.machineLeftMetres && *sheet.machineLeftMetres > 0;
    const bool right = sheet.machineRightMetres && *sheet.machineRightMetres > 0;
    const QString leftText = sheet.machineLeft + QStringLiteral(" m"), rightText = sheet.machineRight + QStringLiteral(" m");
    double leftEnd = layout.X(0), rightStart = layout.X(length);
    if (left) {
        leftEnd = layout.X(std::min(*sheet.machineLeftMetres, length));
        Hatch(painter, QRectF(layout.X(0), layout.pipe.top(), leftEnd - layout.X(0), layout.pipe.height()), spacing);
    }
    if (right) {
        rightStart = layout.X(length - std::min(*sheet.machineRightMetres, length));
        Hatch(painter, QRectF(rightStart, layout.pipe.top(), layout.X(length) - rightStart, layout.pipe.height()),
              spacing);
    }
    // Where each figure would stand, centred on its dimension.
    const double leftCentre = (layout.X(0) + leftEnd) / 2, rightCentre = (rightStart + layout.X(length)) / 2;
    const bool meet = left && right &&
                      (leftEnd > rightStart || leftCentre + metrics.horizontalAdvance(leftText) / 2 + fontPixels >
                                                   rightCentre - metrics.horizontalAdvance(rightText) / 2);
    painter.setPen(QPen(Qt::black, fontPixels / 14));
    // An end longer than the joint ends at the joint's far end, with a break mark.
    const auto dimension = [&](bool leftEnd, double from, double to, double beyond, double y, const QString& text) {
        const double x1 = layout.X(from), x2 = layout.X(to), arrow = fontPixels * 0.6;
        painter.drawLine(QPointF(x1, y), QPointF(x2, y));
        // The end at the joint's own end is whole; the other is broken off when the figure is longer.
        const bool broken = beyond > length, room = x2 - x1 > 2 * arrow;
        if (room && !(broken && !leftEnd)) ArrowHead(painter, QPointF(x1, y), QPointF(-1, 0), arrow);
        if (room && !(broken && leftEnd)) ArrowHead(painter, QPointF(x2, y), QPointF(1, 0), arrow);
        if (broken) BreakMark(painter, leftEnd ? x2 : x1, y, fontPixels * 0.8);
        const double width = std::max(std::abs(x2 - x1), metrics.horizontalAdvance(text) + fontPixels);
        const double leftEdge = std::clamp((x1 + x2) / 2 - width / 2, layout.area.left(), layout.area.right() - width);
        DrawFittedText(painter, QRectF(leftEdge, y + fontPixels * 0.1, width, fontPixels * 1.2), Qt::AlignCenter, text);
    };
    if (left) dimension(true, 0, std::min(*sheet.machineLeftMetres, length), *sheet.machineLeftMetres, lower, leftText);
    if (right)
        dimension(false, length - std::min(*sheet.machineRightMetres, length), length, *sheet.machineRightMetres,
                  meet ? upper : lower, rightText);
}

// The scale bar above the end view: two halves, black and white.
void PaintScaleBar(QPainter& painter, const DrawingLayout& layout, double fontPixels) {
    const double room = 2 * (layout.area.right() - layout.endViewCentre.x()) - fontPixels;
    const double pixelsPerMetre = (layout.spanRight - layout.spanLeft) / (layout.last - layout.first);
    if (!std::isfinite(pixelsPerMetre)) return;
    const double metres = ScaleBarMetres(pixelsPerMetre, room);
    const double width = metres * pixelsPerMetre;
    if (metres == 0 || width < fontPixels) return;
    const double centre = layout.endViewCentre.x();
    const QRectF bar(centre - width / 2, layout.area.top() + fontPixels * 0.3, width, fontPixels * 0.3);
    painter.setPen(QPen(Qt::black, fontPixels / 14));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(bar.center().x(), bar.top(), bar.width() / 2, bar.height()));
    DrawFittedText(painter, QRectF(layout.spanRight, bar.bottom(), layout.area.right() - layout.spanRight, fontPixels * 1.2),
                   Qt::AlignCenter, QStringLiteral("skala: ") + ScaleBarText(metres));
}

}  // namespace

double DrawingLayout::ClampedX(double metres) const {
    if (metres < first || std::isnan(metres)) return area.left() + 0.01 * area.width();
    if (metres > last) return spanRight + 0.025 * area.width();
    return X(metres);
}

DrawingLayout LayOutDrawing(const QRectF& area, const BendSheet& sheet) {
    DrawingLayout layout;
    const double w = area.width(), h = area.height();
    const double length = *sheet.lengthMetres;
    layout.area = area;
    layout.spanLeft = area.left() + 0.04 * w;
    layout.spanRight = area.left() + 0.74 * w;
    // The span takes in each bend, but no more than the joint's length beyond either end.
    layout.first = 0;
    layout.last = length;
    if (!sheet.Failed()) {
        for (const JointPlan* plan : {&sheet.plain, &sheet.spiral}) {
            if (plan->start && std::isfinite(*plan->start)) layout.first = std::min(layout.first, *plan->start);
            if (plan->end && std::isfinite(*plan->end)) layout.last = std::max(layout.last, *plan->end);
            // The marks' own figures, not their texts read back, so that the first and the last lie within.
            if (!plan->marks.empty() && std::isfinite(plan->marks.front().position) &&
                std::isfinite(plan->marks.back().position)) {
                layout.first = std::min(layout.first, plan->marks.front().position);
                layout.last = std::max(layout.last, plan->marks.back().position);
            }
        }
    }
    layout.first = std::max(layout.first, -length);
    layout.last = std::min(layout.last, 2 * length);
    layout.pipe = QRectF(QPointF(layout.X(0), area.top() + 0.465 * h), QPointF(layout.X(length), area.top() + 0.535 * h));
    layout.endViewCentre = QPointF(area.right() - 0.10 * w, area.top() + 0.5 * h);
    layout.endViewRadius = std::min(0.08 * w, 0.25 * h);
    layout.tickLength = 0.045 * h;
    return layout;
}

void PaintJointDrawing(QPainter& painter, const QRectF& area, const BendSheet& sheet) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double fontPixels = std::max(8.0, area.height() * 0.046);
    painter.setFont(SheetFont(fontPixels));
    painter.setPen(Qt::black);

    const bool hasLength = sheet.lengthMetres && *sheet.lengthMetres > 0 && std::isfinite(*sheet.lengthMetres);
    if (!hasLength) {
        painter.setFont(SheetFont(fontPixels * 1.5, true));
        DrawWrappedText(painter, area, Qt::AlignCenter,
                        sheet.Failed() ? sheet.error : QStringLiteral("Brak długości sztangi"));
        painter.restore();
        return;
    }
    const DrawingLayout layout = LayOutDrawing(area, sheet);
    const double length = *sheet.lengthMetres;

    painter.setPen(QPen(Qt::black, fontPixels / 8));
    painter.setBrush(Qt::white);
    painter.drawRect(layout.pipe);
    PaintStraightEnds(painter, layout, sheet, length, fontPixels);
    painter.setPen(Qt::black);
    const double labelWidth = fontPixels * 3;
    DrawFittedText(painter,
                   QRectF(layout.pipe.left() - labelWidth - fontPixels * 0.2, layout.pipe.top(), labelWidth,
                          layout.pipe.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const double lengthLeft = layout.pipe.right() + fontPixels * 0.2;
    DrawFittedText(painter,
                   QRectF(lengthLeft, layout.pipe.top(),
                          layout.endViewCentre.x() - layout.endViewRadius - fontPixels * 0.2 - lengthLeft,
                          layout.pipe.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, sheet.length + QStringLiteral(" m"));

    if (sheet.Failed()) {
        painter.setPen(Qt::black);
        DrawWrappedText(painter,
                        QRectF(area.left(), area.top(), layout.spanRight - area.left(), layout.pipe.top() - area.top()),
                        Qt::AlignCenter, sheet.error);
    } else {
        const Band plain{sheet.plain, kPlainColour, QStringLiteral("zwykła"), -1};
        const Band spiral{sheet.spiral, kSpiralColour, QStringLiteral("spiralna"), +1};
        for (const Band& band : {plain, spiral}) {
            PaintBand(painter, layout, band, fontPixels);
            PaintAnswer(painter, layout, band, fontPixels);
        }
        if (sheet.rollDegrees) PaintEndView(painter, layout, *sheet.rollDegrees, sheet.roll, fontPixels);
    }
    PaintScaleBar(painter, layout, fontPixels);
    painter.restore();
}

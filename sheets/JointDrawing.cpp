#include "sheets/JointDrawing.h"

#include "sheets/SheetStyle.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Diagonal lines across `box`, the usual mark of a part that is not bent.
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

// A dimension line from x1 to x2 at height y with arrows at both ends and
// `text` centred beside it, above (textAbove) or below.
void Dimension(QPainter& painter, double x1, double x2, double y, const QString& text, bool textAbove,
               double fontPixels) {
    const double arrow = fontPixels * 0.6;
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    if (x2 - x1 > 2 * arrow) {
        ArrowHead(painter, QPointF(x1, y), QPointF(-1, 0), arrow);
        ArrowHead(painter, QPointF(x2, y), QPointF(1, 0), arrow);
    }
    const double width = std::max(x2 - x1, QFontMetricsF(painter.font()).horizontalAdvance(text) + fontPixels);
    const double centre = (x1 + x2) / 2;
    const QRectF box(centre - width / 2, textAbove ? y - fontPixels * 1.3 : y + fontPixels * 0.1, width,
                     fontPixels * 1.2);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The shortest bar of 1, 2 or 5 × 10^k whole metres no shorter than a tenth
// of the joint: whole metres need no decimal separator.
long long ScaleBarMetres(double lengthMetres) {
    for (long long unit = 1;; unit *= 10) {
        for (const long long factor : {1, 2, 5}) {
            if (factor * unit >= lengthMetres / 10) return factor * unit;
        }
    }
}

struct Band {
    const JointPlan& plan;
    QColor colour;
    QString kind;
    int side;  // -1 above the pipe, +1 below
};

void PaintBand(QPainter& painter, const DrawingLayout& layout, const Band& band, double fontPixels) {
    const double edge = band.side < 0 ? layout.pipe.top() : layout.pipe.bottom();
    const double tickEnd = edge + band.side * layout.tickLength;
    const JointPlan& plan = band.plan;

    // The bend's extent on its half of the pipe, and its start and end from the left end.
    if (plan.start && plan.end) {
        const double x1 = layout.X(*plan.start), x2 = layout.X(*plan.end);
        QColor fill = band.colour;
        fill.setAlpha(60);
        const double half = layout.pipe.height() / 2;
        // Only the part on the pipe: a bend that runs off an end is shown by its dimension.
        const QRectF extent(x1, band.side < 0 ? layout.pipe.top() : layout.pipe.center().y(), x2 - x1, half);
        painter.fillRect(extent.intersected(layout.pipe), fill);
        painter.setPen(QPen(Qt::black, fontPixels / 14, Qt::DashLine));
        const double startLine = tickEnd + band.side * layout.tickLength;
        const double endLine = startLine + band.side * layout.tickLength;
        painter.drawLine(QPointF(x1, tickEnd), QPointF(x1, startLine));
        painter.drawLine(QPointF(x2, tickEnd), QPointF(x2, endLine));
        painter.setPen(QPen(Qt::black, fontPixels / 14));
        Dimension(painter, layout.X(0), x1, startLine, plan.bendStart + QStringLiteral(" m"), band.side < 0,
                  fontPixels);
        Dimension(painter, layout.X(0), x2, endLine, plan.bendEnd + QStringLiteral(" m"), band.side < 0, fontPixels);
    }

    painter.setPen(band.colour);
    const QRectF label(layout.pipe.left(), band.side < 0 ? tickEnd - fontPixels * 1.3 : tickEnd + fontPixels * 0.1,
                       layout.pipe.width(), fontPixels * 1.2);
    if (!plan.Fits() || plan.marks.empty()) {
        const QString why = plan.reason.isEmpty() ? plan.fits : plan.reason;
        DrawFittedText(painter, label, Qt::AlignLeft | Qt::AlignVCenter,
                       band.kind + QStringLiteral(": ") + (why.isEmpty() ? QStringLiteral("—") : why));
        return;
    }
    // Numbers on as many ticks as have room for one, always the first and the last.
    const double numberWidth = QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral("000"));
    const double spacing = plan.marks.size() > 1 ? layout.X(plan.marks[1].position) - layout.X(plan.marks[0].position)
                                                 : numberWidth;
    const int every = std::max(1, static_cast<int>(std::ceil(1.5 * numberWidth / std::max(spacing, 1e-9))));
    painter.setPen(QPen(band.colour, std::max(1.0, fontPixels / 10)));
    for (std::size_t i = 0; i < plan.marks.size(); ++i) {
        const double x = layout.X(plan.marks[i].position);
        painter.drawLine(QPointF(x, edge), QPointF(x, tickEnd));
        const std::size_t last = plan.marks.size() - 1;
        if (i == last || (i % every == 0 && last - i >= static_cast<std::size_t>(every))) {
            painter.drawText(QRectF(x - numberWidth, label.top(), 2 * numberWidth, label.height()), Qt::AlignCenter,
                             QString::number(plan.marks[i].pull));
        }
    }
}

void PaintEndView(QPainter& painter, const DrawingLayout& layout, double rollDegrees, const QString& rollText,
                  double fontPixels) {
    const QPointF centre = layout.endViewCentre;
    const double radius = layout.endViewRadius;
    painter.setPen(QPen(Qt::black, fontPixels / 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre - QPointF(0, radius), centre - QPointF(0, radius * 1.1));
    painter.drawText(QRectF(centre.x() - radius * 2, centre.y() - radius - fontPixels * 1.4, radius * 4, fontPixels * 1.2),
                     Qt::AlignCenter, QStringLiteral("góra"));
    painter.drawText(QRectF(centre.x() - radius * 2, centre.y() + radius + fontPixels * 0.2, radius * 4, fontPixels * 1.2),
                     Qt::AlignCenter, QStringLiteral("obrót ") + rollText + QStringLiteral("°"));
    // Clockwise from the top, looking along the line; y grows downward.
    const double radians = rollDegrees * std::numbers::pi / 180;
    const QPointF direction(std::sin(radians), -std::cos(radians));
    const QPointF tip = centre + direction * radius * 0.9;
    painter.setPen(QPen(kRollColour, std::max(1.0, fontPixels / 6), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre, tip - direction * fontPixels * 0.5);
    ArrowHead(painter, tip, direction, fontPixels * 0.8);
}

}  // namespace

DrawingLayout LayOutDrawing(const QRectF& area, double lengthMetres) {
    DrawingLayout layout;
    const double w = area.width(), h = area.height();
    layout.pipe = QRectF(area.left() + 0.04 * w, area.top() + 0.46 * h, 0.74 * w, 0.08 * h);
    layout.lengthMetres = lengthMetres;
    layout.endViewCentre = QPointF(area.right() - 0.10 * w, area.top() + 0.5 * h);
    layout.endViewRadius = std::min(0.08 * w, 0.25 * h);
    layout.tickLength = 0.08 * h;
    return layout;
}

void PaintJointDrawing(QPainter& painter, const QRectF& area, const BendSheet& sheet) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double fontPixels = std::max(8.0, area.height() * 0.04);
    painter.setFont(SheetFont(fontPixels));
    painter.setPen(Qt::black);

    const bool hasLength = sheet.lengthMetres && *sheet.lengthMetres > 0;
    if (!hasLength) {
        painter.setFont(SheetFont(fontPixels * 1.5, true));
        DrawWrappedText(painter, area, Qt::AlignCenter,
                        sheet.Failed() ? sheet.error : QStringLiteral("Brak długości sztangi"));
        painter.restore();
        return;
    }
    const DrawingLayout layout = LayOutDrawing(area, *sheet.lengthMetres);
    const double length = layout.lengthMetres;

    painter.setPen(QPen(Qt::black, fontPixels / 8));
    painter.setBrush(Qt::white);
    painter.drawRect(layout.pipe);
    const double spacing = layout.pipe.height() / 3;
    const double bottomRow = area.bottom() - fontPixels * 1.6;
    painter.setPen(QPen(Qt::black, fontPixels / 14));
    if (sheet.machineLeftMetres && *sheet.machineLeftMetres > 0) {
        const double x = layout.X(*sheet.machineLeftMetres);
        Hatch(painter, QRectF(layout.pipe.left(), layout.pipe.top(), x - layout.pipe.left(), layout.pipe.height()),
              spacing);
        Dimension(painter, layout.pipe.left(), x, bottomRow, sheet.machineLeft + QStringLiteral(" m"), false,
                  fontPixels);
    }
    if (sheet.machineRightMetres && *sheet.machineRightMetres > 0) {
        const double x = layout.X(length - *sheet.machineRightMetres);
        Hatch(painter, QRectF(x, layout.pipe.top(), layout.pipe.right() - x, layout.pipe.height()), spacing);
        Dimension(painter, x, layout.pipe.right(), bottomRow, sheet.machineRight + QStringLiteral(" m"), false,
                  fontPixels);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(layout.pipe.left() - fontPixels * 2, layout.pipe.bottom(), fontPixels * 4, fontPixels * 1.2),
                     Qt::AlignCenter, QStringLiteral("0"));
    painter.drawText(QRectF(layout.pipe.right() - fontPixels * 4, layout.pipe.bottom(), fontPixels * 8, fontPixels * 1.2),
                     Qt::AlignCenter, sheet.length + QStringLiteral(" m"));

    if (sheet.Failed()) {
        painter.setPen(Qt::black);
        DrawWrappedText(painter,
                        QRectF(area.left(), area.top(), layout.pipe.right() - area.left(), layout.pipe.top() - area.top()),
                        Qt::AlignCenter, sheet.error);
    } else {
        PaintBand(painter, layout, {sheet.plain, kPlainColour, QStringLiteral("zwykła"), -1}, fontPixels);
        PaintBand(painter, layout, {sheet.spiral, kSpiralColour, QStringLiteral("spiralna"), +1}, fontPixels);
        if (sheet.rollDegrees) PaintEndView(painter, layout, *sheet.rollDegrees, sheet.roll, fontPixels);
    }

    // The scale bar, in the middle of the bottom row: two halves, black and white.
    // No bar for a joint shorter than its smallest, or too long to be a joint at all.
    const long long barMetres = length < 1e9 ? ScaleBarMetres(length) : 0;
    if (barMetres == 0 || barMetres > length) {
        painter.restore();
        return;
    }
    const double barWidth = layout.X(barMetres) - layout.X(0);
    const QRectF bar(layout.pipe.center().x() - barWidth / 2, bottomRow - fontPixels * 0.3, barWidth, fontPixels * 0.3);
    painter.setPen(QPen(Qt::black, fontPixels / 14));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(bar.center().x(), bar.top(), bar.width() / 2, bar.height()));
    painter.drawText(QRectF(bar.left() - fontPixels * 6, bar.bottom(), bar.width() + fontPixels * 12, fontPixels * 1.2),
                     Qt::AlignCenter, QStringLiteral("skala: ") + QString::number(barMetres) + QStringLiteral(" m"));
    painter.restore();
}

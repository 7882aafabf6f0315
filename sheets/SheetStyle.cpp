#include "sheets/SheetStyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QFont SheetFont(double pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void DrawWrappedText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, flags | Qt::TextWordWrap, text);
    painter.restore();
}

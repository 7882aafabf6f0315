/*
 * Builds the sheets' fonts and the text helpers the pages draw with: single-line elision, clipped
 * wrapping, and wrapping into a list of lines that DrawLines then paints one per row.
 */
#include "sheets/SheetStyle.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

QFont SheetFont(double pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The size is rounded and kept at least 1 pixel; for example, 0.4 rounds to 0 and becomes 1.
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
    // IntersectClip keeps any clip already set, and restore undoes both the clip and the painter
    // state.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, flags | Qt::TextWordWrap, text);
    painter.restore();
}

QStringList WrappedLines(const QFont& font, double width, const QString& text, int maxLines) {
    // A line holds a few hundred characters at most: a longer text is laid
    // out only as far as it can show.
    const qsizetype shown = std::min<qsizetype>(text.size(), 400LL * std::max(1, maxLines));
    // Only the first `shown` characters are laid out; for example, maxLines 2 lays out at most
    // 800.
    QTextLayout layout(text.left(shown), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Once maxLines-1 lines are taken, this line gets the rest elided; with maxLines 1 the
        // first line is already the last.
        if (lines.size() == maxLines - 1) {
            // As much of the rest as could fill a line, so that "…" shows where it goes on.
            const QString rest = text.mid(line.textStart(), 400);
            lines.push_back(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Trimming drops the spaces left at each break.
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // Empty text still yields one empty line, so callers count it as one line.
    if (lines.isEmpty()) lines.push_back(QString());
    return lines;
}

void DrawLines(QPainter& painter, const QRectF& box, int flags, const QStringList& lines, double lineHeight) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each line gets its own row `lineHeight` high, centred vertically in it; the box's height
        // is not used.
        painter.drawText(QRectF(box.left(), box.top() + static_cast<double>(i) * lineHeight, box.width(), lineHeight),
                         flags | Qt::AlignVCenter, lines[i]);
    }
}

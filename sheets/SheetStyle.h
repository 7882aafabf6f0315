#pragma once
// What every part of a sheet is drawn with: the page in its units, the
// fonts, the colours. A page is A4 portrait in tenths of a millimetre.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

inline constexpr double kPageWidth = 2100;   // 210 mm
inline constexpr double kPageHeight = 2970;  // 297 mm
inline constexpr double kPageMargin = 150;   // 15 mm on every side
inline constexpr double kContentWidth = kPageWidth - 2 * kPageMargin;

// Plain joint's marks and bend, the spiral joint's, the roll arrow, the
// machine's straight ends.
inline const QColor kPlainColour(0, 60, 200);
inline const QColor kSpiralColour(190, 30, 30);
inline const QColor kRollColour(0, 140, 60);
inline const QColor kHatchColour(110, 110, 110);

// A sans-serif font `pixels` page units (or device pixels) high; the same
// family on every device, so that the PDF, the printer and the screen agree.
QFont SheetFont(double pixels, bool bold = false);

// Draws `text` in `box` with Qt's alignment `flags`, elided at its right end
// when it is wider than the box (single-line flags only).
void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// Draws `text` word-wrapped in `box`, cut off at the box's edges: a long
// message (an error quoting a pasted text) never runs over the parts below.
void DrawWrappedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// The lines `text` takes in `width` with `font`, broken between words, or
// within a word longer than a line; at most `maxLines` of them, the last
// ending in "…" when the text goes on beyond it.
QStringList WrappedLines(const QFont& font, double width, const QString& text, int maxLines);

// Draws `lines` one under another from `box`'s top, each `lineHeight` high,
// aligned in the box's width by `flags` (horizontal flags).
void DrawLines(QPainter& painter, const QRectF& box, int flags, const QStringList& lines, double lineHeight);

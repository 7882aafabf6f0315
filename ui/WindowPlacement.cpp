/*
 * Centres the window with QStyle::alignedRect and then clamps its top-left corner to the area. For
 * example, an 800-wide window on a 600-wide area at x 0 gets x -100, which is clamped to 0.
 */
#include "ui/WindowPlacement.h"

#include <QStyle>

#include <algorithm>

QRect CentredOnScreen(QSize window, const QRect& screen) {
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window, screen);
    placed.moveTopLeft({std::max(placed.left(), screen.left()), std::max(placed.top(), screen.top())});
    return placed;
}

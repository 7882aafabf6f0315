#pragma once
// Where the main window goes when first shown.

#include <QRect>
#include <QSize>

// A window of `window` size centred on the available area `screen`; when the
// area is narrower or lower than the window, moved right or down so that its
// top-left corner stays on the area and the window hangs off the right or bottom.
QRect CentredOnScreen(QSize window, const QRect& screen);

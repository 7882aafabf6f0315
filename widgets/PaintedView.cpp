#include "widgets/PaintedView.h"

#include <QPainter>

PaintedView::PaintedView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 80);
}

void PaintedView::SetPaint(Paint paint) {
    paint_ = std::move(paint);
    update();
}

void PaintedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White like the page the routine was made for, whatever the style's colours.
    painter.fillRect(rect(), Qt::white);
    if (!paint_) return;
    // Lines stay on whole pixels, as a drawing on screen is read best; only
    // the text is smoothed. Smoothing every line would double the repaint.
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_(painter, QRectF(rect()));
}

#pragma once
// A pane that shows what its painting routine draws, fitted to the pane as
// it is resized, so that a routine written for a printed page also serves
// the screen.

#include <QWidget>

#include <functional>

class PaintedView : public QWidget {
    Q_OBJECT
public:
    // Draws into the given rectangle of the painter's device.
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    explicit PaintedView(QWidget* parent = nullptr);

    // Shows what `paint` draws, on a white ground; an empty routine leaves the pane blank.
    void SetPaint(Paint paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

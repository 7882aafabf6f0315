#pragma once
// The joint drawn to scale in any rectangle of any paint device: the sheet's
// drawing, and the plan window's detail pane.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>

// Where the parts go in an area W wide and H high:
//  - the pipe from its left end (0 m) at area.left() + 4 % W to its length at
//    area.right() − 22 % W, centred at half the height, 8 % H thick;
//  - the plain joint's mark ticks from the pipe's top up by 8 % H, the spiral
//    joint's from its bottom down by 8 % H;
//  - the end view at area.right() − 10 % W, half the height, its radius the
//    smaller of 8 % W and 25 % H.
struct DrawingLayout {
    QRectF pipe;
    double lengthMetres = 0;
    QPointF endViewCentre;
    double endViewRadius = 0;
    double tickLength = 0;

    double X(double metres) const { return pipe.left() + metres / lengthMetres * pipe.width(); }
};

// The layout for a joint `lengthMetres` long (> 0).
DrawingLayout LayOutDrawing(const QRectF& area, double lengthMetres);

// Draws `sheet`'s joint in `area`: the pipe, the machine's straight ends
// hatched and dimensioned, the bend's extent and the dimension lines from
// the left end to its start and end, a numbered tick per pull mark (plain in
// kPlainColour above, spiral in kSpiralColour below), the scale bar, and the
// end view with "góra" and an arrow at the roll (kRollColour) when there is
// one. A joint that does not fit shows its reason in place of that kind's
// marks; a failed row its error in place of all of them (and no pipe when
// the row did not reach its length). Fonts scale with the area's height.
void PaintJointDrawing(QPainter& painter, const QRectF& area, const BendSheet& sheet);

#pragma once
// The joint drawn to scale in any rectangle of any paint device: the sheet's
// drawing, and the plan window's detail pane.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>

// Where the parts go in an area W wide and H high:
//  - the span drawn to scale, from area.left() + 4 % W to area.left() + 74 %
//    W: the joint from its left end (0 m) to its length, widened to take in
//    a bend that runs off an end by up to the joint's length again;
//  - the pipe along it, centred at half the height, 7 % H thick; the plain
//    joint's mark ticks from its top up by 4,5 % H, the spiral joint's from
//    its bottom down;
//  - the end view at area.right() − 10 % W, half the height, its radius the
//    smaller of 8 % W and 25 % H; the scale bar above it.
// The cost of a drawing depends on the area, never on the figures.
struct DrawingLayout {
    QRectF area, pipe;
    double first = 0, last = 1;  // the span's ends [m from the left end]
    double spanLeft = 0, spanRight = 1;
    QPointF endViewCentre;
    double endViewRadius = 0;
    double tickLength = 0;

    double X(double metres) const { return spanLeft + (metres - first) / (last - first) * (spanRight - spanLeft); }
    // Beyond the span: drawn at its edge with a break mark.
    bool Beyond(double metres) const { return !(metres >= first && metres <= last); }
    // X, or the edge of the area for a figure beyond the span.
    double ClampedX(double metres) const;
};

// The layout for `sheet`, whose length is a finite number > 0.
DrawingLayout LayOutDrawing(const QRectF& area, const BendSheet& sheet);

// Draws `sheet`'s joint in `area`, everything inside it: the pipe, the
// machine's straight ends hatched and dimensioned (an end longer than the
// joint to the joint's far end, with a break mark and its figure), the
// bend's extent and the dimension lines from the left end to its start and
// end, a tick per pull mark (plain in kPlainColour above, spiral in
// kSpiralColour below) numbered at least every fifth and always the first
// and the last, the scale bar, and the end view with "góra" and an arrow at
// the roll (kRollColour) when there is one. A joint that does not fit keeps
// its ticks and gives its reason at the top; a failed row its error in
// place of all of them (and no pipe when the row did not reach its length).
// Fonts scale with the area's height.
void PaintJointDrawing(QPainter& painter, const QRectF& area, const BendSheet& sheet);

#pragma once
// The table of pull marks on a sheet: the plain joint's on the left half of
// its area, the spiral joint's on the right.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QRectF>

// Each half has the columns "Skok", "[m]" (position from the left end) and
// "[°]" (angle after the pull), named in a caption line above them,
// flowing into as many column groups as the marks need, the rows shrinking
// to a smallest readable height; marks beyond what that holds are counted in
// a last line. A kind that does not fit shows its reason instead of marks.
void PaintMarkTable(QPainter& painter, const QRectF& area, const BendSheet& sheet);

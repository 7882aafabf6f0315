#pragma once
// The table of pull marks on a sheet: the plain joint's on the left half of
// its area, the spiral joint's on the right. A table longer than the sheet
// has room for goes on over pages of its own.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QRectF>

#include <cstddef>

// The part of the table on one page: each kind's marks from `first`
// (0-based), at most `count` of them. The opening part, on the sheet
// itself, also gives each kind's answer above its marks.
struct MarkSlice {
    std::size_t first = 0, count = 0;
    bool opening = true;
};

// How many marks of one kind a half of `area` lists, in the columns
// "Skok", "[m]" and "[°]" flowing into as many column groups as its width
// holds, every row in type of at least 7 pt on paper.
std::size_t MarksHeld(const QRectF& area, bool opening);

// Paints `slice` of `sheet`'s table in `area`. Each kind lists every mark
// the row reached, whether or not the joint fits, as --marks does; the
// opening part says above them whether it fits and, when not, why ("Nie
// mieści się: <reason>"), with "— brak znaczników" after it where there
// are none.
void PaintMarkTable(QPainter& painter, const QRectF& area, const BendSheet& sheet, const MarkSlice& slice);

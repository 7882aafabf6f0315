#pragma once
// Sheets of joints as the schedule computes them, for the tests: each figure
// typed in as the calculator writes it for the row.

#include "sheets/BendSheet.h"
#include "sheets/SheetDocument.h"

#include <vector>

// A-1 of the README's plan: 273 mm, 16 m, VIETZ EV 16-30, 45°; both kinds
// fit; no pipe tally.
BendSheet FittingSheet();
// A survey bend (slopes 10° and −1°, 6° to the left): 12,52° at a roll of
// 208,83°, "łuk złożony"; every field of the pipe tally.
BendSheet RolledSheet();
// 66° fits as a plain joint, not as a spiral one ("za mało skoków");
// the tally's pipe and wall only.
BendSheet SpiralShortSheet();
// its length does not read.
BendSheet FailedSheet();
// The four above, in that order.
std::vector<BendSheet> FourSheets();

// Pull marks of a bend of `steps` pulls of 0,30 m from `start`, reaching
// `angle` after the last, with texts in the calculator's two decimals.
std::vector<SheetMark> Marks(double start, int steps, double angle);

class SheetList : public SheetSource {
public:
    explicit SheetList(std::vector<BendSheet> sheets) : sheets_(std::move(sheets)) {}
    long long Count() const override { return static_cast<long long>(sheets_.size()); }
    BendSheet Sheet(long long index) const override { return sheets_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<BendSheet> sheets_;
};

#pragma once
// The window's side of a recalculation: what it reads of the controls, and
// the result shown on them as the window shows it.

#include "calc/ControlAccess.h"
#include "calc/Recalculation.h"

#include <string>

// The five texts and three selected entries a run reads, copied out of the
// controls (which keep only the last text read).
class ControlInput {
public:
    explicit ControlInput(const ControlAccess& controls);
    // Views this object's copies.
    RecalculationInput Input() const;

private:
    std::string diameter_, length_, left_, right_, radiusFactor_;
    int diameterEntry_, radiusFactorEntry_, machine_;
};

// Shows what the run reached, in its order: the joint length stored, the
// radius-factor entry selected, the captions of the lines written; then
// rethrows the failure that ended the run, so that the error box comes after
// the same partial updates.
void Show(const Recalculation& result, ControlAccess& controls);

/*
 * Computes a joint's bendable part and a bend's extent with checked arithmetic, and tests an
 * extent against each end of the part with the tolerant NoMoreThan comparison.
 */
#include "schedule/BendPlacement.h"

#include "calc/CheckedMath.h"
#include "calc/MachineSelection.h"
#include "schedule/Tolerance.h"

BendablePart BendableOf(double length, double machineLeft, double machineRight, const FpEnvironmentGuard&) {
    return {machineLeft, checked::Sub(length, machineRight)};
}

double MiddleOf(const BendablePart& part, const FpEnvironmentGuard&) {
    return checked::Div(checked::Add(part.from, part.to), 2.0);
}

BendExtent ExtentAround(double position, std::int64_t steps, const FpEnvironmentGuard&) {
    const double length = checked::Mul(static_cast<double>(steps), kFeedStepMetres);
    // The extent is centred on the position: 20 steps around 10 m span 10 − 10 × kFeedStepMetres
    // to 10 + 10 × kFeedStepMetres.
    const double start = checked::Sub(position, checked::Div(length, 2.0));
    return {start, checked::Add(start, length)};
}

// Each test covers one end only, so a caller that needs both ends must call both.
bool ClearOfLeftEnd(const BendExtent& extent, const BendablePart& part) { return NoMoreThan(part.from, extent.start); }

bool ClearOfRightEnd(const BendExtent& extent, const BendablePart& part) { return NoMoreThan(extent.end, part.to); }

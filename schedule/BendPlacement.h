#pragma once
// Where on the joint a bend lies, in metres from the joint's left end, and
// whether it stays on the part the machine can bend: off the straight ends
// the machine leaves at either end.

#include <cstdint>

class FpEnvironmentGuard;

// The ends of the part the machine can bend [m from the left end]: from the
// machine's left end to length − the machine's right end.
struct BendablePart {
    double from;
    double to;
};

// EOverflow when length − machineRight leaves the 64-bit range.
BendablePart BendableOf(double length, double machineLeft, double machineRight, const FpEnvironmentGuard& runsGuard);

// Where a bend goes when the row does not say: the middle of the bendable
// part, (from + to) ÷ 2. EOverflow when from + to leaves the 64-bit range.
double MiddleOf(const BendablePart& part, const FpEnvironmentGuard& runsGuard);

struct BendExtent {
    double start;  // s = position − n × 0,30 ÷ 2
    double end;    // e = s + n × 0,30
};

// The bend of `steps` feed steps (kFeedStepMetres each) centred on `position`,
// through the checked arithmetic (no finite position and step count overflow it).
BendExtent ExtentAround(double position, std::int64_t steps, const FpEnvironmentGuard& runsGuard);

// s ≥ part.from and e ≤ part.to, each also when short of it by no more than a
// billionth of the larger magnitude (kRelativeTolerance), so that a bend
// filling the part exactly fits although its decimals have no exact binary value.
bool ClearOfLeftEnd(const BendExtent& extent, const BendablePart& part);
bool ClearOfRightEnd(const BendExtent& extent, const BendablePart& part);

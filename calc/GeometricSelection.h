#pragma once
// The geometric selection: from diameter, joint length and straight ends,
// the radius factor, the arc length and the largest bend angle.

#include "calc/ControlAccess.h"

// Radius-factor entry for a diameter [mm]: 0 ("20") up to 200, 1 ("30") below
// 400, 2 ("40") otherwise.
int RadiusFactorEntry(float DN);

// DL = jointLength - (LWP + LWL), narrowed. EOverflow beyond the 32-bit range.
float ArcLength(float jointLength, float LWP, float LWL);

// K = (jointLength * 360) / ((DN * 2π/1000) * radiusFactor), narrowed: the
// angle of an arc of that length on a radius of radiusFactor diameters.
// EZeroDivide for a zero divisor, EInvalidOp for 0/0, EOverflow beyond the 32-bit range.
float MaxBendAngle(float jointLength, float DN, double radiusFactor);

// One recalculation on a window: its texts and entries read, Recalculate
// (Recalculation.h) run on them, and what the run reached shown (the joint
// length stored, the radius-factor entry selected, the lines written); a
// failure is then rethrown, nothing done before it undone.
void Przelicz(ControlAccess& controls);

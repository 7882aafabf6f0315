#pragma once
// The machine-based selection: straight ends, feed step, step angle, whole
// feed steps in the joint and the total bend angles of a plain and a spiral joint.

#include "calc/BendTables.h"
#include "calc/ControlAccess.h"

#include <cstdint>

// Feed step of every machine [cm].
constexpr float S = 30;
// The same step in metres, the unit of the joint's lengths.
inline constexpr double kFeedStepMetres = S / 100.0;

// A spiral joint bends this share of the step angle at each step.
constexpr double kSpiralFactor = 0.75;

// Whole feed steps in ((jointLength - LWPm) - LWLm) / kFeedStepMetres, truncated
// toward zero. EInvalidOp when the quotient lies outside the 64-bit integer range.
std::int64_t StepCount(float jointLength, const MachineRow& machine);

// Total bend angle of the joint: stepCount * Km, unnarrowed.
double TotalBendAngle(std::int64_t stepCount, float Km);
// Total bend angle of a spiral joint: kSpiralFactor times the plain total.
double SpiralBendAngle(double totalBendAngle);

// PrzeliczMaszyna on a window: RecalculateMachine (Recalculation.h) on its
// joint length and its machine and diameter entries, the lines shown, a
// failure rethrown after them. Reads no text; a line whose number has no table
// row (no entry selected) shows "—" in place of the number.
void PrzeliczMaszyna(ControlAccess& controls);

/*
 * Works out the figures a bending specification is judged on from a row's raw numbers, each as one
 * checked-arithmetic expression. Diameters in millimetres are turned into metres before they meet
 * the feed step in metres, and percentages are turned into shares before they scale a length.
 */
#include "schedule/BendingFigures.h"

#include "calc/CheckedMath.h"
#include "calc/MachineSelection.h"

#include <algorithm>
#include <numbers>

namespace {

// Example: 500 mm gives 0.5 m.
double Metres(double millimetres) { return checked::Div(millimetres, 1000.0); }

double Share(double percent, double of) { return checked::Mul(checked::Div(percent, 100.0), of); }

}  // namespace

std::optional<double> RadiusInDiameters(std::int64_t steps, double angle, double diameter,
                                        const FpEnvironmentGuard&) {
    // A zero angle would mean dividing by zero radians, and zero steps give no arc, so either case
    // returns no radius instead of raising a fault or giving a zero.
    if (steps == 0 || angle == 0) return std::nullopt;
    const double arc = checked::Mul(static_cast<double>(steps), kFeedStepMetres);
    const double radians = checked::Mul(angle, std::numbers::pi / 180.0);
    // The arc divided by the radians is the radius in metres. Example: a 10 m radius on a 500 mm
    // pipe gives 10 ÷ 0.5 = 20 D.
    return checked::Div(checked::Div(arc, radians), Metres(diameter));
}

double DegreesPerDiameter(double anglePerStep, double diameter, const FpEnvironmentGuard&) {
    return checked::Div(checked::Mul(anglePerStep, Metres(diameter)), kFeedStepMetres);
}

double GaugePlateDiameter(double gaugePlate, double diameter, double wall, const FpEnvironmentGuard&) {
    // Example: a gauge of 95 on a 500 mm pipe with a 10 mm wall gives 0.95 × 480 = 456 mm.
    return Share(gaugePlate, checked::Sub(diameter, checked::Mul(2.0, wall)));
}

double OvalityLimit(double maxOvality, double diameter, const FpEnvironmentGuard&) {
    return Share(maxOvality, diameter);
}

double EndDistance(double start, double end, double length, const FpEnvironmentGuard&) {
    // Both ends are measured from the left, so length − end is the distance to the right end.
    // Example: length 12, start 2 and end 10.5 give min(2, 1.5) = 1.5.
    return std::min(start, checked::Sub(length, end));
}

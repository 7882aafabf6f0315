/*
 * Turns the survey's two slopes and its horizontal deflection into the one bend angle, and the
 * roll about the pipe, that the crew bends. Every operation goes through the checked helpers, and
 * each trigonometric result is checked as well.
 */
#include "schedule/CombinationBend.h"

#include "calc/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double Radians(double degrees) { return checked::Mul(degrees, kRadiansPerDegree); }
double Degrees(double radians) { return checked::Div(radians, kRadiansPerDegree); }
double Squared(double value) { return checked::Mul(value, value); }
double Sin(double radians) { return checked::Checked(std::sin(radians)); }
double Cos(double radians) { return checked::Checked(std::cos(radians)); }

// [0, 360): -0 and a remainder that rounds up to a full turn are both 0.
double FullTurn(double degrees) {
    // -90 becomes 270; a tiny negative such as -1e-20 plus 360 rounds to exactly 360 and is
    // returned as 0.
    if (degrees < 0) degrees = checked::Add(degrees, 360.0);
    if (!(degrees > 0) || degrees >= 360.0) return 0.0;
    return degrees;
}

}  // namespace

CombinationBend CombineBend(double slopeIn, double slopeOut, double deflection, const FpEnvironmentGuard&) {
    const double a1 = Radians(slopeIn);
    const double a2 = Radians(slopeOut);
    const double h = Radians(deflection);
    const double cosIn = Cos(a1), sinIn = Sin(a1), cosOut = Cos(a2), sinOut = Sin(a2);

    const double halfRise = Sin(Radians(checked::Div(checked::Sub(slopeOut, slopeIn), 2.0)));
    const double halfTurn = Sin(Radians(checked::Div(deflection, 2.0)));
    const double halfSineSquared =
        checked::Add(Squared(halfRise), checked::Mul(checked::Mul(cosIn, cosOut), Squared(halfTurn)));
    // Rounding may lift it a hair above 1 for a full turn back; a sine is at most 1.
    const double halfSine = checked::Checked(std::sqrt(std::min(halfSineSquared, 1.0)));
    // With slopes 0 and 0 and a deflection of 90: halfTurn is sin 45°, halfSineSquared is 0.5,
    // halfSine is about 0.707, its asin is 45°, so θ is 90°.
    const double angle = Degrees(checked::Mul(2.0, checked::Checked(std::asin(halfSine))));
    // A straight pipe has no side to bend toward, so the roll is left empty only when θ is exactly
    // 0.
    if (angle == 0) return {0.0, std::nullopt};

    const double right = checked::Mul(cosOut, Sin(h));
    const double up = checked::Sub(checked::Mul(cosIn, sinOut), checked::Mul(checked::Mul(sinIn, cosOut), Cos(h)));
    // In the same example right is 1 and up is 0, so atan2 gives 90, a bend to the right.
    return {angle, FullTurn(Degrees(checked::Checked(std::atan2(right, up))))};
}

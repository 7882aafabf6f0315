/*
 * Computes the geometric selection's values with checked arithmetic, so faults surface as
 * exceptions, and runs one recalculation on a window.
 */
#include "calc/GeometricSelection.h"

#include "calc/CheckedMath.h"
#include "calc/Recalculation.h"
#include "calc/RecalculationControls.h"

int RadiusFactorEntry(float DN) {
    const double diameter = DN;
    // Example: DN 200 gives entry 0, 250 gives 1, and 400 gives 2.
    if (diameter <= 200.0) return 0;
    if (diameter < 400.0) return 1;
    return 2;
}

float ArcLength(float jointLength, float LWP, float LWL) {
    return checked::Narrow(checked::Sub(jointLength, checked::Add(LWP, LWL)));
}

float MaxBendAngle(float jointLength, float DN, double radiusFactor) {
    const double numerator = checked::Mul(jointLength, 360.0);
    // The constant is the header's 2π/1000.
    const double divisor = checked::Mul(checked::Mul(DN, 0.006283185307179587), radiusFactor);
    return checked::Narrow(checked::Div(numerator, divisor));
}

void Przelicz(ControlAccess& controls) {
    const ControlInput input(controls);
    Show(Recalculate(input.Input(), controls.NumberSettings()), controls);
}

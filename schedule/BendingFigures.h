#pragma once
// The figures a bending specification is checked on, worked out from the
// figures a row shows. Checked arithmetic (CheckedMath.h): a fault raises
// EOverflow, EZeroDivide or EInvalidOp; each call takes the core's guard.

#include <cstdint>
#include <optional>

class FpEnvironmentGuard;

// The bend's radius in pipe diameters, its arc over its angle:
// R = steps × kFeedStepMetres ÷ (angle in radians), in D = R ÷ (diameter ÷ 1000).
// None for a bend of no angle or of no steps, which has no radius.
std::optional<double> RadiusInDiameters(std::int64_t steps, double angle, double diameter,
                                        const FpEnvironmentGuard& runsGuard);

// The angle per pipe diameter of arc: anglePerStep × (diameter ÷ 1000) ÷ kFeedStepMetres [°/D].
double DegreesPerDiameter(double anglePerStep, double diameter, const FpEnvironmentGuard& runsGuard);

// The gauge plate's diameter [mm]: gaugePlate % × (diameter − 2 × wall).
double GaugePlateDiameter(double gaugePlate, double diameter, double wall, const FpEnvironmentGuard& runsGuard);

// The largest ovality [mm]: maxOvality % × diameter.
double OvalityLimit(double maxOvality, double diameter, const FpEnvironmentGuard& runsGuard);

// The bend's distance from the nearer pipe end [m]: the smaller of its start
// and the length less its end, both from the left end.
double EndDistance(double start, double end, double length, const FpEnvironmentGuard& runsGuard);

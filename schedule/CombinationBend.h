#pragma once
// A bend that turns the pipe down (or up) and sideways at once, as the survey
// gives it: the slope of the pipe before and after the bend and the
// horizontal change of direction. The crew bends one angle in one plane,
// turned about the pipe's axis; this is that angle and that turn.

#include <optional>

class FpEnvironmentGuard;

struct CombinationBend {
    double angle;                // θ [°], the change of direction between the two straight parts, 0 … 180
    std::optional<double> roll;  // φ [°] in [0, 360); none when θ is 0
};

// slopeIn a1 and slopeOut a2 [°] lie strictly between -90 and 90, positive
// rising in the direction of the line; deflection H [°] is positive to the
// right, negative to the left, looking along the line.
//  - θ in the half-angle form, exact for small angles:
//      sin²(θ/2) = sin²((a2 − a1)/2) + cos a1 · cos a2 · sin²(H/2)
//  - φ = atan2(cos a2 · sin H, cos a1 · sin a2 − sin a1 · cos a2 · cos H),
//    taken into [0, 360): measured around the pipe looking along the line,
//    clockwise from its top; 0 bends it upward (a sag), 90 to the right, 180
//    downward (an overbend), 270 to the left.
// Checked arithmetic: a fault raises EOverflow or EInvalidOp.
CombinationBend CombineBend(double slopeIn, double slopeOut, double deflection, const FpEnvironmentGuard& runsGuard);

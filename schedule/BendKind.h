#pragma once
// What kind of bend a survey asks for, as crews and the survey name them.

#include <string_view>

enum class BendKind {
    None,             // a required angle, or no change of direction
    Sag,              // no deflection, the slope rises: slope_out > slope_in
    Overbend,         // no deflection, the slope falls: slope_out < slope_in
    HorizontalRight,  // one slope, deflection positive
    HorizontalLeft,   // one slope, deflection negative
    Combined,         // the slope and the direction both change
};

// The kind of a survey's bend from its figures as read [°]; equal figures
// are equal as read, so "1,5" and "1,50" are one slope.
BendKind BendKindOf(double slopeIn, double slopeOut, double deflection);

// "—", "łuk wklęsły", "łuk wypukły", "łuk poziomy w prawo", "łuk poziomy w
// lewo", "łuk złożony".
std::string_view BendKindText(BendKind kind);

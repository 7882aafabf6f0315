/*
 * Classifies a survey's bend by exact comparison of its slopes and deflection, and maps each kind
 * to its crew text through a table ordered like the enum.
 */
#include "schedule/BendKind.h"

#include <array>
#include <cstddef>

namespace {

// BendKindText indexes this table by the enum value, so its order must match BendKind.
constexpr std::array<std::string_view, 6> kTexts = {
    "—", "łuk wklęsły", "łuk wypukły", "łuk poziomy w prawo", "łuk poziomy w lewo", "łuk złożony",
};

}  // namespace

BendKind BendKindOf(double slopeIn, double slopeOut, double deflection) {
    if (deflection == 0) {
        if (slopeOut > slopeIn) return BendKind::Sag;
        if (slopeOut < slopeIn) return BendKind::Overbend;
        return BendKind::None;
    }
    // A nonzero deflection with unchanged slope is horizontal; its sign picks right or left.
    if (slopeIn == slopeOut) return deflection > 0 ? BendKind::HorizontalRight : BendKind::HorizontalLeft;
    return BendKind::Combined;
}

std::string_view BendKindText(BendKind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

#pragma once
// What follows from a joint's as-bent record: where the bend stands, how far
// its angle is off the planned one, and the pulls that would finish a bend
// that came out short.

#include "schedule/AsBentRecord.h"
#include "schedule/BendPlacement.h"

#include <cstdint>
#include <optional>
#include <string_view>

class FpEnvironmentGuard;

enum class BendState {
    ToBend,    // no as-bent angle yet
    Bent,      // an angle, not yet gauged "tak" within tolerance
    Accepted,  // an angle within tolerance, gauged "tak"
    Rejected,  // gauged "nie", ovality over the limit, or bent over by more than the tolerance
};

// "do gięcia", "wygięta", "odebrana", "odrzucona".
std::string_view StateText(BendState state);

// The largest deviation either way still taken as the planned angle [°]: the
// given one (the bending specification's), else half the angle per step;
// none without either.
std::optional<double> ToleranceOf(std::optional<double> given, std::optional<double> anglePerStep,
                                  const FpEnvironmentGuard& runsGuard);

// as-bent angle − bend angle [°]: negative for a bend that came out short.
double DeviationOf(double asBentAngle, double bendAngle, const FpEnvironmentGuard& runsGuard);

enum class AngleOff { Short, Within, Over };

// The as-bent angle against bend angle ± tolerance, an angle equal to a limit
// in decimals counting as within (NoMoreThan). Checked arithmetic.
AngleOff JudgeAngle(double asBentAngle, double bendAngle, double tolerance, const FpEnvironmentGuard& runsGuard);

// The state of a joint from its record, in this order: no as-bent angle is
// ToBend; gauge "nie", ovality over `maxOvality` [mm] (when both are known)
// or an angle Over is Rejected; gauge "tak" and the angle Within is Accepted;
// anything else (no gauge yet, short, or a tolerance or bend angle not known)
// is Bent.
BendState StateOf(const AsBentRecord& record, std::optional<double> bendAngle, std::optional<double> tolerance,
                  std::optional<double> maxOvality, const FpEnvironmentGuard& runsGuard);

// The bend as it was planned, which the finishing pulls go on from.
struct PlannedPulls {
    double start;              // bend_start [m from the left end]
    std::int64_t steps;        // the planned pulls
    double anglePerStep;       // [°]
};

struct FinishingPulls {
    std::int64_t pulls;  // ceil(−deviation ÷ angle per step), a quotient within a billionth of a whole number being it
    double start;        // bend start + pulls made × 0,30 [m]: the pulls made are as_bent_pulls, else the planned ones
    // The last of them ends on the part the machine can bend (ClearOfRightEnd):
    // start + pulls × 0,30 ≤ length − the machine's right end.
    bool room;
};

// The pulls that finish a short bend: none unless the record's angle is Short
// against bend angle ± tolerance. Checked arithmetic: EOverflow for figures
// beyond the 64-bit range.
std::optional<FinishingPulls> FinishingOf(const AsBentRecord& record, double bendAngle, double tolerance,
                                          const PlannedPulls& planned, const BendablePart& part,
                                          const FpEnvironmentGuard& runsGuard);

// Why a short bend cannot be finished: "brak miejsca na dogięcie".
std::string_view NoRoomText();

struct FinishMark {
    double position;  // start + (k − 1) × 0,30 [m from the left end]
    double angle;     // bent after finishing pull k: as-bent angle + k × (bend angle − as-bent angle) ÷ pulls [°]
};

// Finishing pull `pull` (1 … finishing.pulls), the missing angle shared
// evenly so that the last pull ends on the bend angle.
FinishMark FinishMarkOf(std::int64_t pull, const FinishingPulls& finishing, double asBentAngle, double bendAngle,
                        const FpEnvironmentGuard& runsGuard);

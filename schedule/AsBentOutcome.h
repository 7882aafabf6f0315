#pragma once
// Everything that follows from a joint's as-bent record and its planned
// bend at once: the state, the deviation, the tolerance it was judged by and
// the finishing pulls of a short bend.

#include "schedule/AsBentRecord.h"
#include "schedule/AsBentState.h"
#include "schedule/BendPlacement.h"

#include <cstdint>
#include <optional>

class FpEnvironmentGuard;

// The planned bend's figures the outcome rests on; none for one the row did
// not reach.
struct PlannedBendFigures {
    std::optional<double> bendAngle;     // [°]
    std::optional<double> anglePerStep;  // [°]
    std::optional<std::int64_t> steps;
    std::optional<double> bendStart;     // [m from the left end]
    std::optional<BendablePart> part;    // the part the machine can bend
};

// What the bending specification asks of a bent joint; none for a key it
// does not give.
struct AsBentLimits {
    std::optional<double> angleTolerance;  // [°]
    std::optional<double> maxOvality;      // [mm]
};

struct AsBentOutcome {
    BendState state = BendState::ToBend;
    std::optional<double> deviation;  // with an as-bent angle and a bend angle
    std::optional<double> tolerance;  // ToleranceOf the specification's and the angle per step
    // A short bend whose plan is known (angle per step, steps, start and the
    // bendable part): FinishingOf.
    std::optional<FinishingPulls> finishing;
    // Whether the bend came out short of bend angle − tolerance.
    bool shortBend = false;
};

// StateOf, DeviationOf, FinishingOf on the figures; checked arithmetic.
AsBentOutcome OutcomeOf(const AsBentRecord& record, const PlannedBendFigures& planned, const AsBentLimits& limits,
                        const FpEnvironmentGuard& runsGuard);

/*
 * Builds the outcome step by step and returns early once the figures the next step needs are
 * missing, so later fields keep their defaults: no deviation, not short, no finishing.
 */
#include "schedule/AsBentOutcome.h"

AsBentOutcome OutcomeOf(const AsBentRecord& record, const PlannedBendFigures& planned, const AsBentLimits& limits,
                        const FpEnvironmentGuard& runsGuard) {
    AsBentOutcome outcome;
    outcome.tolerance = ToleranceOf(limits.angleTolerance, planned.anglePerStep, runsGuard);
    outcome.state = StateOf(record, planned.bendAngle, outcome.tolerance, limits.maxOvality, runsGuard);
    // The state is set even without a planned angle, but the deviation needs both angles.
    if (!record.angle || !planned.bendAngle) return outcome;
    outcome.deviation = DeviationOf(*record.angle, *planned.bendAngle, runsGuard);
    if (!outcome.tolerance) return outcome;
    outcome.shortBend = JudgeAngle(*record.angle, *planned.bendAngle, *outcome.tolerance, runsGuard) == AngleOff::Short;
    // Finishing needs the whole plan. A short bend without it keeps finishing empty.
    if (outcome.shortBend && planned.anglePerStep && planned.steps && planned.bendStart && planned.part) {
        outcome.finishing = FinishingOf(record, *planned.bendAngle, *outcome.tolerance,
                                        PlannedPulls{*planned.bendStart, *planned.steps, *planned.anglePerStep},
                                        *planned.part, runsGuard);
    }
    return outcome;
}

/*
 * Judges a joint's as-bent record against its planned bend: the tolerance, the deviation, whether
 * the angle is short, within or over, the resulting state, and for a short bend the finishing
 * pulls and the mark after each of them. The arithmetic goes through the checked operations. The
 * same JudgeAngle verdict drives both StateOf and FinishingOf.
 */
#include "schedule/AsBentState.h"

#include "calc/CheckedMath.h"
#include "calc/MachineSelection.h"
#include "schedule/RequiredAngle.h"
#include "schedule/Tolerance.h"

std::string_view StateText(BendState state) {
    switch (state) {
    case BendState::ToBend: return "do gięcia";
    case BendState::Bent: return "wygięta";
    case BendState::Accepted: return "odebrana";
    case BendState::Rejected: return "odrzucona";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::optional<double> ToleranceOf(std::optional<double> given, std::optional<double> anglePerStep,
                                  const FpEnvironmentGuard&) {
    // A given tolerance wins over the step-derived one. Without it, an angle per step of 0,8°
    // gives 0,4°.
    if (given) return given;
    if (anglePerStep) return checked::Div(*anglePerStep, 2.0);
    return std::nullopt;
}

double DeviationOf(double asBentAngle, double bendAngle, const FpEnvironmentGuard&) {
    return checked::Sub(asBentAngle, bendAngle);
}

AngleOff JudgeAngle(double asBentAngle, double bendAngle, double tolerance, const FpEnvironmentGuard&) {
    // With bend 10° and tolerance 0,4°: 9,5° is Short, 10,4° is Within (NoMoreThan counts the
    // limit as inside), 10,5° is Over.
    if (!NoMoreThan(checked::Sub(bendAngle, tolerance), asBentAngle)) return AngleOff::Short;
    if (!NoMoreThan(asBentAngle, checked::Add(bendAngle, tolerance))) return AngleOff::Over;
    return AngleOff::Within;
}

BendState StateOf(const AsBentRecord& record, std::optional<double> bendAngle, std::optional<double> tolerance,
                  std::optional<double> maxOvality, const FpEnvironmentGuard& runsGuard) {
    if (!record.angle) return BendState::ToBend;
    std::optional<AngleOff> off;
    // off stays empty without a bend angle or tolerance. It then matches neither Over nor Within,
    // so only the gauge or ovality can reject the joint, and it is never accepted.
    if (bendAngle && tolerance) off = JudgeAngle(*record.angle, *bendAngle, *tolerance, runsGuard);
    const bool ovalityOver = record.ovality && maxOvality && !NoMoreThan(*record.ovality, *maxOvality);
    // Rejection is tested before acceptance, so gauge "tak" with ovality over the limit is
    // Rejected.
    if (record.gauge == GaugeResult::Failed || ovalityOver || off == AngleOff::Over) return BendState::Rejected;
    if (record.gauge == GaugeResult::Passed && off == AngleOff::Within) return BendState::Accepted;
    return BendState::Bent;
}

std::optional<FinishingPulls> FinishingOf(const AsBentRecord& record, double bendAngle, double tolerance,
                                          const PlannedPulls& planned, const BendablePart& part,
                                          const FpEnvironmentGuard& runsGuard) {
    // The judgement is repeated so that a record that is not short gives none, whatever the caller
    // checked.
    if (!record.angle || JudgeAngle(*record.angle, bendAngle, tolerance, runsGuard) != AngleOff::Short) return std::nullopt;
    FinishingPulls finishing{};
    finishing.pulls = StepsNeeded(checked::Sub(bendAngle, *record.angle), planned.anglePerStep, runsGuard);
    // The finishing starts after the pulls made: with start 5 m and 10 pulls recorded, start is 5
    // + 10 × kFeedStepMetres. Without recorded pulls, the planned steps are used.
    const std::int64_t made = record.pulls.value_or(planned.steps);
    finishing.start = checked::Add(planned.start, checked::Mul(static_cast<double>(made), kFeedStepMetres));
    const BendExtent extent{finishing.start, checked::Add(finishing.start, checked::Mul(static_cast<double>(finishing.pulls),
                                                                                         kFeedStepMetres))};
    // Only the right end is tested for the finishing extent.
    finishing.room = ClearOfRightEnd(extent, part);
    return finishing;
}

std::string_view NoRoomText() { return "brak miejsca na dogięcie"; }

FinishMark FinishMarkOf(std::int64_t pull, const FinishingPulls& finishing, double asBentAngle, double bendAngle,
                        const FpEnvironmentGuard&) {
    const double k = static_cast<double>(pull);
    const double missing = checked::Sub(bendAngle, asBentAngle);
    // Pull k ends at start + (k − 1) steps with angle as-bent + k/pulls of the missing angle. With
    // 9° bent toward 10° in 4 pulls, pull 2 reaches 9,5° and pull 4 reaches 10°.
    return {checked::Add(finishing.start, checked::Mul(k - 1.0, kFeedStepMetres)),
            checked::Add(asBentAngle, checked::Div(checked::Mul(k, missing), static_cast<double>(finishing.pulls)))};
}

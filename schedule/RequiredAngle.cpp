/*
 * Reads a required angle and turns it into a step count, the angle each step bends, and the checks
 * on steps and on the maximum. Plain and spiral joints share StepsAt and differ only in the step
 * angle, which a spiral joint scales by kSpiralFactor.
 */
#include "schedule/RequiredAngle.h"

#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"

#include <cmath>
#include <string>

namespace {

StepsForAngle StepsAt(double angle, std::optional<double> stepAngle, const JointFigures& joint,
                      const FpEnvironmentGuard& runsGuard) {
    StepsForAngle answer;
    if (stepAngle) {
        answer.steps = StepsNeeded(angle, *stepAngle, runsGuard);
        // Zero steps, as for a zero angle, leave the per-step angle empty instead of dividing by
        // zero.
        if (*answer.steps > 0) answer.anglePerStep = checked::Div(angle, static_cast<double>(*answer.steps));
        if (joint.stepCount) answer.withinSteps = *answer.steps <= *joint.stepCount;
    }
    // The maximum check needs no step angle, so it is made even when the steps stay empty.
    answer.withinMaximum = angle <= joint.maxAngle;
    return answer;
}

}  // namespace

double ReadRequiredAngle(std::string_view text, const TFormatSettings& settings,
                         const FpEnvironmentGuard& runsGuard) {
    const std::string quoted = "The required angle '" + std::string(text) + "'";
    double angle = 0;
    try {
        angle = StrToFloat(text, settings, runsGuard);
    } catch (const EConvertError&) {
        throw Exception(quoted + " is not a valid floating point value");
    }
    // Zero is accepted; only values below zero fail.
    if (angle < 0) throw Exception(quoted + " is negative");
    return angle;
}

std::int64_t StepsNeeded(double angle, double stepAngle, const FpEnvironmentGuard&) {
    const double quotient = checked::Div(angle, stepAngle);
    const double nearest = std::round(quotient);
    // The tolerance scales with the whole number. A quotient of 2.4 is far from 2, so it rounds up
    // to 3. Near 0 the tolerance is 0, so only an exact 0 counts as whole.
    const bool whole = std::fabs(quotient - nearest) <= kRelativeTolerance * std::fabs(nearest);
    return checked::Trunc(whole ? nearest : std::ceil(quotient));
}

StepsForAngle PlainJoint(double angle, const JointFigures& joint, const FpEnvironmentGuard& runsGuard) {
    return StepsAt(angle, joint.stepAngle, joint, runsGuard);
}

StepsForAngle SpiralJoint(double angle, const JointFigures& joint, const FpEnvironmentGuard& runsGuard) {
    std::optional<double> spiralStep;
    if (joint.stepAngle) spiralStep = checked::Mul(*joint.stepAngle, kSpiralFactor);
    return StepsAt(angle, spiralStep, joint, runsGuard);
}

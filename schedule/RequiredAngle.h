#pragma once
// What a required bend angle asks of a joint: how many machine steps it
// takes, what each step then bends, and whether the joint can take it. All
// from the figures the row shows, so that a reader can check each one by hand.
// The arithmetic faults as the window's does (EOverflow, EZeroDivide, EInvalidOp),
// and like the recalculations it runs only under the core's floating-point
// guard, which each call takes to show that one is in force.

#include "calc/FormatSettings.h"
#include "calc/FpEnvironmentGuard.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The required angle [°] typed in a row: read as the window reads a number.
// Fails with Exception "The required angle '<text>' is not a valid floating
// point value" or "... is negative".
double ReadRequiredAngle(std::string_view text, const TFormatSettings& settings,
                         const FpEnvironmentGuard& runsGuard);

// The row's figures the answer rests on, as the row shows them.
struct JointFigures {
    std::optional<double> stepAngle;        // none where the window shows "—"
    std::optional<std::int64_t> stepCount;  // none without a machine
    double maxAngle;                        // the geometric maximum
};

struct StepsForAngle {
    std::optional<std::int64_t> steps;      // none without a step angle
    std::optional<double> anglePerStep;     // angle / steps; none for no steps
    // The first two checks of whether the joint takes it (JointFit.h): the
    // steps no more than the step count (none without a step angle or a
    // step count), the angle no more than the maximum.
    std::optional<bool> withinSteps;
    bool withinMaximum = false;
};

// How near two figures must be (relative) to count as equal: a billionth.
inline constexpr double kRelativeTolerance = 1e-9;

// ceil(angle / stepAngle). A quotient within a billionth (relative) of a whole
// number is that number: 4.7° at 0.47° a step is 10 steps, although neither
// decimal has an exact binary value and their quotient comes out 10.000000000000002.
std::int64_t StepsNeeded(double angle, double stepAngle, const FpEnvironmentGuard& runsGuard);

// A plain joint bends the step angle at each step; a spiral joint kSpiralFactor of it.
StepsForAngle PlainJoint(double angle, const JointFigures& joint, const FpEnvironmentGuard& runsGuard);
StepsForAngle SpiralJoint(double angle, const JointFigures& joint, const FpEnvironmentGuard& runsGuard);

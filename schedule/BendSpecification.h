#pragma once
// A row's bend checked against the bending specification: the kind of bend,
// and for a plain and a spiral joint the figures its rules are checked on
// and the verdict; the gauge plate and the ovality limit in millimetres.

#include "calc/FormatSettings.h"
#include "schedule/BendKind.h"
#include "schedule/BendPlacement.h"
#include "schedule/BendingRules.h"

#include <array>
#include <cstdint>
#include <optional>

class FpEnvironmentGuard;

// A survey's figures as read [°].
struct SurveySlopes {
    double slopeIn, slopeOut, deflection;
};

// One kind of joint's bend as the row has it.
struct KindBend {
    std::optional<std::int64_t> steps;   // none without a step angle
    std::optional<double> anglePerStep;  // none for no steps
    std::optional<BendExtent> extent;    // none without steps or a position
};

// The kind of the bend a survey asks for; none for a required angle.
BendKind KindOfSurvey(const std::optional<SurveySlopes>& survey);

struct SpecificationInput {
    double diameter = 0;                 // [mm], as read
    double length = 0;                   // [m], as read
    std::optional<double> wall;          // [mm], none when not given
    double angle = 0;                    // the bend angle [°], as the row shows it
    std::optional<SurveySlopes> survey;  // none for a required angle
    std::array<KindBend, 2> kinds;       // plain, then spiral
    std::optional<bool> neighbourBent;   // the previous or next joint in file order is bent; none when unknown
};

struct KindSpecification {
    std::optional<double> radius;              // [D], as written (rounded as the row writes numbers)
    std::optional<double> degreesPerDiameter;  // [°/D], as written
    std::optional<double> endDistance;         // [m] from the nearer pipe end
    SpecificationVerdict verdict;
};

struct SpecificationResult {
    BendKind kind = BendKind::None;
    std::array<KindSpecification, 2> kinds;  // plain, then spiral
    std::optional<double> gaugePlate;        // [mm], none without gauge_plate or a wall
    std::optional<double> ovalityLimit;      // [mm], none without max_ovality
};

// The rules rest on the radius and the angle per diameter as written with
// `settings` (ResultNumber), so that each verdict can be checked by hand
// from the row. Checked arithmetic: EOverflow, EZeroDivide or EInvalidOp.
SpecificationResult JudgeSpecification(const BendingSpecification& specification, const SpecificationInput& bend,
                                       const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);

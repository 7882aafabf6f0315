/*
 * Judges one bend against a bending specification's rules. JudgeBend goes through the rules in
 * enum order and gets each limit from Limit. Check then compares the bend's figure with that limit
 * through Compared and NoMoreThan. The answers are folded into a verdict: any failure decides it,
 * and otherwise any unknown leaves it undecided. KeyOf and ReasonText map each rule to its key and
 * its reason text in the same order.
 */
#include "schedule/BendingRules.h"

#include "schedule/Tolerance.h"

#include <algorithm>

namespace {

// The texts are indexed by BendingRule, so they must stay in enum order.
constexpr std::array<std::string_view, kBendingRuleCount> kReasons = {
    "promień mniejszy niż dopuszczalny",
    "kąt na średnicę większy niż dopuszczalny",
    "kąt sztangi większy niż dopuszczalny",
    "łuk za blisko końca rury",
    "wymagany łuk indukcyjny",
    "łuki na sąsiednich sztangach",
};

RuleAnswer Told(bool holds) { return holds ? RuleAnswer::Holds : RuleAnswer::Fails; }

// figure ≤ limit (or ≥ it, `atLeast`), unknown without the figure.
RuleAnswer Compared(std::optional<double> figure, double limit, bool atLeast) {
    if (!figure) return RuleAnswer::Unknown;
    // With atLeast, the arguments swap so the test reads limit ≤ figure. Example: a minimum of 5
    // and a radius of 3 gives NoMoreThan(5, 3), which fails.
    return Told(atLeast ? NoMoreThan(limit, *figure) : NoMoreThan(*figure, limit));
}

std::optional<double> Limit(const BendingSpecification& specification, BendingRule rule) {
    switch (rule) {
    case BendingRule::MinRadius: return specification.minRadius;
    case BendingRule::MaxAnglePerDiameter: return specification.maxAnglePerDiameter;
    case BendingRule::MaxJointAngle: return specification.maxJointAngle;
    case BendingRule::MinEndDistance: return specification.minEndDistance;
    case BendingRule::InductionAbove: return specification.inductionAbove;
    // NoAdjacentBends has no numeric limit. JudgeBend reads its flag instead.
    case BendingRule::NoAdjacentBends: break;
    }
    return std::nullopt;
}

RuleAnswer Check(BendingRule rule, double limit, const BendFigures& bend) {
    // An angle of zero or below counts as an unbent joint.
    const bool bent = bend.angle > 0;
    switch (rule) {
    case BendingRule::MinRadius: return bent ? Compared(bend.radius, limit, true) : RuleAnswer::Holds;
    case BendingRule::MaxAnglePerDiameter:
        return bent ? Compared(bend.anglePerDiameter, limit, false) : RuleAnswer::Holds;
    case BendingRule::MaxJointAngle:
    // These two rules are compared even for an unbent joint, because the angle is always present.
    case BendingRule::InductionAbove: return Compared(bend.angle, limit, false);
    case BendingRule::MinEndDistance: return bent ? Compared(bend.endDistance, limit, true) : RuleAnswer::Holds;
    case BendingRule::NoAdjacentBends:
        if (!bent) return RuleAnswer::Holds;
        // An unknown neighbour gives Unknown, which keeps the verdict from being Fits.
        if (!bend.neighbourBent) return RuleAnswer::Unknown;
        return Told(!*bend.neighbourBent);
    }
    return RuleAnswer::Unknown;
}

}  // namespace

SpecificationKey KeyOf(BendingRule rule) {
    switch (rule) {
    case BendingRule::MinRadius: return SpecificationKey::MinRadius;
    case BendingRule::MaxAnglePerDiameter: return SpecificationKey::MaxAnglePerDiameter;
    case BendingRule::MaxJointAngle: return SpecificationKey::MaxJointAngle;
    case BendingRule::MinEndDistance: return SpecificationKey::MinEndDistance;
    case BendingRule::InductionAbove: return SpecificationKey::InductionAbove;
    case BendingRule::NoAdjacentBends: break;
    }
    // NoAdjacentBends breaks out of the switch and reaches this return.
    return SpecificationKey::NoAdjacentBends;
}

SpecificationVerdict JudgeBend(const BendingSpecification& specification, const BendFigures& bend) {
    SpecificationVerdict verdict;
    for (BendingRule rule : AllBendingRules) {
        // The array is value-initialised, so every answer starts as NotChecked. A rule whose limit
        // is absent stays that way.
        RuleAnswer& answer = verdict.answers[static_cast<std::size_t>(rule)];
        if (rule == BendingRule::NoAdjacentBends) {
            // The limit of 0 is ignored by this rule's check.
            answer = specification.noAdjacentBends ? Check(rule, 0, bend) : RuleAnswer::NotChecked;
        } else if (const std::optional<double> limit = Limit(specification, rule)) {
            answer = Check(rule, *limit, bend);
        }
    }
    // The first Fails in index order is the first failing rule in enum order, and that one is
    // named in the verdict.
    const auto failed = std::find(verdict.answers.begin(), verdict.answers.end(), RuleAnswer::Fails);
    if (failed != verdict.answers.end()) {
        verdict.fits = FitAnswer::DoesNotFit;
        verdict.failed = static_cast<BendingRule>(failed - verdict.answers.begin());
    } else if (std::find(verdict.answers.begin(), verdict.answers.end(), RuleAnswer::Unknown) ==
               verdict.answers.end()) {
        verdict.fits = FitAnswer::Fits;
    }
    return verdict;
}

std::string_view ReasonText(BendingRule rule) { return kReasons[static_cast<std::size_t>(rule)]; }

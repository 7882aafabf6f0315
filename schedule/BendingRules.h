#pragma once
// A bend checked against the owner's bending specification: up to six rules,
// each checked only when its key is given, each of which holds, fails, or
// cannot be told for want of a figure.

#include "schedule/BendingSpecification.h"
#include "schedule/JointFit.h"  // FitAnswer

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// In the order they are checked and their failures named.
enum class BendingRule {
    MinRadius,            // the radius [D] is no less than min_radius
    MaxAnglePerDiameter,  // the angle per diameter is no more than max_angle_per_diameter
    MaxJointAngle,        // the bend angle is no more than max_joint_angle
    MinEndDistance,       // the bend is no nearer either pipe end than min_end_distance
    InductionAbove,       // the bend angle is no more than induction_above
    NoAdjacentBends,      // with no_adjacent_bends, a bent joint has no bent neighbour
};

inline constexpr std::size_t kBendingRuleCount = static_cast<std::size_t>(BendingRule::NoAdjacentBends) + 1;

inline constexpr std::array<BendingRule, kBendingRuleCount> AllBendingRules = {
    BendingRule::MinRadius,      BendingRule::MaxAnglePerDiameter, BendingRule::MaxJointAngle,
    BendingRule::MinEndDistance, BendingRule::InductionAbove,      BendingRule::NoAdjacentBends};

// The key that gives the rule's limit.
SpecificationKey KeyOf(BendingRule rule);

// One bend's figures as its row shows them.
struct BendFigures {
    double angle = 0;                        // the bend angle [°]; above 0 is a bent joint
    std::optional<double> radius;            // [D], none without steps
    std::optional<double> anglePerDiameter;  // [°/D], none without steps
    std::optional<double> endDistance;       // from the nearer pipe end [m], none without the bend's place
    std::optional<bool> neighbourBent;       // the previous or next joint in file order is bent; none when unknown
};

enum class RuleAnswer { NotChecked, Holds, Fails, Unknown };

struct SpecificationVerdict {
    std::array<RuleAnswer, kBendingRuleCount> answers{};  // indexed by BendingRule
    // DoesNotFit when a rule fails; Fits when every checked rule holds; CannotTell otherwise.
    FitAnswer fits = FitAnswer::CannotTell;
    // The first rule, in the order above, that fails; none when none does.
    std::optional<BendingRule> failed;

    RuleAnswer Answer(BendingRule rule) const { return answers[static_cast<std::size_t>(rule)]; }
};

// Each limit compared as NoMoreThan (Tolerance.h) does, so a figure on its
// limit holds. A joint of no bend angle has no radius, no angle per diameter
// and no bend near its ends to be judged, and these rules hold for it.
SpecificationVerdict JudgeBend(const BendingSpecification& specification, const BendFigures& bend);

// What the row says of a failed rule: "promień mniejszy niż dopuszczalny",
// "kąt na średnicę większy niż dopuszczalny", "kąt sztangi większy niż
// dopuszczalny", "łuk za blisko końca rury", "wymagany łuk indukcyjny",
// "łuki na sąsiednich sztangach".
std::string_view ReasonText(BendingRule rule);

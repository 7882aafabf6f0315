// Each rule of a bending specification at, just under and just over its
// limit, the order in which failures are named, and what cannot be told.

#include "schedule/BendingRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `reason` is the ReasonText expected for the failed rule.
struct RuleCase {
    const char* name;
    BendingSpecification specification;
    BendFigures bend;
    FitAnswer fits;
    const char* reason;  // nullptr for no failed rule
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

BendingSpecification Only(void (*set)(BendingSpecification&)) {
    BendingSpecification specification;
    set(specification);
    return specification;
}

// Each constant sets a single rule, so each case below tests that rule alone.
const BendingSpecification kRadius40 = Only([](auto& s) { s.minRadius = 40; });
const BendingSpecification kPerDiameter15 = Only([](auto& s) { s.maxAnglePerDiameter = 1.5; });
const BendingSpecification kJoint12 = Only([](auto& s) { s.maxJointAngle = 12; });
const BendingSpecification kEnds2 = Only([](auto& s) { s.minEndDistance = 2; });
const BendingSpecification kInduction20 = Only([](auto& s) { s.inductionAbove = 20; });
const BendingSpecification kNoAdjacent = Only([](auto& s) { s.noAdjacentBends = true; });

// A bend of 10° with every figure given and comfortably within the rules above.
BendFigures Bend(void (*set)(BendFigures&)) {
    BendFigures bend{10, 60, 0.5, 5, false};
    set(bend);
    return bend;
}

// The reason text each rule is expected to give when it is the one named.
constexpr const char* kRadius = "promień mniejszy niż dopuszczalny";
constexpr const char* kPerDiameter = "kąt na średnicę większy niż dopuszczalny";
constexpr const char* kJoint = "kąt sztangi większy niż dopuszczalny";
constexpr const char* kEnds = "łuk za blisko końca rury";
constexpr const char* kInduction = "wymagany łuk indukcyjny";
constexpr const char* kAdjacent = "łuki na sąsiednich sztangach";

class JudgeBendTest : public testing::TestWithParam<RuleCase> {};

// When no reason is expected, no rule may be named, even on a CannotTell verdict.
TEST_P(JudgeBendTest, VerdictAndReason) {
    const RuleCase& c = GetParam();
    const SpecificationVerdict verdict = JudgeBend(c.specification, c.bend);
    EXPECT_EQ(verdict.fits, c.fits);
    if (c.reason) {
        ASSERT_TRUE(verdict.failed.has_value());
        EXPECT_EQ(ReasonText(*verdict.failed), c.reason);
    } else {
        EXPECT_FALSE(verdict.failed.has_value());
    }
}

// Limits are inclusive in both directions: a radius of 40 passes a 40 minimum, and an angle of 12
// passes a 12 maximum. A radius short by 4e-9 still fits, but 39,99 does not. Induction is
// demanded only above 20°. A bent neighbour fails only a joint that is itself bent. An unknown
// neighbour gives CannotTell with no rule named, and is ignored when adjacency is not asked for.
INSTANTIATE_TEST_SUITE_P(
    Limits, JudgeBendTest,
    testing::Values(
        RuleCase{"radius_at_limit", kRadius40, Bend([](auto& b) { b.radius = 40; }), FitAnswer::Fits, nullptr},
        RuleCase{"radius_just_over", kRadius40, Bend([](auto& b) { b.radius = 40.01; }), FitAnswer::Fits, nullptr},
        RuleCase{"radius_just_under", kRadius40, Bend([](auto& b) { b.radius = 39.99; }), FitAnswer::DoesNotFit, kRadius},
        RuleCase{"radius_short_by_a_rounding", kRadius40, Bend([](auto& b) { b.radius = 40 - 4e-9; }), FitAnswer::Fits,
                 nullptr},
        RuleCase{"per_diameter_at_limit", kPerDiameter15, Bend([](auto& b) { b.anglePerDiameter = 1.5; }), FitAnswer::Fits,
                 nullptr},
        RuleCase{"per_diameter_just_under", kPerDiameter15, Bend([](auto& b) { b.anglePerDiameter = 1.49; }), FitAnswer::Fits,
                 nullptr},
        RuleCase{"per_diameter_just_over", kPerDiameter15, Bend([](auto& b) { b.anglePerDiameter = 1.51; }), FitAnswer::DoesNotFit,
                 kPerDiameter},
        RuleCase{"joint_angle_at_limit", kJoint12, Bend([](auto& b) { b.angle = 12; }), FitAnswer::Fits, nullptr},
        RuleCase{"joint_angle_just_under", kJoint12, Bend([](auto& b) { b.angle = 11.99; }), FitAnswer::Fits, nullptr},
        RuleCase{"joint_angle_just_over", kJoint12, Bend([](auto& b) { b.angle = 12.01; }), FitAnswer::DoesNotFit, kJoint},
        RuleCase{"end_distance_at_limit", kEnds2, Bend([](auto& b) { b.endDistance = 2; }), FitAnswer::Fits, nullptr},
        RuleCase{"end_distance_just_over", kEnds2, Bend([](auto& b) { b.endDistance = 2.01; }), FitAnswer::Fits, nullptr},
        RuleCase{"end_distance_just_under", kEnds2, Bend([](auto& b) { b.endDistance = 1.99; }), FitAnswer::DoesNotFit, kEnds},
        RuleCase{"induction_at_limit", kInduction20, Bend([](auto& b) { b.angle = 20; }), FitAnswer::Fits, nullptr},
        RuleCase{"induction_just_under", kInduction20, Bend([](auto& b) { b.angle = 19.99; }), FitAnswer::Fits, nullptr},
        RuleCase{"induction_just_over", kInduction20, Bend([](auto& b) { b.angle = 20.01; }), FitAnswer::DoesNotFit, kInduction},
        RuleCase{"adjacent_neighbour_straight", kNoAdjacent, Bend([](auto& b) { b.neighbourBent = false; }), FitAnswer::Fits,
                 nullptr},
        RuleCase{"adjacent_neighbour_bent", kNoAdjacent, Bend([](auto& b) { b.neighbourBent = true; }), FitAnswer::DoesNotFit,
                 kAdjacent},
        RuleCase{"adjacent_straight_beside_bent", kNoAdjacent, Bend([](auto& b) {
                     b.angle = 0;
                     b.neighbourBent = true;
                 }),
                 FitAnswer::Fits, nullptr},
        RuleCase{"adjacent_neighbour_unknown", kNoAdjacent, Bend([](auto& b) { b.neighbourBent = std::nullopt; }),
                 FitAnswer::CannotTell, nullptr},
        RuleCase{"adjacent_not_asked", kRadius40, Bend([](auto& b) { b.neighbourBent = true; }), FitAnswer::Fits, nullptr}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Sets every rule at once, so the Together cases can show which failure is named when several
// fail, and how unknown figures combine with failures.
const BendingSpecification kEveryRule{40, 1.5, 12, 2, 20, true, 2, 95, 0.5};

INSTANTIATE_TEST_SUITE_P(
    Together, JudgeBendTest,
    testing::Values(
        RuleCase{"every_rule_holds", kEveryRule, Bend([](auto&) {}), FitAnswer::Fits, nullptr},
        RuleCase{"first_failure_named", kEveryRule, Bend([](auto& b) {
                     // This bend breaks four rules: joint angle, induction, end distance and
                     // adjacency. The joint-angle rule is the one named.
                     b.angle = 25;
                     b.endDistance = 1;
                     b.neighbourBent = true;
                 }),
                 FitAnswer::DoesNotFit, kJoint},
        RuleCase{"failure_after_an_unknown", kEveryRule, Bend([](auto& b) {
                     // A known failure outweighs the unknown radius and angle per diameter, so the
                     // verdict is DoesNotFit, not CannotTell.
                     b.radius = std::nullopt;
                     b.anglePerDiameter = std::nullopt;
                     b.neighbourBent = true;
                 }),
                 FitAnswer::DoesNotFit, kAdjacent},
        RuleCase{"no_steps_cannot_tell", kEveryRule, Bend([](auto& b) {
                     // With no failure and some figures unknown, the verdict is CannotTell and no
                     // rule is named.
                     b.radius = std::nullopt;
                     b.anglePerDiameter = std::nullopt;
                     b.endDistance = std::nullopt;
                 }),
                 FitAnswer::CannotTell, nullptr},
        RuleCase{"straight_joint_has_nothing_too_tight", kEveryRule, Bend([](auto& b) {
                     // A straight joint is not held to the radius, angle-per-diameter or
                     // end-distance rules, even with an end distance of 0.
                     b.angle = 0;
                     b.radius = std::nullopt;
                     b.anglePerDiameter = std::nullopt;
                     b.endDistance = 0;
                 }),
                 FitAnswer::Fits, nullptr},
        RuleCase{"nothing_asked", BendingSpecification{}, Bend([](auto& b) { b.angle = 90; }), FitAnswer::Fits, nullptr}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(JudgeBend, OnlyGivenRulesChecked) {
    const SpecificationVerdict verdict = JudgeBend(kJoint12, Bend([](auto& b) { b.angle = 13; }));
    for (BendingRule rule : AllBendingRules) {
        // Every rule other than the joint angle answers NotChecked, not Fits. The rule's reason
        // text is streamed so that a failure names the rule it concerns.
        EXPECT_EQ(verdict.Answer(rule), rule == BendingRule::MaxJointAngle ? RuleAnswer::Fails : RuleAnswer::NotChecked)
            << ReasonText(rule);
    }
}

}  // namespace

// The steps a required angle takes and whether the joint takes it.

#include "calc/Exceptions.h"
#include "schedule/RequiredAngle.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace {

// StepsNeeded is the ceiling of angle ÷ step angle, and decimal inputs whose quotient is whole
// give that whole count and not one more: 4,7 ÷ 0,47 gives 10. It throws EOverflow or EInvalidOp
// when the quotient or the count leaves its range. PlainJoint and SpiralJoint turn a required
// angle and the joint's figures into steps, angle per step, and whether the steps and the maximum
// are kept. ReadRequiredAngle reads the angle's text under the given decimal separator and throws
// with the message the window shows.
enum class Fault { None, Overflow, InvalidOp };

struct StepsCase {
    const char* name;
    double angle, stepAngle;
    std::int64_t steps;  // when no fault
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const StepsCase& c) { return out << c.name; }

class StepsNeededTest : public testing::TestWithParam<StepsCase> {};

// 45 ÷ 1,65 = 27,27 needs 28 steps and 66 ÷ 1,65 = 40 exactly needs 40. The spiral 4,23 ÷ (0,75 ×
// 0,47) = 4,23 ÷ 0,3525 = 12 needs 12. Any angle above zero, down to 1e-12, needs at least one
// step, while zero needs none.
TEST_P(StepsNeededTest, CeilingOfTheQuotient) {
    const StepsCase& c = GetParam();
    const FpEnvironmentGuard environment;
    switch (c.fault) {
        case Fault::None: EXPECT_EQ(StepsNeeded(c.angle, c.stepAngle, environment), c.steps); break;
        case Fault::Overflow: EXPECT_THROW(StepsNeeded(c.angle, c.stepAngle, environment), EOverflow); break;
        case Fault::InvalidOp: EXPECT_THROW(StepsNeeded(c.angle, c.stepAngle, environment), EInvalidOp); break;
    }
}

// DBL_MAX ÷ 0,28 passes the largest double and throws EOverflow. 1e20 ÷ 0,28 ≈ 3,6e20 is a finite
// double but beyond a 64-bit integer's ≈ 9,2e18, so it throws EInvalidOp.
INSTANTIATE_TEST_SUITE_P(
    Quotients, StepsNeededTest,
    testing::Values(StepsCase{"part_of_a_step_is_a_step", 45, 1.65, 28, Fault::None},
                    StepsCase{"whole_steps", 66, 1.65, 40, Fault::None},
                    StepsCase{"decimals_without_exact_binary_values", 4.7, 0.47, 10, Fault::None},
                    StepsCase{"spiral_step_of_a_decimal", 4.23, 0.75 * 0.47, 12, Fault::None},
                    StepsCase{"just_above_whole_steps", 4.7000001, 0.47, 11, Fault::None},
                    StepsCase{"tiny_angle_is_one_step", 1e-12, 2.68, 1, Fault::None},
                    StepsCase{"zero", 0, 2.68, 0, Fault::None},
                    StepsCase{"quotient_beyond_doubles", DBL_MAX, 0.28, 0, Fault::Overflow},
                    StepsCase{"steps_beyond_integers", 1e20, 0.28, 0, Fault::InvalidOp}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// The joint figures read as step angle, the steps the joint allows and the maximum angle. The
// spiral's step angle is three quarters of the plain one, so 45 ÷ 1,2375 = 36,4 gives 37 spiral
// steps against 28 plain.
struct FitCase {
    const char* name;
    double angle;
    JointFigures joint;
    StepsForAngle plain, spiral;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class JointTakesAngleTest : public testing::TestWithParam<FitCase> {};

// Steps and both answers must match exactly. The angle per step is compared within gtest's
// four-ulp margin, after an ASSERT that both or neither hold one.
void ExpectSame(const StepsForAngle& actual, const StepsForAngle& expected) {
    EXPECT_EQ(actual.steps, expected.steps);
    ASSERT_EQ(actual.anglePerStep.has_value(), expected.anglePerStep.has_value());
    if (expected.anglePerStep) {
        EXPECT_DOUBLE_EQ(*actual.anglePerStep, *expected.anglePerStep);
    }
    EXPECT_EQ(actual.withinSteps, expected.withinSteps);
    EXPECT_EQ(actual.withinMaximum, expected.withinMaximum);
}

TEST_P(JointTakesAngleTest, StepsAndAnswer) {
    const FitCase& c = GetParam();
    const FpEnvironmentGuard environment;
    ExpectSame(PlainJoint(c.angle, c.joint, environment), c.plain);
    ExpectSame(SpiralJoint(c.angle, c.joint, environment), c.spiral);
}

// withinSteps compares the steps with the joint's allowance: 424 > 320 fails, and even 0 fails
// against −2. It is unknown when the allowance is. withinMaximum compares the angle with the
// maximum, as 89 > 88,09, and stays known without a step angle. Angle per step is the angle over
// the steps and is none for zero steps; spiral 100 ÷ 2,01 = 49,75 gives 50 steps of 2,00.
INSTANTIATE_TEST_SUITE_P(
    Joints, JointTakesAngleTest,
    testing::Values(
        FitCase{"fits_both", 45, {1.65, 40, 111.9}, {28, 45.0 / 28, true, true}, {37, 45.0 / 37, true, true}},
        FitCase{"spiral_needs_more_steps", 66, {1.65, 40, 111.9}, {40, 1.65, true, true},
                {54, 66.0 / 54, false, true}},
        FitCase{"above_the_maximum", 89, {0.28, 320, 88.09}, {318, 89.0 / 318, true, false},
                {424, 89.0 / 424, false, false}},
        FitCase{"zero_takes_no_step", 0, {1.65, 40, 111.9}, {0, std::nullopt, true, true},
                {0, std::nullopt, true, true}},
        FitCase{"short_joint_takes_not_even_zero", 0, {2.68, -2, 272.8}, {0, std::nullopt, false, true},
                {0, std::nullopt, false, true}},
        FitCase{"no_machine_within_the_maximum", 100, {2.68, std::nullopt, 272.8},
                {38, 100.0 / 38, std::nullopt, true}, {50, 2.0, std::nullopt, true}},
        FitCase{"no_machine_above_the_maximum", 300, {2.68, std::nullopt, 272.8},
                {112, 300.0 / 112, std::nullopt, false}, {150, 2.0, std::nullopt, false}},
        FitCase{"no_step_angle_within_the_maximum", 10, {std::nullopt, 40, 111.1},
                {std::nullopt, std::nullopt, std::nullopt, true}, {std::nullopt, std::nullopt, std::nullopt, true}},
        FitCase{"no_step_angle_above_the_maximum", 200, {std::nullopt, 40, 111.1},
                {std::nullopt, std::nullopt, std::nullopt, false}, {std::nullopt, std::nullopt, std::nullopt, false}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

struct AngleText {
    const char* name;
    std::string text;
    std::optional<double> value;  // none: fails with `message`
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const AngleText& c) { return out << c.name; }

class ReadRequiredAngleTest : public testing::TestWithParam<AngleText> {};

// Under a decimal comma, surrounding spaces are allowed and "1e2" reads as 100; "-0" is accepted
// as zero, which == does not tell apart from 0,0.
TEST_P(ReadRequiredAngleTest, ReadsAsTheWindowReads) {
    const AngleText& c = GetParam();
    const TFormatSettings comma{U','};
    const FpEnvironmentGuard environment;
    if (c.value) {
        EXPECT_EQ(ReadRequiredAngle(c.text, comma, environment), *c.value);
        return;
    }
    // A failing text must throw an Exception whose message is checked; returning normally is a
    // failure of its own.
    try {
        ReadRequiredAngle(c.text, comma, environment);
        ADD_FAILURE() << "no failure for " << c.text;
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRequiredAngleTest,
    testing::Values(AngleText{"decimal_comma", " 12,5 ", 12.5, ""}, AngleText{"minus_zero", "-0", 0.0, ""},
                    AngleText{"exponent", "1e2", 100.0, ""},
                    AngleText{"period", "12.5", std::nullopt,
                              "The required angle '12.5' is not a valid floating point value"},
                    AngleText{"infinite", "INF", std::nullopt,
                              "The required angle 'INF' is not a valid floating point value"},
                    AngleText{"beyond_doubles", "1e400", std::nullopt,
                              "The required angle '1e400' is not a valid floating point value"},
                    AngleText{"negative", "-0,5", std::nullopt, "The required angle '-0,5' is negative"}),
    [](const testing::TestParamInfo<AngleText>& info) { return std::string(info.param.name); });

}  // namespace

// The measured step angle of each machine and diameter: Σ angle ÷ Σ pulls
// over the joints bent with it.

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/MeasuredStepAngles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TFormatSettings kComma{','};

struct Bent {
    MachineAndDiameter key;
    double angle;
    std::int64_t pulls;
};

// One machine and diameter's answer: "<machine>/<diameter>: <angle> × <joints>".
struct StepsCase {
    const char* name;
    std::vector<Bent> joints;
    std::vector<std::string> steps;
};

std::ostream& operator<<(std::ostream& out, const StepsCase& c) { return out << c.name; }

class MeasuredStepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(MeasuredStepsTest, PerMachineAndDiameter) {
    const StepsCase& c = GetParam();
    const FpEnvironmentGuard guard;
    MeasuredStepAngles measured;
    for (const Bent& joint : c.joints) measured.Add(joint.key, joint.angle, joint.pulls, guard);
    std::vector<std::string> steps;
    for (const auto& [key, step] : measured.All()) {
        steps.push_back(std::to_string(key.machine) + "/" + std::to_string(key.diameter) + ": " +
                        ResultNumber(step.angle, kComma) + " × " + std::to_string(step.joints));
        ASSERT_TRUE(measured.Of(key).has_value());
        EXPECT_EQ(measured.Of(key)->angle, step.angle);
    }
    EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, MeasuredStepsTest,
    testing::Values(
        StepsCase{"none", {}, {}},
        StepsCase{"one_joint", {{{1, 9}, 12.64, 8}}, {"1/9: 1,58 × 1"}},
        // Σ 10 ÷ Σ 8, not the mean of 1,0 and 2,0 per joint.
        StepsCase{"many_weighted_by_pulls", {{{1, 9}, 6.0, 6}, {{1, 9}, 4.0, 2}}, {"1/9: 1,25 × 2"}},
        StepsCase{"machines_and_diameters_apart",
                  {{{2, 9}, 3.0, 2}, {{1, 9}, 1.0, 1}, {{1, 4}, 9.0, 10}, {{2, 9}, 1.0, 2}},
                  {"1/4: 0,90 × 1", "1/9: 1,00 × 1", "2/9: 1,00 × 2"}},
        StepsCase{"no_pulls_left_out", {{{1, 9}, 2.0, 0}, {{1, 9}, 3.0, 2}}, {"1/9: 1,50 × 1"}},
        StepsCase{"only_no_pulls_none", {{{1, 9}, 2.0, 0}}, {}}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

TEST(MeasuredStepAngles, UnbentMachineHasNone) {
    const FpEnvironmentGuard guard;
    MeasuredStepAngles measured;
    measured.Add({1, 9}, 6.0, 4, guard);
    EXPECT_FALSE(measured.Of({1, 4}).has_value());
    EXPECT_FALSE(measured.Of({0, 9}).has_value());
}

}  // namespace

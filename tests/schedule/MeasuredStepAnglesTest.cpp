// The measured step angle of each machine and diameter: Σ angle ÷ Σ pulls
// over the joints bent with it.

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/MeasuredStepAngles.h"
#include "schedule/RowAsBent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each Add folds one joint's bent angle and pulls into the total kept under its
// machine-and-diameter key. All lists every key with its step angle, Σ angle ÷ Σ pulls, and the
// number of joints counted, in machine then diameter order; Of looks one key up. A joint with zero
// pulls adds nothing, not even to the joint count. CountBent reads the key from a row's texts and
// counts the row only when machine, diameter, angle and pulls are all known. Each call that does
// arithmetic takes the guard.
const TFormatSettings kComma{','};

// One joint as handed to Add: its key, the angle it was bent through and the pulls that took.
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
    // The order of All is checked, since the expected vector is compared whole: in
    // machines_and_diameters_apart the keys come in as 2/9, 1/9, 1/4, 2/9 and leave as 1/4, 1/9,
    // 2/9, with 2/9 at (3 + 1) ÷ (2 + 2) = 1,00 over 2 joints.
    for (const auto& [key, step] : measured.All()) {
        steps.push_back(std::to_string(key.machine) + "/" + std::to_string(key.diameter) + ": " +
                        ResultNumber(step.angle, kComma) + " × " + std::to_string(step.joints));
        // Of must agree with All for every key listed.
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

// Of gives nothing for a key never added, whether it differs in diameter or in machine from one
// that was.
TEST(MeasuredStepAngles, UnbentMachineHasNone) {
    const FpEnvironmentGuard guard;
    MeasuredStepAngles measured;
    measured.Add({1, 9}, 6.0, 4, guard);
    EXPECT_FALSE(measured.Of({1, 4}).has_value());
    EXPECT_FALSE(measured.Of({0, 9}).has_value());
}

struct CountCase {
    const char* name;
    const char* machine;   // nullptr: no machine column
    const char* diameter;
    std::optional<double> angle;
    std::optional<std::int64_t> pulls;
    const char* text;      // "" when the row says nothing
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.name; }

class CountBentTest : public testing::TestWithParam<CountCase> {};

// Machine "1" with diameter "273,0" under a decimal comma reaches the same key as the machine's
// list text with "273", so both rows give 12,64 ÷ 8 = 1,58 from one joint.
TEST_P(CountBentTest, ByTheRowsTexts) {
    const CountCase& c = GetParam();
    const FpEnvironmentGuard guard;
    AsBentRecord record;
    record.angle = c.angle;
    record.pulls = c.pulls;
    MeasuredStepAngles measured;
    ScheduleInput texts;
    // Leaving the machine cell unset stands for a schedule without a machine column.
    if (c.machine) texts.texts[static_cast<std::size_t>(InputColumn::Machine)] = c.machine;
    texts.texts[static_cast<std::size_t>(InputColumn::Diameter)] = c.diameter;
    CountBent(measured, MachineAndDiameterOf(texts, kComma), record, guard);
    std::string text;
    // Texts of all keys are joined, so the string stays empty when the row was not counted.
    for (const auto& [key, step] : measured.All()) text += MeasuredStepText(key, step, kComma);
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CountBentTest,
    testing::Values(
        CountCase{"by_list_text", "VIETZ EV 16-30", "273", 12.64, 8, "VIETZ EV 16-30, DN 273: 1,58° na skok z 1 sztangi (tablica 1,65°)"},
        CountCase{"by_position_and_value", "1", "273,0", 12.64, 8, "VIETZ EV 16-30, DN 273: 1,58° na skok z 1 sztangi (tablica 1,65°)"},
        CountCase{"no_machine", nullptr, "273", 12.64, 8, ""},
        CountCase{"unknown_machine", "Giętarka 9", "273", 12.64, 8, ""},
        CountCase{"diameter_off_the_list", "1", "275", 12.64, 8, ""},
        CountCase{"no_pulls", "1", "273", 12.64, std::nullopt, ""},
        CountCase{"no_angle", "1", "273", std::nullopt, 8, ""}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Twelve joints of 12,64 over 8 pulls give 151,68 ÷ 96 = 1,58 and the plural wording. The key {1,
// 2} is written with DN 273, so MeasuredStepText turns the key's diameter number into the diameter
// it shows. ShownStepAngle gives the 1,58 the text rounds to.
TEST(MeasuredStepAngles, ManyJointsSaidInThePlural) {
    const FpEnvironmentGuard guard;
    MeasuredStepAngles measured;
    for (int joint = 0; joint < 12; ++joint) measured.Add({1, 2}, 12.64, 8, guard);
    const auto all = measured.All();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(MeasuredStepText(all[0].first, all[0].second, kComma),
              "VIETZ EV 16-30, DN 273: 1,58° na skok z 12 sztang (tablica 1,65°)");
    EXPECT_EQ(ShownStepAngle(all[0].second, kComma, guard), 1.58);
}

}  // namespace

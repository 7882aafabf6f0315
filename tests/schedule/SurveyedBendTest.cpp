// Reading a row's survey and position: what each text gives, and each error.

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/SurveyedBend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Every text in the cases is read with a comma as the decimal separator, so "0,5" reads and "1.5"
// fails with the message shown below.
const TFormatSettings kComma{','};
// An empty optional is a column the row does not have at all; "" is a column that is there but
// empty. Both, with no other text, read to no bend, as the cases "none" and
// "all_empty_with_an_angle" show.
constexpr std::optional<std::string_view> kAbsent;

// One row's survey texts and what reading them should give: an angle written with the comma
// settings, no bend (angle and error both nullptr), or the exact message of the thrown Exception.
struct SurveyCase {
    const char* name;
    SurveyTexts texts;
    // Whether the row's angle column is filled; with any survey text alongside it the read throws
    // the clash message.
    bool angleGiven;
    const char* angle;  // written θ; nullptr for no survey
    const char* error;  // nullptr when it reads
};

// Lets gtest print a failing case by its name alone.
std::ostream& operator<<(std::ostream& out, const SurveyCase& c) { return out << c.name; }

class SurveyedBendTest : public testing::TestWithParam<SurveyCase> {};

TEST_P(SurveyedBendTest, BendOrError) {
    const SurveyCase& c = GetParam();
    const FpEnvironmentGuard guard;
    // An error case must throw before returning; reaching FAIL means the row read. The message is
    // compared whole, column list included.
    if (c.error) {
        try {
            ReadSurveyedBend(c.texts, c.angleGiven, kComma, guard);
            FAIL() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.error);
        }
        return;
    }
    const std::optional<CombinationBend> bend = ReadSurveyedBend(c.texts, c.angleGiven, kComma, guard);
    // With no survey the reader returns an empty optional rather than throwing.
    if (!c.angle) {
        EXPECT_FALSE(bend.has_value());
        return;
    }
    // ASSERT ends the test here, so an empty optional is never dereferenced below.
    ASSERT_TRUE(bend.has_value());
    // The angle is compared as the text ResultNumber writes with the comma, so "12,52" checks the
    // value to the two decimals printed.
    EXPECT_EQ(ResultNumber(bend->angle, kComma), c.angle);
}

// Each case's name is the test's suffix, e.g. Rows/SurveyedBendTest.BendOrError/all_three. Missing
// columns are listed in the order slope_in, slope_out, deflection, so slope_out_only reports
// "slope_in, deflection".
INSTANTIATE_TEST_SUITE_P(
    Rows, SurveyedBendTest,
    testing::Values(
        SurveyCase{"all_three", {"10", "-1", "-6"}, false, "12,52", nullptr},
        SurveyCase{"decimal_comma", {"0,5", " -0,5 ", "0"}, false, "1,00", nullptr},
        SurveyCase{"none", {kAbsent, kAbsent, kAbsent}, false, nullptr, nullptr},
        SurveyCase{"all_empty_with_an_angle", {"", "", ""}, true, nullptr, nullptr},
        SurveyCase{"no_deflection", {"10", "-1", ""}, false, nullptr,
                   "slope_in, slope_out and deflection go together; the row has no deflection"},
        SurveyCase{"slope_out_only", {kAbsent, "2", kAbsent}, false, nullptr,
                   "slope_in, slope_out and deflection go together; the row has no slope_in, deflection"},
        SurveyCase{"angle_and_survey", {"10", "-1", "-6"}, true, nullptr,
                   "Columns angle and slope_in, slope_out, deflection clash: a row gives the angle or the survey, "
                   "not both"},
        SurveyCase{"angle_and_a_deflection", {kAbsent, "", "4"}, true, nullptr,
                   "Columns angle and deflection clash: a row gives the angle or the survey, not both"},
        SurveyCase{"slope_of_90", {"90", "0", "0"}, false, nullptr, "The slope_in '90' is 90° or more in magnitude"},
        SurveyCase{"slope_below_minus_90", {"0", "-90,5", "0"}, false, nullptr,
                   "The slope_out '-90,5' is 90° or more in magnitude"},
        SurveyCase{"slope_that_does_not_read", {"1.5", "0", "0"}, false, nullptr,
                   "The slope_in '1.5' is not a valid floating point value"},
        SurveyCase{"deflection_that_does_not_read", {"0", "0", "lewo"}, false, nullptr,
                   "The deflection 'lewo' is not a valid floating point value"}),
    [](const testing::TestParamInfo<SurveyCase>& info) { return std::string(info.param.name); });

// A position is read with the same comma settings: "7,25" gives 7.25, while "7.25" throws a
// message naming the position.
TEST(ReadPositionTest, ReadsAsTheWindowReads) {
    const FpEnvironmentGuard guard;
    EXPECT_EQ(ReadPosition("7,25", kComma, guard), 7.25);
    try {
        ReadPosition("7.25", kComma, guard);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "The position '7.25' is not a valid floating point value");
    }
}

}  // namespace

// The written-number check must pass what the writer is meant to print and
// catch each way a text can be wrong; the sweep and the writer's fuzzer rely on it.

#include "tools/CheckWrittenNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace {

// Settings are built from the separator alone. Most cases use the comma; the period rows show that
// the separator is taken from the settings, not fixed.
constexpr TFormatSettings kComma{U','};
constexpr TFormatSettings kPeriod{U'.'};

// One row of the table: the value the writer was given, the text it is supposed to have written,
// the separator, and the exact message expected.
struct CheckCase {
    const char* name;
    double value;
    std::string text;
    TFormatSettings settings;
    std::optional<std::string> failure;  // nothing: the text is right
};

// Lets gtest name a failing case by its name instead of printing its bytes.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) { return out << c.name; }

class CheckTest : public testing::TestWithParam<CheckCase> {};

// Compares whole optionals, so a row passes only when both are empty or the two messages agree
// character for character.
TEST_P(CheckTest, PassesRightTextsAndNamesTheRuleAWrongOneBreaks) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(CheckWrittenNumber(c.value, c.text, c.settings), c.failure);
}

// These must stay identical to the strings CheckWrittenNumber returns, or every row expecting them
// fails.
const std::string kForm = "form not allowed";
const std::string kRounding = "not the 18-digit value rounded at its 4th significant digit or 2nd decimal";

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckTest,
    testing::Values(
        CheckCase{"arc_length", 12.2f, "12,20", kComma, std::nullopt},
        CheckCase{"period_separator", 12.2f, "12.20", kPeriod, std::nullopt},
        CheckCase{"four_significant_digits_filled", 272.837, "272,80", kComma, std::nullopt},
        CheckCase{"negative", -5.36, "-5,36", kComma, std::nullopt},
        CheckCase{"zero", 0.0, "0,00", kComma, std::nullopt},
        CheckCase{"negative_rounding_to_zero", -0.001, "0,00", kComma, std::nullopt},
        CheckCase{"just_below_half_cent", 0.004, "0,00", kComma, std::nullopt},
        CheckCase{"half_cent_up", 0.005, "0,01", kComma, std::nullopt},
        CheckCase{"carry_adds_digit", 99.996, "100,00", kComma, std::nullopt},
        CheckCase{"carry_into_scientific", 9999.5, "1E04", kComma, std::nullopt},
        CheckCase{"scientific", 17052.31, "1,705E04", kComma, std::nullopt},
        CheckCase{"largest_float", FLT_MAX, "3,403E38", kComma, std::nullopt},
        CheckCase{"largest_double_beyond_range", DBL_MAX, "1,798E308", kComma, std::nullopt},
        CheckCase{"digit_after_rounding_place", 272.837, "272,84", kComma, kRounding},
        CheckCase{"rounded_the_wrong_way", 12.26, "12,25", kComma, kRounding},
        CheckCase{"off_by_a_unit", 12.2f, "12,30", kComma, kRounding},
        CheckCase{"wrong_magnitude", 17052.31, "1,705E05", kComma, kRounding},
        CheckCase{"zero_for_a_value", 0.006, "0,00", kComma, "zero for a value of 0.005 or more"},
        CheckCase{"value_for_zero", 0.0, "0,01", kComma, kRounding},
        CheckCase{"signed_zero", -0.001, "-0,00", kComma, "signed zero"},
        CheckCase{"missing_sign", -5.36, "5,36", kComma, "sign differs from the value's"},
        CheckCase{"sign_on_positive", 5.36, "-5,36", kComma, "sign differs from the value's"},
        CheckCase{"other_separator", 12.2f, "12.20", kComma, kForm},
        CheckCase{"one_decimal", 12.2f, "12,2", kComma, kForm},
        CheckCase{"leading_zero", 12.2f, "012,20", kComma, kForm},
        CheckCase{"five_integer_digits", 17052.31, "17050,00", kComma, kForm},
        CheckCase{"scientific_below_ten_thousand", 9999.49, "9,999E03", kComma, kForm},
        CheckCase{"scientific_trailing_zero", 17000.0, "1,700E04", kComma, kForm},
        CheckCase{"exponent_one_digit", 17052.31, "1,705E4", kComma, kForm},
        CheckCase{"exponent_with_plus", 17052.31, "1,705E+04", kComma, kForm},
        CheckCase{"exponent_extra_zero", 1e100, "1E0100", kComma, kForm},
        CheckCase{"infinity_word", DBL_MAX, "INF", kComma, kForm}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace

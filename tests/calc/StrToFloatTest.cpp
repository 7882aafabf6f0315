/*
 * Tests StrToFloat, which reads a decimal number under the separator of the given format settings.
 * The table either reads a text to an exact double, checked with == and by sign bit so -0 is told
 * apart from 0, or expects EConvertError with the text quoted unchanged in its message. Further
 * tests check that the separator comes only from the settings passed in, and that reading restores
 * the floating-point environment it found.
 */
#include "calc/Exceptions.h"
#include "tests/support/FpEnvironment.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr TFormatSettings kComma{U','};
constexpr TFormatSettings kPeriod{U'.'};

struct ReadCase {
    const char* name;
    std::string text;
    TFormatSettings settings;
    double expected;  // ignored when `fails`
    // Defaults to false, so cases that read leave it out.
    bool fails = false;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsOrFailsWithTheTextInTheMessage) {
    const ReadCase& c = GetParam();
    if (c.fails) {
        try {
            StrToFloat(c.text, c.settings);
            FAIL() << "read " << c.text << " without failing";
        } catch (const EConvertError& error) {
            // The text is quoted as given, including markup and an embedded NUL.
            EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
        }
    } else {
        const double value = StrToFloat(c.text, c.settings);
        EXPECT_EQ(value, c.expected);
        // == alone treats -0.0 and 0.0 as equal, so the sign is compared separately.
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

// The expected value for failing cases, which the test never reads.
const double kFail = 0;

// Exponents are clamped, not refused: 1e-99999999999999999999 reads as 0, while 1e99999 still
// overflows. In clamp_then_fraction, 800 fraction places against the clamped exponent 1024 leave
// 10^224. A zero mantissa still limits its exponent: 0e631 reads, 0e632 fails. Whole or fraction
// digits that overflow while they accumulate fail before any exponent scales them. Only spaces are
// skipped, so a leading tab fails.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadTest,
    testing::Values(
        ReadCase{"comma_1_4", "1,4", kComma, 1.4},
        ReadCase{"period_1_4", "1.4", kPeriod, 1.4},
        ReadCase{"spaces_around", " 16 ", kComma, 16},
        ReadCase{"minus", "-2,5", kComma, -2.5},
        ReadCase{"plus", "+2,5", kComma, 2.5},
        ReadCase{"exponent", "2,5e1", kComma, 25},
        ReadCase{"upper_exponent_negative", "25E-1", kComma, 2.5},
        ReadCase{"exponent_without_digits", "2e", kComma, 2},
        ReadCase{"exponent_sign_without_digits", "2e+", kComma, 2},
        ReadCase{"trailing_separator", "1,", kComma, 1},
        ReadCase{"leading_separator", ",5", kComma, 0.5},
        ReadCase{"negative_zero", "-0", kComma, -0.0},
        ReadCase{"list_entry", "406,4", kComma, 406.4},
        ReadCase{"fraction_of_a_power_of_two", "1,25", kComma, 1.25},
        ReadCase{"sixteenth", "0,0625", kComma, 0.0625},
        ReadCase{"negative_zero_fraction", "-0,0", kComma, -0.0},
        ReadCase{"scaled_whole_number_below_2_pow_53", "9e15", kComma, 9e15},
        ReadCase{"scaled_whole_number_above_2_pow_53", "91e14", kComma, 9.1e15},
        ReadCase{"whole_number_just_above_2_pow_53", "9007199254740993", kComma, 9007199254740992.0},
        // Each digit is accumulated with rounding, so the last place differs from
        // the correctly rounded 1.2345678901234568e29.
        ReadCase{"many_digits_accumulated", "123456789012345678901234567890", kComma,
                 1.2345678901234566e29},
        // The accumulated 35-digit number is 999999999999999945575230987042816,
        // so the scaled value is the neighbour below 0.1.
        ReadCase{"long_fraction_accumulated", "0,1000000000000000055511151231257827", kComma,
                 0x1.9999999999999p-4},
        ReadCase{"largest_double_exact_digits", "1797693134862315e293", kComma, 0x1.ffffffffffffbp+1023},
        ReadCase{"seventeen_digits_accumulated", "1,7976931348623157e308", kComma,
                 0x1.ffffffffffffep+1023},
        ReadCase{"smallest_subnormal", "4,9406564584124654e-324", kComma, 4.9406564584124654e-324},
        ReadCase{"too_small_is_zero", "1e-400", kComma, 0},
        ReadCase{"exponent_clamped_to_minus_1024", "1e-99999999999999999999", kComma, 0},
        ReadCase{"zero_digits_power_631", "0e631", kComma, 0},
        ReadCase{"clamp_then_fraction", "0," + std::string(799, '0') + "1e99999", kComma, 1e224},
        ReadCase{"unicode_separator", "1\u066B5", TFormatSettings{U'\u066B'}, 1.5},
        ReadCase{"empty", "", kComma, kFail, true},
        ReadCase{"only_spaces", "   ", kComma, kFail, true},
        ReadCase{"lone_sign", "-", kComma, kFail, true},
        ReadCase{"lone_separator", ",", kComma, kFail, true},
        ReadCase{"unit_after_number", "16m", kComma, kFail, true},
        ReadCase{"space_inside", "1 6", kComma, kFail, true},
        ReadCase{"tab_not_skipped", "\t16", kComma, kFail, true},
        ReadCase{"period_under_comma", "1.4", kComma, kFail, true},
        ReadCase{"comma_under_period", "1,4", kPeriod, kFail, true},
        ReadCase{"thousands_separator", "1 000,5", kComma, kFail, true},
        ReadCase{"second_separator", "1,4,2", kComma, kFail, true},
        ReadCase{"double_sign", "--1", kComma, kFail, true},
        ReadCase{"sign_after_spaces_then_space", "- 1", kComma, kFail, true},
        ReadCase{"exponent_only", "e5", kComma, kFail, true},
        ReadCase{"infinity_word", "INF", kComma, kFail, true},
        ReadCase{"nan_word", "NAN", kComma, kFail, true},
        ReadCase{"hex", "0x10", kComma, kFail, true},
        ReadCase{"beyond_double_range", "1e309", kComma, kFail, true},
        ReadCase{"clamped_exponent_still_overflows", "1e99999", kComma, kFail, true},
        ReadCase{"zero_digits_power_632", "0e632", kComma, kFail, true},
        ReadCase{"whole_number_beyond_range", "1" + std::string(309, '0') + "e-300", kComma,
                 kFail, true},
        ReadCase{"trailing_fraction_zeros_count", "1," + std::string(400, '0'), kComma, kFail,
                 true},
        ReadCase{"markup_kept_in_message", "<b>x</b>", kComma, kFail, true},
        ReadCase{"nul_kept_in_message", std::string("1\0x", 3), kComma, kFail, true}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The separator comes from the settings passed in, so a comma under the period settings fails.
TEST(ReadSettings, SeparatorIsTheGivenOne) {
    EXPECT_EQ(StrToFloat("2,4", kComma), 2.4);
    EXPECT_EQ(StrToFloat("2.4", kPeriod), 2.4);
    EXPECT_THROW(StrToFloat("2,4", kPeriod), EConvertError);
}

// The texts cover an inexact read, a rounding scale, underflow, overflow and a failing read. Only
// EConvertError is caught, so any other exception fails the test.
TEST(ReadEnvironment, LeavesTheFloatingPointEnvironmentAsItWas) {
    // "900719925474099e2" scales a whole number beyond 2^53: it rounds.
    for (const char* text : {"0,1", "168", "1,25", "900719925474099e2", "1e-400", "1e400", "x"}) {
        const FpEnvironmentSnapshot before = CleanEnvironment();
        try {
            StrToFloat(text, kComma);
        } catch (const EConvertError&) {
        }
        EXPECT_EQ(FpEnvironmentSnapshot::Take(), before) << text;
    }
}

}  // namespace

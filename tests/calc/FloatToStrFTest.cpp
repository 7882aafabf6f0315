/*
 * Pins the text FloatToStrF writes for a value, a precision and a digit count with a given decimal
 * separator. The value is first rounded to precision significant digits, halves away from zero,
 * then padded to digits decimals while it stays below 10^precision; otherwise it is written in
 * scientific form with at least a two-digit exponent and without trailing zeros. A second table
 * shows how the 18 significant digits considered before that rounding decide ties. The last test
 * checks that a call leaves the floating-point environment unchanged.
 */
#include "tests/support/FpEnvironment.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace {

constexpr TFormatSettings kComma{U','};

struct WriteCase {
    const char* name;
    double value;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.name; }

class WriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, FixedPrecision4Digits2) {
    EXPECT_EQ(FloatToStrF(GetParam().value, 4, 2, kComma), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WriteTest,
    testing::Values(
        WriteCase{"arc_length", 12.2f, "12,20"},
        WriteCase{"four_significant_digits", 272.837, "272,80"},
        WriteCase{"rounded_before_point", 1234.5, "1235,00"},
        WriteCase{"two_decimals", 0.05, "0,05"},
        WriteCase{"half_up_at_second_decimal", 0.005, "0,01"},
        WriteCase{"below_half_at_second_decimal", 0.004, "0,00"},
        WriteCase{"negative", -5.36, "-5,36"},
        WriteCase{"zero", 0.0, "0,00"},
        WriteCase{"negative_zero", -0.0, "0,00"},
        WriteCase{"negative_rounding_to_zero", -0.001, "0,00"},
        WriteCase{"negative_half_away_from_zero", -0.005, "-0,01"},
        WriteCase{"carry_adds_digit", 99.996, "100,00"},
        WriteCase{"largest_fixed", 9999.49, "9999,00"},
        WriteCase{"carry_into_scientific", 9999.5, "1E04"},
        WriteCase{"scientific", 17052.31, "1,705E04"},
        WriteCase{"scientific_rounded", 12345.678, "1,235E04"},
        WriteCase{"scientific_one_digit", 100000, "1E05"},
        WriteCase{"scientific_three_digit_exponent", 1e300, "1E300"},
        WriteCase{"scientific_negative", -17052.31, "-1,705E04"},
        WriteCase{"largest_double", DBL_MAX, "1,798E308"},
        WriteCase{"smallest_subnormal", 4.9406564584124654e-324, "0,00"},
        // Halves go away from zero, never to even.
        WriteCase{"exact_half_away_from_zero", 0.125, "0,13"},
        WriteCase{"exact_half_at_fourth_digit", 1000.5, "1001,00"},
        WriteCase{"step_angle_float", 2.68f, "2,68"},
        WriteCase{"total_of_steps", 42 * static_cast<double>(2.68f), "112,60"},
        WriteCase{"spiral_total", 42 * static_cast<double>(2.68f) * 0.75, "84,42"},
        WriteCase{"ten_thousand_boundary_below", 9999.0, "9999,00"},
        WriteCase{"ten_thousand", 10000.0, "1E04"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Other places of rounding, where the 18 digits and the exact value part.
struct PlaceCase {
    const char* name;
    double value;
    int precision;
    int digits;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }

class WritePlacesTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(WritePlacesTest, RoundsTheEighteenDigits) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits, kComma), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WritePlacesTest,
    testing::Values(
        // 0.0195 is 0.01949999999999999997…, whose 18 digits are 0.0195000…
        PlaceCase{"eighteen_digits_reach_half", 0.0195, 4, 3, "0,020"},
        PlaceCase{"eighteen_digits_reach_half_at_seventh", 4.5948715, 7, 6, "4,594872"},
        // 123456789012345.0625 has 19 digits: the 18th is rounded to even.
        PlaceCase{"tie_at_eighteenth_digit_to_even", 123456789012345.0625, 18, 4, "123456789012345,0620"},
        PlaceCase{"precision_before_digits", 3.14159265, 3, 6, "3,140000"},
        PlaceCase{"no_decimals", 272.837, 4, 0, "273"},
        PlaceCase{"many_decimals", 0.1, 17, 18, "0,100000000000000010"},
        PlaceCase{"scientific_at_precision", 1234.5, 3, 2, "1,23E03"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(WriteSettings, SeparatorIsTheGivenOne) {
    EXPECT_EQ(FloatToStrF(12.2f, 4, 2, TFormatSettings{U'.'}), "12.20");
    // The separator is a char32_t; one outside ASCII is expected as its multi-byte form within the
    // returned string.
    EXPECT_EQ(FloatToStrF(17052.31, 4, 2, TFormatSettings{U'\u066B'}), "1\u066B705E04");
}

TEST(WriteEnvironment, LeavesTheFloatingPointEnvironmentAsItWas) {
    // Cleared flags first, so any flag the call raises, inexact included, shows in the comparison.
    const FpEnvironmentSnapshot before = CleanEnvironment();
    FloatToStrF(272.837, 4, 2, kComma);
    EXPECT_EQ(FpEnvironmentSnapshot::Take(), before);
}

}  // namespace

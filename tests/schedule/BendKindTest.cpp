// The kind of each bend a survey asks for.

#include "schedule/BendKind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One survey, given as slope in, slope out and deflection in degrees, with the text BendKindText
// should give for the kind BendKindOf picks from it.
struct KindCase {
    const char* name;
    double slopeIn, slopeOut, deflection;
    const char* text;
};

// Prints only the case name, so gtest messages name the failing case instead of dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }

class BendKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(BendKindTest, Text) {
    const KindCase& c = GetParam();
    // Classification and text are checked through each other, so a mismatch may come from either
    // function.
    EXPECT_EQ(BendKindText(BendKindOf(c.slopeIn, c.slopeOut, c.deflection)), c.text);
}

// The cases show that a rising change of slope is a sag and a falling one an overbend, whatever
// the signs of the slopes. The sign of the deflection picks right or left. A change of slope
// together with a nonzero deflection is combined. A deflection of -0.0 counts as no deflection.
INSTANTIATE_TEST_SUITE_P(
    Surveys, BendKindTest,
    testing::Values(KindCase{"sag", -3, 2, 0, "łuk wklęsły"},
                    KindCase{"sag_both_falling", -5, -1.5, 0, "łuk wklęsły"},
                    KindCase{"overbend", 4, -1, 0, "łuk wypukły"},
                    KindCase{"right", 1.5, 1.5, 7, "łuk poziomy w prawo"},
                    KindCase{"left", 0, 0, -7, "łuk poziomy w lewo"},
                    KindCase{"combined_rising_right", 0, 3, 7, "łuk złożony"},
                    KindCase{"combined_falling_left", 2, -2, -0.5, "łuk złożony"},
                    KindCase{"no_change", 2.5, 2.5, 0, "—"},
                    KindCase{"negative_zero_deflection", -1, 1, -0.0, "łuk wklęsły"}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace

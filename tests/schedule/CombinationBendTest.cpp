// The angle and the roll of a bend that turns down or up and sideways at once.

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/CombinationBend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Decimal comma, so every expected figure below is written as ResultNumber formats it, for example
// "12,52".
const TFormatSettings kComma{','};

// Slopes and deflection are in degrees; the expected angle and roll are texts with two decimals,
// so a case checks the value after rounding.
struct BendCase {
    const char* name;
    double slopeIn, slopeOut, deflection;
    const char* angle;  // as the schedule writes it
    const char* roll;   // as written; nullptr for no roll
};

std::ostream& operator<<(std::ostream& out, const BendCase& c) { return out << c.name; }

class CombineBendTest : public testing::TestWithParam<BendCase> {};

// The guard lives through the call and is passed to CombineBend, which takes it as an argument.
TEST_P(CombineBendTest, AngleAndRoll) {
    const BendCase& c = GetParam();
    const FpEnvironmentGuard guard;
    const CombinationBend bend = CombineBend(c.slopeIn, c.slopeOut, c.deflection, guard);
    EXPECT_EQ(ResultNumber(bend.angle, kComma), c.angle);
    if (c.roll) {
        ASSERT_TRUE(bend.roll.has_value());
        EXPECT_EQ(ResultNumber(*bend.roll, kComma), c.roll);
    } else {
        // The message after the check is evaluated only when the check fails, that is when roll
        // holds a value, so dereferencing it there is well defined.
        EXPECT_FALSE(bend.roll.has_value()) << *bend.roll;
    }
}

// Roll is measured from the pipe's up direction towards its right: a sag (-4 to 3, bending up)
// gives 0, an overbend gives 180, and a deflection of 8 gives 90 (right) while -8 gives 270
// (left). A slope change of 1e-7 still has a roll even though its angle prints as "0,00".
INSTANTIATE_TEST_SUITE_P(
    Surveys, CombineBendTest,
    testing::Values(BendCase{"overbend_turning_left", 10, -1, -6, "12,52", "208,80"},
                    BendCase{"overbend_turning_right_as_much", 13, 0, 13, "18,31", "134,30"},
                    BendCase{"sag", -4, 3, 0, "7,00", "0,00"},
                    BendCase{"overbend", 3, -4, 0, "7,00", "180,00"},
                    BendCase{"side_bend_left", 0, 0, -8, "8,00", "270,00"},
                    BendCase{"side_bend_right", 0, 0, 8, "8,00", "90,00"},
                    BendCase{"same_slope_no_turn", 12.5, 12.5, 0, "0,00", nullptr},
                    BendCase{"level_no_turn", 0, 0, 0, "0,00", nullptr},
                    BendCase{"tiny_sag_keeps_its_roll", 1e-7, 2e-7, 0, "0,00", "0,00"},
                    BendCase{"turn_back", 0, 0, 180, "180,00", "90,00"},
                    BendCase{"steep_slopes", 89.5, -89.5, 0, "179,00", "180,00"}),
    [](const testing::TestParamInfo<BendCase>& info) { return std::string(info.param.name); });

// The same figures worked out another way: the two tangent directions as
// vectors (x along the line, y to the right, z up), θ the angle between them
// and φ the direction of the bend seen in the pipe's own up/right frame.
struct Vector {
    // A direction in the frame the comment above describes: x along the line, y to the right, z
    // up.
    double x, y, z;
};

double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vector a) { return std::sqrt(Dot(a, a)); }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// 10 slopes in, 10 slopes out and 10 deflections give 1000 checks, with slopes near the vertical
// and deflections near a full turn back included.
TEST(CombineBendGrid, AgreesWithTangentVectors) {
    const FpEnvironmentGuard guard;
    const std::array slopes = {-80.0, -30.0, -10.0, -1.5, 0.0, 0.25, 2.0, 10.0, 45.0, 85.0};
    const std::array deflections = {-170.0, -90.0, -6.0, -0.5, 0.0, 0.5, 6.0, 45.0, 120.0, 179.0};
    for (const double in : slopes) {
        for (const double out : slopes) {
            for (const double turn : deflections) {
                SCOPED_TRACE(testing::Message() << "slope_in " << in << ", slope_out " << out << ", deflection " << turn);
                // The incoming tangent lies in the vertical plane through the line; the outgoing
                // one is first turned by the deflection about the vertical, then raised by its own
                // slope.
                const Vector before{std::cos(Radians(in)), 0, std::sin(Radians(in))};
                const Vector after{std::cos(Radians(out)) * std::cos(Radians(turn)),
                                   std::cos(Radians(out)) * std::sin(Radians(turn)), std::sin(Radians(out))};
                // θ comes from atan2 of the cross product's length and the dot product, which
                // stays accurate near 0° and 180°, where acos of the dot product would lose
                // digits.
                const double theta = Degrees(std::atan2(Length(Cross(before, after)), Dot(before, after)));
                const CombinationBend bend = CombineBend(in, out, turn, guard);
                EXPECT_NEAR(bend.angle, theta, 1e-9);
                // Equal slopes and no turn leave the tangents equal; both components of the roll
                // would be zero and atan2 would give no meaningful direction, so only the absence
                // of a roll is checked.
                if (in == out && turn == 0) {
                    EXPECT_FALSE(bend.roll.has_value());
                    continue;
                }
                // up is the incoming tangent turned 90° upwards in its vertical plane, so up,
                // right and the tangent are at right angles to one another.
                const Vector up{-std::sin(Radians(in)), 0, std::cos(Radians(in))};
                const Vector right{0, 1, 0};
                double roll = Degrees(std::atan2(Dot(after, right), Dot(after, up)));
                // atan2 gives (-180, 180]; adding 360 to a negative value moves it into [0, 360),
                // the range the roll must lie in.
                if (roll < 0) roll += 360;
                ASSERT_TRUE(bend.roll.has_value());
                EXPECT_GE(*bend.roll, 0.0);
                EXPECT_LT(*bend.roll, 360.0);
                // The distance is taken around the circle, so a roll of 0.0000000001 against
                // 359.9999999999 counts as 2e-10 apart, not nearly 360.
                const double apart = std::fabs(*bend.roll - roll);
                EXPECT_NEAR(std::min(apart, 360 - apart), 0.0, 1e-9);
            }
        }
    }
}

}  // namespace

// The figures a specification is checked on, worked by hand.

#include "schedule/BendingFigures.h"

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(BendingFigures, RadiusOfAnArcOverItsAngle) {
    const FpEnvironmentGuard guard;
    // 20 steps of 0,30 m make a 6 m arc; over 10° (0,1745 rad) that is a 34,38 m
    // radius, which for a 273 mm pipe is 125,9 D.
    const std::optional<double> radius = RadiusInDiameters(20, 10, 273, guard);
    ASSERT_TRUE(radius.has_value());
    EXPECT_NEAR(*radius, 6.0 / (10 * std::numbers::pi / 180) / 0.273, 1e-9);
    EXPECT_NEAR(*radius, 125.92, 0.01);
}

TEST(BendingFigures, NoRadiusWithoutAngleOrSteps) {
    const FpEnvironmentGuard guard;
    EXPECT_FALSE(RadiusInDiameters(0, 10, 273, guard).has_value());
    EXPECT_FALSE(RadiusInDiameters(20, 0, 273, guard).has_value());
}

TEST(BendingFigures, AnglePerDiameter) {
    const FpEnvironmentGuard guard;
    // 0,5° a 0,30 m step on a 914 mm pipe: 0,5 × 0,914 ÷ 0,30 = 1,5233 °/D.
    EXPECT_NEAR(DegreesPerDiameter(0.5, 914, guard), 1.52333, 1e-5);
}

TEST(BendingFigures, GaugePlateOfTheInsideDiameter) {
    const FpEnvironmentGuard guard;
    // 95 % of 914 − 2 × 12,7 = 888,6 mm is 844,17 mm.
    EXPECT_NEAR(GaugePlateDiameter(95, 914, 12.7, guard), 844.17, 1e-9);
}

TEST(BendingFigures, OvalityOfTheOutsideDiameter) {
    const FpEnvironmentGuard guard;
    EXPECT_NEAR(OvalityLimit(2.5, 914, guard), 22.85, 1e-9);
}

TEST(BendingFigures, NearerEnd) {
    const FpEnvironmentGuard guard;
    EXPECT_DOUBLE_EQ(EndDistance(3, 10, 12, guard), 2);
    EXPECT_DOUBLE_EQ(EndDistance(1.5, 7, 12, guard), 1.5);
}

TEST(BendingFigures, OverflowFaults) {
    const FpEnvironmentGuard guard;
    EXPECT_THROW(OvalityLimit(1e308, 1e308, guard), EOverflow);
}

}  // namespace

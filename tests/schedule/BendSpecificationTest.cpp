// A row's bend against a specification: the figures as the row writes them,
// the verdict of each kind of joint, the gauge plate and the ovality limit.

#include "schedule/BendSpecification.h"

#include "calc/FpEnvironmentGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Decimal comma for any figure that JudgeSpecification writes.
const TFormatSettings kComma{U','};

// 45° on a 273 mm pipe in 28 plain steps of 1,61° and 37 spiral ones of 1,22°,
// both bends centred on 7,50 m of a 16 m joint. By hand: the plain radius is
// 28 × 0,30 ÷ 0,7854 rad = 10,695 m = 39,1767 D, written 39,18; the spiral
// 37 × 0,30 ÷ 0,7854 = 14,133 m = 51,77 D; the plain angle per diameter
// 1,61 × 0,273 ÷ 0,30 = 1,4651, written 1,47.
SpecificationInput Bend45() {
    SpecificationInput bend;
    bend.diameter = 273;
    bend.length = 16;
    bend.angle = 45;
    // The plain kind comes first and the spiral second, and `result.kinds[0]` and `[1]` follow the
    // same order. The extents are the 28- and 37-step spans around 7,50 m.
    bend.kinds = {KindBend{28, 1.61, BendExtent{3.3, 11.7}}, KindBend{37, 1.22, BendExtent{1.95, 13.05}}};
    // A straight neighbour keeps the no-adjacent-bends rule from failing in any case.
    bend.neighbourBent = false;
    return bend;
}

// The expected verdict of each kind, and the rule it fails on, if any.
struct KindVerdictCase {
    const char* name;
    BendingSpecification specification;
    FitAnswer plainFits, spiralFits;
    std::optional<BendingRule> plainFailed, spiralFailed;
};

std::ostream& operator<<(std::ostream& out, const KindVerdictCase& c) { return out << c.name; }

// Starts from a default-constructed specification and lets one captureless lambda, which converts
// to a function pointer, set just the rule under test.
BendingSpecification Only(void (*set)(BendingSpecification&)) {
    BendingSpecification specification;
    set(specification);
    return specification;
}

class JudgeSpecificationTest : public testing::TestWithParam<KindVerdictCase> {};

TEST_P(JudgeSpecificationTest, EachKindOnItsOwnFigures) {
    const KindVerdictCase& c = GetParam();
    const FpEnvironmentGuard guard;
    const SpecificationResult result = JudgeSpecification(c.specification, Bend45(), kComma, guard);
    EXPECT_EQ(result.kinds[0].verdict.fits, c.plainFits);
    EXPECT_EQ(result.kinds[0].verdict.failed, c.plainFailed);
    EXPECT_EQ(result.kinds[1].verdict.fits, c.spiralFits);
    EXPECT_EQ(result.kinds[1].verdict.failed, c.spiralFailed);
}

// Rules are judged on the figures as written: a 39,18 minimum passes the exact plain radius of
// 39,1767, and a 1,47 maximum passes the exact 1,4651. The end distance is the nearer end,
// min(3,3, 16 − 11,7) = 3,3 for the plain kind and 1,95 for the spiral, so only the spiral fails a
// 2,95 minimum.
INSTANTIATE_TEST_SUITE_P(
    Rules, JudgeSpecificationTest,
    testing::Values(
        KindVerdictCase{"radius_on_the_written_figure", Only([](auto& s) { s.minRadius = 39.18; }), FitAnswer::Fits, FitAnswer::Fits,
                        std::nullopt, std::nullopt},
        KindVerdictCase{"radius_above_the_written_figure", Only([](auto& s) { s.minRadius = 39.19; }), FitAnswer::DoesNotFit, FitAnswer::Fits,
                        BendingRule::MinRadius, std::nullopt},
        KindVerdictCase{"per_diameter_on_the_written_figure", Only([](auto& s) { s.maxAnglePerDiameter = 1.47; }),
                        FitAnswer::Fits, FitAnswer::Fits, std::nullopt, std::nullopt},
        KindVerdictCase{"per_diameter_below_the_written_figure",
                        Only([](auto& s) { s.maxAnglePerDiameter = 1.46; }), FitAnswer::DoesNotFit, FitAnswer::Fits,
                        BendingRule::MaxAnglePerDiameter, std::nullopt},
        KindVerdictCase{"spiral_nearer_the_ends", Only([](auto& s) { s.minEndDistance = 2.95; }), FitAnswer::Fits, FitAnswer::DoesNotFit,
                        std::nullopt, BendingRule::MinEndDistance}),
    [](const testing::TestParamInfo<KindVerdictCase>& info) { return std::string(info.param.name); });

TEST(JudgeSpecification, FiguresAsWritten) {
    const FpEnvironmentGuard guard;
    const SpecificationResult result = JudgeSpecification({}, Bend45(), kComma, guard);
    // Compared exactly with the literal, so the radius is held as its rounded written value, not
    // as the raw quotient. The end distance, unrounded, is compared within a tolerance.
    EXPECT_EQ(result.kinds[0].radius, 39.18);
    EXPECT_EQ(result.kinds[1].radius, 51.77);
    EXPECT_EQ(result.kinds[0].degreesPerDiameter, 1.47);
    EXPECT_NEAR(*result.kinds[1].endDistance, 1.95, 1e-12);
    // Without a survey, the kind is None.
    EXPECT_EQ(result.kind, BendKind::None);
}

TEST(JudgeSpecification, GaugePlateNeedsTheWall) {
    const FpEnvironmentGuard guard;
    const BendingSpecification specification = Only([](auto& s) {
        s.gaugePlate = 95;
        s.maxOvality = 2;
    });
    SpecificationInput bend = Bend45();
    const SpecificationResult withoutWall = JudgeSpecification(specification, bend, kComma, guard);
    // Without a wall, there is no inside diameter to take the gauge plate from. The ovality limit
    // needs only the outside diameter: 2 % of 273 mm is 5,46 mm.
    EXPECT_FALSE(withoutWall.gaugePlate.has_value());
    EXPECT_NEAR(*withoutWall.ovalityLimit, 5.46, 1e-12);
    bend.wall = 6.3;
    // 95 % of 273 − 2 × 6,3 = 260,4 mm.
    EXPECT_NEAR(*JudgeSpecification(specification, bend, kComma, guard).gaugePlate, 247.38, 1e-9);
}

TEST(JudgeSpecification, KindOfTheSurvey) {
    const FpEnvironmentGuard guard;
    SpecificationInput bend = Bend45();
    bend.survey = SurveySlopes{10, -1, -6};
    // The same survey as the row test's worked example, read as a combined bend.
    EXPECT_EQ(JudgeSpecification({}, bend, kComma, guard).kind, BendKind::Combined);
}

TEST(JudgeSpecification, NoStepsNoRadius) {
    const FpEnvironmentGuard guard;
    SpecificationInput bend = Bend45();
    // With no kinds, there are no steps and so no radius. A minimum-radius rule then cannot be
    // told, rather than failing.
    bend.kinds = {};
    const SpecificationResult result =
        JudgeSpecification(Only([](auto& s) { s.minRadius = 20; }), bend, kComma, guard);
    EXPECT_FALSE(result.kinds[0].radius.has_value());
    EXPECT_EQ(result.kinds[0].verdict.fits, FitAnswer::CannotTell);
}

}  // namespace

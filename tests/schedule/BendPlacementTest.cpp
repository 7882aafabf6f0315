// Where a bend lies on the joint and whether it keeps off the straight ends.

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/BendPlacement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>

namespace {

// Lengths and positions are in metres. `position` is the bend's centre, `steps` its count of
// steps, `start` and `end` the expected extent, and the two flags say whether the extent keeps off
// each straight end.
struct PlacementCase {
    const char* name;
    double length, machineLeft, machineRight;
    double position;
    std::int64_t steps;
    double start, end;
    bool clearOfLeft, clearOfRight;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class BendPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(BendPlacementTest, ExtentAndStraightEnds) {
    const PlacementCase& c = GetParam();
    // One guard lives for the whole test and is handed to every calculation that takes one.
    const FpEnvironmentGuard guard;
    const BendablePart part = BendableOf(c.length, c.machineLeft, c.machineRight, guard);
    // The cases work out the extent as the position plus or minus half of `steps` × 0,30 m. For 28
    // steps that is 7,5 ± 4,2, giving 3,3 … 11,7. For 41 steps it is 7,5 ± 6,15, giving 1,35 …
    // 13,65.
    const BendExtent extent = ExtentAround(c.position, c.steps, guard);
    // A tolerance rather than exact equality, because 0,30 m steps and the decimal positions are
    // not exact in binary.
    EXPECT_NEAR(extent.start, c.start, 1e-12);
    EXPECT_NEAR(extent.end, c.end, 1e-12);
    // The checks are inclusive: an extent starting exactly at 1,4 m or ending exactly at 13,6 m
    // still counts as clear.
    EXPECT_EQ(ClearOfLeftEnd(extent, part), c.clearOfLeft);
    EXPECT_EQ(ClearOfRightEnd(extent, part), c.clearOfRight);
}

// A 16 m joint on a machine leaving 1,4 m and 2,4 m: 1,4 … 13,6 m bendable.
INSTANTIATE_TEST_SUITE_P(
    Bends, BendPlacementTest,
    testing::Values(PlacementCase{"middle", 16, 1.4, 2.4, 7.5, 28, 3.3, 11.7, true, true},
                    PlacementCase{"onto_the_left_end", 16, 1.4, 2.4, 3, 28, -1.2, 7.2, false, true},
                    PlacementCase{"onto_the_right_end", 16, 1.4, 2.4, 12, 28, 7.8, 16.2, true, false},
                    PlacementCase{"longer_than_the_bendable_part", 16, 1.4, 2.4, 7.5, 41, 1.35, 13.65, false, false},
                    // 40 steps of 0,3 m are 12 m; none of the decimals is exact in binary.
                    PlacementCase{"touching_the_left_end", 16, 1.4, 2.4, 7.4, 40, 1.4, 13.4, true, true},
                    PlacementCase{"touching_the_right_end", 16, 1.4, 2.4, 7.6, 40, 1.6, 13.6, true, true},
                    PlacementCase{"a_millimetre_onto_the_left_end", 16, 1.4, 2.4, 7.399, 40, 1.399, 13.399, false,
                                  true},
                    PlacementCase{"no_steps_is_a_point", 16, 1.4, 2.4, 1.4, 0, 1.4, 1.4, true, true},
                    PlacementCase{"position_before_the_joint", 16, 1.4, 2.4, -5, 1, -5.15, -4.85, false, true}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// `middle` is the expected centre of the bendable part, which runs from `machineLeft` to `length`
// − `machineRight`.
struct MiddleCase {
    const char* name;
    double length, machineLeft, machineRight, middle;
};

std::ostream& operator<<(std::ostream& out, const MiddleCase& c) { return out << c.name; }

class DefaultPositionTest : public testing::TestWithParam<MiddleCase> {};

TEST_P(DefaultPositionTest, MiddleOfTheBendablePart) {
    const MiddleCase& c = GetParam();
    const FpEnvironmentGuard guard;
    // The middle is the mean of the part's ends. For unequal ends that is (1,4 + 13,6) ÷ 2 = 7,5.
    // A 3 m joint gives the inverted part 1,4 … 0,6, and its middle is still computed: 1,0.
    EXPECT_NEAR(MiddleOf(BendableOf(c.length, c.machineLeft, c.machineRight, guard), guard), c.middle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Joints, DefaultPositionTest,
                         testing::Values(MiddleCase{"unequal_ends", 16, 1.4, 2.4, 7.5},
                                         MiddleCase{"equal_ends", 12, 1.5, 1.5, 6},
                                         MiddleCase{"joint_shorter_than_its_ends", 3, 1.4, 2.4, 1}),
                         [](const testing::TestParamInfo<MiddleCase>& info) { return std::string(info.param.name); });

// 16 − 2,4 style arithmetic taken to the range: DBL_MAX − (−DBL_MAX) in BendableOf, and the sum of
// two DBL_MAX ends in MiddleOf. Both are expected to throw EOverflow rather than yield infinity.
TEST(BendPlacementFaults, BeyondTheRangeOverflows) {
    const FpEnvironmentGuard guard;
    EXPECT_THROW(BendableOf(DBL_MAX, 0, -DBL_MAX, guard), EOverflow);
    EXPECT_THROW(MiddleOf(BendablePart{DBL_MAX, DBL_MAX}, guard), EOverflow);
}

}  // namespace

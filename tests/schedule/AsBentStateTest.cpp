// What follows from a joint's as-bent record: its state, the tolerance, the
// deviation and the pulls that finish a short bend, with their marks.

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/AsBentState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const TFormatSettings kComma{','};

// A bend of 10° in 8 pulls of 1,25°, so that without a specification the
// tolerance is 0,625°.
constexpr double kBendAngle = 10.0;
constexpr double kAnglePerStep = 1.25;

// One record and its limits; `specifiedTolerance` replaces the 0,625° that ToleranceOf derives
// from the angle per step.
struct StateCase {
    const char* name;
    std::optional<double> angle;
    std::optional<GaugeResult> gauge;
    std::optional<double> ovality;
    std::optional<double> maxOvality;
    std::optional<double> specifiedTolerance;
    const char* state;
};

std::ostream& operator<<(std::ostream& out, const StateCase& c) { return out << c.name; }

class StateTest : public testing::TestWithParam<StateCase> {};

// The tolerance is derived from the specified value or the angle per step, and the record is then
// judged against the 10° bend.
TEST_P(StateTest, FromTheRecord) {
    const StateCase& c = GetParam();
    AsBentRecord record;
    record.angle = c.angle;
    record.gauge = c.gauge;
    record.ovality = c.ovality;
    const FpEnvironmentGuard guard;
    const std::optional<double> tolerance = ToleranceOf(c.specifiedTolerance, kAnglePerStep, guard);
    EXPECT_EQ(StateText(StateOf(record, kBendAngle, tolerance, c.maxOvality, guard)), c.state);
}

// Shorthands for the two gauge results and an empty figure, so the case table keeps one line per
// case.
constexpr auto kTak = GaugeResult::Passed;
constexpr auto kNie = GaugeResult::Failed;
constexpr std::optional<double> kNone;

// Both ends of the tolerance are inclusive, so 10,625 and 9,375 are accepted. A gauged joint short
// of the lower end is only bent, not rejected, while one over the upper end is rejected whether
// gauged or not. A failed gauge rejects even on the angle. Ovality equal to the limit is accepted,
// and without a limit any ovality passes. A specified tolerance replaces the default either way,
// and 10,1 against a tolerance of 0,1 stays accepted at the decimal boundary.
INSTANTIATE_TEST_SUITE_P(
    States, StateTest,
    testing::Values(
        StateCase{"no_angle_to_bend", kNone, {}, kNone, kNone, kNone, "do gięcia"},
        StateCase{"gauge_without_angle_still_to_bend", kNone, kTak, kNone, kNone, kNone, "do gięcia"},
        StateCase{"angle_not_gauged_bent", 10.0, {}, kNone, kNone, kNone, "wygięta"},
        StateCase{"gauged_on_the_angle_accepted", 10.0, kTak, kNone, kNone, kNone, "odebrana"},
        StateCase{"gauged_at_the_upper_tolerance_accepted", 10.625, kTak, kNone, kNone, kNone, "odebrana"},
        StateCase{"gauged_at_the_lower_tolerance_accepted", 9.375, kTak, kNone, kNone, kNone, "odebrana"},
        StateCase{"gauged_short_only_bent", 9.3, kTak, kNone, kNone, kNone, "wygięta"},
        StateCase{"over_the_tolerance_rejected", 10.7, kTak, kNone, kNone, kNone, "odrzucona"},
        StateCase{"over_not_gauged_rejected", 10.7, {}, kNone, kNone, kNone, "odrzucona"},
        StateCase{"gauge_nie_rejected", 10.0, kNie, kNone, kNone, kNone, "odrzucona"},
        StateCase{"ovality_over_the_limit_rejected", 10.0, kTak, 4.1, 4.0, kNone, "odrzucona"},
        StateCase{"ovality_at_the_limit_accepted", 10.0, kTak, 4.0, 4.0, kNone, "odebrana"},
        StateCase{"ovality_without_a_limit_accepted", 10.0, kTak, 40.0, kNone, kNone, "odebrana"},
        StateCase{"specified_tolerance_narrower_rejects", 10.3, kTak, kNone, kNone, 0.2, "odrzucona"},
        StateCase{"specified_tolerance_wider_accepts", 11.0, kTak, kNone, kNone, 1.0, "odebrana"},
        StateCase{"decimal_at_a_specified_tolerance_accepted", 10.1, kTak, kNone, kNone, 0.1, "odebrana"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Acceptance needs both the bend angle and a tolerance: without either, a passed gauge leaves the
// joint bent, while a failed gauge still rejects it.
TEST(AsBentState, WithoutToleranceOrBendAngleNeverAccepted) {
    AsBentRecord record;
    record.angle = 10.0;
    record.gauge = GaugeResult::Passed;
    const FpEnvironmentGuard guard;
    EXPECT_EQ(ToleranceOf(std::nullopt, std::nullopt, guard), std::nullopt);
    EXPECT_EQ(StateOf(record, kBendAngle, std::nullopt, std::nullopt, guard), BendState::Bent);
    EXPECT_EQ(StateOf(record, std::nullopt, 0.5, std::nullopt, guard), BendState::Bent);
    record.gauge = GaugeResult::Failed;
    EXPECT_EQ(StateOf(record, std::nullopt, std::nullopt, std::nullopt, guard), BendState::Rejected);
}

struct DeviationCase {
    const char* name;
    double asBent;
    const char* deviation;
};

std::ostream& operator<<(std::ostream& out, const DeviationCase& c) { return out << c.name; }

class DeviationTest : public testing::TestWithParam<DeviationCase> {};

// The deviation is the as-bent angle less the bend angle, so short bends are negative: 8,75 − 10 =
// −1,25.
TEST_P(DeviationTest, AsBentLessBend) {
    const FpEnvironmentGuard guard;
    EXPECT_EQ(ResultNumber(DeviationOf(GetParam().asBent, kBendAngle, guard), kComma), GetParam().deviation);
}

INSTANTIATE_TEST_SUITE_P(Signs, DeviationTest,
                         testing::Values(DeviationCase{"short_negative", 8.75, "-1,25"},
                                         DeviationCase{"on_the_angle_zero", 10.0, "0,00"},
                                         DeviationCase{"over_positive", 10.5, "0,50"}),
                         [](const testing::TestParamInfo<DeviationCase>& info) { return std::string(info.param.name); });

// The bend starts at 2 m and was planned as 8 pulls; the machine can bend up
// to `partEnd`.
struct FinishCase {
    const char* name;
    double asBent;
    std::optional<std::int64_t> pulls;
    double partEnd;
    // None when the bend needs no finishing; `start` and `room` are then not checked.
    std::optional<std::int64_t> finishPulls;  // none: no finishing
    const char* start;
    bool room;
};

std::ostream& operator<<(std::ostream& out, const FinishCase& c) { return out << c.name; }

class FinishTest : public testing::TestWithParam<FinishCase> {};

TEST_P(FinishTest, PullsStartAndRoom) {
    const FinishCase& c = GetParam();
    AsBentRecord record;
    record.angle = c.asBent;
    record.pulls = c.pulls;
    const FpEnvironmentGuard guard;
    const std::optional<double> tolerance = ToleranceOf(std::nullopt, kAnglePerStep, guard);
    const std::optional<FinishingPulls> finishing =
        FinishingOf(record, kBendAngle, *tolerance, PlannedPulls{2.0, 8, kAnglePerStep}, BendablePart{1.0, c.partEnd}, guard);
    if (!c.finishPulls) {
        EXPECT_FALSE(finishing.has_value());
        return;
    }
    ASSERT_TRUE(finishing.has_value());
    EXPECT_EQ(finishing->pulls, *c.finishPulls);
    EXPECT_EQ(ResultNumber(finishing->start, kComma), c.start);
    EXPECT_EQ(finishing->room, c.room);
}

// A shortfall of 2,6° is 2,08 steps, so 3 pulls; 2,5° is exactly 2 steps, and 1,3° is 1,04, so 2
// pulls. Pulls lie 0,30 m apart. Finishing starts at 3,80 m after 6 pulls made and at 4,10 after
// 7. With none recorded it starts after the planned 8, at 4,40, and with none made it starts at
// 2,00. Three pulls from 3,80 reach 4,70, so a part ending at 4,5 m has no room and one ending
// exactly at 4,7 m has. Within, at or over the tolerance there is no finishing.
INSTANTIATE_TEST_SUITE_P(
    Finishing, FinishTest,
    testing::Values(FinishCase{"short_rounds_up", 7.4, 6, 11.0, 3, "3,80", true},
                    FinishCase{"short_by_whole_steps", 7.5, 6, 11.0, 2, "3,80", true},
                    FinishCase{"short_just_over_a_step", 8.7, 7, 11.0, 2, "4,10", true},
                    FinishCase{"short_within_tolerance_none", 9.5, 8, 11.0, std::nullopt, "", true},
                    FinishCase{"short_at_the_tolerance_none", 9.375, 8, 11.0, std::nullopt, "", true},
                    FinishCase{"over_none", 10.7, 8, 11.0, std::nullopt, "", true},
                    FinishCase{"no_room_past_the_right_end", 7.4, 6, 4.5, 3, "3,80", false},
                    FinishCase{"ending_on_the_right_end_fits", 7.4, 6, 4.7, 3, "3,80", true},
                    FinishCase{"without_pulls_after_the_planned_ones", 7.4, std::nullopt, 11.0, 3, "4,40", true},
                    FinishCase{"no_pulls_made_from_the_start", 0.0, 0, 11.0, 8, "2,00", true}),
    [](const testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// Marks are counted from 1: the first sits at the finishing start and the last 2 × 0,30 m further
// on, at 4,40 m. Each pull adds a third of the 2,6° shortfall, so the first reaches 7,4 + 0,867 =
// 8,27 and the last lands exactly on 10,00.
TEST(AsBentState, FinishMarksEndOnTheBendAngle) {
    const FpEnvironmentGuard guard;
    const FinishingPulls finishing{3, 3.8, true};
    const FinishMark first = FinishMarkOf(1, finishing, 7.4, kBendAngle, guard);
    const FinishMark last = FinishMarkOf(3, finishing, 7.4, kBendAngle, guard);
    EXPECT_EQ(ResultNumber(first.position, kComma), "3,80");
    EXPECT_EQ(ResultNumber(first.angle, kComma), "8,27");
    EXPECT_EQ(ResultNumber(last.position, kComma), "4,40");
    EXPECT_EQ(ResultNumber(last.angle, kComma), "10,00");
}

}  // namespace

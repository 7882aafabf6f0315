// The outcome of a record against its planned bend when the row lacks some
// of the plan's figures, and the specification's limits taken over the
// defaults.

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/AsBentOutcome.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TFormatSettings kComma{','};

// A bend of 10° in 8 pulls of 1,25° from 2 m, on a part bendable from 1 to 11 m.
PlannedBendFigures Planned() { return {10.0, 1.25, 8, 2.0, BendablePart{1.0, 11.0}}; }

// A record holding only the measured angle and, when given, the gauge result and ovality; pulls
// and names stay empty.
AsBentRecord Bent(double angle, std::optional<GaugeResult> gauge = std::nullopt, std::optional<double> ovality = std::nullopt) {
    AsBentRecord record;
    record.angle = angle;
    record.gauge = gauge;
    record.ovality = ovality;
    return record;
}

// `limits` are the specification's tolerance and maximum ovality, in that order. An empty
// tolerance leaves the half-step default (0,63 here), and an empty ovality sets no limit.
struct OutcomeCase {
    const char* name;
    AsBentRecord record;
    PlannedBendFigures planned;
    AsBentLimits limits;
    const char* state;
    const char* deviation;  // "" for none
    const char* tolerance;  // "" for none
    std::optional<std::int64_t> finishPulls;
};

std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) { return out << c.name; }

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

// Written the way the output cells are, to two decimals with a comma, so the default tolerance of
// 0,625° reads "0,63"; an absent figure gives "", which matches the cases' "none".
std::string Text(const std::optional<double>& value) { return value ? ResultNumber(*value, kComma) : ""; }

TEST_P(OutcomeTest, StateDeviationToleranceFinishing) {
    const OutcomeCase& c = GetParam();
    const FpEnvironmentGuard guard;
    const AsBentOutcome outcome = OutcomeOf(c.record, c.planned, c.limits, guard);
    EXPECT_EQ(StateText(outcome.state), c.state);
    EXPECT_EQ(Text(outcome.deviation), c.deviation);
    EXPECT_EQ(Text(outcome.tolerance), c.tolerance);
    // Compares only the number of finishing pulls, or its absence; the start and the room are
    // checked with FinishingOf directly.
    EXPECT_EQ(outcome.finishing ? std::optional<std::int64_t>(outcome.finishing->pulls) : std::nullopt, c.finishPulls);
}

// Drops one of the plan's figures: 0 the bend angle, 1 the angle per step, 2 the bend start, any
// other number the bendable part.
PlannedBendFigures Without(PlannedBendFigures planned, int figure) {
    switch (figure) {
    case 0: planned.bendAngle.reset(); break;
    case 1: planned.anglePerStep.reset(); break;
    case 2: planned.bendStart.reset(); break;
    default: planned.part.reset(); break;
    }
    return planned;
}

// The tolerance is reported even for an unbent joint. Under a specified 0,25° the 9,5 that passes
// by default becomes short and needs 1 pull (0,5 / 1,25 rounded up). An ovality of 5,5 over a 5,46
// limit rejects a gauged joint that is on its angle. Without the bend angle there is no deviation
// and no finishing. Without the angle per step there is no finishing, even when a specified
// tolerance supplies one. Without the start or the part there is no finishing either.
INSTANTIATE_TEST_SUITE_P(
    Rows, OutcomeTest,
    testing::Values(
        OutcomeCase{"not_bent", AsBentRecord{}, Planned(), {}, "do gięcia", "", "0,63", std::nullopt},
        OutcomeCase{"short_finished_in_three", Bent(7.4), Planned(), {}, "wygięta", "-2,60", "0,63", 3},
        OutcomeCase{"within_gauged", Bent(9.5, GaugeResult::Passed), Planned(), {}, "odebrana", "-0,50", "0,63", std::nullopt},
        OutcomeCase{"specified_tolerance_makes_it_short", Bent(9.5), Planned(), {0.25, std::nullopt}, "wygięta", "-0,50",
                    "0,25", 1},
        OutcomeCase{"specified_ovality_rejects", Bent(10.0, GaugeResult::Passed, 5.5), Planned(), {std::nullopt, 5.46},
                    "odrzucona", "0,00", "0,63", std::nullopt},
        OutcomeCase{"no_bend_angle_no_deviation", Bent(7.4), Without(Planned(), 0), {}, "wygięta", "", "0,63", std::nullopt},
        OutcomeCase{"no_angle_per_step_no_tolerance", Bent(7.4), Without(Planned(), 1), {}, "wygięta", "-2,60", "",
                    std::nullopt},
        OutcomeCase{"no_angle_per_step_specified_tolerance", Bent(7.4), Without(Planned(), 1), {0.5, std::nullopt},
                    "wygięta", "-2,60", "0,50", std::nullopt},
        OutcomeCase{"no_start_no_finishing", Bent(7.4), Without(Planned(), 2), {}, "wygięta", "-2,60", "0,63", std::nullopt},
        OutcomeCase{"no_part_no_finishing", Bent(7.4), Without(Planned(), 3), {}, "wygięta", "-2,60", "0,63", std::nullopt}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace

// The four checks of whether a joint takes its bend, and the first that fails.

#include "schedule/JointFit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Judge weighs four optional checks in the order steps, maximum, left end, right end. When every
// check is true it gives Fits. When any check is false it gives DoesNotFit and names the first
// false one in that order, skipping unknowns before it. When there are unknowns but no false check
// it gives CannotTell and names nothing. ReasonText turns the named check into the reason text
// compared here. kUnknown is an empty optional standing for a check that could not be made, as
// with no machine, when the maximum can still fail on its own.
constexpr std::optional<bool> kUnknown;

struct FitCase {
    const char* name;
    FitChecks checks;  // steps, maximum, left end, right end
    FitAnswer fits;
    const char* reason;  // nullptr for no failed check
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class JudgeTest : public testing::TestWithParam<FitCase> {};

TEST_P(JudgeTest, VerdictAndReason) {
    const FitCase& c = GetParam();
    const FitVerdict verdict = Judge(c.checks);
    EXPECT_EQ(verdict.fits, c.fits);
    // A null expected reason demands that no check be named at all; the ASSERT stops the test
    // before an empty optional is dereferenced.
    if (c.reason) {
        ASSERT_TRUE(verdict.failed.has_value());
        EXPECT_EQ(ReasonText(*verdict.failed), c.reason);
    } else {
        EXPECT_FALSE(verdict.failed.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, JudgeTest,
    testing::Values(FitCase{"every_check_holds", {true, true, true, true}, FitAnswer::Fits, nullptr},
                    FitCase{"too_few_steps", {false, true, true, true}, FitAnswer::DoesNotFit, "za mało skoków"},
                    FitCase{"above_the_maximum", {true, false, true, true}, FitAnswer::DoesNotFit, "kąt większy niż maksymalny"},
                    FitCase{"onto_the_left_end", {true, true, false, true}, FitAnswer::DoesNotFit, "łuk wchodzi na prostkę lewą"},
                    FitCase{"onto_the_right_end", {true, true, true, false}, FitAnswer::DoesNotFit, "łuk wchodzi na prostkę prawą"},
                    FitCase{"first_failure_named", {true, false, false, false}, FitAnswer::DoesNotFit, "kąt większy niż maksymalny"},
                    FitCase{"failure_after_an_unknown", {kUnknown, true, kUnknown, false}, FitAnswer::DoesNotFit,
                            "łuk wchodzi na prostkę prawą"},
                    FitCase{"no_machine", {kUnknown, true, kUnknown, kUnknown}, FitAnswer::CannotTell, nullptr},
                    FitCase{"no_machine_above_the_maximum", {kUnknown, false, kUnknown, kUnknown}, FitAnswer::DoesNotFit,
                            "kąt większy niż maksymalny"}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace

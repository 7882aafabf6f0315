// The pull marks of a bend: where the pipe is set for each pull, and the angle after it.

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/PullMarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// MarkOf gives, for pull number pull out of steps, where the pipe is set and the angle reached
// after that pull. The angle is the bend's angle times pull ÷ steps. In these cases the position
// moves on 0,30 from start with each pull, so pull 1 is set at start itself.
const TFormatSettings kComma{','};

struct MarksCase {
    const char* name;
    double start, angle;
    std::int64_t steps;
    std::vector<std::string> marks;  // "position angle", as written, pull 1 first
};

std::ostream& operator<<(std::ostream& out, const MarksCase& c) { return out << c.name; }

class PullMarksTest : public testing::TestWithParam<MarksCase> {};

TEST_P(PullMarksTest, EveryPull) {
    const MarksCase& c = GetParam();
    const FpEnvironmentGuard guard;
    std::vector<std::string> written;
    // Pulls are numbered from 1 to steps; uneven_share shows 10 ÷ 3 rounded only when written, as
    // 3,33 then 6,67, and a negative start is kept as given.
    for (std::int64_t pull = 1; pull <= c.steps; ++pull) {
        const PullMark mark = MarkOf(pull, c.steps, c.start, c.angle, guard);
        written.push_back(ResultNumber(mark.position, kComma) + " " + ResultNumber(mark.angle, kComma));
    }
    EXPECT_EQ(written, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Bends, PullMarksTest,
    testing::Values(MarksCase{"three_steps", 7.15, 4.5, 3, {"7,15 1,50", "7,45 3,00", "7,75 4,50"}},
                    MarksCase{"one_step", 1.4, 1.65, 1, {"1,40 1,65"}},
                    MarksCase{"uneven_share", 0, 10, 3, {"0,00 3,33", "0,30 6,67", "0,60 10,00"}},
                    MarksCase{"start_before_the_joint", -0.3, 2, 2, {"-0,30 1,00", "0,00 2,00"}}),
    [](const testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

}  // namespace

// Whatever floating-point environment the caller left behind, a schedule row
// gives what it gives under the default one, the required angle's arithmetic
// included, and hands the caller's environment back exactly.

#include "schedule/Schedule.h"
#include "tests/schedule/ScheduleText.h"
#include "tests/support/CallerEnvironments.h"
#include "tests/support/FpEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

// Output runs a one-row schedule to CSV. Each test runs it first under the default environment for
// the expected text. It then runs it under a caller's environment with the caller's flags raised,
// and compares both the text and a snapshot of the environment taken before and after the run. The
// rows cover a fitting angle, decimals without exact binary values, and step counts that overflow
// or leave the integers, so the failure paths also run under each caller environment.
struct Joint {
    const char* name;
    std::string row;
};

void PrintTo(const Joint& joint, std::ostream* out) { *out << joint.name; }

// The CSV output of a schedule of the one row; what is made without
// floating-point arithmetic of its own.
std::string Output(const std::string& row) {
    const std::string input = kInputHeader + row;
    std::size_t offset = 0;
    // The reader pulls the input through this callback, which copies as much as fits in the buffer
    // from offset and returns 0 once everything has been given.
    CsvReader reader([&](std::span<char> buffer) {
        const std::size_t count = std::min(buffer.size(), input.size() - offset);
        std::copy_n(input.data() + offset, count, buffer.data());
        offset += count;
        return count;
    });
    std::string out;
    RunSchedule(
        reader, ScheduleFormat::Csv, ScheduleContent::Joints, TFormatSettings{U','}, [&out](std::string_view text) { out += text; },
        [](long long, std::string_view) {});
    return out;
}

class RowUnderCallersEnvironment : public testing::TestWithParam<std::tuple<CallerEnvironment, Joint>> {
protected:
    // Restores the default even when an assertion stops a test midway, so the next case starts
    // from it.
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }
};

TEST_P(RowUnderCallersEnvironment, SameCellsAsUnderTheDefaultAndTheCallersEnvironmentBack) {
    const auto& [environment, joint] = GetParam();
    std::fesetenv(FE_DFL_ENV);
    const std::string expected = Output(joint.row);

    RaiseCallersFlags();
    environment.set();
    const FpEnvironmentSnapshot callers = FpEnvironmentSnapshot::Take();
    const std::string output = Output(joint.row);
    const FpEnvironmentSnapshot after = FpEnvironmentSnapshot::Take();
    // The default is restored before the checks, so the comparisons run under it rather than under
    // the caller's environment.
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(output, expected);
    EXPECT_EQ(after, callers);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowUnderCallersEnvironment,
    testing::Combine(testing::ValuesIn(kCallerEnvironments),
                     testing::Values(Joint{"angle_fits", "J;273;16;1,4;2,4;1;45\n"},
                                     Joint{"angle_of_decimals", "J;965;16;1,4;2,4;1;4,7\n"},
                                     Joint{"angle_steps_overflow", "J;1626;100;1,4;2,4;1;1e308\n"},
                                     Joint{"angle_steps_beyond_integers", "J;273;16;1,4;2,4;1;1e300\n"},
                                     Joint{"step_count_beyond_integers", "J;168;3e18;1,4;2,4;2;\n"})),
    [](const testing::TestParamInfo<std::tuple<CallerEnvironment, Joint>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace

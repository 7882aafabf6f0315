// Whatever floating-point environment the caller left behind (another
// rounding mode, unmasked traps, flush-to-zero), readings and recalculations
// give what they give under the default one and hand the caller's environment
// back exactly, raised flags included.

#include "calc/Exceptions.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"
#include "headless/HeadlessWindow.h"
#include "tests/support/CallerEnvironments.h"
#include "tests/support/FpEnvironment.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

// Every reading and window here uses a comma as the decimal separator, which is why the texts in
// kRuns write fractions as "1,25".
constexpr TFormatSettings kComma{U','};

// What a run leaves behind, gathered without floating-point arithmetic, which
// could itself trap or round differently under the caller's environment.
struct Outcome {
    std::string error;                // exception type and message; empty when none
    std::vector<std::string> texts;   // captions and the radius-factor box
    std::vector<std::uint64_t> bits;  // a value read, or the joint length and the radius-factor entry

    // The defaulted comparison compares strings and integers member by member, so two outcomes are
    // compared by bit pattern and never through a floating-point comparison that could raise a
    // flag or treat NaN or negative zero specially.
    bool operator==(const Outcome&) const = default;
};

// Google Test finds this overload for Outcome in failure messages; bits are printed in hex so a
// difference in the last binary places is visible.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "error \"" << outcome.error << "\", texts {";
    for (const std::string& text : outcome.texts) *out << " \"" << text << "\"";
    *out << " }, bits {" << std::hex;
    for (const std::uint64_t bits : outcome.bits) *out << " " << bits;
    *out << std::dec << " }";
}

// Runs the action and turns an Exception it throws into its dynamic type name plus message, so two
// failures of different classes with the same message still differ; an empty string means the
// action returned normally, and any other exception type leaves this function.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return typeid(error).name() + std::string(": ") + error.Message();
    }
    return {};
}

// outcome is called twice in each test, once under the default environment and once under the
// caller's, so it must rebuild everything it reads on each call.
struct Run {
    const char* name;
    std::function<Outcome()> outcome;
};

// value starts at 0, so a reading that throws records the bits of 0 beside its error.
Run Read(const char* name, std::string text) {
    return {name, [text] {
                Outcome outcome;
                double value = 0;
                outcome.error = ErrorOf([&] { value = StrToFloat(text, kComma); });
                outcome.bits = {std::bit_cast<std::uint64_t>(value)};
                return outcome;
            }};
}

// A recalculation from the start-up texts with machine entry 1 picked, after `edit`.
Run Recalculate(const char* name, std::function<void(HeadlessWindow&)> edit,
                void (*handler)(ControlAccess&)) {
    // Each call constructs a fresh window, so nothing from the default-environment run carries
    // into the caller's run.
    return {name, [edit, handler] {
                HeadlessWindow window(kComma);
                // Entry 1 is picked before edit, so an edit that picks another machine replaces
                // it.
                window.Pick(ComboBox::CGietarka, 1);
                edit(window);
                Outcome outcome;
                // Only the handler is guarded; a throw from constructing the window or from edit
                // escapes ErrorOf and fails the test.
                outcome.error = ErrorOf([&] { handler(window); });
                // Captions and the box are read even after a failure, so what a failing handler
                // changed before stopping is compared too.
                for (ResultLabel label : AllResultLabels) outcome.texts.emplace_back(window.Caption(label));
                outcome.texts.push_back(window.Text(TextControl::CRD));
                // The joint length goes in as its 32-bit pattern widened to 64 bits, and the
                // radius-factor box as its selected index.
                outcome.bits = {std::bit_cast<std::uint32_t>(window.JointLength()),
                                static_cast<std::uint64_t>(window.ItemIndex(ComboBox::CRD))};
                return outcome;
            }};
}

auto Typed(TextControl control, std::string text) {
    return [control, text](HeadlessWindow& window) { window.Type(control, text); };
}

// A "1" followed by these 400 zeros is a whole number of 401 digits, about 1e400, beyond the range
// of double.
const std::string kFourHundredZeros(400, '0');

const std::vector<Run> kRuns = {
    Read("read_whole_number", "168"),
    Read("read_fraction_of_a_power_of_two", "1,25"),
    Read("read_0_1", "0,1"),
    Read("read_whole_number_scaled_beyond_2_pow_53", "900719925474099e2"),
    Read("read_1_4", "1,4"),
    Read("read_accumulated_digits", "123456789012345678901234567890"),
    Read("read_subnormal", "4,9406564584124654e-324"),
    Read("read_too_small_is_zero", "1e-400"),
    Read("read_beyond_range", "1e400"),
    Read("read_whole_number_beyond_range", "1" + kFourHundredZeros),
    Recalculate("start_up", [](HeadlessWindow&) {}, Przelicz),
    Recalculate("length_1E39_overflows", Typed(TextControl::EDlugoscStangi, "1E39"), Przelicz),
    Recalculate("length_of_401_digits", Typed(TextControl::EDlugoscStangi, "1" + kFourHundredZeros),
                Przelicz),
    Recalculate("arc_overflows",
                [](HeadlessWindow& window) {
                    window.Type(TextControl::EDlugoscStangi, "3E38");
                    // 3E38 less a right end of -1E38 makes an arc of about 4E38, beyond float
                    // range.
                    window.Type(TextControl::EPrawyWas, "-1E38");
                },
                Przelicz),
    // A 32-bit subnormal: flushed to zero, the angle would divide by zero.
    Recalculate("subnormal_diameter_angle_overflows", Typed(TextControl::CSrednica, "1e-40"), Przelicz),
    Recalculate("zero_diameter", Typed(TextControl::CSrednica, "0"), Przelicz),
    Recalculate("zero_by_zero",
                [](HeadlessWindow& window) {
                    window.Type(TextControl::CSrednica, "0");
                    window.Type(TextControl::EDlugoscStangi, "0");
                },
                Przelicz),
    // 2 - 3 - 2 = -3 m is -10 feed steps exactly; 0.3 rounded upward makes them -9.
    Recalculate("steps_on_an_exact_quotient",
                [](HeadlessWindow& window) {
                    window.Type(TextControl::EDlugoscStangi, "2");
                    // Picked after the length is typed, replacing the entry 1 that Recalculate
                    // picked.
                    window.Pick(ComboBox::CGietarka, 3);
                },
                Przelicz),
    Recalculate("machine_box_steps_on_an_exact_quotient",
                [](HeadlessWindow& window) {
                    // The machine-box handler works from the stored joint length, so the length is
                    // set directly instead of typed.
                    window.SetJointLength(2);
                    window.Pick(ComboBox::CGietarka, 3);
                },
                PrzeliczMaszyna),
    Recalculate("machine_box_step_count_beyond_range",
                [](HeadlessWindow& window) { window.SetJointLength(3e18f); }, PrzeliczMaszyna),
};

// Only the name is printed; the std::function member has no useful printed form.
void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }

class UnderCallersEnvironment : public testing::TestWithParam<std::tuple<CallerEnvironment, Run>> {
protected:
    // Restores the default environment even when an assertion or a throw ends the test early, so
    // the next parameter starts from the default.
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }
};

TEST_P(UnderCallersEnvironment, SameOutcomeAsUnderTheDefaultAndTheCallersEnvironmentBack) {
    const auto& [environment, run] = GetParam();
    std::fesetenv(FE_DFL_ENV);
    const Outcome expected = run.outcome();

    // Flags are raised and the environment installed before the snapshot, so callers holds exactly
    // what the caller left, raised flags included, and after must match it field for field.
    RaiseCallersFlags();
    environment.set();
    const FpEnvironmentSnapshot callers = FpEnvironmentSnapshot::Take();
    const Outcome outcome = run.outcome();
    const FpEnvironmentSnapshot after = FpEnvironmentSnapshot::Take();
    // Reset before the EXPECTs, so the comparisons and failure printing run under the default
    // environment rather than the caller's.
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(after, callers);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnderCallersEnvironment, testing::Combine(testing::ValuesIn(kCallerEnvironments), testing::ValuesIn(kRuns)),
    [](const testing::TestParamInfo<std::tuple<CallerEnvironment, Run>>& info) {
        // Test names join the environment name and the run name with "_", and Google Test accepts
        // only letters, digits and underscores in them.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace

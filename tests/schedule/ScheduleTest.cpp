// Whole schedules run in-process: one input row in, the plan of that joint
// out. Expected figures are worked out by hand from the window's rules
// (32-bit quantities, four significant digits or two decimals).

#include "schedule/Schedule.h"
#include "schedule/ScheduleInput.h"
#include "tests/schedule/ScheduleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test runs RunSchedule over CSV text with a decimal comma and gathers the text written, each
// failure with its input line, and the returned summary. ScheduleRows checks one row's whole
// output record and failure against hand-worked figures. ScheduleRun shows a failing row followed
// by a good one. ScheduleBadHeader shows header errors thrown as ScheduleHeaderError before
// anything is written.
constexpr TFormatSettings kComma{U','};

using Failures = std::vector<std::pair<long long, std::string>>;

// What a schedule run gives: its output, the failures it told of, its summary.
struct Outcome {
    std::string out;
    Failures failures;
    ScheduleSummary summary;
};

// Runs the schedule of `input` into `run`, which keeps what was written should the run throw.
void RunInto(Outcome& run, const std::string& input) {
    CsvReader reader(SourceOf(input));
    // summary is assigned only when RunSchedule returns, so after a throw it keeps its default
    // while out holds whatever the sink received.
    run.summary = RunSchedule(
        reader, ScheduleFormat::Csv, ScheduleContent::Joints, kComma, [&run](std::string_view text) { run.out += text; },
        [&run](long long line, std::string_view error) { run.failures.emplace_back(line, std::string(error)); });
}

// Runs into a fresh Outcome and returns it, for tests that expect the run to return.
Outcome RunText(const std::string& input) {
    Outcome run;
    RunInto(run, input);
    return run;
}

struct RowCase {
    const char* name;
    std::string header;  // the input's header line
    std::string row;     // the one input row, with what stands before it
    std::string output;  // its output record
    std::string error;   // the failure told of the row (on line 2), empty when none
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.name; }

class ScheduleRows : public testing::TestWithParam<RowCase> {};

TEST_P(ScheduleRows, RowAsTheWindowComputesIt) {
    const RowCase& c = GetParam();
    const Outcome run = RunText(c.header + c.row);
    EXPECT_EQ(run.out, kOutputHeader + c.output);
    EXPECT_EQ(run.failures, (c.error.empty() ? Failures{} : Failures{{2, c.error}}));
    EXPECT_EQ(run.summary.rows, 1);
    EXPECT_EQ(run.summary.failed, c.error.empty() ? 0 : 1);
}

// The same message twice: once as the output cell, wrapped in quotes with each inner quote doubled
// as CSV needs for a text holding quotes or the separator, and once plain as told to the failure
// sink.
const std::string kUnknownVietzCell =
    R"("Unknown machine ""VIETZ""; choose ""VIETZ EV 6-24"", ""VIETZ EV 16-30"", ""VIETZ EV 22-36"", )"
    R"(""VIETZ EV 30-42"", ""VIETZ EV 36-48"", ""VIETZ EV 42-56"", ""VIETZ EV 48-64"", or 0 to 6.")";
const std::string kUnknownVietz =
    "Unknown machine \"VIETZ\"; choose \"VIETZ EV 6-24\", \"VIETZ EV 16-30\", \"VIETZ EV 22-36\", "
    "\"VIETZ EV 30-42\", \"VIETZ EV 36-48\", \"VIETZ EV 42-56\", \"VIETZ EV 48-64\", or 0 to 6.";

// Fields quoted, in another order, after a byte order mark, with CRLF line ends.
const std::string kReorderedHeader = "\xEF\xBB\xBFright;left;length;diameter;joint\r\n";

RowCase Plain(const char* name, std::string row, std::string output, std::string error = "") {
    return {name, kInputHeader, std::move(row), std::move(output), std::move(error)};
}

// A row read under kReorderedHeader, whose five columns carry no machine or angle, so no failure
// is expected. The joint is written back quoted when it holds the separator, quotes, a line break
// or a leading space.
RowCase Reordered(const char* name, std::string row, std::string output) {
    return {name, kReorderedHeader, std::move(row), std::move(output), ""};
}

// On 273 by 16 with left 1,4 and right 2,4, machines 0 to 6 allow 42, 40, 38, 36, 36, 34 and 33
// steps. The next figure is that count times 1,65, as 42 × 1,65 = 69,30, and the last is three
// quarters of it, 69,30 × 0,75 = 51,975, written 51,97. A failing row keeps the cells written
// before the failure: F2 stops after its second cell on a division by zero. F4's 1E39 length
// overflows a 32-bit quantity, whose largest value is about 3,4E38.
INSTANTIATE_TEST_SUITE_P(
    Joints, ScheduleRows,
    testing::Values(
        Plain("start_up_joint", "J1;168;16;1,4;2,4;;\n",
              Row({"J1", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—", "—"})),
        Plain("worked_example_on_machine_0", "M0;273;16;1,4;2,4;0;\n",
              Row({"M0", "30", "12,20", "111,90", "1,40", "2,00", "30,00", "1,65", "42", "69,30", "51,97"})),
        Plain("worked_example_on_machine_1_by_its_text", "M1;273;16;1,4;2,4;VIETZ EV 16-30;\n",
              Row({"M1", "30", "12,20", "111,90", "1,40", "2,40", "30,00", "1,65", "40", "66,00", "49,50"})),
        Plain("worked_example_on_machine_2", "M2;273;16;1,4;2,4;2;\n",
              Row({"M2", "30", "12,20", "111,90", "2,00", "2,50", "30,00", "1,65", "38", "62,70", "47,02"})),
        Plain("worked_example_on_machine_3", "M3;273;16;1,4;2,4;3;\n",
              Row({"M3", "30", "12,20", "111,90", "2,00", "3,00", "30,00", "1,65", "36", "59,40", "44,55"})),
        Plain("worked_example_on_machine_4", "M4;273;16;1,4;2,4;4;\n",
              Row({"M4", "30", "12,20", "111,90", "2,00", "3,00", "30,00", "1,65", "36", "59,40", "44,55"})),
        Plain("worked_example_on_machine_5", "M5;273;16;1,4;2,4;5;\n",
              Row({"M5", "30", "12,20", "111,90", "2,20", "3,50", "30,00", "1,65", "34", "56,10", "42,07"})),
        Plain("worked_example_on_machine_6", "M6;273;16;1,4;2,4;6;\n",
              Row({"M6", "30", "12,20", "111,90", "2,50", "3,50", "30,00", "1,65", "33", "54,45", "40,84"})),
        Plain("length_does_not_read", "F1;273;x;1,4;2,4;1;\n",
              Row({"F1"}, "'x' is not a valid floating point value."), "'x' is not a valid floating point value."),
        Plain("zero_diameter_after_the_radius_factor", "F2;0;16;1,4;2,4;1;\n",
              Row({"F2", "20"}, "Floating point division by zero."), "Floating point division by zero."),
        Plain("step_count_beyond_integers_after_the_window_lines", "F3;168;3e18;1,4;2,4;2;\n",
              Row({"F3", "20", "3E18", "5,116E19", "2,00", "2,50", "30,00", "2,68"},
                  "Invalid floating point operation."),
              "Invalid floating point operation."),
        Plain("length_overflows", "F4;273;1E39;1,4;2,4;1;\n", Row({"F4"}, "Floating point overflow."),
              "Floating point overflow."),
        Plain("unknown_machine", "F5;273;16;1,4;2,4;VIETZ;\n", Row({"F5"}, kUnknownVietzCell), kUnknownVietz),
        Plain("too_few_fields", "F6;273;16\n", Row({}, R"("The row has 3 fields; the header has 7.")"),
              "The row has 3 fields; the header has 7."),
        Plain("not_valid_utf8", "F\xff;273;16;1,4;2,4;1;\n", Row({}, "The row is not valid UTF-8."),
              "The row is not valid UTF-8."),
        Plain("quote_inside_a_field", "F\"8;273;16;1,4;2,4;1;\n",
              Row({}, "A quote stands inside a field that does not begin with one."),
              "A quote stands inside a field that does not begin with one."),
        Plain("text_after_the_closing_quote", "\"F9\"x;273;16;1,4;2,4;1;\n",
              Row({}, "Text follows the closing quote of a field."), "Text follows the closing quote of a field."),
        Plain("angle_does_not_read", "F10;273;16;1,4;2,4;1;abc\n",
              Row(ExampleWith("F10", {"abc"}), "The required angle 'abc' is not a valid floating point value."),
              "The required angle 'abc' is not a valid floating point value."),
        Plain("negative_angle", "F11;273;16;1,4;2,4;1;-1\n",
              Row(ExampleWith("F11", {"-1"}), "The required angle '-1' is negative."),
              "The required angle '-1' is negative."),
        Plain("off_the_list_step_count_beyond_integers", "F12;275;3e18;1,4;2,4;2;\n",
              Row({"F12", "30", "3E18", "2,083E19", "2,00", "2,50", "30,00", "—", "", "—", "—"},
                  "Invalid floating point operation."),
              "Invalid floating point operation."),
        Plain("angle_fits", "fits;273;16;1,4;2,4;1;45\n",
              Row(ExampleWith("fits", {"45", "28", "37", "1,61", "1,22", "tak", "tak", "45,00", "—", "3,30", "11,70", "",
                                       "1,95", "13,05", ""}))),
        Plain("angle_takes_all_steps_of_the_joint", "all_steps_of_the_joint;273;16;1,4;2,4;1;66\n",
              Row(ExampleWith("all_steps_of_the_joint", {"66", "40", "54", "1,65", "1,22", "tak", "nie", "66,00", "—",
                                                         "1,50", "13,50", "", "-0,60", "15,60", "za mało skoków"}))),
        Plain("angle_one_step_too_many", "one_step_too_many;273;16;1,4;2,4;1;66,01\n",
              Row(ExampleWith("one_step_too_many", {"66,01", "41", "54", "1,61", "1,22", "nie", "nie", "66,01", "—",
                                                    "1,35", "13,65", "za mało skoków", "-0,60", "15,60",
                                                    "za mało skoków"}))),
        Plain("angle_above_the_maximum", "above_the_maximum;1626;100;1,4;2,4;1;89\n",
              Row({"above_the_maximum", "40", "96,20", "88,09", "1,40", "2,40", "30,00", "0,28", "320", "89,60",
                   "67,20", "89", "318", "424", "0,28", "0,21", "nie", "nie", "89,00", "—", "1,80", "97,20",
                   "kąt większy niż maksymalny", "-14,10", "113,10", "za mało skoków"})),
        Plain("angle_zero", "zero;273;16;1,4;2,4;1;0\n",
              Row(ExampleWith("zero", {"0", "0", "0", "—", "—", "tak", "tak", "0,00", "—", "7,50", "7,50", "", "7,50",
                                       "7,50", ""}))),
        Plain("angle_of_decimals_without_exact_binary_values", "no_exact_binary_value;965;16;1,4;2,4;1;4,7\n",
              Row({"no_exact_binary_value", "40", "12,20", "23,75", "1,40", "2,40", "30,00", "0,47", "40", "18,80",
                   "14,10", "4,7", "10", "14", "0,47", "0,34", "tak", "tak", "4,70", "—", "6,00", "9,00", "", "5,40",
                   "9,60", ""})),
        Plain("angle_without_a_machine", "no_machine;168;16;1,4;2,4;;100\n",
              Row({"no_machine", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—", "—", "100", "38",
                   "50", "2,63", "2,00", "—", "—", "100,00", "—", "—", "—", "—", "—", "—", "—"})),
        Plain("angle_without_a_machine_above_the_maximum", "no_machine_above_the_maximum;168;16;1,4;2,4;;300\n",
              Row({"no_machine_above_the_maximum", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—",
                   "—", "300", "112", "150", "2,68", "2,00", "nie", "nie", "300,00", "—", "—", "—",
                   "kąt większy niż maksymalny", "—", "—", "kąt większy niż maksymalny"})),
        Plain("angle_on_a_diameter_off_the_list", "off_the_list;275;16;1,4;2,4;1;10\n",
              Row({"off_the_list", "30", "12,20", "111,10", "1,40", "2,40", "30,00", "—", "40", "—", "—", "10", "—",
                   "—", "—", "—", "—", "—", "10,00", "—", "—", "—", "—", "—", "—", "—"})),
        Reordered("joint_holding_the_field_separator", "2,4;1,4;16;273;\"a;b\"\r\n",
                  Row({R"("a;b")", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"})),
        Reordered("joint_holding_quotes_and_a_quoted_length", "2,4;1,4;\"16\";273;\"say \"\"hi\"\"\"\r\n",
                  Row({R"("say ""hi""")", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"})),
        Reordered("joint_of_two_lines_after_an_empty_line", "\r\n2,4;1,4;16;273;\"two\r\nlines\"\r\n",
                  Row({"\"two\r\nlines\"", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"})),
        Reordered("joint_with_a_leading_space", "2,4;1,4;16;273; lead\r\n",
                  Row({"\" lead\"", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"})),
        Reordered("joint_of_other_scripts_without_a_last_line_end", "2,4;1,4;16;273;Łuk 7/β",
                  Row({"Łuk 7/β", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}))),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Each row starts from the window's start-up state: a failed row leaves
// nothing behind for the next, and the run goes on after it.
TEST(ScheduleRun, AFailedRowIsWrittenAndTheRunGoesOn) {
    const Outcome run = RunText(kInputHeader + "F3;168;3e18;1,4;2,4;2;\nOK;273;16;1,4;2,4;1;\n");
    EXPECT_EQ(run.out, kOutputHeader +
                           Row({"F3", "20", "3E18", "5,116E19", "2,00", "2,50", "30,00", "2,68"},
                               "Invalid floating point operation.") +
                           Row(ExampleWith("OK", {})));
    EXPECT_EQ(run.failures, (Failures{{2, "Invalid floating point operation."}}));
    EXPECT_EQ(run.summary.rows, 2);
    EXPECT_EQ(run.summary.failed, 1);
}

// A header that cannot be used stops the run before any output.
struct BadHeader {
    const char* name;
    std::string input;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const BadHeader& c) { return out << c.name; }

class ScheduleBadHeader : public testing::TestWithParam<BadHeader> {};

TEST_P(ScheduleBadHeader, NothingWrittenAndTheColumnNamed) {
    const BadHeader& c = GetParam();
    // Outcome is declared outside the try so its out can be checked after the throw.
    Outcome run;
    try {
        RunInto(run, c.input);
        // Reached only if the run returns instead of throwing.
        ADD_FAILURE() << "no failure";
    } catch (const ScheduleHeaderError& error) {
        EXPECT_EQ(error.what(), c.message);
    }
    // A header error leaves nothing written, not even the output header.
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ScheduleBadHeader,
    testing::Values(
        BadHeader{"repeated_by_its_title", "diameter;length;left;right;Długość sztangi [m]\n273;16;1,4;2,4;16\n",
                  "Line 1: Column \"length\" appears twice."},
        BadHeader{"repeated_column", "diameter;length;left;right;length\n", "Line 1: Column \"length\" appears twice."},
        BadHeader{"missing_column", "joint;diameter;length;left\nJ1;273;16;1,4\n",
                  "Line 1: Column \"right\" is missing; diameter, length, left and right are needed."},
        BadHeader{"misspelt_needed_column", "diameter;length;left; rigth\n",
                  "Line 1: Column \"right\" is missing; diameter, length, left and right are needed."},
        BadHeader{"after_blank_lines", "\n\ndiameter;length;left;rigth\n",
                  "Line 3: Column \"right\" is missing; diameter, length, left and right are needed."},
        BadHeader{"empty_input", "", "The schedule is empty: it has no header line."}),
    [](const testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

}  // namespace

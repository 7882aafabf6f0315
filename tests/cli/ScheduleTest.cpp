// quorvanel-calc --schedule: small schedules in, the plan of each joint out.
// Expected figures are worked out by hand from the window's rules (32-bit
// quantities, four significant digits or two decimals).

#include "tests/cli/CalcProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The exact first line of every CSV run's stdout: 27 names joined by ';' with no trailing
// separator, matching kColumns. Each case compares stdout as this header plus its rows, so
// renaming or reordering a column fails every case at once.
const std::string kOutputHeader =
    "joint;radius_factor;arc_length;max_angle;machine_left;machine_right;feed_step;step_angle;step_count;"
    "total_angle;spiral_total_angle;angle;steps;spiral_steps;angle_per_step;spiral_angle_per_step;fits;"
    "spiral_fits;bend_angle;roll;bend_start;bend_end;reason;spiral_bend_start;spiral_bend_end;spiral_reason;error\n";
// The seven input columns most cases use; the F6 failure counts a short row's fields against these
// seven.
const QByteArray kInputHeader = "joint;diameter;length;left;right;machine;angle\n";
// Must equal the number of names in kOutputHeader, because Row fills the first 26 cells and puts
// the error into the 27th.
constexpr std::size_t kColumns = 27;

// An output record: the leading cells given, the others up to the error
// empty, then the error cell (texts already in their CSV form).
std::string Row(std::vector<std::string> cells, const std::string& error = "") {
    // Pads with empty strings, or truncates, to the 26 cells before the error. So Row({"F1"}, e)
    // gives "F1", then 25 empty cells, then e, with 26 separators in all.
    cells.resize(kColumns - 1);
    std::string row;
    // Cells are joined exactly as given and nothing is quoted here. A cell that needs quoting is
    // passed already quoted, as "a;b" is in the quoting case.
    for (const std::string& cell : cells) row += cell + ';';
    // The error cell closes the record without a separator, so a row with no error ends in ";\n".
    return row + error + '\n';
}

// The window's cells for the worked example joint (273, 16, 1,4, 2,4) on machine 1.
const std::vector<std::string> kExampleOnMachine1 = {"30",    "12,20", "111,90", "1,40", "2,40",
                                                     "30,00", "1,65",  "40",     "66,00", "49,50"};

// Builds a row's leading cells. First the joint name, then the ten machine-1 example cells from
// radius_factor through spiral_total_angle, then angleCells from the angle column onward. An empty
// angleCells leaves every angle cell empty for Row to pad. In those example cells, total_angle is
// step_angle × step_count (1,65 × 40 = 66,00), and the spiral step is 49,50 / 40 = 1,2375.
std::vector<std::string> ExampleWith(const std::string& joint, std::vector<std::string> angleCells) {
    std::vector<std::string> cells = {joint};
    cells.insert(cells.end(), kExampleOnMachine1.begin(), kExampleOnMachine1.end());
    cells.insert(cells.end(), angleCells.begin(), angleCells.end());
    return cells;
}

// One CSV-mode case. It gives the bytes fed to standard input and the full expected exit code,
// stdout after the header, and stderr. The generator lambda turns name into the test-name suffix,
// so it must stay a valid gtest identifier.
struct Schedule {
    const char* name;
    QByteArray input;
    int exitCode;
    std::string rows;  // the output after its header
    std::string err;
};

// Lets gtest print a failing parameter as its name rather than as the raw input bytes.
std::ostream& operator<<(std::ostream& out, const Schedule& c) { return out << c.name; }

class QuorvanelCalcSchedule : public testing::TestWithParam<Schedule> {};

// With "-" the schedule comes from the input handed to the process. All of stdout and all of
// stderr are compared whole, so a single stray byte fails the case.
TEST_P(QuorvanelCalcSchedule, RowsAsTheWindowComputesThem) {
    const Schedule& c = GetParam();
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-"}, c.input});
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, kOutputHeader + c.rows);
    EXPECT_EQ(run.err, c.err);
}

const std::string kUnknownVietz =
    R"("Unknown machine ""VIETZ""; choose ""VIETZ EV 6-24"", ""VIETZ EV 16-30"", ""VIETZ EV 22-36"", )"
    R"(""VIETZ EV 30-42"", ""VIETZ EV 36-48"", ""VIETZ EV 42-56"", ""VIETZ EV 48-64"", or 0 to 6.")";

// Records follow input order, failures included. Each bad row still gets a record: its leading
// cells are those computed before the failure, and its error matches its stderr line. The run then
// exits 1, while the OK row after the failures stays complete. Rows that cannot be split give an
// empty joint cell. For required angles, 66 / 1,65 = 40 steps exactly fills the 40 available and
// fits. 66,01 needs 41 and does not fit. Without a machine or step angle, the step-dependent cells
// are dashes.
INSTANTIATE_TEST_SUITE_P(
    Joints, QuorvanelCalcSchedule,
    testing::Values(
        Schedule{"start_up_joint", kInputHeader + "J1;168;16;1,4;2,4;;\n", 0,
                 Row({"J1", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—", "—"}), ""},
        Schedule{"worked_example_on_each_machine",
                 kInputHeader + "M0;273;16;1,4;2,4;0;\nM1;273;16;1,4;2,4;VIETZ EV 16-30;\nM2;273;16;1,4;2,4;2;\n"
                                "M3;273;16;1,4;2,4;3;\nM4;273;16;1,4;2,4;4;\nM5;273;16;1,4;2,4;5;\n"
                                "M6;273;16;1,4;2,4;6;\n",
                 0,
                 Row({"M0", "30", "12,20", "111,90", "1,40", "2,00", "30,00", "1,65", "42", "69,30", "51,97"}) +
                     Row({"M1", "30", "12,20", "111,90", "1,40", "2,40", "30,00", "1,65", "40", "66,00", "49,50"}) +
                     Row({"M2", "30", "12,20", "111,90", "2,00", "2,50", "30,00", "1,65", "38", "62,70", "47,02"}) +
                     Row({"M3", "30", "12,20", "111,90", "2,00", "3,00", "30,00", "1,65", "36", "59,40", "44,55"}) +
                     Row({"M4", "30", "12,20", "111,90", "2,00", "3,00", "30,00", "1,65", "36", "59,40", "44,55"}) +
                     Row({"M5", "30", "12,20", "111,90", "2,20", "3,50", "30,00", "1,65", "34", "56,10", "42,07"}) +
                     Row({"M6", "30", "12,20", "111,90", "2,50", "3,50", "30,00", "1,65", "33", "54,45", "40,84"}),
                 ""},
        Schedule{"each_kind_of_failure_with_the_cells_reached",
                 kInputHeader + "F1;273;x;1,4;2,4;1;\n"
                                "F2;0;16;1,4;2,4;1;\n"
                                "F3;168;3e18;1,4;2,4;2;\n"
                                "F4;273;1E39;1,4;2,4;1;\n"
                                "F5;273;16;1,4;2,4;VIETZ;\n"
                                "F6;273;16\n"
                                "F\xff;273;16;1,4;2,4;1;\n"
                                "F\"8;273;16;1,4;2,4;1;\n"
                                "\"F9\"x;273;16;1,4;2,4;1;\n"
                                "F10;273;16;1,4;2,4;1;abc\n"
                                "F11;273;16;1,4;2,4;1;-1\n"
                                "F12;275;3e18;1,4;2,4;2;\n"
                                "OK;273;16;1,4;2,4;1;\n",
                 1,
                 Row({"F1"}, "'x' is not a valid floating point value.") +
                     Row({"F2", "20"}, "Floating point division by zero.") +
                     Row({"F3", "20", "3E18", "5,116E19", "2,00", "2,50", "30,00", "2,68"},
                         "Invalid floating point operation.") +
                     Row({"F4"}, "Floating point overflow.") + Row({"F5"}, kUnknownVietz) +
                     Row({}, R"("The row has 3 fields; the header has 7.")") + Row({}, "The row is not valid UTF-8.") +
                     Row({}, "A quote stands inside a field that does not begin with one.") +
                     Row({}, "Text follows the closing quote of a field.") +
                     Row(ExampleWith("F10", {"abc"}),
                         "The required angle 'abc' is not a valid floating point value.") +
                     Row(ExampleWith("F11", {"-1"}), "The required angle '-1' is negative.") +
                     Row({"F12", "30", "3E18", "2,083E19", "2,00", "2,50", "30,00", "—", "", "—", "—"},
                         "Invalid floating point operation.") +
                     Row(ExampleWith("OK", {})),
                 "Line 2: 'x' is not a valid floating point value.\n"
                 "Line 3: Floating point division by zero.\n"
                 "Line 4: Invalid floating point operation.\n"
                 "Line 5: Floating point overflow.\n"
                 "Line 6: Unknown machine \"VIETZ\"; choose \"VIETZ EV 6-24\", \"VIETZ EV 16-30\", \"VIETZ EV 22-36\", "
                 "\"VIETZ EV 30-42\", \"VIETZ EV 36-48\", \"VIETZ EV 42-56\", \"VIETZ EV 48-64\", or 0 to 6.\n"
                 "Line 7: The row has 3 fields; the header has 7.\n"
                 "Line 8: The row is not valid UTF-8.\n"
                 "Line 9: A quote stands inside a field that does not begin with one.\n"
                 "Line 10: Text follows the closing quote of a field.\n"
                 "Line 11: The required angle 'abc' is not a valid floating point value.\n"
                 "Line 12: The required angle '-1' is negative.\n"
                 "Line 13: Invalid floating point operation.\n"},
        Schedule{"required_angles",
                 kInputHeader + "fits;273;16;1,4;2,4;1;45\n"
                                "all_steps_of_the_joint;273;16;1,4;2,4;1;66\n"
                                "one_step_too_many;273;16;1,4;2,4;1;66,01\n"
                                "above_the_maximum;1626;100;1,4;2,4;1;89\n"
                                "zero;273;16;1,4;2,4;1;0\n"
                                "no_exact_binary_value;965;16;1,4;2,4;1;4,7\n"
                                "no_machine;168;16;1,4;2,4;;100\n"
                                "no_machine_above_the_maximum;168;16;1,4;2,4;;300\n"
                                "off_the_list;275;16;1,4;2,4;1;10\n",
                 0,
                 Row(ExampleWith("fits", {"45", "28", "37", "1,61", "1,22", "tak", "tak", "45,00", "—", "3,30", "11,70",
                                               "", "1,95", "13,05", ""})) +
                     Row(ExampleWith("all_steps_of_the_joint", {"66", "40", "54", "1,65", "1,22", "tak", "nie", "66,00", "—",
                                                                 "1,50", "13,50", "", "-0,60", "15,60",
                                                                 "za mało skoków"})) +
                     Row(ExampleWith("one_step_too_many", {"66,01", "41", "54", "1,61", "1,22", "nie", "nie", "66,01", "—",
                                                            "1,35", "13,65", "za mało skoków", "-0,60", "15,60",
                                                            "za mało skoków"})) +
                     Row({"above_the_maximum", "40", "96,20", "88,09", "1,40", "2,40", "30,00", "0,28", "320", "89,60",
                          "67,20", "89", "318", "424", "0,28", "0,21", "nie", "nie", "89,00", "—", "1,80", "97,20",
                          "kąt większy niż maksymalny", "-14,10", "113,10", "za mało skoków"}) +
                     Row(ExampleWith("zero", {"0", "0", "0", "—", "—", "tak", "tak", "0,00", "—", "7,50", "7,50", "", "7,50",
                                               "7,50", ""})) +
                     Row({"no_exact_binary_value", "40", "12,20", "23,75", "1,40", "2,40", "30,00", "0,47", "40",
                          "18,80", "14,10", "4,7", "10", "14", "0,47", "0,34", "tak", "tak", "4,70", "—", "6,00", "9,00", "",
                          "5,40", "9,60", ""}) +
                     Row({"no_machine", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—", "—", "100",
                          "38", "50", "2,63", "2,00", "—", "—", "100,00", "—", "—", "—", "—", "—", "—", "—"}) +
                     Row({"no_machine_above_the_maximum", "20", "12,20", "272,80", "—", "—", "30,00", "2,68", "—",
                          "—", "—", "300", "112", "150", "2,68", "2,00", "nie", "nie", "300,00", "—", "—", "—",
                          "kąt większy niż maksymalny", "—", "—", "kąt większy niż maksymalny"}) +
                     Row({"off_the_list", "30", "12,20", "111,10", "1,40", "2,40", "30,00", "—", "40", "—", "—", "10",
                          "—", "—", "—", "—", "—", "—", "10,00", "—", "—", "—", "—", "—", "—", "—"}),
                 ""},
        Schedule{"quoting_byte_order_mark_and_crlf",
                 "\xEF\xBB\xBFright;left;length;diameter;joint\r\n"
                 "2,4;1,4;16;273;\"a;b\"\r\n"
                 "2,4;1,4;\"16\";273;\"say \"\"hi\"\"\"\r\n"
                 "\r\n"
                 "2,4;1,4;16;273;\"two\r\nlines\"\r\n"
                 "2,4;1,4;16;273; lead\r\n"
                 "2,4;1,4;16;273;Łuk 7/β",
                 0,
                 Row({R"("a;b")", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}) +
                     Row({R"("say ""hi""")", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}) +
                     Row({"\"two\r\nlines\"", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}) +
                     Row({"\" lead\"", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}) +
                     Row({"Łuk 7/β", "30", "12,20", "111,90", "—", "—", "30,00", "1,65", "—", "—", "—"}),
                 ""}),
    [](const testing::TestParamInfo<Schedule>& info) { return std::string(info.param.name); });

// A header that cannot be used stops the run before any output.
struct BadHeader {
    const char* name;
    QByteArray input;
    // Exact stderr, including the "Line N: " prefix where a header line exists.
    std::string err;
};

std::ostream& operator<<(std::ostream& out, const BadHeader& c) { return out << c.name; }

class QuorvanelCalcBadHeader : public testing::TestWithParam<BadHeader> {};

// An unusable header exits 2 and writes nothing to stdout, not even the output header.
TEST_P(QuorvanelCalcBadHeader, ExitTwoNamingTheColumn) {
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-"}, GetParam().input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, QuorvanelCalcBadHeader,
    testing::Values(
        BadHeader{"unknown_column", "diameter;length;left;right;radius\n273;16;1,4;2,4;30\n",
                  "Line 1: Unknown column \"radius\"; the columns are joint, diameter, length, left, right, "
                  "machine, angle, position, slope_in, slope_out and deflection.\n"},
        BadHeader{"repeated_column", "diameter;length;left;right;length\n",
                  "Line 1: Column \"length\" appears twice.\n"},
        BadHeader{"missing_column", "joint;diameter;length;left\nJ1;273;16;1,4\n",
                  "Line 1: Column \"right\" is missing; diameter, length, left and right are needed.\n"},
        BadHeader{"name_with_a_space", "diameter;length;left; right\n",
                  "Line 1: Unknown column \" right\"; the columns are joint, diameter, length, left, right, "
                  "machine, angle, position, slope_in, slope_out and deflection.\n"},
        BadHeader{"after_blank_lines", "\n\ndiameter;length;left;rigth\n",
                  "Line 3: Unknown column \"rigth\"; the columns are joint, diameter, length, left, right, "
                  "machine, angle, position, slope_in, slope_out and deflection.\n"},
        BadHeader{"empty_input", "", "The schedule is empty: it has no header line.\n"}),
    [](const testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

// Runs the same two-row input in both formats. JSON must give one object per row, keyed by the CSV
// column names, with the CSV cells as string values. It must also give the same stderr and exit 1,
// caused by the second row's invalid length.
TEST(QuorvanelCalcScheduleJson, OneObjectPerRowWithTheSameCells) {
    const QByteArray input = "diameter;length;left;right;machine;angle\n273;16;1,4;2,4;1;45\n273;x;1,4;2,4;;\n";
    const Outcome json = RunCalc(CalcRun{{"--schedule", "-", "--json"}, input});
    const Outcome csv = RunCalc(CalcRun{{"--schedule", "-"}, input});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.err, csv.err);
    // SkipEmptyParts drops the empty piece after the final newline. JSON output has no header
    // line, hence two lines against three CSV records.
    const QStringList lines = QString::fromStdString(json.out).split('\n', Qt::SkipEmptyParts);
    const QStringList records = QString::fromStdString(csv.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(records.size(), 3);
    const QStringList columns = records[0].split(';');
    for (int row = 0; row < 2; ++row) {
        const QJsonObject object = QJsonDocument::fromJson(lines[row].toUtf8()).object();
        const QStringList cells = records[row + 1].split(';');
        // Every column is a key even when its value is null, so the object's size equals the
        // column count.
        ASSERT_EQ(object.size(), columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const QJsonValue value = object.value(columns[c]);
            // The schedule has no joint column: null, as every cell the row did
            // not reach; the second row's angle is given, and empty; the first
            // row fits, so its reasons are there, and empty.
            const bool reason = columns[c] == "reason" || columns[c] == "spiral_reason";
            if ((row == 1 && columns[c] == "angle") || (row == 0 && reason)) {
                EXPECT_EQ(value, QJsonValue(""));
            } else if (cells[c].isEmpty()) {
                EXPECT_TRUE(value.isNull()) << columns[c].toStdString() << " of row " << row;
            } else {
                // Comparing the string value with the raw CSV cell works because no cell in this
                // input needs quoting.
                EXPECT_EQ(value.toString(), cells[c]) << columns[c].toStdString();
            }
        }
    }
    // The given angle stays its text "45" as a JSON string, not a number.
    EXPECT_EQ(QJsonDocument::fromJson(lines[0].toUtf8()).object().value("angle").toString(), "45");
}

TEST(QuorvanelCalcScheduleFile, ReadFromAPathLikeStandardInput) {
    // The file must be closed before the run so its bytes are flushed. QTemporaryFile keeps the
    // file on disk, and its name valid, until it is destroyed.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const QByteArray input = kInputHeader + "J1;273;16;1,4;2,4;1;45\n";
    file.write(input);
    file.close();
    const Outcome fromFile = RunCalc({"--schedule", file.fileName()});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    // The same bytes read through a path and through standard input must give identical stdout.
    EXPECT_EQ(fromFile.out, RunCalc(CalcRun{{"--schedule", "-"}, input}).out);
    // With step angle 1,65, the angle 45 needs 45 / 1,65 = 27,27 steps, rounded up to 28, which is
    // 1,61 per step. The spiral needs 45 / 1,2375 = 36,36, rounded up to 37, which is 1,22 per
    // step. Both counts are within the 40 steps available, so both fit. The bend spans 28 × 0,30 =
    // 8,40 centred on 7,50, from 3,30 to 11,70. The spiral bend spans 37 × 0,30 = 11,10, from 1,95
    // to 13,05.
    EXPECT_EQ(fromFile.out, kOutputHeader + Row(ExampleWith("J1", {"45", "28", "37", "1,61", "1,22", "tak", "tak", "45,00", "—",
                                                                        "3,30", "11,70", "", "1,95", "13,05", ""})));

    const Outcome missing = RunCalc({"--schedule", file.fileName() + ".missing"});
    // A schedule path that cannot be opened exits 3 with no stdout. The message carries the path
    // and the system's error text.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "The schedule \"" + file.fileName().toStdString() +
                               ".missing\" could not be opened: No such file or directory.\n");
}

TEST(QuorvanelCalcScheduleOptions, SeparatorAndMisuse) {
    // A diameter selects a list entry only when it is the entry's very text,
    // as in the window: "406.4" is not "406,4", so it has no step angle.
    const Outcome period = RunCalc(CalcRun{{"--schedule", "-", "--separator", "."},
                                           kInputHeader + "J1;273;16;1.4;2.4;1;10.5\nJ2;406.4;16;1.4;2.4;1;10.5\n"});
    // "--separator ." switches the decimal mark for both reading (1.4, 10.5) and writing (12.20,
    // 10.50).
    EXPECT_EQ(period.exitCode, 0) << period.err;
    EXPECT_EQ(period.out, kOutputHeader +
                              Row({"J1", "30", "12.20", "111.90", "1.40", "2.40", "30.00", "1.65", "40", "66.00",
                                   "49.50", "10.5", "7", "9", "1.50", "1.17", "tak", "tak", "10.50", "—", "6.45", "8.55", "",
                                   "6.15", "8.85", ""}) +
                              Row({"J2", "40", "12.20", "56.39", "1.40", "2.40", "30.00", "—", "40", "—", "—", "10.5",
                                   "—", "—", "—", "—", "—", "—", "10.50", "—", "—", "—", "—", "—", "—", "—"}));
    // Neither "--length" nor "--table" combines with --schedule. Each must exit 2 with a usage
    // text on stderr, and only the "Usage:" substring is checked.
    for (const QStringList& arguments : {QStringList{"--schedule", "-", "--length", "16"},
                                         QStringList{"--schedule", "-", "--table"}}) {
        const Outcome misuse = RunCalc(arguments);
        EXPECT_EQ(misuse.exitCode, 2);
        EXPECT_NE(misuse.err.find("Usage:"), std::string::npos);
    }
}

// The README's worked examples, each run as written there: its file, its
// command, its output and its stderr lines.
struct ReadmeExample {
    const char* name;
    const char* file;  // as the README names it: "With `<file>`:"
    // Exit code the README's command is expected to end with.
    int exitCode;
};

std::ostream& operator<<(std::ostream& out, const ReadmeExample& c) { return out << c.name; }

class QuorvanelCalcScheduleReadme : public testing::TestWithParam<ReadmeExample> {};

// Rebuilds a README example from its text. The marker line names the file, and the next fenced
// block holds the file's contents. The first "$ quorvanel-calc " prompt after that block gives the
// arguments, and the lines up to the next fence are the shown output. The file is written under
// its bare name, the command is run, and both streams are compared with the shown lines.
TEST_P(QuorvanelCalcScheduleReadme, RunsAsWritten) {
    const ReadmeExample& c = GetParam();
    QFile readme(QUORVANEL_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString fence = QStringLiteral("```");
    const QString fileName = QString::fromUtf8(c.file);
    // Matched case-insensitively, and only the first occurrence is used, so each file name must be
    // introduced once.
    const qsizetype marker = text.indexOf(QStringLiteral("with `%1`:").arg(fileName), 0, Qt::CaseInsensitive);
    ASSERT_GE(marker, 0);
    const qsizetype fileStart = text.indexOf(fence, marker);
    ASSERT_GE(fileStart, 0);
    // Skips the rest of the opening fence's line, such as a language tag, so the body starts on
    // the next line.
    const qsizetype fileBody = text.indexOf('\n', fileStart) + 1;
    // If the closing fence is missing, indexOf gives -1, and mid with a negative length takes the
    // rest of the text.
    const QString file = text.mid(fileBody, text.indexOf(fence, fileBody) - fileBody);
    const QString prompt = QStringLiteral("$ quorvanel-calc ");
    // The command is the first prompt after the file body, so each example's command must follow
    // its own file block.
    const qsizetype command = text.indexOf(prompt, fileBody);
    ASSERT_GE(command, 0);
    const qsizetype outputStart = text.indexOf('\n', command) + 1;
    // The arguments are the rest of the prompt line, split at single spaces. Quoted arguments or
    // names with spaces would not survive this split.
    const QStringList arguments = text.mid(command + prompt.size(), outputStart - 1 - command - prompt.size()).split(' ');
    // The command must name the file by the same bare name it is written under below.
    ASSERT_TRUE(arguments.contains(fileName));
    const QStringList shown = text.mid(outputStart, text.indexOf(fence, outputStart) - outputStart).split('\n');

    // A fresh temporary folder, removed when the test ends, so each example runs against only its
    // own file.
    QTemporaryDir folder;
    QFile joints(folder.filePath(fileName));
    ASSERT_TRUE(joints.open(QIODevice::WriteOnly));
    joints.write(file.toUtf8());
    joints.close();
    // The run is handed the folder holding the written file, which the bare file name in the
    // arguments relies on.
    const Outcome run = RunCalc(CalcRun{arguments, {}, u',', Stdout::Captured, folder.path()});

    std::string out, err;
    for (const QString& line : shown) {
        // Blank shown lines are skipped, so an example whose stdout holds blank lines could not be
        // checked this way.
        if (line.isEmpty()) continue;
        (line.startsWith(QStringLiteral("Line ")) ? err : out) += line.toStdString() + '\n';
    }
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.exitCode, c.exitCode);
}

// The first two examples expect exit 1 because they contain a failing row; the marks example
// expects 0.
INSTANTIATE_TEST_SUITE_P(Examples, QuorvanelCalcScheduleReadme,
                         testing::Values(ReadmeExample{"required_angles", "joints.csv", 1},
                                         ReadmeExample{"survey", "survey.csv", 1},
                                         ReadmeExample{"pull_marks", "marks.csv", 0}),
                         [](const testing::TestParamInfo<ReadmeExample>& info) { return std::string(info.param.name); });

}  // namespace

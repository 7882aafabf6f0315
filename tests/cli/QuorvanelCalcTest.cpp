// quorvanel-calc run as a user runs it: arguments and regional settings in, output and exit code out.

#include "tests/cli/CalcProcess.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads a key of the run's JSON object as text; a missing key or a non-string value gives an empty
// string, so a wrong key shows as a mismatch rather than a crash.
std::string Field(const Outcome& outcome, const char* key) {
    return outcome.json().value(key).toString().toStdString();
}

// No inputs are given, so the results come from the start-up values; Label11 shows the dash that
// stands for a missing number, and a null "error" marks a run that succeeded.
TEST(QuorvanelCalc, StartUpTextsUnderACommaLocale) {
    const Outcome run = RunCalc({"--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run, "CRD"), "20");
    EXPECT_EQ(Field(run, "Label5"), "Długość łuku = 12,20 [m]");
    EXPECT_EQ(Field(run, "Label6"), "Maksymalny kąt gięcia 272,80°");
    EXPECT_EQ(Field(run, "Label11"), "Prostka lewa = — [m]");
    EXPECT_TRUE(run.json().value("error").isNull());
    EXPECT_EQ(run.err, "");
}

TEST(QuorvanelCalc, DiameterAndMachineGiveTheMachineTotals) {
    const Outcome run = RunCalc({"--json", "--diameter", "273", "--machine", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run, "CRD"), "30");
    EXPECT_EQ(Field(run, "Label14"), "Jedn. skok kąt = 1,65 [°]");
    EXPECT_EQ(Field(run, "Label15"), "Całkowity kąt gięcia sztangi wynosi = 66,00 [°]");
    EXPECT_EQ(Field(run, "Label16"), "Całkowity kąt gięcia sztangi spiralnej wynosi = 49,50 [°]");
    // The machine may be given by its index or by its list name; naming entry 1 must print byte
    // for byte what the index printed.
    EXPECT_EQ(RunCalc({"--json", "--diameter", "273", "--machine", "VIETZ EV 16-30"}).out, run.out);
}

TEST(QuorvanelCalc, PlainOutputIsTheRadiusFactorAndTheEightLines) {
    // The period is set both by --separator and by the regional settings; without --json the
    // output is the radius factor line, then eight result lines, each ending in a newline.
    const Outcome run = RunCalc({"--separator", ".", "--left", "1.4", "--right", "2.4", "--machine", "0"}, u'.');
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Zakładany promień gięcia 20 D\n"
              "Długość łuku = 12.20 [m]\n"
              "Maksymalny kąt gięcia 272.80°\n"
              "Prostka lewa = 1.40 [m]\n"
              "Prostka prawa = 2.00 [m]\n"
              "Jedn. posów = 30.00 [cm]\n"
              "Jedn. skok kąt = 2.68 [°]\n"
              "Całkowity kąt gięcia sztangi wynosi = 112.60 [°]\n"
              "Całkowity kąt gięcia sztangi spiralnej wynosi = 84.42 [°]\n");
}

// A failed run reports the error box text and still shows the window as the run left it.
struct FailedRun {
    // Shown as the case name and in failure messages through operator<<.
    const char* name;
    QStringList arguments;
    // Decimal separator of the regional settings for the run.
    QChar regionalSeparator;
    // Expected as the JSON "error" field and, with a newline added, as the whole of stderr.
    std::string error;
    // Where this still reads "Label5", the run stopped before writing the arc length into that
    // label.
    std::string label5;
};

// Printing a case as its name keeps gtest messages readable instead of a dump of the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const FailedRun& c) { return out << c.name; }

class QuorvanelCalcFailure : public testing::TestWithParam<FailedRun> {};

// A failed calculation exits 1 yet still writes the JSON state to stdout, with the error both in
// it and on stderr.
TEST_P(QuorvanelCalcFailure, ErrorOnStderrExitOneStateOnStdout) {
    const Outcome run = RunCalc(GetParam().arguments, GetParam().regionalSeparator);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, GetParam().error + "\n");
    EXPECT_EQ(Field(run, "error"), GetParam().error);
    EXPECT_EQ(Field(run, "Label5"), GetParam().label5);
}

// period_locale_start_up fails at start-up because a start-up value written with a comma cannot be
// read under a period; step_count_beyond_integers shows the arc length already written when the
// step count fails.
INSTANTIATE_TEST_SUITE_P(
    Runs, QuorvanelCalcFailure,
    testing::Values(
        FailedRun{"empty_length", {"--json", "--length", ""}, u',',
                  "'' is not a valid floating point value.", "Label5"},
        FailedRun{"period_locale_start_up", {"--json"}, u'.',
                  "'2,4' is not a valid floating point value.", "Label5"},
        FailedRun{"zero_diameter", {"--json", "--diameter", "0"}, u',',
                  "Floating point division by zero.", "Label5"},
        FailedRun{"step_count_beyond_integers", {"--json", "--length", "3e18", "--machine", "2"},
                  u',', "Invalid floating point operation.", "Długość łuku = 3E18 [m]"}),
    [](const testing::TestParamInfo<FailedRun>& info) { return std::string(info.param.name); });

struct Misuse {
    const char* name;
    QStringList arguments;
    std::string message;  // the first line on stderr, before the usage
};

std::ostream& operator<<(std::ostream& out, const Misuse& c) { return out << c.name; }

class QuorvanelCalcMisuse : public testing::TestWithParam<Misuse> {};

// Misuse exits 2, puts its message on the first stderr line with the usage after it, and writes
// nothing on stdout; with no newline on stderr, find gives npos and substr keeps the whole text.
TEST_P(QuorvanelCalcMisuse, PrintsItsMessageAndUsageAndExitsTwo) {
    const Outcome run = RunCalc(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// Follows every unknown machine: the seven names and the indices 0 to 6, so "7" and "-1" are
// refused like an unknown name.
const std::string kMachines =
    "choose \"VIETZ EV 6-24\", \"VIETZ EV 16-30\", \"VIETZ EV 22-36\", \"VIETZ EV 30-42\", "
    "\"VIETZ EV 36-48\", \"VIETZ EV 42-56\", \"VIETZ EV 48-64\", or 0 to 6.";

// Both bad separators share one message; marks_and_spec_without_schedule expects only the --marks
// message, so of those two faults the --marks one is reported.
INSTANTIATE_TEST_SUITE_P(
    Arguments, QuorvanelCalcMisuse,
    testing::Values(
        Misuse{"unknown_option", {"--bogus"}, "Unknown option 'bogus'."},
        Misuse{"missing_value", {"--length"}, "Missing value after '--length'."},
        Misuse{"machine_off_the_list", {"--machine", "7"}, "Unknown machine \"7\"; " + kMachines},
        Misuse{"negative_machine", {"--machine", "-1"}, "Unknown machine \"-1\"; " + kMachines},
        Misuse{"unknown_machine", {"--machine", "VIETZ"}, "Unknown machine \"VIETZ\"; " + kMachines},
        Misuse{"two_character_separator", {"--separator", ",,"}, "--separator takes exactly one character."},
        Misuse{"empty_separator", {"--separator", ""}, "--separator takes exactly one character."},
        Misuse{"stray_argument", {"16"}, "Unexpected argument: 16"},
        Misuse{"table_with_diameter", {"--table", "--diameter", "273"},
               "--table covers every diameter and machine; it takes no --diameter, --machine, --json or --schedule."},
        Misuse{"marks_without_schedule", {"--marks"}, "--marks lists the pull marks of a schedule; it needs --schedule."},
        Misuse{"spec_without_schedule", {"--spec", "a.spec"}, "--spec checks the joints of a schedule; it needs --schedule."},
        Misuse{"marks_and_spec_without_schedule", {"--marks", "--spec", "a.spec"},
               "--marks lists the pull marks of a schedule; it needs --schedule."},
        Misuse{"schedule_with_length", {"--schedule", "-", "--length", "16"},
               "--schedule takes every input from its file; it takes no --diameter, --length, --left, --right or "
               "--machine."}),
    [](const testing::TestParamInfo<Misuse>& info) { return std::string(info.param.name); });

TEST(QuorvanelCalc, HelpAndVersion) {
    const Outcome help = RunCalc({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The help lists each option with the kind of value it takes, such as --diameter <TEXT>.
    EXPECT_NE(help.out.find("--diameter <TEXT>"), std::string::npos) << help.out;
    const Outcome version = RunCalc({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // QUORVANEL_VERSION is a string literal from the build, joined to the expected text at compile
    // time.
    EXPECT_EQ(version.out, "quorvanel-calc " QUORVANEL_VERSION "\n");
}

// The README lists the refused separators by hand; the help lists them from
// the rule the program applies.
TEST(QuorvanelCalc, ReadmeRefusesTheSeparatorsTheHelpRefuses) {
    QFile readme(QUORVANEL_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Captures the README row's text between "refused, as misuse: " and ", which "; the backquotes
    // that set each character as code are removed so it compares with the help's plain list.
    const QRegularExpression row(QStringLiteral("\\| `--separator C` \\|[^\\n]*refused, as misuse: ([^\\n]*), which "));
    const QRegularExpressionMatch listed = row.match(text);
    ASSERT_TRUE(listed.hasMatch());
    const QString readmeList = listed.captured(1).remove(u'`');

    const Outcome help = RunCalc({"--help"});
    // simplified() folds the help's line wraps and indentation into single spaces, so the list
    // compares however the help is wrapped.
    const QString helpText = QString::fromStdString(help.out).simplified();
    // Keeps the text after "Decimal separator, one character; not " and before ". Default:".
    const QString helpList = helpText.section(QStringLiteral("Decimal separator, one character; not "), 1)
                                 .section(QStringLiteral(". Default:"), 0, 0);
    EXPECT_EQ(readmeList.toStdString(), helpList.toStdString()) << help.out;
}

TEST(QuorvanelCalc, TableHasEveryDiameterAgainstEveryMachine) {
    const Outcome run = RunCalc({"--table"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    // One header line and 28 diameter rows.
    ASSERT_EQ(lines.size(), 1 + 28);
    // 24 semicolons make 25 columns: four for the diameter and three for each of the seven
    // machines.
    EXPECT_EQ(lines[0].count(';'), 3 + 7 * 3);
    // Diameter "273" on machine entry 1: 40 steps of 1.65°.
    const QStringList row = lines[3].split(';');
    EXPECT_EQ(row.mid(0, 4), (QStringList{"273", "30", "12,20", "111,90"}));
    // Skipping 4 + 3 columns passes the leading four and machine 0's three, landing on machine 1's
    // step count, total and spiral total; 40 × 1.65 gives the 66,00.
    EXPECT_EQ(row.mid(4 + 3, 3), (QStringList{"40", "66,00", "49,50"}));
    // Table cells take the comma by default, as "406,4" in the sixth diameter row.
    EXPECT_EQ(lines[6].split(';').first(), "406,4");
}

TEST(QuorvanelCalc, TableFailsLikeTheWindow) {
    // The table reads --right as the window's calculation does, failing with the same message and
    // exit 1.
    const Outcome run = RunCalc({"--table", "--right", "x"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "'x' is not a valid floating point value.\n");
}

// A write that fails is reported on one line and exits 3, whatever was being
// written: a plan cut short must not look like success.
struct FailedWrite {
    const char* name;
    QStringList arguments;
    // How standard output is set up for the run, Full or Closed here; the trailing underscore
    // keeps the name clear of the stdout macro.
    Stdout stdout_;
    // The system's text for the write error, quoted inside the one-line message.
    std::string reason;
    // Standard input for the run; only the schedule cases, which read "-", fill it.
    QByteArray input;
};

std::ostream& operator<<(std::ostream& out, const FailedWrite& c) { return out << c.name; }

class QuorvanelCalcFailedWrite : public testing::TestWithParam<FailedWrite> {};

TEST_P(QuorvanelCalcFailedWrite, OneLineOnStderrExitThree) {
    const FailedWrite& c = GetParam();
    // A non-null reason means this system cannot give standard output that kind of failure, so the
    // case is skipped rather than failed.
    if (const char* reason = NotOnThisSystem(c.stdout_)) GTEST_SKIP() << reason;
    // The ',' regional separator is spelled out because CalcRun takes it before the standard
    // output mode.
    const Outcome run = RunCalc(CalcRun{c.arguments, c.input, u',', c.stdout_});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "The output could not be written: " + c.reason + ".\n");
}

// Builds `rows` identical joints under a five-column header; only the count varies, and with it
// how much output is written before the full device stops the run.
QByteArray ManyJoints(int rows) {
    QByteArray schedule = "diameter;length;left;right;machine\n";
    for (int i = 0; i < rows; ++i) schedule += "273;16;1,4;2,4;1\n";
    return schedule;
}

// --help and the plain lines are in the list too, so each kind of output reports a failed write
// the same way.
INSTANTIATE_TEST_SUITE_P(
    Outputs, QuorvanelCalcFailedWrite,
    testing::Values(
        FailedWrite{"table_to_a_full_disk", {"--table"}, Stdout::Full, "No space left on device", {}},
        FailedWrite{"json_to_a_full_disk", {"--json"}, Stdout::Full, "No space left on device", {}},
        FailedWrite{"lines_to_a_full_disk", {}, Stdout::Full, "No space left on device", {}},
        FailedWrite{"help_to_a_full_disk", {"--help"}, Stdout::Full, "No space left on device", {}},
        FailedWrite{"short_schedule_at_the_final_flush", {"--schedule", "-"}, Stdout::Full,
                    "No space left on device", ManyJoints(2)},
        FailedWrite{"long_schedule_in_mid_stream", {"--schedule", "-"}, Stdout::Full, "No space left on device",
                    ManyJoints(3000)},
        FailedWrite{"json_to_a_closed_stdout", {"--json"}, Stdout::Closed, "Bad file descriptor", {}},
        FailedWrite{"table_to_a_closed_stdout", {"--table"}, Stdout::Closed, "Bad file descriptor", {}}),
    [](const testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

// A separator the number syntax or the output already uses is misuse, said with the reason.
struct RefusedSeparator {
    const char* name;
    QString separator;
    std::string shown;  // as the message shows it, then its code point
    // The text after the colon, without the final period that the test adds.
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const RefusedSeparator& c) { return out << c.name; }

class QuorvanelCalcRefusedSeparator : public testing::TestWithParam<RefusedSeparator> {};

TEST_P(QuorvanelCalcRefusedSeparator, MisuseWithTheReason) {
    const RefusedSeparator& c = GetParam();
    const Outcome run = RunCalc({"--separator", c.separator});
    EXPECT_EQ(run.exitCode, 2);
    // The first line is built as --separator "<shown>) cannot be the decimal separator: <reason>.,
    // so "5\" (U+0035" gives --separator "5" (U+0035) cannot be the decimal separator: digits make
    // up the number itself.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "--separator \"" + c.shown + ") cannot be the decimal separator: " + c.reason + ".");
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Characters, QuorvanelCalcRefusedSeparator,
    testing::Values(
        RefusedSeparator{"digit", "5", "5\" (U+0035", "digits make up the number itself"},
        RefusedSeparator{"arabic_indic_digit", "\u0663", "\u0663\" (U+0663", "digits make up the number itself"},
        RefusedSeparator{"small_e", "e", "e\" (U+0065", "it marks the exponent"},
        RefusedSeparator{"capital_e", "E", "E\" (U+0045", "it marks the exponent"},
        RefusedSeparator{"plus", "+", "+\" (U+002B", "it is a sign"},
        RefusedSeparator{"minus", "-", "-\" (U+002D", "it is a sign"},
        RefusedSeparator{"space", " ", " \" (U+0020", "white space cannot be told from the spaces around a number"},
        RefusedSeparator{"no_break_space", "\u00a0", "\u00a0\" (U+00A0",
                         "white space cannot be told from the spaces around a number"},
        RefusedSeparator{"tab", "\t", "\\x09\" (U+0009", "a control character cannot be seen"},
        RefusedSeparator{"newline", "\n", "\\x0a\" (U+000A", "a control character cannot be seen"},
        RefusedSeparator{"escape", "\x1b", "\\x1b\" (U+001B", "a control character cannot be seen"},
        RefusedSeparator{"delete", "\x7f", "\\x7f\" (U+007F", "a control character cannot be seen"},
        RefusedSeparator{"c1_next_line", "\u0085", "\\u0085\" (U+0085", "a control character cannot be seen"},
        RefusedSeparator{"zero_width_space", "\u200b", "\u200b\" (U+200B", "a format character cannot be seen"},
        RefusedSeparator{"semicolon", ";", ";\" (U+003B", "it separates the fields of the CSV output"},
        RefusedSeparator{"double_quote", "\"", "\"\" (U+0022", "it quotes the fields of the CSV output"},
        RefusedSeparator{"single_quote", "'", "'\" (U+0027", "it quotes the texts in error messages"},
        RefusedSeparator{"dash_of_a_missing_number", "—", "—\" (U+2014",
                         "it stands for a missing number in the output"}),
    [](const testing::TestParamInfo<RefusedSeparator>& info) { return std::string(info.param.name); });

TEST(QuorvanelCalc, SeparatorsOfOtherScriptsAreTaken) {
    // The period, the middle dot and the Arabic decimal separator are all taken: inputs written
    // with each are read, and the arc length is written back with the same character.
    for (const QString& separator : {QStringLiteral("."), QStringLiteral("\u00b7"), QStringLiteral("\u066b")}) {
        const Outcome run = RunCalc({"--json", "--separator", separator, "--left", "1" + separator + "4",
                                     "--right", "2" + separator + "4"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Field(run, "Label5"), ("Długość łuku = 12" + separator + "20 [m]").toStdString());
    }
}

// An argument that is not valid text is misuse naming the option it belongs to.
struct UndecodableArgument {
    const char* name;
    // The arguments in two forms, as a shell fragment that makes the raw bytes with printf and as
    // a QString list with a lone surrogate in the matching place; overlong_slash gives no list.
    UndecodableArguments arguments;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const UndecodableArgument& c) { return out << c.name; }

class QuorvanelCalcUndecodable : public testing::TestWithParam<UndecodableArgument> {};

TEST_P(QuorvanelCalcUndecodable, MisuseNamingTheOption) {
    // Skips the case when this system cannot pass these arguments, as the non-null reason
    // explains.
    if (const char* reason = NotOnThisSystem(GetParam().arguments)) GTEST_SKIP() << reason;
    const Outcome run = RunCalcWithUndecodable(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    EXPECT_EQ(run.out, "");
}

// One UTF-16 code unit, a surrogate when on its own.
QString Unit(char16_t unit) { return QString(QChar(unit)); }

// The message names the option whose value is bad, whether the value follows as its own argument
// or after "=", as in --length=...; a bad option name is reported by its position, 2 here,
// counting --json as 1.
INSTANTIATE_TEST_SUITE_P(
    Arguments, QuorvanelCalcUndecodable,
    testing::Values(
        UndecodableArgument{"separator_byte_ff",
                            {R"sh(--separator "$(printf '\377')")sh", {"--separator", Unit(0xDC00)}},
                            "The value of --separator is not valid UTF-8."},
        UndecodableArgument{"length_with_a_stray_byte",
                            {R"sh(--separator , --length "$(printf '16\3765')")sh",
                             {"--separator", ",", "--length", "16" + Unit(0xDFFF) + "5"}},
                            "The value of --length is not valid UTF-8."},
        UndecodableArgument{"length_after_equals",
                            {R"sh("--length=$(printf '16\3765')")sh", {"--length=16" + Unit(0xD800) + "5"}},
                            "The value of --length is not valid UTF-8."},
        UndecodableArgument{"encoded_surrogate",
                            {R"sh(--diameter "$(printf '\355\240\200')")sh", {"--diameter", Unit(0xD800)}},
                            "The value of --diameter is not valid UTF-8."},
        UndecodableArgument{"overlong_slash", {R"sh(--machine "$(printf '\300\257')")sh", {}},
                            "The value of --machine is not valid UTF-8."},
        UndecodableArgument{"option_name_itself",
                            {R"sh(--json "$(printf -- '--le\377ngth')")sh", {"--json", "--le" + Unit(0xDBFF) + "ngth"}},
                            "Argument 2 is not valid UTF-8."}),
    [](const testing::TestParamInfo<UndecodableArgument>& info) { return std::string(info.param.name); });

TEST(QuorvanelCalc, ControlCharactersAreShownEscapedOnStderr) {
    const Outcome retitle = RunCalc({"--length", "\x1b]0;x\x07"});
    EXPECT_EQ(retitle.exitCode, 1);
    EXPECT_EQ(retitle.err, "'\\x1b]0;x\\x07' is not a valid floating point value.\n");
    EXPECT_EQ(retitle.out.find('\x1b'), std::string::npos);

    const Outcome c1 = RunCalc({"--length", "1\u0085"});
    EXPECT_EQ(c1.err, "'1\\u0085' is not a valid floating point value.\n");

    const Outcome misuse = RunCalc({"--machine", "\x1b[2J"});
    EXPECT_EQ(misuse.exitCode, 2);
    // rfind(prefix, 0) == 0 checks that stderr starts with the prefix.
    EXPECT_EQ(misuse.err.rfind("Unknown machine \"\\x1b[2J\"; choose \"VIETZ EV 6-24\", ", 0), 0u) << misuse.err;
    EXPECT_EQ(misuse.err.find('\x1b'), std::string::npos);
}

TEST(QuorvanelCalc, JsonKeepsItsOwnEscaping) {
    const Outcome run = RunCalc({"--json", "--length", "\x1b"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(R"('\u001b' is not)"), std::string::npos) << run.out;
    EXPECT_EQ(Field(run, "error"), "'\x1b' is not a valid floating point value.");
    EXPECT_EQ(run.err, "'\\x1b' is not a valid floating point value.\n");
}

TEST(QuorvanelCalc, HelpAllPrintsTheHelpWithTheExitCodes) {
    // --help-all prints the same text as --help, exit codes included, and runs no calculation: no
    // "Zakładany" result line appears.
    const Outcome helpAll = RunCalc({"--help-all"});
    EXPECT_EQ(helpAll.exitCode, 0);
    EXPECT_EQ(helpAll.out, RunCalc({"--help"}).out);
    EXPECT_EQ(helpAll.out.find("Zakładany"), std::string::npos);
    EXPECT_NE(helpAll.out.find("Exit codes:\n  0  done\n"), std::string::npos) << helpAll.out;
    EXPECT_NE(helpAll.out.find("\n  3  the schedule could not be read or the output could not be written\n"),
              std::string::npos);
}

TEST(QuorvanelCalc, TableWritesEveryNumberWithTheOneSeparator) {
    const Outcome run = RunCalc({"--table", "--separator", ".", "--left", "1.4", "--right", "2.4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    // Same shape as under the comma: the header line and 28 rows.
    ASSERT_EQ(lines.size(), 1 + 28);
    EXPECT_EQ(lines[6].split(';').first(), "406.4");
    // An optional minus, digits, an optional period fraction and an optional E exponent; a comma,
    // the dash of a missing number or an empty field fails the match.
    const QRegularExpression number(R"(^-?\d+(\.\d+)?(E\d+)?$)");
    // The header line is skipped, since its fields are names rather than numbers.
    for (const QString& line : lines.mid(1)) {
        for (const QString& field : line.split(';')) {
            EXPECT_TRUE(number.match(field).hasMatch()) << field.toStdString() << " in " << line.toStdString();
        }
    }
}

}  // namespace

// quorvanel-calc run as a user runs it: arguments and regional settings in, output and exit code out.

#include "RegionalSeparator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Outcome {
    int exitCode;
    std::string out, err;
    QJsonObject json() const { return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object(); }
};

Outcome RunCalc(const QStringList& arguments, QChar regionalSeparator = u',') {
    QProcess process;
    const RegionalSeparator regional(process, regionalSeparator);
    process.start(QUORVANEL_CALC, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Text as the calculator writes it to a file or pipe: with "\r\n" line ends on Windows.
std::string Written(const std::string& text) {
#ifdef _WIN32
    return QString::fromStdString(text).replace(u'\n', QStringLiteral("\r\n")).toStdString();
#else
    return text;
#endif
}

std::string Field(const Outcome& outcome, const char* key) {
    return outcome.json().value(key).toString().toStdString();
}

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
    EXPECT_EQ(RunCalc({"--json", "--diameter", "273", "--machine", "VIETZ EV 16-30"}).out, run.out);
}

TEST(QuorvanelCalc, PlainOutputIsTheRadiusFactorAndTheEightLines) {
    const Outcome run = RunCalc({"--separator", ".", "--left", "1.4", "--right", "2.4", "--machine", "0"},
                            u'.');
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Written(
              "Zakładany promień gięcia 20 D\n"
              "Długość łuku = 12.20 [m]\n"
              "Maksymalny kąt gięcia 272.80°\n"
              "Prostka lewa = 1.40 [m]\n"
              "Prostka prawa = 2.00 [m]\n"
              "Jedn. posów = 30.00 [cm]\n"
              "Jedn. skok kąt = 2.68 [°]\n"
              "Całkowity kąt gięcia sztangi wynosi = 112.60 [°]\n"
              "Całkowity kąt gięcia sztangi spiralnej wynosi = 84.42 [°]\n"));
}

// A failed run reports the error box text and still shows the window as the run left it.
struct FailedRun {
    const char* name;
    QStringList arguments;
    QChar separator;
    std::string error;
    std::string label5;
};

std::ostream& operator<<(std::ostream& out, const FailedRun& c) { return out << c.name; }

class QuorvanelCalcFailure : public testing::TestWithParam<FailedRun> {};

TEST_P(QuorvanelCalcFailure, ErrorOnStderrExitOneStateOnStdout) {
    const Outcome run = RunCalc(GetParam().arguments, GetParam().separator);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, Written(GetParam().error + "\n"));
    EXPECT_EQ(Field(run, "error"), GetParam().error);
    EXPECT_EQ(Field(run, "Label5"), GetParam().label5);
}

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
                  u',', "Invalid floating point operation.", "Długość łuku = 3E18 [m]"},
        // Polish and Greek letters share no ANSI code page: only a Unicode argument keeps both.
        FailedRun{"letters_of_two_code_pages", {"--json", "--right", "łąα"}, u',',
                  "'łąα' is not a valid floating point value.", "Label5"}),
    [](const testing::TestParamInfo<FailedRun>& info) { return std::string(info.param.name); });

struct Misuse {
    const char* name;
    QStringList arguments;
};

std::ostream& operator<<(std::ostream& out, const Misuse& c) { return out << c.name; }

class QuorvanelCalcMisuse : public testing::TestWithParam<Misuse> {};

TEST_P(QuorvanelCalcMisuse, PrintsUsageAndExitsTwo) {
    const Outcome run = RunCalc(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, QuorvanelCalcMisuse,
                         testing::Values(Misuse{"unknown_option", {"--bogus"}},
                                         Misuse{"missing_value", {"--length"}},
                                         Misuse{"machine_off_the_list", {"--machine", "7"}},
                                         Misuse{"unknown_machine", {"--machine", "VIETZ"}},
                                         Misuse{"two_character_separator", {"--separator", ",,"}},
                                         Misuse{"stray_argument", {"16"}},
                                         Misuse{"table_with_diameter", {"--table", "--diameter", "273"}}),
                         [](const testing::TestParamInfo<Misuse>& info) {
                             return std::string(info.param.name);
                         });

TEST(QuorvanelCalc, HelpAndVersion) {
    const Outcome help = RunCalc({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--diameter <TEXT>"), std::string::npos) << help.out;
    const Outcome version = RunCalc({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, Written("quorvanel-calc 1.0.0.0\n"));
}

TEST(QuorvanelCalc, TableHasEveryDiameterAgainstEveryMachine) {
    const Outcome run = RunCalc({"--table"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 28);
    EXPECT_EQ(lines[0].count(';'), 3 + 7 * 3);
    // Diameter "273" on machine entry 1: 40 steps of 1.65°.
    const QStringList row = lines[3].split(';');
    EXPECT_EQ(row.mid(0, 4), (QStringList{"273", "30", "12,20", "111,90"}));
    EXPECT_EQ(row.mid(4 + 3, 3), (QStringList{"40", "66,00", "49,50"}));
    EXPECT_EQ(lines[6].split(';').first(), "406,4");
}

TEST(QuorvanelCalc, TableFailsLikeTheWindow) {
    const Outcome run = RunCalc({"--table", "--right", "x"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, Written("'x' is not a valid floating point value.\n"));
}

}  // namespace

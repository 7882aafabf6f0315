// quorvanel-calc --schedule as a program: the file or standard input it
// reads, its options, its exit codes and its messages on stderr. The rows
// themselves are the schedule library's (tests/schedule).

#include "tests/cli/CalcProcess.h"
#include "tests/schedule/ScheduleText.h"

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

// A header that cannot be used is misuse: nothing on stdout, the reason on
// stderr. One row for the header that names a wrong column, one for no header.
struct BadHeader {
    const char* name;
    // Bytes fed to standard input as the schedule.
    QByteArray input;
    // The whole of stderr, its final newline included.
    std::string err;
};

std::ostream& operator<<(std::ostream& out, const BadHeader& c) { return out << c.name; }

class QuorvanelCalcBadHeader : public testing::TestWithParam<BadHeader> {};

TEST_P(QuorvanelCalcBadHeader, ExitTwoNamingTheColumn) {
    // CalcRun{arguments, input} leaves the other settings at their defaults; "-" makes the
    // schedule come from that input.
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-"}, GetParam().input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, QuorvanelCalcBadHeader,
    testing::Values(
        BadHeader{"missing_column", "diameter;length;left;radius\n273;16;1,4;30\n",
                  "Line 1: Column \"right\" is missing; diameter, length, left and right are needed.\n"},
        BadHeader{"workbook", QByteArray("PK\x03\x04\x14\0\0\0", 8),
                  "The schedule is a zip file (an .xlsx or .ods workbook?), not a CSV text.\n"},
        BadHeader{"undefined_byte", "joint;diameter;length;left;right\nJ\xb3;273;16;1,4;2,4\nJ\x98;273;16;1,4;2,4\n",
                  "Line 3: unknown encoding: the byte 0x98 is neither UTF-8 nor Windows-1250.\n"},
        BadHeader{"empty_input", "", "The schedule is empty: it has no header line.\n"}),
    [](const testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

// One bend list as spreadsheets save it (tests/fixtures/spreadsheet/make_fixtures.py):
// each file gives the results of the plain ";" UTF-8 one, its remarks passed on after "error".
class QuorvanelCalcSpreadsheetFile : public testing::TestWithParam<const char*> {};

// gtest instance names may hold only letters, digits and underscores, so '-' and '.' become '_':
// "bend-list.xlsx" gives "bend_list_xlsx".
std::string FixtureCaseName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (c == '-' || c == '.') c = '_';
    }
    return name;
}

// The macro's folder and "/" are joined at compile time, and the fixture name is appended at run
// time.
Outcome RunFixture(const char* name) {
    return RunCalc({"--schedule", QStringLiteral(QUORVANEL_SPREADSHEET_FIXTURES "/") + name});
}

TEST(QuorvanelCalcSpreadsheetFiles, PlainFilePassesItsRemarksOn) {
    const Outcome plain = RunFixture("semicolon-utf8.csv");
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    const QStringList lines = QString::fromStdString(plain.out).split('\n', Qt::SkipEmptyParts);
    // The header and three joints.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(";error;uwagi"));
    EXPECT_TRUE(lines[1].startsWith("Ł-1;40;12,20;45,11;1,40;2,40;30,00;0,89;"));
    // This remark holds a ';', so it is written quoted to stay one field.
    EXPECT_TRUE(lines[1].endsWith(";;\"łuk przy drodze; km 12,5\""));
    EXPECT_TRUE(lines[2].endsWith(";;średnica do sprawdzenia"));
    EXPECT_TRUE(lines[3].endsWith(";za mało skoków;;"));
}

TEST_P(QuorvanelCalcSpreadsheetFile, ResultsOfThePlainFile) {
    // Each saved form must give exactly the plain file's bytes; the plain file is run again for
    // each case to compare.
    const Outcome run = RunFixture(GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, RunFixture("semicolon-utf8.csv").out);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QuorvanelCalcSpreadsheetFile,
                         testing::Values("comma-utf8.csv", "tab-utf8.csv", "semicolon-utf8-bom.csv",
                                         "tab-utf16le-bom.csv", "semicolon-utf16be-bom.csv",
                                         "semicolon-windows1250.csv", "titles-with-units.csv",
                                         "titles-without-units-any-case.csv", "bend-list.xlsx", "bend-list.ods"),
                         FixtureCaseName);

// --sheet reads the sheet named; the second sheet of each workbook holds the last joint alone.
class QuorvanelCalcWorkbookSheet : public testing::TestWithParam<const char*> {};

TEST_P(QuorvanelCalcWorkbookSheet, SheetNamedGivesItsRows) {
    const Outcome run = RunCalc({"--schedule", QStringLiteral(QUORVANEL_SPREADSHEET_FIXTURES "/") + GetParam(), "--sheet",
                                 "Zapas"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QStringList plain = QString::fromStdString(RunFixture("semicolon-utf8.csv").out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(plain.size(), 4);
    // The sheet "Zapas" gives the plain output's header and its last row only.
    EXPECT_EQ(run.out, (plain.front() + '\n' + plain.back() + '\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QuorvanelCalcWorkbookSheet, testing::Values("bend-list.xlsx", "bend-list.ods"),
                         FixtureCaseName);

// Workbooks refused: nothing on stdout, the cause on stderr, the exit code of its kind.
struct WorkbookRefusal {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string err;
};

std::ostream& operator<<(std::ostream& out, const WorkbookRefusal& c) { return out << c.name; }

class QuorvanelCalcWorkbookRefused : public testing::TestWithParam<WorkbookRefusal> {};

TEST_P(QuorvanelCalcWorkbookRefused, ExitNamingTheCause) {
    QStringList arguments = GetParam().arguments;
    // FIXTURES in an argument becomes the fixture folder, and that folder becomes FIXTURES again
    // in stderr, so the expected texts hold no build path.
    for (QString& argument : arguments) argument.replace("FIXTURES", QUORVANEL_SPREADSHEET_FIXTURES);
    const Outcome run = RunCalc(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(QString::fromStdString(run.err).replace(QUORVANEL_SPREADSHEET_FIXTURES, "FIXTURES").toStdString(),
              GetParam().err);
}

// Misuse, an unknown sheet or --sheet on a CSV, exits 2; a file that cannot be read as a workbook
// exits 3.
INSTANTIATE_TEST_SUITE_P(
    Files, QuorvanelCalcWorkbookRefused,
    testing::Values(
        WorkbookRefusal{"unknown_sheet", {"--schedule", "FIXTURES/bend-list.ods", "--sheet", "Arkusz9"}, 2,
                        "The workbook has no sheet named \"Arkusz9\"; its sheets: \"Sztangi\", \"Zapas\".\n"},
        WorkbookRefusal{"container_cut_short", {"--schedule", "FIXTURES/cut-short.xlsx"}, 3,
                        "The workbook is damaged: its zip container cannot be read.\n"},
        WorkbookRefusal{"zip_of_other_files", {"--schedule", "FIXTURES/not-a-workbook.zip"}, 3,
                        "The schedule is a zip file but neither an .xlsx nor an .ods workbook.\n"},
        WorkbookRefusal{"sheet_xml_cut_short", {"--schedule", "FIXTURES/broken-sheet.xlsx"}, 3,
                        "The workbook is damaged: line 1 of its part \"xl/worksheets/sheet1.xml\" is not well-formed XML "
                        "(Premature end of document.).\n"},
        WorkbookRefusal{"sheet_of_a_csv", {"--schedule", "FIXTURES/semicolon-utf8.csv", "--sheet", "Zapas"}, 2,
                        "--sheet names a sheet of an .xlsx or .ods workbook; the schedule \"FIXTURES/semicolon-utf8.csv\" "
                        "is a CSV text.\n"}),
    [](const testing::TestParamInfo<WorkbookRefusal>& info) { return std::string(info.param.name); });

TEST(QuorvanelCalcScheduleJson, OneObjectPerRowWithTheSameCells) {
    // The second row has "x" for length and empty machine and angle cells, so the run exits 1
    // whichever form it writes.
    const QByteArray input = "diameter;length;left;right;machine;angle\n273;16;1,4;2,4;1;45\n273;x;1,4;2,4;;\n";
    const Outcome json = RunCalc(CalcRun{{"--schedule", "-", "--json"}, input});
    const Outcome csv = RunCalc(CalcRun{{"--schedule", "-"}, input});
    EXPECT_EQ(json.exitCode, 1);
    // The JSON form must report on stderr exactly what the CSV form reports.
    EXPECT_EQ(json.err, csv.err);
    const QStringList lines = QString::fromStdString(json.out).split('\n', Qt::SkipEmptyParts);
    const QStringList records = QString::fromStdString(csv.out).split('\n', Qt::SkipEmptyParts);
    // JSON writes one object per row and no header line, CSV a header and two records: two lines
    // against three.
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(records.size(), 3);
    const QStringList columns = records[0].split(';');
    for (int row = 0; row < 2; ++row) {
        const QJsonObject object = QJsonDocument::fromJson(lines[row].toUtf8()).object();
        const QStringList cells = records[row + 1].split(';');
        // Each object has exactly as many keys as the CSV has columns.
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
                // Non-empty cells match as text, numbers included, as the CSV writes them.
                EXPECT_EQ(value.toString(), cells[c]) << columns[c].toStdString();
            }
        }
    }
    // The given angle stays the text "45", not a JSON number.
    EXPECT_EQ(QJsonDocument::fromJson(lines[0].toUtf8()).object().value("angle").toString(), "45");
}

TEST(QuorvanelCalcScheduleFile, ReadFromAPathLikeStandardInput) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const QByteArray input = QByteArray::fromStdString(kInputHeader + "J1;273;16;1,4;2,4;1;45\n");
    file.write(input);
    // Closing puts the bytes on disk before the run; QTemporaryFile keeps the file and its name
    // until it is destroyed at the end of the test.
    file.close();
    const Outcome fromFile = RunCalc({"--schedule", file.fileName()});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    // The same bytes read from standard input through "-" must print the same.
    EXPECT_EQ(fromFile.out, RunCalc(CalcRun{{"--schedule", "-"}, input}).out);
    EXPECT_EQ(fromFile.out, kOutputHeader + Row(ExampleWith("J1", {"45", "28", "37", "1,61", "1,22", "tak", "tak", "45,00", "—",
                                                                        "3,30", "11,70", "", "1,95", "13,05", ""})));

    // A path that does not exist is exit 3 with nothing on stdout, the path quoted and the
    // system's reason after it.
    const Outcome missing = RunCalc({"--schedule", file.fileName() + ".missing"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "The schedule \"" + file.fileName().toStdString() +
                               ".missing\" could not be opened: No such file or directory.\n");
}

TEST(QuorvanelCalcScheduleOptions, SeparatorAndMisuse) {
    // A diameter selects a list entry by its value read with the row's
    // separator: under a period "406.4" is the entry "406,4".
    const QByteArray input =
        QByteArray::fromStdString(kInputHeader + "J1;273;16;1.4;2.4;1;10.5\nJ2;406.4;16;1.4;2.4;1;10.5\n");
    // The cells are written with periods, so --separator . is needed both to read them and to
    // write the results with periods.
    const Outcome period = RunCalc(CalcRun{{"--schedule", "-", "--separator", "."}, input});
    EXPECT_EQ(period.exitCode, 0) << period.err;
    EXPECT_EQ(period.out, kOutputHeader +
                              Row({"J1", "30", "12.20", "111.90", "1.40", "2.40", "30.00", "1.65", "40", "66.00",
                                   "49.50", "10.5", "7", "9", "1.50", "1.17", "tak", "tak", "10.50", "—", "6.45", "8.55", "",
                                   "6.15", "8.85", ""}) +
                              Row({"J2", "40", "12.20", "56.39", "1.40", "2.40", "30.00", "1.11", "40", "44.40",
                                   "33.30", "10.5", "10", "13", "1.05", "0.81", "tak", "tak", "10.50", "—", "6.00", "9.00",
                                   "", "5.55", "9.45", ""}));
    // Neither an input option nor --table may join --schedule; each run is misuse, with the usage
    // on stderr.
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
    int exitCode;
    const char* second = nullptr;  // a file shown after it: "and `<second>`"
};

// The text of the fenced block after `marker` in `text`, from `from` on; `end` is set past it.
QString BlockAfter(const QString& text, const QString& marker, qsizetype from, qsizetype& end) {
    const QString fence = QStringLiteral("```");
    // The marker is found ignoring case; when it is absent the result is empty and `end` is left
    // as it was.
    const qsizetype at = text.indexOf(marker, from, Qt::CaseInsensitive);
    if (at < 0) return {};
    // The block starts on the line after the opening fence, so a language word on the fence line
    // is not part of it.
    const qsizetype body = text.indexOf('\n', text.indexOf(fence, at)) + 1;
    end = text.indexOf(fence, body);
    return text.mid(body, end - body);
}

std::ostream& operator<<(std::ostream& out, const ReadmeExample& c) { return out << c.name; }

class QuorvanelCalcScheduleReadme : public testing::TestWithParam<ReadmeExample> {};

TEST_P(QuorvanelCalcScheduleReadme, RunsAsWritten) {
    const ReadmeExample& c = GetParam();
    QFile readme(QUORVANEL_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString fence = QStringLiteral("```");
    const QString fileName = QString::fromUtf8(c.file);
    const qsizetype marker = text.indexOf(QStringLiteral("with `%1`:").arg(fileName), 0, Qt::CaseInsensitive);
    ASSERT_GE(marker, 0);
    const qsizetype fileStart = text.indexOf(fence, marker);
    ASSERT_GE(fileStart, 0);
    qsizetype fileBody = text.indexOf('\n', fileStart) + 1;
    const QString file = text.mid(fileBody, text.indexOf(fence, fileBody) - fileBody);
    QString secondFile;
    if (c.second) {
        // fileBody is given as both start and end, so after the second block it points past it and
        // the command is looked for after both files.
        secondFile = BlockAfter(text, QStringLiteral("and `%1`").arg(QString::fromUtf8(c.second)), fileBody, fileBody);
        ASSERT_FALSE(secondFile.isEmpty());
    }
    const QString prompt = QStringLiteral("$ quorvanel-calc ");
    const qsizetype command = text.indexOf(prompt, fileBody);
    ASSERT_GE(command, 0);
    const qsizetype outputStart = text.indexOf('\n', command) + 1;
    // The rest of the prompt line split on single spaces, so a README command cannot quote an
    // argument holding a space.
    const QStringList arguments = text.mid(command + prompt.size(), outputStart - 1 - command - prompt.size()).split(' ');
    ASSERT_TRUE(arguments.contains(fileName));
    // The rest of that block is what the README shows the command printing.
    const QStringList shown = text.mid(outputStart, text.indexOf(fence, outputStart) - outputStart).split('\n');

    // The files go into a fresh temporary folder, which the run is given so the bare names in the
    // command find them.
    QTemporaryDir folder;
    QFile joints(folder.filePath(fileName));
    ASSERT_TRUE(joints.open(QIODevice::WriteOnly));
    joints.write(file.toUtf8());
    joints.close();
    // The second file is closed as this block ends, before the run.
    if (c.second) {
        QFile second(folder.filePath(QString::fromUtf8(c.second)));
        ASSERT_TRUE(second.open(QIODevice::WriteOnly));
        second.write(secondFile.toUtf8());
    }
    const Outcome run = RunCalc(CalcRun{arguments, {}, u',', Stdout::Captured, folder.path()});

    std::string out, err;
    for (const QString& line : shown) {
        // Empty lines are dropped, so an example's output cannot show a blank line; lines starting
        // "Line " are taken as stderr, all others as stdout.
        if (line.isEmpty()) continue;
        (line.startsWith(QStringLiteral("Line ")) ? err : out) += line.toStdString() + '\n';
    }
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Examples, QuorvanelCalcScheduleReadme,
                         testing::Values(ReadmeExample{"required_angles", "joints.csv", 1},
                                         ReadmeExample{"survey", "survey.csv", 1},
                                         ReadmeExample{"pull_marks", "marks.csv", 0},
                                         ReadmeExample{"bending_specification", "tally.csv", 0, "bending.spec"},
                                         ReadmeExample{"as_bent_record", "as-bent.csv", 0}),
                         [](const testing::TestParamInfo<ReadmeExample>& info) { return std::string(info.param.name); });

// The README shows the example files as they are in docs/examples/.
TEST(QuorvanelCalcScheduleReadme, ExampleFilesAsShown) {
    QFile readme(QUORVANEL_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Each marker's backquoted name is the example file: "With `tally.csv`:" gives "tally.csv".
    for (const char* marker : {"With `tally.csv`:", "and `bending.spec`", "With `as-bent.csv`:"}) {
        // Only BlockAfter needs this; the loop does not read it.
        qsizetype end = 0;
        const QString shown = BlockAfter(text, QString::fromUtf8(marker), 0, end);
        const QString name = QString::fromUtf8(marker).section('`', 1, 1);
        QFile example(QStringLiteral(QUORVANEL_EXAMPLES "/") + name);
        ASSERT_TRUE(example.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(shown.toStdString(), QString::fromUtf8(example.readAll()).toStdString()) << name.toStdString();
    }
}

// A specification that cannot be used stops the run before any output,
// naming the file and the line; one that cannot be read is exit 3.
struct BadSpecification {
    const char* name;
    QByteArray file;
    std::string err;  // after "The specification \"<path>\": "
};

std::ostream& operator<<(std::ostream& out, const BadSpecification& c) { return out << c.name; }

class QuorvanelCalcBadSpecification : public testing::TestWithParam<BadSpecification> {};

TEST_P(QuorvanelCalcBadSpecification, ExitTwoNamingTheLine) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.spec"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    file.close();
    // The schedule holds one valid joint, so the exit 2 and empty stdout come from the
    // specification alone.
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-", "--spec", path},
                                        QByteArray::fromStdString(kInputHeader + "J1;273;16;1,4;2,4;1;45\n")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "The specification \"" + path.toStdString() + "\": " + GetParam().err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuorvanelCalcBadSpecification,
    testing::Values(BadSpecification{"repeated_key", "min_radius = 40\nmin_radius = 40\n",
                                     "Line 2: key \"min_radius\" is given again; line 1 gives it first."},
                    BadSpecification{"value_not_a_number", "# D\nmin_radius = forty\n",
                                     "Line 2: the min_radius 'forty' is not a valid floating point value."}),
    [](const testing::TestParamInfo<BadSpecification>& info) { return std::string(info.param.name); });

TEST(QuorvanelCalcSpecification, MissingFileIsExitThree) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brak.spec"));
    // The folder exists but the file is never written, so it cannot be opened: exit 3, not the 2
    // of a file that is read but wrong.
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-", "--spec", path},
                                        QByteArray::fromStdString(kInputHeader + "J1;273;16;1,4;2,4;1;45\n")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "The specification \"" + path.toStdString() + "\" could not be opened: No such file or directory.\n");
}

}  // namespace

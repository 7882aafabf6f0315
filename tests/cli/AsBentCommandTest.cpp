// quorvanel-calc --schedule on a schedule with as-bent columns, and
// --measured-steps: what it writes, what it refuses, its exit codes.

#include "tests/cli/CalcProcess.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Two joints bent on machine 1 at 273 mm, 1,22° a pull; one still to bend.
const QByteArray kSchedule = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls\n"
                             "B1;273;16;1,4;2,4;1;12;12;10\n"
                             "B2;273;16;1,4;2,4;1;12;12,4;10\n"
                             "T1;273;16;1,4;2,4;1;10;;\n";

// Writes the text and closes the file so the program can open it by name; the file lasts as long
// as the object. A failed open is recorded, but construction goes on.
struct ScheduleFile {
    QTemporaryFile file;
    explicit ScheduleFile(const QByteArray& text) {
        EXPECT_TRUE(file.open());
        file.write(text);
        file.close();
    }
};

// The last line's cells from `from` on.
std::string LastCells(const std::string& out, int from, int count) {
    // Empty lines are skipped, so a trailing newline does not make the last line empty.
    const QStringList lines = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    return lines.last().split(';').mid(from, count).join(';').toStdString();
}

TEST(QuorvanelCalcAsBent, MeasuredStepsPlanTheJointsNotYetBent) {
    const ScheduleFile schedule(kSchedule);
    const Outcome run = RunCalc({"--schedule", schedule.file.fileName(), "--measured-steps"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    // The header, then B1, B2 and T1.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(";state;deviation;finish_pulls;finish_start;finish_reason;"
                                                 "step_angle_used;measured_step_angle;measured_from;error;")))
        << lines[0].toStdString();
    // T1: 10° at 1,22° a pull takes 9 pulls of 1,11°, where the table's 1,65° takes 7.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("T1;30;12,20;111,90;1,40;2,40;30,00;1,65;40;66,00;49,50;10;9;"))) << lines[3].toStdString();
    // T1 is not bent yet and has no finish marks. It uses the step angle measured on the two bent
    // joints: 12/10 and 12,4/10 give 1,22.
    EXPECT_TRUE(lines[3].contains(QStringLiteral(";do gięcia;—;—;—;;1,22;1,22;2;;"))) << lines[3].toStdString();
}

TEST(QuorvanelCalcAsBent, MeasuredStepsNeedAFile) {
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-", "--measured-steps"}, kSchedule});
    // Standard input ("-") is refused before anything is written. Only the first line of the
    // message is compared.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "--measured-steps reads a schedule file twice, first for the step angles bent; it needs --schedule with a "
              "file, not standard input.");
}

TEST(QuorvanelCalcAsBent, ARecordThatDoesNotReadFailsItsRow) {
    const Outcome run = RunCalc(CalcRun{{"--schedule", "-"}, kSchedule + "X;273;16;1,4;2,4;1;10;9;pięć\n"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Line 5: The as_bent_pulls 'pięć' is not a whole number.\n");
    EXPECT_EQ(LastCells(run.out, 0, 1), "X");
}

// S came out 2,5° short after 5 of its 7 pulls of 1,43°, N 0,3° short after all
// of them (10° bends from 6,45 m); half a step takes in 0,715°.
const QByteArray kShortBends = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls\n"
                               "S;273;16;1,4;2,4;1;10;7,5;5\n"
                               "N;273;16;1,4;2,4;1;10;9,7;7\n";

struct FinishMarksCase {
    const char* name;
    const char* specification;  // nullptr: no --spec
    int exitCode;
    const char* finishMarks;  // the "finish" lines, then what is said on the error stream
};

std::ostream& operator<<(std::ostream& out, const FinishMarksCase& c) { return out << c.name; }

class FinishMarksTest : public testing::TestWithParam<FinishMarksCase> {};

TEST_P(FinishMarksTest, JudgedByTheSpecificationsTolerance) {
    const FinishMarksCase& c = GetParam();
    // The schedule comes from standard input; only the specification is a file.
    QStringList arguments = {"--schedule", "-", "--marks"};
    // Held in an optional so the file outlives the run when one is given.
    std::optional<ScheduleFile> specification;
    if (c.specification) {
        specification.emplace(c.specification);
        arguments << "--spec" << specification->file.fileName();
    }
    const Outcome run = RunCalc(CalcRun{arguments, kShortBends});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    QStringList finish;
    for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts)) {
        if (line.contains(QStringLiteral(";finish;"))) finish << line;
    }
    QString said = QString::fromStdString(run.err);
    // Temporary file names vary, so the name is replaced before the message is compared.
    if (specification) said.replace(specification->file.fileName(), QStringLiteral("a.spec"));
    finish << said;
    EXPECT_EQ(finish.join('\n').toStdString(), c.finishMarks);
    // The bends' own marks are the same whatever judges them.
    if (c.exitCode == 0) {
        // N's own row, checked in every run that succeeds.
        EXPECT_NE(run.out.find("N;plain;7;8,25;10,00"), std::string::npos) << run.out;
    }
}

// Without a tolerance, S gets two finish marks and N none. A tolerance below half a step (0,715°)
// also marks N's 0,3° shortfall. At 2,5, which equals S's shortfall, nothing is marked. A negative
// tolerance refuses the run with exit code 2.
INSTANTIATE_TEST_SUITE_P(
    Specifications, FinishMarksTest,
    testing::Values(
        FinishMarksCase{"without_specification", nullptr, 0, "S;finish;1;7,95;8,75\nS;finish;2;8,25;10,00\n"},
        FinishMarksCase{"specification_without_tolerance", "max_ovality = 2\n", 0,
                        "S;finish;1;7,95;8,75\nS;finish;2;8,25;10,00\n"},
        FinishMarksCase{"tolerance_tighter_than_half_a_step", "angle_tolerance = 0,25\n", 0,
                        "S;finish;1;7,95;8,75\nS;finish;2;8,25;10,00\nN;finish;1;8,55;10,00\n"},
        FinishMarksCase{"tolerance_at_the_shortfall", "angle_tolerance = 2,5\n", 0, ""},
        FinishMarksCase{"tolerance_wider", "angle_tolerance = 3\n", 0, ""},
        FinishMarksCase{"specification_refused", "angle_tolerance = -1\n", 2,
                        "The specification \"a.spec\": Line 1: the angle_tolerance '-1' is below zero.\n"}),
    [](const testing::TestParamInfo<FinishMarksCase>& info) { return std::string(info.param.name); });

}  // namespace

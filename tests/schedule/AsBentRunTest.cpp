// Whole schedules with as-bent columns: each joint's state, deviation and
// finishing pulls, a record that does not read, the specification's limits,
// the finishing pull marks, and joints planned with the measured step angles.
// Joints of 273 mm, 16 m, 1,4 and 2,4 on machine 1 (1,65° a step, 40 steps);
// a 10° bend takes 7 pulls of 1,43°, from 6,45 m to 8,55 m.

#include "tests/schedule/ScheduleText.h"

#include "schedule/Schedule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The decimal separator for both reading and writing: "1,4" reads as 1.4 and results come out as
// "0,71".
const TFormatSettings kComma{U','};

// Everything a run produced: its output text in order, and each failure's line number with its
// message.
struct RunOutput {
    std::string out;
    std::vector<std::pair<long long, std::string>> failures;
};

// Runs the schedule text as CSV through RunSchedule, appending each written piece to `out` and
// each failure to `failures`. The defaults give the joints table in CSV, with no specification and
// no measured step angles.
RunOutput RunWith(const std::string& schedule, ScheduleContent content = ScheduleContent::Joints,
                  const std::optional<BendingSpecification>& specification = std::nullopt,
                  const MeasuredStepAngles* measured = nullptr, ScheduleFormat format = ScheduleFormat::Csv) {
    CsvReader reader(SourceOf(schedule));
    RunOutput run;
    RunSchedule(
        reader, format, content, kComma, [&run](std::string_view text) { run.out += text; },
        [&run](long long line, std::string_view error) { run.failures.emplace_back(line, std::string(error)); },
        specification, measured);
    return run;
}

// The named cells of each output row, joined by "|".
std::vector<std::string> Cells(const std::string& csv, const std::vector<std::string>& names) {
    // Empty lines are skipped, so the trailing newline adds no row; the first line is taken as the
    // header.
    const QStringList lines = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(';');
    std::vector<std::string> rows;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(';');
        QStringList picked;
        for (const std::string& name : names) {
            const qsizetype at = header.indexOf(QString::fromStdString(name));
            // A name missing from the header gives "(no column)", so a test can tell an absent
            // column from an empty cell; QStringList::value gives an empty text for a row shorter
            // than the header.
            picked << (at < 0 ? QStringLiteral("(no column)") : cells.value(at));
        }
        rows.push_back(picked.join('|').toStdString());
    }
    return rows;
}

// The schedule header the outcome rows use; each case supplies the cells from position on.
const std::string kHeader = "joint;diameter;length;left;right;machine;angle;position;as_bent_angle;as_bent_pulls;gauge;bent_on\n";
const std::vector<std::string> kOutcome = {"state", "deviation", "finish_pulls", "finish_start", "finish_reason", "error"};

struct OutcomeCase {
    const char* name;
    const char* asBent;  // position;as_bent_angle;as_bent_pulls;gauge;bent_on
    const char* cells;   // state|deviation|finish_pulls|finish_start|finish_reason|error
};

std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) { return out << c.name; }

class AsBentRunTest : public testing::TestWithParam<OutcomeCase> {};

// A single joint S bending 10°. A case counts as failing exactly when its expected cells hold a
// message starting "The ", and such a row must be reported once.
TEST_P(AsBentRunTest, OutcomeCells) {
    const OutcomeCase& c = GetParam();
    const RunOutput run = RunWith(kHeader + "S;273;16;1,4;2,4;1;10;" + c.asBent + "\n");
    EXPECT_EQ(Cells(run.out, kOutcome), std::vector<std::string>{c.cells});
    const bool failed = std::string(c.cells).find("|The ") != std::string::npos;
    EXPECT_EQ(run.failures.size(), failed ? 1U : 0U);
}

// The tolerance is half of 1,43°, i.e. 0,715°: 10,715 is accepted (shown as 0,71) and 10,8 is
// rejected. A shortfall of 2,5° needs 2 pulls (1,75 steps rounded up), and one of 2,86° needs
// exactly 2. The 7 planned pulls span 2,10 m, 0,30 m apart. Finishing therefore starts after the 5
// pulls made, at 6,45 + 5 × 0,30 = 7,95 m, or, when no pulls are recorded, after the planned ones,
// at 8,55 m. Placing the bend at 13 m leaves no room, so the reason is given with dashes. A row
// that does not read has every outcome cell empty and the message, with a final period, in error.
INSTANTIATE_TEST_SUITE_P(
    Rows, AsBentRunTest,
    testing::Values(
        OutcomeCase{"not_bent", ";;;;", "do gięcia|—|—|—||"},
        OutcomeCase{"bent_not_gauged", ";10;7;;", "wygięta|0,00|0|—||"},
        OutcomeCase{"gauged_on_the_angle", ";10;7;tak;05.03.2026", "odebrana|0,00|0|—||"},
        OutcomeCase{"gauged_at_the_tolerance", ";10,715;7;tak;", "odebrana|0,71|0|—||"},
        OutcomeCase{"over_the_tolerance", ";10,8;7;tak;", "odrzucona|0,80|0|—||"},
        OutcomeCase{"gauge_failed", ";10;7;nie;", "odrzucona|0,00|0|—||"},
        OutcomeCase{"short_after_the_pulls_made", ";7,5;5;;", "wygięta|-2,50|2|7,95||"},
        OutcomeCase{"short_by_whole_steps", ";7,14;5;;", "wygięta|-2,86|2|7,95||"},
        OutcomeCase{"short_after_the_planned_pulls", ";7,5;;;", "wygięta|-2,50|2|8,55||"},
        OutcomeCase{"short_without_room", "13;7,5;5;;", "wygięta|-2,50|—|—|brak miejsca na dogięcie|"},
        OutcomeCase{"angle_not_a_number", ";dużo;7;;", "|||||The as_bent_angle 'dużo' is not a valid floating point value."},
        OutcomeCase{"pulls_not_whole", ";7,5;2,5;;", "|||||The as_bent_pulls '2,5' is not a whole number."},
        OutcomeCase{"gauge_neither", ";7,5;5;ok;", "|||||The gauge 'ok' is neither tak nor nie."},
        OutcomeCase{"no_such_date", ";7,5;5;;31.02.2026", "|||||The bent_on '31.02.2026' is not a date written dd.MM.yyyy."}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// With as-bent columns, the outcome columns take the place of the plain header's closing error
// column, error comes after them, and the as-bent columns read are echoed at the end.
TEST(AsBentRun, ColumnsBeforeErrorTheRecordEchoedAfter) {
    const RunOutput run = RunWith(kHeader + "S;273;16;1,4;2,4;1;10;;10;7;tak;05.03.2026\n");
    const std::string header = run.out.substr(0, run.out.find('\n') + 1);
    EXPECT_EQ(header, kOutputHeader.substr(0, kOutputHeader.size() - std::string("error\n").size()) +
                          "state;deviation;finish_pulls;finish_start;finish_reason;error;"
                          "as_bent_angle;as_bent_pulls;gauge;bent_on\n");
    // The echoed cells are the row's own texts, "10" rather than "10,00".
    EXPECT_EQ(Cells(run.out, {"as_bent_angle", "gauge", "bent_on"}), std::vector<std::string>{"10|tak|05.03.2026"});
}

// A spreadsheet's own remarks or operator, without the measured angle, are
// passed on as ever.
TEST(AsBentRun, WithoutTheMeasuredAngleTodaysOutput) {
    // There is no as_bent_angle column, so no outcome columns are added and the extra columns are
    // only appended to the plain header.
    const RunOutput run = RunWith("joint;diameter;length;left;right;machine;angle;Uwagi;operator\nS;273;16;1,4;2,4;1;10;x;y\n");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              kOutputHeader.substr(0, kOutputHeader.size() - 1) + ";Uwagi;operator\n");
}

// 2% of 273 mm is 5,46 mm. A, 0,5° over a 0,25° tolerance, is rejected. B, at the ovality limit,
// is accepted. C's 5,5 mm is over the limit and is rejected. D is short by 0,3°, beyond 0,25°, so
// it is bent with 1 finishing pull.
TEST(AsBentRun, TheSpecificationsToleranceAndOvality) {
    BendingSpecification specification;
    specification.angleTolerance = 0.25;
    specification.maxOvality = 2.0;  // 5,46 mm of 273 mm
    const std::string schedule = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls;gauge;ovality\n"
                                 "A;273;16;1,4;2,4;1;10;10,5;7;tak;1\n"
                                 "B;273;16;1,4;2,4;1;10;10,2;7;tak;5,46\n"
                                 "C;273;16;1,4;2,4;1;10;10;7;tak;5,5\n"
                                 "D;273;16;1,4;2,4;1;10;9,7;7;tak;\n";
    EXPECT_EQ(Cells(RunWith(schedule, ScheduleContent::Joints, specification).out, {"joint", "state", "finish_pulls"}),
              (std::vector<std::string>{"A|odrzucona|0", "B|odebrana|0", "C|odrzucona|0", "D|wygięta|1"}));
    // Without it, half the angle per step: 0,715°.
    EXPECT_EQ(Cells(RunWith(schedule).out, {"joint", "state", "finish_pulls"}),
              (std::vector<std::string>{"A|odebrana|0", "B|odebrana|0", "C|odebrana|0", "D|odebrana|0"}));
}

// S is short by 2,5° after 5 pulls, so its two finishing marks split the shortfall evenly, 1,25°
// each, at 7,95 and 8,25 m, ending on 10,00°. They come after S's spiral marks and before T's
// marks, and T, bent to its angle, gets none.
TEST(AsBentRun, FinishingMarksAfterTheBendsOwn) {
    const RunOutput run = RunWith(kHeader + "S;273;16;1,4;2,4;1;10;;7,5;5;;\n"
                                            "T;273;16;1,4;2,4;1;10;;10;7;;\n",
                                  ScheduleContent::PullMarks);
    QStringList finish;
    for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts)) {
        if (line.contains(QStringLiteral(";finish;"))) finish << line;
    }
    EXPECT_EQ(finish.join('\n').toStdString(), "S;finish;1;7,95;8,75\nS;finish;2;8,25;10,00");
    EXPECT_GT(run.out.find("S;finish;1;"), run.out.rfind("S;spiral;"));
    EXPECT_LT(run.out.find("S;finish;2;"), run.out.find("T;plain;"));
    EXPECT_EQ(run.out.find("T;finish;"), std::string::npos);
}

// The single row is one JSON object whose finish_pulls is the text "2", not a number; having no
// reason leaves finish_reason empty.
TEST(AsBentRun, JsonLinesHoldTheOutcome) {
    const RunOutput run = RunWith(kHeader + "S;273;16;1,4;2,4;1;10;;7,5;5;;\n", ScheduleContent::Joints, std::nullopt,
                                  nullptr, ScheduleFormat::JsonLines);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(object.value(QStringLiteral("state")).toString(), QStringLiteral("wygięta"));
    EXPECT_EQ(object.value(QStringLiteral("finish_pulls")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(object.value(QStringLiteral("finish_reason")).toString().isEmpty());
}

// Two joints bent on machine 1 at 273 mm bent 1,22° a pull; machine 2 (its
// straight ends 2,0 and 2,5) has none.
const std::string kMeasured = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls\n"
                              "B1;273;16;1,4;2,4;1;12;12;10\n"
                              "B2;273;16;1,4;2,4;1;12;12,4;10\n"
                              "T1;273;16;1,4;2,4;1;10;;\n"
                              "T2;273;16;1,4;2,4;2;10;;\n";

// B1 bent 12° in 10 pulls, 1,20° each, and B2 bent 12,4°, 1,24° each, which gives 1,22° measured
// from two joints. The bent joints keep the 1,65° plan. T1, not yet bent, is planned with 1,22°,
// so its 10° takes 9 steps of 1,11°. T2 on machine 2 has no measurement, keeps 1,65° and shows —
// and 0.
TEST(MeasuredStepsRun, JointsNotBentPlannedWithTheMeasuredStep) {
    CsvReader first(SourceOf(kMeasured));
    const MeasuredStepAngles measured = MeasureStepAngles(first, kComma);
    const RunOutput run = RunWith(kMeasured, ScheduleContent::Joints, std::nullopt, &measured);
    EXPECT_EQ(Cells(run.out, {"joint", "steps", "angle_per_step", "bend_start", "step_angle_used", "measured_step_angle",
                              "measured_from"}),
              (std::vector<std::string>{"B1|8|1,50|6,30|1,65|1,22|2", "B2|8|1,50|6,30|1,65|1,22|2",
                                        "T1|9|1,11|6,15|1,22|1,22|2", "T2|7|1,43|6,70|1,65|—|0"}));
    // Without them, today's plan and columns.
    const RunOutput today = RunWith(kMeasured);
    // Without measurements the measured columns are absent, and T1 is back to 7 steps.
    EXPECT_EQ(Cells(today.out, {"joint", "steps", "step_angle_used"}),
              (std::vector<std::string>{"B1|8|(no column)", "B2|8|(no column)", "T1|7|(no column)", "T2|7|(no column)"}));
}

TEST(MeasuredStepsRun, PlannedMarksFollowTheMeasuredSteps) {
    CsvReader first(SourceOf(kMeasured));
    const MeasuredStepAngles measured = MeasureStepAngles(first, kComma);
    const RunOutput run = RunWith(kMeasured, ScheduleContent::PullMarks, std::nullopt, &measured);
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    // The plain pull marks follow the step counts chosen: 9 for T1 with the measured step, 7 for
    // T2.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^T1;plain;"))).size(), 9);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^T2;plain;"))).size(), 7);
}

}  // namespace

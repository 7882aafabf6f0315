// Whole schedules run with a bending specification: its columns and where
// they stand, the rule on neighbouring bends across the file's rows, the
// tally's wall, and nothing of it without a specification.
// Joints of 273 mm, 16 m, 1,4 and 2,4 on machine 1 (1,65° a step, 40 steps).

#include "tests/schedule/ScheduleText.h"

#include "schedule/Schedule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The format settings with a comma as the decimal mark, handed to every run, which is why each
// expected cell writes decimals such as 39,18 and 45,00.
const TFormatSettings kComma{U','};

// Everything one run gives back: out gets each written piece appended in order, and failures gets
// each reported line number with its error text.
struct RunOutput {
    std::string out;
    std::vector<std::pair<long long, std::string>> failures;
};

// Runs a whole schedule text through a CsvReader, with joints as the content and the given
// specification or none. The two sinks append to the returned RunOutput, so once RunSchedule
// returns it holds the complete output and every failure.
RunOutput RunWith(const std::string& schedule, const std::optional<BendingSpecification>& specification,
            ScheduleFormat format = ScheduleFormat::Csv) {
    CsvReader reader(SourceOf(schedule));
    RunOutput run;
    RunSchedule(
        reader, format, ScheduleContent::Joints, kComma, [&run](std::string_view text) { run.out += text; },
        [&run](long long line, std::string_view error) { run.failures.emplace_back(line, std::string(error)); },
        specification);
    return run;
}

// The named cells of each output row, joined by "|".
std::vector<std::string> Cells(const std::string& csv, const std::vector<std::string>& names) {
    // Empty parts are skipped so that the trailing newline gives no empty last row. The first line
    // is taken as the header, and each name is found by its position there.
    const QStringList lines = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(';');
    std::vector<std::string> rows;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(';');
        QStringList picked;
        // A name missing from the header gives indexOf −1. QStringList::value returns an empty
        // string for an out-of-range index, so a missing column or a short row shows as an empty
        // cell instead of failing.
        for (const std::string& name : names) picked << cells.value(header.indexOf(QString::fromStdString(name)));
        rows.push_back(picked.join('|').toStdString());
    }
    return rows;
}

// Only the neighbouring-bends rule is switched on; every other field keeps its default. As a
// result, spec_reason is either empty or kAdjacent in these runs.
BendingSpecification NoAdjacent() {
    BendingSpecification specification;
    specification.noAdjacentBends = true;
    return specification;
}

const std::string kHeader = "joint;diameter;length;left;right;machine;angle\n";

// Each case is a whole file. It has one expected verdict for each output row, in file order.
struct NeighbourCase {
    const char* name;
    const char* rows;  // after the header
    std::vector<std::string> verdicts;  // joint|spec_fits|spec_reason, per row
};

// Lets gtest print a case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const NeighbourCase& c) { return out << c.name; }

class NeighbourRuleTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourRuleTest, VerdictOfEachRow) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(Cells(RunWith(kHeader + c.rows, NoAdjacent()).out, {"joint", "spec_fits", "spec_reason"}), c.verdicts);
}

// The reason text expected for a joint refused under the neighbouring rule. The expected cells are
// built from it.
constexpr const char* kAdjacent = "łuki na sąsiednich sztangach";

// In the first file, A and B (angle 0) get "tak", while the later bent joints C and D get
// kAdjacent. A row that fails to read (B's length "x") leaves its own verdicts empty, and its
// neighbours get "—". A row with no angle leaves its own cells empty, and its neighbours still
// pass.
INSTANTIATE_TEST_SUITE_P(
    Files, NeighbourRuleTest,
    testing::Values(
        NeighbourCase{"bent_beside_bent_in_file_order",
                      "A;273;16;1,4;2,4;1;4,5\nB;273;16;1,4;2,4;1;0\nC;273;16;1,4;2,4;1;4,5\nD;273;16;1,4;2,4;1;6\n",
                      {"A|tak|", "B|tak|", std::string("C|nie|") + kAdjacent, std::string("D|nie|") + kAdjacent}},
        NeighbourCase{"failed_neighbour_cannot_be_told",
                      "A;273;16;1,4;2,4;1;4,5\nB;273;x;1,4;2,4;1;4,5\nC;273;16;1,4;2,4;1;4,5\n",
                      {"A|—|—", "B||", "C|—|—"}},
        NeighbourCase{"joint_without_an_angle_is_straight",
                      "A;273;16;1,4;2,4;1;4,5\nB;273;16;1,4;2,4;1;\nC;273;16;1,4;2,4;1;4,5\n",
                      {"A|tak|", "B||", "C|tak|"}},
        NeighbourCase{"one_joint", "A;273;16;1,4;2,4;1;4,5\n", {"A|tak|"}}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

// Even a default specification adds nine columns between the last plain column and error. The
// expected header is kOutputHeader with "error\n" cut off, followed by those nine and error.
TEST(SpecificationRun, ColumnsBeforeTheError) {
    const RunOutput run = RunWith(kHeader + "A;273;16;1,4;2,4;1;45\n", BendingSpecification{});
    // If no newline were found, npos + 1 wraps to 0 and the header comes out empty. The comparison
    // then fails instead of throwing.
    const std::string header = run.out.substr(0, run.out.find('\n') + 1);
    EXPECT_EQ(header, kOutputHeader.substr(0, kOutputHeader.size() - std::string("error\n").size()) +
                          "bend_kind;radius_d;degrees_per_diameter;spec_fits;spec_reason;gauge_plate_mm;"
                          "max_ovality_mm;spiral_spec_fits;spiral_spec_reason;error\n");
}

// 45° in 28 plain steps: 39,18 D, 1,61° a step: 1,47 °/D; 37 spiral steps:
// 51,77 D. The gauge plate, 95 % of 273 − 2 × 6,3 = 247,38 mm, is written as
// the window writes numbers, to four significant digits.
TEST(SpecificationRun, FiguresAndVerdictsOfABend) {
    // Minimum radius 40: the plain bend's 39,18 D falls below it and gets "nie", while the
    // spiral's 51,77 D passes with "tak". The expected 6,83 for max_ovality_mm equals 2,5 % of 273
    // (6,825) at two decimals.
    BendingSpecification specification;
    specification.minRadius = 40;
    specification.gaugePlate = 95;
    specification.maxOvality = 2.5;
    // Row A gives a wall of 6,3, so gauge_plate_mm is worked out. Row B leaves the wall empty,
    // which gives "—" there, while every other figure equals A's. The wall cell itself passes
    // through as read.
    const RunOutput run = RunWith("joint;wall;diameter;length;left;right;machine;angle\n"
                            "A;6,3;273;16;1,4;2,4;1;45\nB;;273;16;1,4;2,4;1;45\n",
                            specification);
    EXPECT_EQ(Cells(run.out, {"bend_kind", "radius_d", "degrees_per_diameter", "spec_fits", "spec_reason",
                              "gauge_plate_mm", "max_ovality_mm", "spiral_spec_fits", "spiral_spec_reason", "wall"}),
              (std::vector<std::string>{
                  "—|39,18|1,47|nie|promień mniejszy niż dopuszczalny|247,40|6,83|tak||6,3",
                  "—|39,18|1,47|nie|promień mniejszy niż dopuszczalny|—|6,83|tak||"}));
}

// These rows give slope_in, slope_out and deflection instead of an angle. S (slopes −2 and 3, no
// deflection) is expected as "łuk wklęsły", and P (equal slopes, deflection −7) as "łuk poziomy w
// lewo".
TEST(SpecificationRun, KindOfASurveyedBend) {
    const RunOutput run = RunWith("joint;diameter;length;left;right;machine;slope_in;slope_out;deflection\n"
                            "S;273;16;1,4;2,4;1;-2;3;0\nP;273;16;1,4;2,4;1;1;1;-7\n",
                            BendingSpecification{});
    EXPECT_EQ(Cells(run.out, {"joint", "bend_kind"}),
              (std::vector<std::string>{"S|łuk wklęsły", "P|łuk poziomy w lewo"}));
}

// The wall column is named by its title. "6.3" uses a point, which does not read under the comma
// settings, so the row fails.
TEST(SpecificationRun, WallThatDoesNotReadFailsTheRow) {
    BendingSpecification specification;
    specification.gaugePlate = 95;
    const RunOutput run = RunWith("joint;diameter;length;left;right;machine;angle;Grubość ścianki [mm]\n"
                            "A;273;16;1,4;2,4;1;45;6.3\n",
                            specification);
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures[0], (std::pair<long long, std::string>{2, "The wall '6.3' is not a valid floating point value."}));
    EXPECT_EQ(Cells(run.out, {"bend_angle", "spec_fits", "error"}),
              (std::vector<std::string>{"45,00||The wall '6.3' is not a valid floating point value."}));
}

// JSON lines hold one object per row and no header line, so two rows give exactly two lines.
TEST(SpecificationRun, JsonLinesHoldTheColumns) {
    const RunOutput run = RunWith(kHeader + "A;273;16;1,4;2,4;1;\nB;273;16;1,4;2,4;1;4,5\n", NoAdjacent(),
                            ScheduleFormat::JsonLines);
    const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject straight = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    const QJsonObject bent = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    // The joint with no angle gets a JSON null for spec_fits, where CSV writes an empty cell.
    // Numbers come as comma-decimal strings, such as "41,97" for the 4,5° bend.
    EXPECT_TRUE(straight.value(QStringLiteral("spec_fits")).isNull());
    EXPECT_EQ(bent.value(QStringLiteral("spec_fits")).toString(), QStringLiteral("tak"));
    EXPECT_EQ(bent.value(QStringLiteral("spiral_spec_reason")).toString(), QString());
    EXPECT_EQ(bent.value(QStringLiteral("radius_d")).toString(), QStringLiteral("41,97"));
}

// The tally passes through after "error" as any other column does, and its
// wall is not read: a text that is no number changes nothing.
TEST(SpecificationRun, NothingOfItWithoutASpecification) {
    // Without a specification, the plain run's header is exactly kOutputHeader. In the tallied
    // run, pipe and wall are unknown columns, so they follow error in header order.
    const RunOutput plain = RunWith(kHeader + "A;273;16;1,4;2,4;1;45\n", std::nullopt);
    const RunOutput tallied = RunWith("joint;pipe;diameter;length;left;right;machine;angle;wall\n"
                                "A;R-1;273;16;1,4;2,4;1;45;x\n",
                                std::nullopt);
    const std::size_t headerEnd = plain.out.find('\n');
    // The expected text is built from plain's output: its header plus ";pipe;wall", then
    // everything from the header's newline up to the row's final newline, then ";R-1;x\n".
    EXPECT_EQ(tallied.out, plain.out.substr(0, headerEnd) + ";pipe;wall" +
                               plain.out.substr(headerEnd, plain.out.size() - headerEnd - 1) + ";R-1;x\n");
    EXPECT_EQ(plain.out.substr(0, headerEnd + 1), kOutputHeader);
    // The "x" wall is never read, so it reports no failure.
    EXPECT_TRUE(tallied.failures.empty());
}

}  // namespace

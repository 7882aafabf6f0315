// Whole schedule rows with a bend: the survey's angle and roll, where the bend
// lies, whether it fits and why not, each error; and the pull marks a run writes.
// Joints of 273 mm, 16 m, 1,4 and 2,4 on machine 1 (1,4 m and 2,4 m straight
// ends, 1,65° a step, 40 steps), unless a row says otherwise.

#include "calc/FormatSettings.h"
#include "schedule/CsvReader.h"
#include "schedule/Schedule.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

// Decimal comma, matching inputs such as "1,4" and outputs such as "12,52".
const TFormatSettings kComma{U','};
// Every row in the cases gives its cells in this column order. An empty cell gives that column no
// value.
const std::string kHeader = "joint;diameter;length;left;right;machine;angle;position;slope_in;slope_out;deflection\n";

// Serves the text to CsvReader in chunks no larger than the buffer it is asked to fill. The
// mutable `offset` remembers how far it has got, and once the text is used up every call returns
// 0.
ByteSource FromText(const std::string& text) {
    return [text, offset = std::size_t{0}](std::span<char> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), text.size() - offset);
        std::copy_n(text.data() + offset, count, buffer.data());
        offset += count;
        return count;
    };
}

// The cells a bend adds, in this order, joined by "|"; an absent cell is empty.
constexpr std::array kBendColumns = {
    OutputColumn::BendAngle, OutputColumn::Roll,        OutputColumn::Steps,           OutputColumn::Fits,
    OutputColumn::BendStart, OutputColumn::BendEnd,     OutputColumn::Reason,          OutputColumn::SpiralSteps,
    OutputColumn::SpiralFits, OutputColumn::SpiralBendStart, OutputColumn::SpiralBendEnd, OutputColumn::SpiralReason,
    OutputColumn::Error};

// `cells` holds the thirteen output cells of the bend columns, in kBendColumns order.
struct RowCase {
    const char* name;
    const char* row;    // after the header
    const char* cells;  // bend_angle|roll|steps|fits|bend_start|bend_end|reason|spiral_steps|spiral_fits|spiral_bend_start|spiral_bend_end|spiral_reason|error
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.name; }

class BendRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(BendRowTest, CellsOfTheBend) {
    const RowCase& c = GetParam();
    // A lone row after the header, ended by a newline like any other record.
    CsvReader reader(FromText(kHeader + c.row + "\n"));
    CsvRecord header, row;
    ASSERT_TRUE(reader.Next(header));
    ASSERT_TRUE(reader.Next(row));
    const ScheduleHeader columns(header);
    // Rows that the header rejects take a different path, so the test first makes sure this row
    // reaches Fill.
    ASSERT_EQ(columns.RowProblem(row), std::nullopt);
    ScheduleRow schedule(kComma);
    RowResult result;
    const ScheduleInput texts = columns.Texts(row);
    // Fill's return value is checked against `result.error` at the end of the test: a row is done
    // exactly when it has no error.
    const bool done = schedule.Fill(texts, result);
    RowText text(kComma);
    std::string written;
    for (const OutputColumn column : kBendColumns) {
        // A separator goes before every column except the first. Because the front column appears
        // only once, later columns get one even when everything written so far is empty, so a row
        // with no cells still yields twelve '|'.
        if (!written.empty() || column != kBendColumns.front()) written += '|';
        // An absent cell becomes empty. "—" is a cell that is written, and so differs from an
        // absent one.
        written += text.Of(column, texts, result).value_or("");
    }
    EXPECT_EQ(written, c.cells);
    EXPECT_EQ(done, !result.error);
}

// The cases show steps rounding up: 12,52 ÷ 1,65 gives 8 steps, 45 ÷ 1,65 gives 28, and 66 ÷ 1,65
// gives exactly 40, which still fits, while 66,01 needs 41 and fails. Extents sit around the
// position: 8 steps span 7,50 ± 1,20, which is 6,30 … 8,70. The step count and the maximum angle
// are reported ahead of the straight ends. Without a machine, the fits and reason cells are "—",
// and the extent only appears when a position is given. A row with an error writes only the error
// cell.
INSTANTIATE_TEST_SUITE_P(
    Rows, BendRowTest,
    testing::Values(
        RowCase{"worked_example", "A;273;16;1,4;2,4;1;;;10;-1;-6",
                "12,52|208,80|8|tak|6,30|8,70||11|tak|5,85|9,15||"},
        RowCase{"sag", "A;273;16;1,4;2,4;1;;;-4;3;0", "7,00|0,00|5|tak|6,75|8,25||6|tak|6,60|8,40||"},
        RowCase{"overbend", "A;273;16;1,4;2,4;1;;;3;-4;0", "7,00|180,00|5|tak|6,75|8,25||6|tak|6,60|8,40||"},
        RowCase{"side_bend_left", "A;273;16;1,4;2,4;1;;;0;0;-8", "8,00|270,00|5|tak|6,75|8,25||7|tak|6,45|8,55||"},
        RowCase{"side_bend_right", "A;273;16;1,4;2,4;1;;;0;0;8", "8,00|90,00|5|tak|6,75|8,25||7|tak|6,45|8,55||"},
        RowCase{"slopes_without_a_change_of_direction", "A;273;16;1,4;2,4;1;;;2,5;2,5;0",
                "0,00|—|0|tak|7,50|7,50||0|tak|7,50|7,50||"},
        RowCase{"default_position_mid_bendable_part", "A;273;16;1,4;2,4;1;45;;;;",
                "45,00|—|28|tak|3,30|11,70||37|tak|1,95|13,05||"},
        RowCase{"given_position", "A;273;16;1,4;2,4;1;45;8;;;",
                "45,00|—|28|tak|3,80|12,20||37|tak|2,45|13,55||"},
        RowCase{"onto_the_left_end", "A;273;16;1,4;2,4;1;45;3;;;",
                "45,00|—|28|nie|-1,20|7,20|łuk wchodzi na prostkę lewą|37|nie|-2,55|8,55|łuk wchodzi na prostkę lewą|"},
        RowCase{"onto_the_right_end", "A;273;16;1,4;2,4;1;45;12;;;",
                "45,00|—|28|nie|7,80|16,20|łuk wchodzi na prostkę prawą|37|nie|6,45|17,55|łuk wchodzi na prostkę "
                "prawą|"},
        RowCase{"spiral_joint_short_of_steps", "A;273;16;1,4;2,4;1;66;;;;",
                "66,00|—|40|tak|1,50|13,50||54|nie|-0,60|15,60|za mało skoków|"},
        RowCase{"steps_checked_before_the_ends", "A;273;16;1,4;2,4;1;66,01;1;;;",
                "66,01|—|41|nie|-5,15|7,15|za mało skoków|54|nie|-7,10|9,10|za mało skoków|"},
        RowCase{"above_the_maximum_before_the_ends", "A;1626;100;1,4;2,4;1;89;;;;",
                "89,00|—|318|nie|1,80|97,20|kąt większy niż maksymalny|424|nie|-14,10|113,10|za mało skoków|"},
        RowCase{"no_machine_with_a_position", "A;168;16;1,4;2,4;;45;7,5;;;",
                "45,00|—|17|—|4,95|10,05|—|23|—|4,05|10,95|—|"},
        RowCase{"no_machine_no_position", "A;168;16;1,4;2,4;;45;;;;", "45,00|—|17|—|—|—|—|23|—|—|—|—|"},
        RowCase{"no_bend", "A;273;16;1,4;2,4;1;;7;;;", "||||||||||||"},
        RowCase{"survey_missing_a_column", "A;273;16;1,4;2,4;1;;;10;;-6",
                "||||||||||||slope_in, slope_out and deflection go together; the row has no slope_out."},
        RowCase{"angle_and_survey", "A;273;16;1,4;2,4;1;12;;10;-1;-6",
                "||||||||||||Columns angle and slope_in, slope_out, deflection clash: a row gives the angle or the "
                "survey, not both."},
        RowCase{"slope_of_90", "A;273;16;1,4;2,4;1;;;90;0;0", "||||||||||||The slope_in '90' is 90° or more in magnitude."},
        RowCase{"slope_that_does_not_read", "A;273;16;1,4;2,4;1;;;10;-1.5;0",
                "||||||||||||The slope_out '-1.5' is not a valid floating point value."},
        RowCase{"position_that_does_not_read", "A;273;16;1,4;2,4;1;45;środek;;;",
                "||||||||||||The position 'środek' is not a valid floating point value."}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// A run with pull marks, its output kept.
struct MarksCase {
    // `rows` may hold several records, each ended by its own newline.
    const char* name;
    std::string rows;   // after the header
    std::string marks;  // after the marks' header
    long long failed;
};

std::ostream& operator<<(std::ostream& out, const MarksCase& c) { return out << c.name; }

class PullMarksRunTest : public testing::TestWithParam<MarksCase> {};

TEST_P(PullMarksRunTest, OneRowPerPull) {
    const MarksCase& c = GetParam();
    std::string written;
    CsvReader reader(FromText(kHeader + c.rows));
    // The first callback collects everything the run writes. The second is given nothing to do.
    const ScheduleSummary summary =
        RunSchedule(reader, ScheduleFormat::Csv, ScheduleContent::PullMarks, kComma,
                    [&written](std::string_view text) { written += text; }, [](long long, std::string_view) {});
    // Every run's output starts with the pull-marks header, followed by one line per pull.
    EXPECT_EQ(written, "joint;kind;pull;position;angle\n" + c.marks);
    EXPECT_EQ(summary.failed, c.failed);
}

// In the first case, 4,5° at 7,45 m takes 3 plain pulls. They start at 7,45 − 0,45 = 7,00, follow
// 0,30 m apart, and give cumulative angles of 1,50, 3,00 and 4,50. The 4 spiral pulls start at
// 6,85 and rise by 1,125°, written rounded as 1,13 and 3,38. In the second case, C-2 fails on its
// length and is counted in `failed`, while C-3 has no bend; neither writes marks.
INSTANTIATE_TEST_SUITE_P(
    Runs, PullMarksRunTest,
    testing::Values(MarksCase{"three_step_bend", "B-3;273;16;1,4;2,4;1;4,5;7,45;;;\n",
                              "B-3;plain;1;7,00;1,50\nB-3;plain;2;7,30;3,00\nB-3;plain;3;7,60;4,50\n"
                              "B-3;spiral;1;6,85;1,13\nB-3;spiral;2;7,15;2,25\nB-3;spiral;3;7,45;3,38\n"
                              "B-3;spiral;4;7,75;4,50\n",
                              0},
                    MarksCase{"joints_in_file_order_failed_and_unbent_left_out",
                              "C-1;273;16;1,4;2,4;1;1,65;;;;\nC-2;273;x;1,4;2,4;1;45;;;;\nC-3;273;16;1,4;2,4;1;;;;;\n"
                              "C-4;273;16;1,4;2,4;1;;;0;1;0\n",
                              "C-1;plain;1;7,35;1,65\nC-1;spiral;1;7,20;0,82\nC-1;spiral;2;7,50;1,65\n"
                              "C-4;plain;1;7,35;1,00\nC-4;spiral;1;7,35;1,00\n",
                              1},
                    MarksCase{"no_marks_for_steps_the_joint_has_not", "D;273;16;1,4;2,4;1;66;;;;\n",
                              [] {
                                  // Builds the 40 plain marks in hundredths, split into whole and
                                  // two-digit parts. Pull k lies at 150 + 30(k − 1) hundredths of
                                  // a metre with a cumulative angle of 165k hundredths of a
                                  // degree, so pull 40 is at 13,20 m and 66,00°. No spiral lines
                                  // are written, since that kind needs more steps than the machine
                                  // has.
                                  std::string marks;
                                  for (int pull = 1; pull <= 40; ++pull) {
                                      char line[64];
                                      std::snprintf(line, sizeof line, "D;plain;%d;%d,%02d;%d,%02d\n", pull,
                                                    (150 + 30 * (pull - 1)) / 100, (150 + 30 * (pull - 1)) % 100,
                                                    165 * pull / 100, 165 * pull % 100);
                                      marks += line;
                                  }
                                  return marks;
                              }(),
                              0}),
    [](const testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

}  // namespace

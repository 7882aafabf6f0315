// The one table of columns: each column's heading as the plan and the sheets
// show it, and every header text of a column a schedule is read with (its
// name, its heading, its title without the unit, in another letter case)
// read back to that column and to no other.

#include "schedule/AsBentColumns.h"
#include "schedule/AsBentRecord.h"
#include "schedule/CaseFold.h"
#include "schedule/OutputColumns.h"
#include "schedule/PipeTally.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleOutput.h"
#include "schedule/SpecificationColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One column of any family: the name ColumnName must give, and the heading ColumnHeading must
// give.
struct HeadingCase {
    const char* name;
    AnyColumn column;
    const char* columnName;
    const char* heading;
};

std::ostream& operator<<(std::ostream& out, const HeadingCase& c) { return out << c.name; }

class ColumnHeadings : public testing::TestWithParam<HeadingCase> {};

// The heading is compared with EXPECT_STREQ, as ColumnHeading is used as a C string; plain
// equality on two pointers would compare addresses, not text.
TEST_P(ColumnHeadings, NameAndHeading) {
    const HeadingCase& c = GetParam();
    EXPECT_EQ(ColumnName(c.column), c.columnName);
    EXPECT_STREQ(ColumnHeading(c.column), c.heading);
}

// A column with no heading of its own, such as angle, gauge_plate_mm and measured_from, is headed
// by its name.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnHeadings,
    testing::Values(HeadingCase{"input_without_unit", InputColumn::Joint, "joint", "Sztanga"},
                    HeadingCase{"input_in_millimetres", InputColumn::Diameter, "diameter", "Średnica DN [mm]"},
                    HeadingCase{"input_in_degrees", InputColumn::SlopeOut, "slope_out", "Nachylenie za [°]"},
                    HeadingCase{"last_input", InputColumn::Deflection, "deflection", "Zmiana kierunku [°]"},
                    HeadingCase{"output_in_diameters", OutputColumn::RadiusFactor, "radius_factor", "Promień [D]"},
                    HeadingCase{"output_in_centimetres", OutputColumn::FeedStep, "feed_step", "Posuw [cm]"},
                    HeadingCase{"output_echoing_an_input", OutputColumn::Angle, "angle", "angle"},
                    HeadingCase{"last_output", OutputColumn::Error, "error", "Błąd"},
                    HeadingCase{"specification_untitled", SpecificationColumn::GaugePlateMm, "gauge_plate_mm",
                                "gauge_plate_mm"},
                    HeadingCase{"as_bent_output", AsBentOutputColumn::FinishStart, "finish_start",
                                "Początek dogięcia [m]"},
                    HeadingCase{"step_angle_untitled", StepAngleColumn::From, "measured_from", "measured_from"},
                    HeadingCase{"tally_in_millimetres", TallyColumn::Wall, "wall", "Grubość ścianki [mm]"},
                    HeadingCase{"last_tally", TallyColumn::Coating, "coating", "Izolacja"},
                    HeadingCase{"as_bent_first", AsBentColumn::Angle, "as_bent_angle", "Kąt zmierzony [°]"},
                    HeadingCase{"as_bent_last", AsBentColumn::Remarks, "remarks", "Uwagi"},
                    HeadingCase{"plan_only", ShownColumn::Verdict, "verdict", "Wynik"}),
    [](const auto& info) { return std::string(info.param.name); });

// What each reader of a schedule's header makes of a cell: the input column,
// the pipe tally's and the as-bent record's, as one column; none where no
// reader knows it.
std::vector<AnyColumn> ReadAs(std::string_view header) {
    // Every reader is asked in turn and each match is appended, so a header text two readers both
    // accept yields two entries, and the read-back test fails on it.
    std::vector<AnyColumn> read;
    if (const auto input = InputColumnNamed(header)) read.emplace_back(*input);
    if (const auto tally = TallyColumnNamed(header)) read.emplace_back(*tally);
    if (const auto asBent = AsBentColumnNamed(header)) read.emplace_back(*asBent);
    return read;
}

// Only the families a schedule is read with: input, then tally, then as-bent. Output,
// specification and step-angle columns are only written.
std::vector<AnyColumn> ReadColumns() {
    std::vector<AnyColumn> columns(AllInputColumns.begin(), AllInputColumns.end());
    columns.insert(columns.end(), AllTallyColumns.begin(), AllTallyColumns.end());
    columns.insert(columns.end(), AllAsBentColumns.begin(), AllAsBentColumns.end());
    return columns;
}

// Every way a spreadsheet may head the column.
std::vector<std::string> HeaderTexts(AnyColumn column) {
    // Six texts per column: its name, its heading, its title, the heading padded with one space
    // before and two after (so readers must trim), the heading with its letters a–z raised, and
    // FoldCase of the title.
    const ColumnFacts& facts = FactsOf(column);
    const std::string heading = ColumnHeading(column);
    std::string upper = heading;
    // Only a–z are raised, so the bytes of non-ASCII letters stay as they are: "Średnica DN [mm]"
    // becomes "ŚREDNICA DN [MM]", and the unit in brackets must also be read in capitals.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return {std::string(facts.name), heading, facts.title, " " + heading + "  ", upper, FoldCase(facts.title)};
}

// The ASSERT on the title ends the whole test at the first readable column that lacks one, since
// every header text below is built partly from it.
TEST(ColumnsReadBack, EachHeaderTextToItsColumnAlone) {
    for (const AnyColumn& column : ReadColumns()) {
        ASSERT_NE(FactsOf(column).title, nullptr) << ColumnName(column);
        for (const std::string& text : HeaderTexts(column)) {
            // The read must hold exactly this one column: nothing read and a second reader's match
            // both fail.
            EXPECT_EQ(ReadAs(text), std::vector<AnyColumn>{column}) << ColumnName(column) << " from '" << text << "'";
        }
    }
}

// A title followed by a unit in brackets that is not the column's own reads as no column at all,
// not as the column with the unit ignored.
TEST(ColumnsReadBack, OnlyTheTitlesOwnUnit) {
    EXPECT_EQ(ReadAs("Średnica DN [cm]"), std::vector<AnyColumn>{});
    EXPECT_EQ(ReadAs("Kąt zmierzony [mm]"), std::vector<AnyColumn>{});
    EXPECT_EQ(ReadAs("Nr rury [mm]"), std::vector<AnyColumn>{});
    // The output columns are written, never read.
    EXPECT_EQ(ReadAs(ColumnHeading(OutputColumn::RadiusFactor)), std::vector<AnyColumn>{});
    // verdict is the plan-only column, and none of the three readers accepts its name.
    EXPECT_EQ(ReadAs("verdict"), std::vector<AnyColumn>{});
}

// Names are gathered from every family, written or read, and each pair is compared, so a name
// clash between families fails too.
TEST(ColumnsReadBack, NoTwoColumnsShareAName) {
    std::vector<std::string> names;
    const auto note = [&names](AnyColumn column) {
        // "joint" and "angle" are written back under their inputs' names.
        if (const auto* output = std::get_if<OutputColumn>(&column); output && EchoedInput(*output)) return;
        names.emplace_back(ColumnName(column));
    };
    for (const InputColumn c : AllInputColumns) note(c);
    // Output columns are walked by index through OutputColumnAt up to kOutputColumnCount, rather
    // than through a list of all of them.
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) note(OutputColumnAt(c));
    for (const SpecificationColumn c : AllSpecificationColumns) note(c);
    for (const AsBentOutputColumn c : AllAsBentOutputColumns) note(c);
    for (const StepAngleColumn c : AllStepAngleColumns) note(c);
    for (const TallyColumn c : AllTallyColumns) note(c);
    for (const AsBentColumn c : AllAsBentColumns) note(c);
    note(ShownColumn::Verdict);
    // Each pair is compared once, so a clash is reported once for every pair of columns sharing a
    // name.
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) EXPECT_NE(names[a], names[b]);
    }
}

}  // namespace

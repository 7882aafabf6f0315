// The texts of the as-bent output columns for each kind of outcome, and the
// as-bent columns found among a schedule's extra columns.

#include "calc/FpEnvironmentGuard.h"
#include "schedule/AsBentColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Comma as the decimal separator, so the expected cells read "-2,60" and "4,40".
const TFormatSettings kComma{','};

// A bend of 10° in 8 pulls of 1,25° from 2 m, on a part bendable from 1 to `partEnd`.
PlannedBendFigures Planned(double partEnd = 11.0) { return {10.0, 1.25, 8, 2.0, BendablePart{1.0, partEnd}}; }

// One outcome's expected output cells: only the measured angle is recorded, against `planned`,
// with the default limits.
struct CellsCase {
    const char* name;
    std::optional<double> asBent;
    PlannedBendFigures planned;
    // state;deviation;finish_pulls;finish_start;finish_reason
    const char* cells;
};

// Lets gtest name a failing case by its `name` instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const CellsCase& c) { return out << c.name; }

class AsBentCellsTest : public testing::TestWithParam<CellsCase> {};

// Builds a record holding just the angle, takes its outcome with empty limits and joins the text
// of every as-bent output column with ';'.
TEST_P(AsBentCellsTest, Texts) {
    const CellsCase& c = GetParam();
    AsBentRecord record;
    record.angle = c.asBent;
    const FpEnvironmentGuard guard;
    const AsBentOutcome outcome = OutcomeOf(record, c.planned, {}, guard);
    AsBentCellText text(kComma);
    std::string cells;
    for (const AsBentOutputColumn column : AllAsBentOutputColumns) {
        // No separator goes before the first State cell and one goes before every other column, so
        // an empty text still keeps its place: the five columns of "to_bend" give four ';' and end
        // on an empty finish_reason.
        if (!cells.empty() || column != AsBentOutputColumn::State) cells += ';';
        cells += text.Of(column, outcome);
    }
    EXPECT_EQ(cells, c.cells);
}

// The same plan without a bend start; the short bend then gets no finishing and, unlike the
// no-room case, no reason.
PlannedBendFigures WithoutStart() {
    PlannedBendFigures planned = Planned();
    planned.bendStart.reset();
    return planned;
}

// With no pulls recorded, finishing starts after the 8 planned pulls, at 4,40 m. A shortfall of
// 2,6° over 1,25° a step is 2,08 steps, so 3 pulls. With the part ending at 4,6 m those pulls find
// no room. A bend within or over the tolerance of 0,625° gets 0 pulls and no start.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AsBentCellsTest,
    testing::Values(CellsCase{"to_bend", std::nullopt, Planned(), "do gięcia;—;—;—;"},
                    CellsCase{"short_with_room", 7.4, Planned(), "wygięta;-2,60;3;4,40;"},
                    CellsCase{"short_without_room", 7.4, Planned(4.6), "wygięta;-2,60;—;—;brak miejsca na dogięcie"},
                    CellsCase{"short_without_a_start", 7.4, WithoutStart(), "wygięta;-2,60;—;—;"},
                    CellsCase{"within_no_pulls_left", 9.5, Planned(), "wygięta;-0,50;0;—;"},
                    CellsCase{"over_no_pulls_left", 11.0, Planned(), "odrzucona;1,00;0;—;"}),
    [](const testing::TestParamInfo<CellsCase>& info) { return std::string(info.param.name); });

// Each as-bent column takes the index of the first extra column naming it: "gauge" appears at 1
// and at 3 and gets 1, and no extra names the pulls.
TEST(AsBentPlaces, FirstExtraNamingEachColumn) {
    const std::vector<std::string> extras = {"uwagi_własne", "gauge", "as_bent_angle", "gauge", "bent_on"};
    const AsBentPlaces places = AsBentPlacesOf(extras);
    EXPECT_EQ(places[static_cast<std::size_t>(AsBentColumn::Angle)], 2U);
    EXPECT_EQ(places[static_cast<std::size_t>(AsBentColumn::Gauge)], 1U);
    EXPECT_EQ(places[static_cast<std::size_t>(AsBentColumn::BentOn)], 4U);
    EXPECT_FALSE(places[static_cast<std::size_t>(AsBentColumn::Pulls)].has_value());
    EXPECT_TRUE(HasAsBentRecord(places));
    // A record needs the measured angle's column: unrelated columns, or gauge and operator columns
    // alone, give none.
    EXPECT_FALSE(HasAsBentRecord(AsBentPlacesOf(std::vector<std::string>{"pipe", "heat"})));
    EXPECT_FALSE(HasAsBentRecord(AsBentPlacesOf(std::vector<std::string>{"Uwagi", "operator", "gauge"})));

    // Each place indexes the row itself, so the angle at 2 reads "12,5" and the gauge at 1 reads
    // "tak". bent_on's index 4 lies past the row's end and gives no text rather than an error.
    const std::vector<std::string> row = {"x", "tak", "12,5", "nie"};  // a row made before bent_on was there
    const AsBentTexts texts(places, row);
    EXPECT_EQ(texts[AsBentColumn::Angle], "12,5");
    EXPECT_EQ(texts[AsBentColumn::Gauge], "tak");
    EXPECT_FALSE(texts[AsBentColumn::BentOn].has_value());
}

}  // namespace

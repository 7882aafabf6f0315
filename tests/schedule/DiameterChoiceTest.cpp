// A schedule row's diameter selects its list entry by value as well as by
// text, as spreadsheets write numbers; a diameter off the list is told.

#include "calc/FormatSettings.h"
#include "calc/BendTables.h"
#include "schedule/DiameterChoice.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The same list is read under a decimal comma and under a decimal period.
const TFormatSettings kComma{U','};
const TFormatSettings kPeriod{U'.'};

struct SpellingCase {
    std::string name;
    std::string text;
    TFormatSettings settings;
    int entry;
};

std::ostream& operator<<(std::ostream& out, const SpellingCase& c) { return out << c.name; }

// Every entry as the list writes it, as a spreadsheet writes it ("508" for
// "508,0", "406,40" for "406,4"), with ",0" and ",00" on a whole number, and
// the same under a decimal period.
std::vector<SpellingCase> EverySpelling() {
    // Each entry is split at its comma: "508,0" counts as whole and gives "508,0", "508",
    // "508,00", "508.0" and "508" under a period, while "406,4" gives "406,40" and "406.4" under a
    // period.
    std::vector<SpellingCase> cases;
    const auto entries = DiameterEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const std::string entry(entries[static_cast<std::size_t>(i)]);
        const std::size_t comma = entry.find(',');
        const std::string whole = entry.substr(0, comma);
        const bool integral = comma == std::string::npos || entry.substr(comma) == ",0";
        // Commas and periods in a case name become underscores, so "508,0" under "comma0" is named
        // comma0_508_0, which test names allow.
        const auto add = [&cases, i](const std::string& how, const std::string& text, TFormatSettings settings) {
            std::string name = how + "_" + text;
            for (char& c : name) {
                if (c == ',' || c == '.') c = '_';
            }
            cases.push_back({name, text, settings, i});
        };
        add("list", entry, kComma);
        if (integral) {
            add("integer", whole, kComma);
            add("comma0", whole + ",0", kComma);
            add("comma00", whole + ",00", kComma);
            add("period0", whole + ".0", kPeriod);
            add("periodInteger", whole, kPeriod);
        } else {
            add("trailingZero", entry + "0", kComma);
            add("period", whole + "." + entry.substr(comma + 1), kPeriod);
        }
    }
    return cases;
}

class EveryEntrySpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(EveryEntrySpelling, SelectsItsEntry) {
    const SpellingCase& c = GetParam();
    EXPECT_EQ(DiameterEntry(c.text, c.settings), c.entry);
}

// EverySpelling runs while the suite is being set up, before any test runs, so the list of entries
// must already be available then.
INSTANTIATE_TEST_SUITE_P(DiameterList, EveryEntrySpelling, testing::ValuesIn(EverySpelling()),
                         [](const auto& info) { return info.param.name; });

struct OffListCase {
    const char* name;
    const char* text;
    TFormatSettings settings;
};

std::ostream& operator<<(std::ostream& out, const OffListCase& c) { return out << c.name; }

class OffTheList : public testing::TestWithParam<OffListCase> {};

TEST_P(OffTheList, SelectsNoEntry) { EXPECT_EQ(DiameterEntry(GetParam().text, GetParam().settings), std::nullopt); }

// Matching is exact: "508,01" and "406,5" select nothing, and under a decimal comma "508.0" is
// refused rather than read as 508.
INSTANTIATE_TEST_SUITE_P(
    Diameters, OffTheList,
    testing::Values(OffListCase{"between_entries", "500", kComma}, OffListCase{"near_an_entry", "508,01", kComma},
                    OffListCase{"period_under_comma", "508.0", kComma}, OffListCase{"not_a_number", "DN508", kComma},
                    OffListCase{"empty", "", kComma}, OffListCase{"tenth_off", "406,5", kComma}),
    [](const auto& info) { return std::string(info.param.name); });

// A row of the worked joint with the diameter `diameter`, on machine 1 with an angle.
struct RowRun {
    // The owned diameter text; input views it, so the RowRun must stay where it is once RunRow has
    // filled it in.
    std::string diameter;
    ScheduleInput input;
    RowResult result;
    bool ran;

    std::optional<std::string> Cell(OutputColumn column) const {
        RowText texts(kComma);  // the cell's text lives in it
        const auto text = texts.Of(column, input, result);
        // The text is copied into a std::string here, before texts goes out of scope at the end of
        // the function.
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
};

// Held by the caller: the run's input views its diameter.
void RunRow(const std::string& diameter, RowRun& run) {
    // The diameter is stored first, so the view placed in the input points into this run's own
    // string and not into the argument. The other cells are string literals and are never freed.
    run.diameter = diameter;
    const auto set = [&run](InputColumn column, std::string_view text) {
        run.input.texts[static_cast<std::size_t>(column)] = text;
    };
    set(InputColumn::Diameter, run.diameter);
    set(InputColumn::Length, "16");
    set(InputColumn::Left, "1,4");
    set(InputColumn::Right, "2,4");
    set(InputColumn::Machine, "1");
    set(InputColumn::Angle, "10");
    ScheduleRow row(kComma);
    // ran records whether Fill gave the row a result; result is filled in either way, so the tests
    // can look at unjudged when the row fails.
    run.ran = row.Fill(run.input, run.result);
}

// "508" and "508,0" must select the same entry, so every output cell of the two rows is compared,
// after checking that this joint gives "0,89" and "tak" from the entry's figures.
TEST(DiameterByValue, IntegerGivesTheFiguresOfTheEntry) {
    RowRun asNumber, asListed;
    RunRow("508", asNumber);
    RunRow("508,0", asListed);
    ASSERT_TRUE(asNumber.ran);
    ASSERT_TRUE(asListed.ran);
    EXPECT_EQ(asNumber.result.unjudged, std::nullopt);
    EXPECT_EQ(asNumber.Cell(OutputColumn::StepAngle), "0,89");
    EXPECT_EQ(asNumber.Cell(OutputColumn::Fits), "tak");
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        EXPECT_EQ(asNumber.Cell(OutputColumnAt(c)), asListed.Cell(OutputColumnAt(c)))
            << ColumnName(OutputColumnAt(c));
    }
}

// A number not on the list still runs the row, but the row is marked DiameterOffTable, and cells
// that need the entry's figures show "—".
TEST(DiameterByValue, OffTheListIsToldAndLeavesItsFiguresOut) {
    RowRun run;
    RunRow("500", run);
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.result.unjudged, Unjudged::DiameterOffTable);
    EXPECT_EQ(run.Cell(OutputColumn::StepAngle), "—");
    EXPECT_EQ(run.Cell(OutputColumn::Fits), "—");
}

// Text that is not a number fails the row outright; unjudged stays empty, so a failed row is not
// also reported as off the list.
TEST(DiameterByValue, FailedRowIsNotCalledUnjudged) {
    RowRun run;
    RunRow("DN500", run);
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(run.result.unjudged, std::nullopt);
}

}  // namespace

// The bending record: which joints it lists and in what order, the tallies
// of each day and of the line, and the record as CSV.

#include "calc/FpEnvironmentGuard.h"
#include "schedule/BendingLog.h"
#include "schedule/BendingLogText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Decimal comma for angles and tallies such as "14,75°".
const TFormatSettings kComma{','};

// A joint `name` at place `order` in the file, bent `angle` on `date` (none:
// not bent; "" for no date) to `state`.
struct Joint {
    const char* name;
    std::optional<double> angle;
    const char* date;
    BendState state;
};

// Numbers the joints 1, 2, … in vector order, adds each one to the builder, and only then finishes
// the log.
BendingLog LogOf(const std::vector<Joint>& joints) {
    const FpEnvironmentGuard guard;
    BendingLogBuilder builder;
    long long order = 0;
    for (const Joint& joint : joints) {
        LogJoint entry;
        entry.order = ++order;
        entry.joint = joint.name;
        entry.record.angle = joint.angle;
        // An empty date text leaves `bentOn` unset. That joint then goes into the undated group.
        if (*joint.date) entry.record.bentOn = ReadDate(joint.date);
        entry.state = joint.state;
        builder.Add(entry, guard);
    }
    return builder.Finish();
}

struct LogCase {
    const char* name;
    std::vector<Joint> joints;
    // Only joints with an angle are listed. They are ordered by date, with ties kept in file
    // order.
    std::vector<std::string> listed;  // the joints' names, in the record's order
    std::vector<std::string> tallies;  // each day's, then the line's
};

std::ostream& operator<<(std::ostream& out, const LogCase& c) { return out << c.name; }

class BendingLogTest : public testing::TestWithParam<LogCase> {};

// One tally string per day in the log, then the line's tally last.
TEST_P(BendingLogTest, OrderAndTallies) {
    const LogCase& c = GetParam();
    const BendingLog log = LogOf(c.joints);
    std::vector<std::string> listed;
    for (const LogJoint& joint : log.joints) listed.push_back(joint.joint);
    EXPECT_EQ(listed, c.listed);
    std::vector<std::string> tallies;
    for (const LogDay& day : log.days) tallies.push_back(DayTallyText(day, kComma));
    tallies.push_back(LineTallyText(log, kComma));
    EXPECT_EQ(tallies, c.tallies);
}

constexpr auto kBent = BendState::Bent;
constexpr auto kAccepted = BendState::Accepted;
constexpr auto kRejected = BendState::Rejected;
constexpr auto kToBend = BendState::ToBend;

// The cases show the following. "wygięte" counts Bent, Accepted and Rejected joints alike, and "do
// gięcia" appears only in the line tally. Days run in calendar order, with S2 before S4 inside
// 28.02.2026 because of file order. Undated joints form a "bez daty" day placed after every dated
// one. A rejected 0° joint still counts as bent and adds 0,00° to the total.
INSTANTIATE_TEST_SUITE_P(
    Lines, BendingLogTest,
    testing::Values(
        LogCase{"nothing_bent", {{"S1", {}, "", kToBend}, {"S2", {}, "", kToBend}}, {},
                {"Linia: wygięte 0, odebrane 0, odrzucone 0, do gięcia 2, razem 0,00°"}},
        LogCase{"one_day_in_file_order",
                {{"S1", 10.5, "05.03.2026", kAccepted}, {"S2", {}, "", kToBend}, {"S3", 4.25, "05.03.2026", kRejected}},
                {"S1", "S3"},
                {"05.03.2026: wygięte 2, odebrane 1, odrzucone 1, razem 14,75°",
                 "Linia: wygięte 2, odebrane 1, odrzucone 1, do gięcia 1, razem 14,75°"}},
        // Dates compared as dates: 28 February comes before 1 March, and
        // 31 December 2025 before both.
        LogCase{"days_in_calendar_order",
                {{"S1", 1.0, "01.03.2026", kBent}, {"S2", 2.0, "28.02.2026", kAccepted}, {"S3", 3.0, "31.12.2025", kBent},
                 {"S4", 4.0, "28.02.2026", kAccepted}},
                {"S3", "S2", "S4", "S1"},
                {"31.12.2025: wygięte 1, odebrane 0, odrzucone 0, razem 3,00°",
                 "28.02.2026: wygięte 2, odebrane 2, odrzucone 0, razem 6,00°",
                 "01.03.2026: wygięte 1, odebrane 0, odrzucone 0, razem 1,00°",
                 "Linia: wygięte 4, odebrane 2, odrzucone 0, do gięcia 0, razem 10,00°"}},
        LogCase{"undated_last",
                {{"S1", 2.0, "", kBent}, {"S2", 3.0, "02.01.2026", kBent}, {"S3", 0.0, "", kRejected}},
                {"S2", "S1", "S3"},
                {"02.01.2026: wygięte 1, odebrane 0, odrzucone 0, razem 3,00°",
                 "bez daty: wygięte 2, odebrane 0, odrzucone 1, razem 2,00°",
                 "Linia: wygięte 3, odebrane 0, odrzucone 1, do gięcia 0, razem 5,00°"}}),
    [](const testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

LogJoint Recorded() {
    LogJoint joint;
    // The ';' in the name forces the CSV writer to quote this cell.
    joint.joint = "S;7";
    joint.pipe = "R-101";
    joint.heat = "W 55";
    joint.diameter = "273,0";
    joint.machine = "Giętarka 1";
    joint.bendKind = "łuk wklęsły";
    joint.bendAngle = 10.0;
    joint.record.angle = 9.5;
    joint.record.pulls = 8;
    joint.record.gauge = GaugeResult::Passed;
    joint.record.operatorName = "Jan Kowalski";
    joint.record.bentOn = CalendarDate{2026, 3, 5};
    joint.deviation = -0.5;
    joint.state = BendState::Accepted;
    return joint;
}

TEST(BendingLogCsv, TitlesThenOneRecordPerBentJoint) {
    const FpEnvironmentGuard guard;
    BendingLogBuilder builder;
    builder.Add(Recorded(), guard);
    const BendingLog log = builder.Finish();
    std::string withTally, without;
    // With true, the Nr rury and Nr wytopu columns are written; with false, they are left out.
    // Neither output carries a tally line.
    AppendLogCsv(log, true, kComma, withTally);
    AppendLogCsv(log, false, kComma, without);
    // A passed gauge is written "tak", the Accepted state "odebrana", and unset ovality and check
    // cells stay empty.
    EXPECT_EQ(withTally,
              "Sztanga;Nr rury;Nr wytopu;DN [mm];Giętarka;Rodzaj łuku;Kąt gięcia [°];Kąt zmierzony [°];Odchyłka [°];"
              "Wykonane skoki;Kaliber;Owalizacja [mm];Operator;Kontrola;Data gięcia;Stan;Uwagi\n"
              "\"S;7\";R-101;W 55;273,0;Giętarka 1;łuk wklęsły;10,00;9,50;-0,50;8;tak;;Jan Kowalski;;05.03.2026;"
              "odebrana;\n");
    EXPECT_EQ(without,
              "Sztanga;DN [mm];Giętarka;Rodzaj łuku;Kąt gięcia [°];Kąt zmierzony [°];Odchyłka [°];"
              "Wykonane skoki;Kaliber;Owalizacja [mm];Operator;Kontrola;Data gięcia;Stan;Uwagi\n"
              "\"S;7\";273,0;Giętarka 1;łuk wklęsły;10,00;9,50;-0,50;8;tak;;Jan Kowalski;;05.03.2026;odebrana;\n");
}

// A figure that was reset is written "—", while a field never recorded, such as ovality, stays an
// empty cell.
TEST(BendingLogCsv, UnreachedFiguresDashed) {
    LogJoint joint = Recorded();
    joint.bendAngle.reset();
    joint.deviation.reset();
    EXPECT_EQ(LogCell(joint, LogColumn::BendAngle, kComma), "—");
    EXPECT_EQ(LogCell(joint, LogColumn::Deviation, kComma), "—");
    EXPECT_EQ(LogCell(joint, LogColumn::Ovality, kComma), "");
}

}  // namespace

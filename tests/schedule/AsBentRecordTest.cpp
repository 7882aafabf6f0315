// Reading a row's as-bent columns: what each text gives, and each refusal.

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/AsBentRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Comma as the decimal separator: "12,5" reads, while "12.5" is refused.
const TFormatSettings kComma{','};

// Either `read` or `error` is set: `read` is the one figure as Written gives it back, `error` the
// exact exception message.
struct RecordCase {
    const char* name;
    AsBentColumn column;
    const char* text;
    const char* read;   // what the record holds, written back; nullptr for an error
    const char* error;  // nullptr when it reads
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) { return out << c.name; }

// Sets only `column`'s text, leaving every other column without one, and reads the record under a
// floating-point guard.
AsBentRecord ReadOne(AsBentColumn column, const char* text) {
    AsBentTexts texts;
    texts[column] = text;
    const FpEnvironmentGuard guard;
    return ReadAsBent(texts, kComma, guard);
}

// What the record holds for the one column read, written back as text.
std::string Written(const AsBentRecord& record, AsBentColumn column) {
    // Numbers go through std::to_string, so they come back with a period and six decimals
    // ("12.500000") whatever separator they were read with. An absent figure gives "", and the
    // loop over the other columns relies on that.
    switch (column) {
    case AsBentColumn::Angle: return record.angle ? std::to_string(*record.angle) : "";
    case AsBentColumn::Pulls: return record.pulls ? std::to_string(*record.pulls) : "";
    // The gauge comes back in GaugeText's lower case, so "NIE" reads back as "nie".
    case AsBentColumn::Gauge: return record.gauge ? std::string(GaugeText(*record.gauge)) : "";
    case AsBentColumn::Ovality: return record.ovality ? std::to_string(*record.ovality) : "";
    case AsBentColumn::Operator: return record.operatorName.value_or("");
    case AsBentColumn::Inspector: return record.inspector.value_or("");
    case AsBentColumn::BentOn: return record.bentOn ? DateText(*record.bentOn) : "";
    case AsBentColumn::Remarks: return record.remarks.value_or("");
    }
    // Reached only for a value outside the enumeration's named members.
    return "";
}

class AsBentRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(AsBentRecordTest, ValueOrError) {
    const RecordCase& c = GetParam();
    // An error case passes only if ReadAsBent throws an Exception with exactly this message;
    // returning a record fails it.
    if (c.error) {
        try {
            ReadOne(c.column, c.text);
            FAIL() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.error);
        }
        return;
    }
    const AsBentRecord record = ReadOne(c.column, c.text);
    EXPECT_EQ(Written(record, c.column), c.read);
    // Reading one column must leave every other figure empty; the loop checks this column by
    // column and names the column on failure.
    for (const AsBentColumn other : AllAsBentColumns) {
        if (other != c.column) {
            EXPECT_EQ(Written(record, other), "") << ColumnName(other);
        }
    }
}

// The messages here carry no final period. Negatives are refused for the angle, the pulls and the
// ovality, while zero pulls read. 9223372036854775808 is one more than the largest signed 64-bit
// value and is refused as not whole. The gauge takes tak or nie in any case. Dates need a
// two-digit day and month in dd.MM.yyyy order and a real day: 2028 is a leap year, 2026 is not,
// and 2100, a century year not divisible by 400, is not.
INSTANTIATE_TEST_SUITE_P(
    Columns, AsBentRecordTest,
    testing::Values(
        RecordCase{"angle_comma", AsBentColumn::Angle, "12,5", "12.500000", nullptr},
        RecordCase{"angle_period_refused", AsBentColumn::Angle, "12.5", nullptr, "The as_bent_angle '12.5' is not a valid floating point value"},
        RecordCase{"angle_negative", AsBentColumn::Angle, "-1", nullptr, "The as_bent_angle '-1' is negative"},
        RecordCase{"pulls_whole", AsBentColumn::Pulls, "17", "17", nullptr},
        RecordCase{"pulls_zero", AsBentColumn::Pulls, "0", "0", nullptr},
        RecordCase{"pulls_fraction", AsBentColumn::Pulls, "2,5", nullptr, "The as_bent_pulls '2,5' is not a whole number"},
        RecordCase{"pulls_word", AsBentColumn::Pulls, "dwa", nullptr, "The as_bent_pulls 'dwa' is not a whole number"},
        RecordCase{"pulls_beyond_64_bits", AsBentColumn::Pulls, "9223372036854775808", nullptr,
                   "The as_bent_pulls '9223372036854775808' is not a whole number"},
        RecordCase{"pulls_negative", AsBentColumn::Pulls, "-3", nullptr, "The as_bent_pulls '-3' is negative"},
        RecordCase{"gauge_tak", AsBentColumn::Gauge, "tak", "tak", nullptr},
        RecordCase{"gauge_nie_capitals", AsBentColumn::Gauge, "NIE", "nie", nullptr},
        RecordCase{"gauge_other", AsBentColumn::Gauge, "ok", nullptr, "The gauge 'ok' is neither tak nor nie"},
        RecordCase{"ovality_comma", AsBentColumn::Ovality, "3,2", "3.200000", nullptr},
        RecordCase{"ovality_negative", AsBentColumn::Ovality, "-0,5", nullptr, "The ovality '-0,5' is negative"},
        RecordCase{"ovality_word", AsBentColumn::Ovality, "mało", nullptr, "The ovality 'mało' is not a valid floating point value"},
        RecordCase{"operator_text", AsBentColumn::Operator, "Jan Kowalski", "Jan Kowalski", nullptr},
        RecordCase{"inspector_text", AsBentColumn::Inspector, "Zofia Nowak", "Zofia Nowak", nullptr},
        RecordCase{"remarks_text", AsBentColumn::Remarks, "powtórzyć kaliber", "powtórzyć kaliber", nullptr},
        RecordCase{"date_leap_day", AsBentColumn::BentOn, "29.02.2028", "29.02.2028", nullptr},
        RecordCase{"date_not_a_leap_year", AsBentColumn::BentOn, "29.02.2026", nullptr,
                   "The bent_on '29.02.2026' is not a date written dd.MM.yyyy"},
        RecordCase{"date_century_not_leap", AsBentColumn::BentOn, "29.02.2100", nullptr,
                   "The bent_on '29.02.2100' is not a date written dd.MM.yyyy"},
        RecordCase{"date_month_13", AsBentColumn::BentOn, "01.13.2026", nullptr, "The bent_on '01.13.2026' is not a date written dd.MM.yyyy"},
        RecordCase{"date_day_31_in_april", AsBentColumn::BentOn, "31.04.2026", nullptr,
                   "The bent_on '31.04.2026' is not a date written dd.MM.yyyy"},
        RecordCase{"date_iso_order", AsBentColumn::BentOn, "2026-03-05", nullptr, "The bent_on '2026-03-05' is not a date written dd.MM.yyyy"},
        RecordCase{"date_one_digit_day", AsBentColumn::BentOn, "5.03.2026", nullptr, "The bent_on '5.03.2026' is not a date written dd.MM.yyyy"}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// All eight columns at once: "Tak" with a capital reads as passed, and the date becomes year,
// month, day.
TEST(AsBentRecord, ReadsEachFigure) {
    AsBentTexts texts;
    texts[AsBentColumn::Angle] = "12,5";
    texts[AsBentColumn::Pulls] = "17";
    texts[AsBentColumn::Gauge] = "Tak";
    texts[AsBentColumn::Ovality] = "3,2";
    texts[AsBentColumn::Operator] = "Jan Kowalski";
    texts[AsBentColumn::Inspector] = "Zofia Nowak";
    texts[AsBentColumn::BentOn] = "05.03.2026";
    texts[AsBentColumn::Remarks] = "bez uwag";
    const FpEnvironmentGuard guard;
    const AsBentRecord record = ReadAsBent(texts, kComma, guard);
    EXPECT_EQ(record.angle, 12.5);
    EXPECT_EQ(record.pulls, 17);
    EXPECT_EQ(record.gauge, GaugeResult::Passed);
    EXPECT_EQ(record.ovality, 3.2);
    EXPECT_EQ(record.operatorName, "Jan Kowalski");
    EXPECT_EQ(record.inspector, "Zofia Nowak");
    EXPECT_EQ(record.bentOn, (CalendarDate{2026, 3, 5}));
    EXPECT_EQ(record.remarks, "bez uwag");
}

// An empty text counts as no figure rather than a bad one, so a row whose as-bent cells are all
// blank gives an empty record.
TEST(AsBentRecord, EmptyTextsAreEmptyColumns) {
    AsBentTexts texts;
    for (const AsBentColumn column : AllAsBentColumns) texts[column] = "";
    const FpEnvironmentGuard guard;
    EXPECT_TRUE(ReadAsBent(texts, kComma, guard).Empty());
}

// Every name that ColumnName gives reads back to its column. Matching ignores case and surrounding
// spaces, and it takes Polish headers and one with a unit in brackets, but not the bare "kąt".
TEST(AsBentRecord, ColumnNamesReadBack) {
    for (const AsBentColumn column : AllAsBentColumns) EXPECT_EQ(AsBentColumnNamed(ColumnName(column)), column);
    EXPECT_EQ(AsBentColumnNamed(" As_Bent_Angle "), AsBentColumn::Angle);
    EXPECT_EQ(AsBentColumnNamed("Kąt zmierzony"), AsBentColumn::Angle);
    EXPECT_EQ(AsBentColumnNamed("OWALIZACJA [MM]"), AsBentColumn::Ovality);
    EXPECT_EQ(AsBentColumnNamed("data gięcia"), AsBentColumn::BentOn);
    EXPECT_FALSE(AsBentColumnNamed("kąt").has_value());
}

// Dates order by year first, then month, then day, so the last day of 2025 comes before the first
// day of 2026; DateText writes the two-digit day and month back.
TEST(AsBentRecord, DatesOrderByDayAfterMonthAfterYear) {
    EXPECT_LT(*ReadDate("31.12.2025"), *ReadDate("01.01.2026"));
    EXPECT_LT(*ReadDate("28.02.2026"), *ReadDate("01.03.2026"));
    EXPECT_EQ(DateText(*ReadDate("07.11.2026")), "07.11.2026");
}

}  // namespace

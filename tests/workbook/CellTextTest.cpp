// The texts of typed cells: numbers as a sheet shows them, day numbers as
// dates, and which number formats show dates.

#include "workbook/CellText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
    const char* name;
    // The number as the file stores it, in the invariant form with a period.
    const char* stored;
    // The decimal separator the shown text must use.
    char32_t separator;
    // Empty when the stored text is no finite number.
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) { return out << c.name; }

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, AsTheSheetShowsIt) {
    EXPECT_EQ(NumberText(GetParam().stored, GetParam().separator), GetParam().text);
}

// Stored numbers come out with at most 15 significant digits and no trailing zeros:
// 1.3999999999999999 rounds to 1.40000000000000 and shows as "1,4", "5.08E2" is 508, "-0" loses
// its sign, and "abc" and "inf" give empty text.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextTest,
    testing::Values(NumberCase{"whole", "508", U',', "508"}, NumberCase{"whole_stored_with_fraction", "508.0", U',', "508"},
                    NumberCase{"fraction_comma", "1.4", U',', "1,4"}, NumberCase{"fraction_period", "1.4", U'.', "1.4"},
                    NumberCase{"fraction_other_separator", "2.5", U'·', "2·5"},
                    NumberCase{"seventeen_digits_shown_as_fifteen", "1.3999999999999999", U',', "1,4"},
                    NumberCase{"exponent_stored", "5.08E2", U',', "508"}, NumberCase{"negative", "-0.25", U',', "-0,25"},
                    NumberCase{"negative_zero", "-0", U',', "0"}, NumberCase{"not_a_number", "abc", U',', ""},
                    NumberCase{"infinite", "inf", U',', ""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    const char* stored;
    // True when day 0 is 1904-01-01 instead of the 1900 count.
    bool from1904;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c) { return out << c.name; }

class SerialDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(SerialDateTest, DayNumberAsDate) {
    EXPECT_EQ(SerialDateText(GetParam().stored, GetParam().from1904), GetParam().text);
}

// Day 1 is 1900-01-01 and day 60 is 1900-02-29, a date the calendar never had, so each later date
// sits one more than a plain count. The fraction is the time of day: 0.4375 × 24 = 10.5 hours
// gives 10:30:00, and 0.75 alone is 18:00:00. The 1904 count lags by 1462 days: 46373 − 1462 =
// 44911 for the same date. A negative day gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Dates, SerialDateTest,
    testing::Values(DateCase{"first_day", "1", false, "1900-01-01"},
                    DateCase{"before_the_day_that_never_was", "59", false, "1900-02-28"},
                    DateCase{"the_day_that_never_was", "60", false, "1900-02-29"},
                    DateCase{"after_it", "61", false, "1900-03-01"}, DateCase{"recent", "46373", false, "2026-12-17"},
                    DateCase{"with_time", "46373.4375", false, "2026-12-17 10:30:00"},
                    DateCase{"time_rounded_to_seconds", "46373.43750001", false, "2026-12-17 10:30:00"},
                    DateCase{"time_alone", "0.75", false, "18:00:00"},
                    DateCase{"counted_from_1904", "0", true, "1904-01-01"},
                    DateCase{"recent_from_1904", "44911", true, "2026-12-17"},
                    DateCase{"negative", "-1", false, ""}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

struct IsoCase {
    const char* name;
    const char* stored;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const IsoCase& c) { return out << c.name; }

class IsoTextTest : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoTextTest, AsDateText) {
    const std::string stored = GetParam().stored;
    // Stored text starting with P or -P goes to DurationText, any other to IsoDateText.
    EXPECT_EQ(stored.starts_with("P") || stored.starts_with("-P") ? DurationText(stored) : IsoDateText(stored),
              GetParam().text);
}

// Midnight and fractions of a second are left out, and text that does not parse is kept as it is.
// Durations show as hours, so P1DT2H gives 24 + 2 = 26:00:00.
INSTANTIATE_TEST_SUITE_P(Iso, IsoTextTest,
                         testing::Values(IsoCase{"date", "2026-12-17", "2026-12-17"},
                                         IsoCase{"midnight_left_out", "2026-12-17T00:00:00", "2026-12-17"},
                                         IsoCase{"date_and_time", "2026-12-17T10:30:00", "2026-12-17 10:30:00"},
                                         IsoCase{"fraction_of_second_left_out", "2026-12-17T10:30:00.25", "2026-12-17 10:30:00"},
                                         IsoCase{"not_a_date_kept", "jutro", "jutro"},
                                         IsoCase{"duration", "PT10H30M00S", "10:30:00"},
                                         IsoCase{"duration_over_a_day", "P1DT2H0M0S", "26:00:00"},
                                         IsoCase{"duration_not_read_kept", "PTxS", "PTxS"}),
                         [](const testing::TestParamInfo<IsoCase>& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    const char* code;
    // Whether a cell with this format should show its number as a date or time.
    bool date;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

class DateFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatTest, ShowsADate) { EXPECT_EQ(IsDateFormat(std::string(GetParam().code)), GetParam().date); }

// Day, month, year and hour letters make a date format, as does the elapsed [h], but a colour or
// locale in brackets, quoted letters or a letter after a backslash do not; the last case's d sits
// quoted in the second section and must not count.
INSTANTIATE_TEST_SUITE_P(
    Formats, DateFormatTest,
    testing::Values(FormatCase{"general", "General", false}, FormatCase{"decimals", "0.00", false},
                    FormatCase{"exponent", "0.00E+00", false}, FormatCase{"iso_date", "yyyy-mm-dd", true},
                    FormatCase{"polish_date", "DD.MM.YYYY", true}, FormatCase{"time", "h:mm", true},
                    FormatCase{"elapsed_hours", "[h]:mm:ss", true}, FormatCase{"colour_is_no_date", "[Magenta]0.0", false},
                    FormatCase{"locale_is_no_date", "[$-415]#,##0.00", false},
                    FormatCase{"quoted_letters_are_no_date", "0.0\" mm\"", false},
                    FormatCase{"escaped_letter_is_no_date", "0\\d", false},
                    FormatCase{"first_section_tells", "0.0;\"d\"@", false}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The built-in identifiers 14 to 22 and 45 to 47 must be date formats, the other listed ones not.
TEST(BuiltInDateFormat, ExcelsDateNumbers) {
    // Streaming id names the failing identifier in the message.
    for (int id : {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47}) EXPECT_TRUE(IsDateFormat(id)) << id;
    for (int id : {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 37, 49}) EXPECT_FALSE(IsDateFormat(id)) << id;
}

}  // namespace

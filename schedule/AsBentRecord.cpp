/*
 * Reads a row's as-bent texts into a record and finds the as-bent columns among a schedule's extra
 * columns. Given turns a missing or empty text into none. Each Read helper parses one column and
 * throws Exception quoting the column name and text when the text is not valid. ReadAsBent calls
 * them in a fixed order, so the first bad column decides the message. DateText writes dd.MM.yyyy
 * and ReadDate reads it back, checking the day against the calendar.
 */
#include "schedule/AsBentRecord.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "schedule/CaseFold.h"

#include <charconv>
#include <cstdio>

namespace {

std::optional<std::string_view> Given(const AsBentTexts& texts, AsBentColumn column) {
    const std::optional<std::string_view> text = texts[column];
    // An empty cell counts as no value, so the parsers below never see an empty text.
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::string Quoted(AsBentColumn column, std::string_view text) {
    return "The " + std::string(ColumnName(column)) + " '" + std::string(text) + "'";
}

std::optional<double> ReadMeasure(const AsBentTexts& texts, AsBentColumn column, const TFormatSettings& settings,
                                  const FpEnvironmentGuard& runsGuard) {
    const std::optional<std::string_view> text = Given(texts, column);
    if (!text) return std::nullopt;
    double value = 0;
    try {
        value = StrToFloat(*text, settings, runsGuard);
    } catch (const EConvertError&) {
        // The conversion error is replaced by a message that names the column and repeats the text
        // as written.
        throw Exception(Quoted(column, *text) + " is not a valid floating point value");
    }
    // The check comes after parsing, so "-0" parses to negative zero, which is not below zero and
    // is accepted.
    if (value < 0) throw Exception(Quoted(column, *text) + " is negative");
    return value;
}

std::optional<std::int64_t> ReadPulls(const AsBentTexts& texts) {
    const std::optional<std::string_view> text = Given(texts, AsBentColumn::Pulls);
    if (!text) return std::nullopt;
    // from_chars on a signed type would accept a leading minus, so it is caught first to give the
    // "negative" message. Given guarantees that front() has a character.
    if (text->front() == '-') throw Exception(Quoted(AsBentColumn::Pulls, *text) + " is negative");
    std::int64_t pulls = 0;
    const char* end = text->data() + text->size();
    const auto [stop, fault] = std::from_chars(text->data(), end, pulls);
    // A leading '+' or space, a value beyond 64 bits, or trailing text such as "12a" all fail
    // here.
    if (fault != std::errc() || stop != end) throw Exception(Quoted(AsBentColumn::Pulls, *text) + " is not a whole number");
    return pulls;
}

std::optional<GaugeResult> ReadGauge(const AsBentTexts& texts) {
    const std::optional<std::string_view> text = Given(texts, AsBentColumn::Gauge);
    if (!text) return std::nullopt;
    // Folding the case lets "TAK" match. Comparing against GaugeText keeps the texts that are read
    // the same as the texts that are written.
    const std::string folded = FoldCase(*text);
    if (folded == GaugeText(GaugeResult::Passed)) return GaugeResult::Passed;
    if (folded == GaugeText(GaugeResult::Failed)) return GaugeResult::Failed;
    throw Exception(Quoted(AsBentColumn::Gauge, *text) + " is neither tak nor nie");
}

std::optional<std::string> ReadName(const AsBentTexts& texts, AsBentColumn column) {
    const std::optional<std::string_view> text = Given(texts, column);
    if (!text) return std::nullopt;
    return std::string(*text);
}

// Accepts only ASCII digits. The date fields passed to it always have their fixed widths.
bool Digits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The result of from_chars is ignored because callers pass only checked digit runs of at most four
// characters, which fit in an int.
int NumberOf(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

int DaysIn(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must already be 1 … 12, or the table index falls outside it.
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<AsBentColumn> AsBentColumnNamed(std::string_view header) { return ColumnNamed(header, AllAsBentColumns); }

AsBentPlaces AsBentPlacesOf(std::span<const std::string> extraNames) {
    AsBentPlaces places;
    for (std::size_t e = 0; e < extraNames.size(); ++e) {
        if (const std::optional<AsBentColumn> column = AsBentColumnNamed(extraNames[e])) {
            std::optional<std::size_t>& place = places[static_cast<std::size_t>(*column)];
            // The first extra column naming an as-bent column wins; later duplicates are ignored.
            if (!place) place = e;
        }
    }
    return places;
}

bool HasAsBentRecord(const AsBentPlaces& places) { return places[static_cast<std::size_t>(AsBentColumn::Angle)].has_value(); }

std::string_view GaugeText(GaugeResult gauge) { return gauge == GaugeResult::Passed ? "tak" : "nie"; }

std::string DateText(const CalendarDate& date) {
    char text[16];
    // Zero-padded fields: day 5, month 3, year 2026 give "05.03.2026".
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

std::optional<CalendarDate> ReadDate(std::string_view text) {
    // The fixed width and fixed dots reject forms such as "5.3.2026".
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const std::string_view day = text.substr(0, 2), month = text.substr(3, 2), year = text.substr(6, 4);
    if (!Digits(day) || !Digits(month) || !Digits(year)) return std::nullopt;
    // CalendarDate's fields run year, month, day, the reverse of the written order.
    const CalendarDate date{NumberOf(year), NumberOf(month), NumberOf(day)};
    // The month check comes before DaysIn, so the table is indexed only with a valid month.
    // "31.04.2026" fails against 30 days; "29.02.2024" passes.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysIn(date.year, date.month)) return std::nullopt;
    return date;
}

bool AsBentRecord::Empty() const {
    return !angle && !pulls && !gauge && !ovality && !operatorName && !inspector && !remarks && !bentOn;
}

AsBentRecord ReadAsBent(const AsBentTexts& texts, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    AsBentRecord record;
    record.angle = ReadMeasure(texts, AsBentColumn::Angle, settings, runsGuard);
    record.pulls = ReadPulls(texts);
    record.gauge = ReadGauge(texts);
    record.ovality = ReadMeasure(texts, AsBentColumn::Ovality, settings, runsGuard);
    record.operatorName = ReadName(texts, AsBentColumn::Operator);
    record.inspector = ReadName(texts, AsBentColumn::Inspector);
    // A date cell that is present but unreadable throws, while an empty one leaves bentOn as none.
    if (const std::optional<std::string_view> text = Given(texts, AsBentColumn::BentOn)) {
        record.bentOn = ReadDate(*text);
        if (!record.bentOn) throw Exception(Quoted(AsBentColumn::BentOn, *text) + " is not a date written dd.MM.yyyy");
    }
    record.remarks = ReadName(texts, AsBentColumn::Remarks);
    return record;
}

#pragma once
// What the machine actually bent, as the crew writes it back into a row:
// the measured angle and pulls, the gauge, the ovality, who bent and who
// checked it, the date and the remarks. Every figure is optional.

#include "calc/FormatSettings.h"
#include "schedule/Columns.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FpEnvironmentGuard;

// Named and titled in Columns.cpp.
enum class AsBentColumn { Angle, Pulls, Gauge, Ovality, Operator, Inspector, BentOn, Remarks };

inline constexpr std::array AllAsBentColumns = {
    AsBentColumn::Angle,    AsBentColumn::Pulls,     AsBentColumn::Gauge,  AsBentColumn::Ovality,
    AsBentColumn::Operator, AsBentColumn::Inspector, AsBentColumn::BentOn, AsBentColumn::Remarks};

// The column a header cell names, as NamesColumn reads it; none for any other text.
std::optional<AsBentColumn> AsBentColumnNamed(std::string_view header);

// Where each as-bent column stands among a schedule's extra columns, by
// AsBentColumn: the first extra column that names it.
using AsBentPlaces = std::array<std::optional<std::size_t>, AllAsBentColumns.size()>;
AsBentPlaces AsBentPlacesOf(std::span<const std::string> extraNames);
// Whether the as-bent record is there: its angle column. The others alone
// ("Uwagi", "Operator") are a spreadsheet's own columns as often as not.
bool HasAsBentRecord(const AsBentPlaces& places);

// The gauge plate went through the bend ("tak") or did not ("nie").
enum class GaugeResult { Passed, Failed };
// "tak" or "nie".
std::string_view GaugeText(GaugeResult gauge);

struct CalendarDate {
    int year;
    int month;  // 1 … 12
    int day;    // 1 … the month's last
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};
// dd.MM.yyyy: "05.03.2026".
std::string DateText(const CalendarDate& date);

// A row's as-bent texts, indexed by AsBentColumn; none (or an empty text)
// for a column the row leaves empty.
struct AsBentTexts {
    AsBentTexts() = default;
    // The texts at `places` among a row's extra texts (none for an extra the row lacks).
    template <typename Extras>
    AsBentTexts(const AsBentPlaces& places, const Extras& extras) {
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (places[c] && *places[c] < std::size(extras)) texts[c] = std::string_view(extras[*places[c]]);
        }
    }

    std::array<std::optional<std::string_view>, AllAsBentColumns.size()> texts;
    std::optional<std::string_view>& operator[](AsBentColumn column) {
        return texts[static_cast<std::size_t>(column)];
    }
    std::optional<std::string_view> operator[](AsBentColumn column) const {
        return texts[static_cast<std::size_t>(column)];
    }
};

struct AsBentRecord {
    std::optional<double> angle;         // [°]
    std::optional<std::int64_t> pulls;   // the pulls made
    std::optional<GaugeResult> gauge;
    std::optional<double> ovality;       // [mm]
    std::optional<std::string> operatorName, inspector, remarks;
    std::optional<CalendarDate> bentOn;
    // Nothing is written in any of the columns.
    bool Empty() const;
};

// Reads the texts; an empty text is an empty column. Fails with Exception,
// column by column in the order above:
//  - "The as_bent_angle '<text>' is not a valid floating point value" (read as
//    the window reads a number) or "... is negative"; the same for "ovality";
//  - "The as_bent_pulls '<text>' is not a whole number" (digits alone, within
//    64 bits) or "... is negative";
//  - "The gauge '<text>' is neither tak nor nie" (letter case aside);
//  - "The bent_on '<text>' is not a date written dd.MM.yyyy" (two-digit day
//    and month, four-digit year, a day the month has).
// The names are the texts as given.
AsBentRecord ReadAsBent(const AsBentTexts& texts, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);

// The date in `text`, written dd.MM.yyyy; none for any other text.
std::optional<CalendarDate> ReadDate(std::string_view text);

#pragma once
// The columns of a schedule and the texts of one of its rows.

#include "schedule/CsvReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

enum class InputColumn { Joint, Diameter, Length, Left, Right, Machine, Angle, Position, SlopeIn, SlopeOut, Deflection };

inline constexpr std::array AllInputColumns = {
    InputColumn::Joint,   InputColumn::Diameter, InputColumn::Length,  InputColumn::Left,
    InputColumn::Right,   InputColumn::Machine,  InputColumn::Angle,   InputColumn::Position,
    InputColumn::SlopeIn, InputColumn::SlopeOut, InputColumn::Deflection};

// Its name in the header: "joint", "diameter", "length", "left", "right",
// "machine", "angle", "position", "slope_in", "slope_out", "deflection".
std::string_view ColumnName(InputColumn column);

// A header that cannot be used; what() names the line and the column.
class ScheduleHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texts of one row, as they would be typed into the window; none for a
// column the schedule does not have.
struct ScheduleInput {
    std::array<std::optional<std::string_view>, AllInputColumns.size()> texts;
    std::optional<std::string_view> operator[](InputColumn column) const {
        return texts[static_cast<std::size_t>(column)];
    }
};

// Where each column stands, from the header row: the names above in any
// order; "diameter", "length", "left" and "right" needed, the others optional.
class ScheduleHeader {
public:
    // ScheduleHeaderError for a header that is malformed, not valid UTF-8, or
    // names a column that is unknown, repeated or missing.
    explicit ScheduleHeader(const CsvRecord& header);

    // What is wrong with a row as a whole (its quoting, its encoding, its
    // number of fields), or nothing.
    std::optional<std::string> RowProblem(const CsvRecord& row) const;
    // The row's texts; only for a row without a problem.
    ScheduleInput Texts(const CsvRecord& row) const;

private:
    std::size_t fieldCount_ = 0;
    std::array<std::optional<std::size_t>, AllInputColumns.size()> positions_;
};

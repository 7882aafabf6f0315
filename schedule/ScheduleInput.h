#pragma once
// The columns of a schedule and the texts of one of its rows.

#include "schedule/Columns.h"
#include "schedule/CsvReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Named and titled in Columns.cpp.
enum class InputColumn { Joint, Diameter, Length, Left, Right, Machine, Angle, Position, SlopeIn, SlopeOut, Deflection };

inline constexpr std::array AllInputColumns = {
    InputColumn::Joint,   InputColumn::Diameter, InputColumn::Length,  InputColumn::Left,
    InputColumn::Right,   InputColumn::Machine,  InputColumn::Angle,   InputColumn::Position,
    InputColumn::SlopeIn, InputColumn::SlopeOut, InputColumn::Deflection};

// The input column a header cell names, as NamesColumn reads it (its name
// or its title, with or without the unit); none for any other text.
std::optional<InputColumn> InputColumnNamed(std::string_view header);

// What makes a header unusable.
enum class HeaderFault {
    Empty,      // there is no header line
    Malformed,  // its quoting is broken (CsvRecord::Kind)
    NotUtf8,    // a name is not valid UTF-8
    Repeated,   // a known column is named twice
    Missing,    // a needed column is not named
};

// A header that cannot be used; what() names the line and the column, in
// the calculator's words; the rest says the same for other front ends.
class ScheduleHeaderError : public std::runtime_error {
public:
    ScheduleHeaderError(HeaderFault fault, long long line, const std::string& message)
        : std::runtime_error(message), fault_(fault), line_(line) {}

    HeaderFault Fault() const { return fault_; }
    long long Line() const { return line_; }
    // The header cells concerned, 1-based: the malformed or invalid one, both
    // of a repeated column; none for Empty and Missing.
    std::vector<std::size_t> cells;
    // The column repeated or missing.
    std::optional<InputColumn> column;
    // The record's problem, for Malformed.
    CsvProblem problem = CsvProblem::None;

private:
    HeaderFault fault_;
    long long line_;
};

// What is wrong with a row as a whole.
struct RowFault {
    enum class Kind { Malformed, NotUtf8, FieldCount } kind;
    std::size_t cell = 0;       // 1-based: the malformed or invalid cell; 0 for FieldCount
    std::size_t fields = 0;     // the row's number of fields, for FieldCount
    std::size_t expected = 0;   // the header's
    CsvProblem problem = CsvProblem::None;
};

// The texts of one row, as they would be typed into the window; none for a
// column the schedule does not have.
struct ScheduleInput {
    std::array<std::optional<std::string_view>, AllInputColumns.size()> texts;
    std::optional<std::string_view> operator[](InputColumn column) const {
        return texts[static_cast<std::size_t>(column)];
    }
};

// Where each column stands, from the header row: each input column named
// as InputColumnNamed reads it, in any order; "diameter",
// "length", "left" and "right" needed, the others optional. A cell naming no
// input column is an extra column, kept to be written back.
class ScheduleHeader {
public:
    // ScheduleHeaderError for a header that is malformed, not valid UTF-8, or
    // names a known column twice or misses a needed one.
    explicit ScheduleHeader(const CsvRecord& header);

    // What is wrong with a row as a whole (its quoting, its encoding, its
    // number of fields), or nothing; RowProblem in the calculator's words.
    std::optional<RowFault> FaultOf(const CsvRecord& row) const;
    std::optional<std::string> RowProblem(const CsvRecord& row) const;
    // The row's texts; only for a row without a problem.
    ScheduleInput Texts(const CsvRecord& row) const;

    // The extra columns' header texts, in file order, and where they stand.
    const std::vector<std::string>& ExtraNames() const { return extraNames_; }
    const std::vector<std::size_t>& ExtraPositions() const { return extraPositions_; }
    // Where an input column stands, or none.
    std::optional<std::size_t> PositionOf(InputColumn column) const {
        return positions_[static_cast<std::size_t>(column)];
    }
    std::size_t FieldCount() const { return fieldCount_; }

private:
    std::size_t fieldCount_ = 0;
    std::array<std::optional<std::size_t>, AllInputColumns.size()> positions_;
    std::vector<std::string> extraNames_;
    std::vector<std::size_t> extraPositions_;
};

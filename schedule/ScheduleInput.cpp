/*
 * Reads a schedule's header record into a map from each known input column to its field position,
 * and keeps every unknown header cell as an extra column. It then checks each data row against
 * that header. The constructor throws ScheduleHeaderError in a fixed order: broken quoting, then
 * invalid UTF-8, then a repeated known column, then a missing needed one. FaultOf runs the same
 * first two checks on a row and adds a field count check, and RowProblem puts that fault into
 * words. Texts indexes fields by the header's positions, so call it only once FaultOf has found
 * nothing.
 */
#include "schedule/ScheduleInput.h"

#include "schedule/TextList.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

// The four columns without which a row cannot be computed; their order sets both the order of the
// missing check and the order of the names in its message.
constexpr std::array kNeeded = {InputColumn::Diameter, InputColumn::Length, InputColumn::Left,
                                InputColumn::Right};

// Builds the list of needed names for the Missing message, joined by TextList with "and".
std::string NeededNames() {
    std::array<std::string_view, kNeeded.size()> names;
    std::transform(kNeeded.begin(), kNeeded.end(), names.begin(),
                   [](InputColumn column) { return ColumnName(column); });
    return TextList(names, "and");
}

// The first field that is not valid UTF-8, 0-based, or none.
std::optional<std::size_t> FirstInvalid(std::span<const std::string> fields) {
    const auto bad = std::find_if(fields.begin(), fields.end(),
                                  [](const std::string& field) { return !QByteArrayView(field).isValidUtf8(); });
    if (bad == fields.end()) return std::nullopt;
    return static_cast<std::size_t>(bad - fields.begin());
}

std::string OnLine(long long line, std::string_view what) {
    return "Line " + std::to_string(line) + ": " + std::string(what);
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

std::optional<InputColumn> InputColumnNamed(std::string_view header) { return ColumnNamed(header, AllInputColumns); }

ScheduleHeader::ScheduleHeader(const CsvRecord& header) {
    const long long line = header.Line();
    if (!header.Problem().empty()) {
        ScheduleHeaderError error(HeaderFault::Malformed, line, OnLine(line, header.Problem()));
        // Cells are reported 1-based, so a problem in field 0 is reported as cell 1.
        error.cells = {header.ProblemField() + 1};
        error.problem = header.Kind();
        throw error;
    }
    if (const auto bad = FirstInvalid(header.Fields())) {
        ScheduleHeaderError error(HeaderFault::NotUtf8, line, OnLine(line, "The header is not valid UTF-8."));
        error.cells = {*bad + 1};
        throw error;
    }
    // Every later row must have exactly this many fields (see FaultOf).
    fieldCount_ = header.Fields().size();
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        const std::string& name = header.Fields()[i];
        const std::optional<InputColumn> known = InputColumnNamed(name);
        // An unknown name is not an error: it is kept with its position so that its texts can be
        // written back after the output columns.
        if (!known) {
            extraNames_.push_back(name);
            extraPositions_.push_back(i);
            continue;
        }
        std::optional<std::size_t>& position = positions_[static_cast<std::size_t>(*known)];
        // A second cell naming the same known column fails with both positions, e.g. fields 1 and
        // 4 give cells 2 and 5.
        if (position) {
            ScheduleHeaderError error(HeaderFault::Repeated, line,
                                      OnLine(line, "Column " + Quoted(ColumnName(*known)) + " appears twice."));
            error.cells = {*position + 1, i + 1};
            error.column = *known;
            throw error;
        }
        position = i;
    }
    // Checked only after every cell has been read, so a repeated column is reported before a
    // missing one.
    for (InputColumn column : kNeeded) {
        if (!positions_[static_cast<std::size_t>(column)]) {
            ScheduleHeaderError error(HeaderFault::Missing, line,
                                      OnLine(line, "Column " + Quoted(ColumnName(column)) + " is missing; " +
                                                       NeededNames() + " are needed."));
            error.column = column;
            throw error;
        }
    }
}

std::optional<RowFault> ScheduleHeader::FaultOf(const CsvRecord& row) const {
    if (!row.Problem().empty())
        return RowFault{RowFault::Kind::Malformed, row.ProblemField() + 1, 0, fieldCount_, row.Kind()};
    if (const auto bad = FirstInvalid(row.Fields())) return RowFault{RowFault::Kind::NotUtf8, *bad + 1, 0, fieldCount_};
    if (row.Fields().size() != fieldCount_) return RowFault{RowFault::Kind::FieldCount, 0, row.Fields().size(), fieldCount_};
    return std::nullopt;
}

std::optional<std::string> ScheduleHeader::RowProblem(const CsvRecord& row) const {
    const std::optional<RowFault> fault = FaultOf(row);
    if (!fault) return std::nullopt;
    switch (fault->kind) {
    case RowFault::Kind::Malformed: return std::string(row.Problem());
    case RowFault::Kind::NotUtf8: return "The row is not valid UTF-8.";
    case RowFault::Kind::FieldCount: break;
    }
    // Example: a row of 1 field against a header of 5 reads "The row has 1 field; the header has
    // 5."
    return "The row has " + std::to_string(fault->fields) + (fault->fields == 1 ? " field" : " fields") +
           "; the header has " + std::to_string(fieldCount_) + ".";
}

ScheduleInput ScheduleHeader::Texts(const CsvRecord& row) const {
    ScheduleInput input;
    // Columns the header does not name stay absent; the views point into the row's field strings,
    // so the result is usable only while `row` lives.
    for (std::size_t c = 0; c < positions_.size(); ++c) {
        if (positions_[c]) input.texts[c] = row.Fields()[*positions_[c]];
    }
    return input;
}

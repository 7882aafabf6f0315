#include "schedule/ScheduleInput.h"

#include "schedule/TextList.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

constexpr std::array<std::string_view, AllInputColumns.size()> kNames = {
    "joint", "diameter", "length", "left", "right", "machine", "angle", "position", "slope_in", "slope_out",
    "deflection"};

constexpr std::array kNeeded = {InputColumn::Diameter, InputColumn::Length, InputColumn::Left,
                                InputColumn::Right};

std::string NeededNames() {
    std::array<std::string_view, kNeeded.size()> names;
    std::transform(kNeeded.begin(), kNeeded.end(), names.begin(),
                   [](InputColumn column) { return ColumnName(column); });
    return TextList(names, "and");
}

bool AllValidUtf8(std::span<const std::string> fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return QByteArrayView(field).isValidUtf8(); });
}

std::string OnLine(long long line, std::string_view what) {
    return "Line " + std::to_string(line) + ": " + std::string(what);
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

std::string_view ColumnName(InputColumn column) { return kNames[static_cast<std::size_t>(column)]; }

ScheduleHeader::ScheduleHeader(const CsvRecord& header) {
    const long long line = header.Line();
    if (!header.Problem().empty()) throw ScheduleHeaderError(OnLine(line, header.Problem()));
    if (!AllValidUtf8(header.Fields())) throw ScheduleHeaderError(OnLine(line, "The header is not valid UTF-8."));
    fieldCount_ = header.Fields().size();
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        const std::string& name = header.Fields()[i];
        const auto known = std::find(kNames.begin(), kNames.end(), name);
        if (known == kNames.end()) {
            throw ScheduleHeaderError(
                OnLine(line, "Unknown column " + Quoted(name) + "; the columns are " + TextList(kNames, "and") + "."));
        }
        std::optional<std::size_t>& position = positions_[static_cast<std::size_t>(known - kNames.begin())];
        if (position) throw ScheduleHeaderError(OnLine(line, "Column " + Quoted(name) + " appears twice."));
        position = i;
    }
    for (InputColumn column : kNeeded) {
        if (!positions_[static_cast<std::size_t>(column)]) {
            throw ScheduleHeaderError(OnLine(
                line, "Column " + Quoted(ColumnName(column)) + " is missing; " + NeededNames() + " are needed."));
        }
    }
}

std::optional<std::string> ScheduleHeader::RowProblem(const CsvRecord& row) const {
    if (!row.Problem().empty()) return std::string(row.Problem());
    if (!AllValidUtf8(row.Fields())) return "The row is not valid UTF-8.";
    if (row.Fields().size() != fieldCount_) {
        return "The row has " + std::to_string(row.Fields().size()) + (row.Fields().size() == 1 ? " field" : " fields") +
               "; the header has " + std::to_string(fieldCount_) + ".";
    }
    return std::nullopt;
}

ScheduleInput ScheduleHeader::Texts(const CsvRecord& row) const {
    ScheduleInput input;
    for (std::size_t c = 0; c < positions_.size(); ++c) {
        if (positions_[c]) input.texts[c] = row.Fields()[*positions_[c]];
    }
    return input;
}

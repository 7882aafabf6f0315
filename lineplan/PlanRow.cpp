#include "lineplan/PlanRow.h"

PackedResults::PackedResults(const ScheduleCells& cells) {
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (const auto text = cells.Get(OutputColumnAt(c))) {
            texts_ += *text;
            ends_[c] = static_cast<std::uint32_t>(texts_.size());
        } else {
            ends_[c] = kAbsent;
        }
    }
    texts_.shrink_to_fit();
}

std::optional<std::string_view> PackedResults::Get(OutputColumn column) const {
    const auto c = static_cast<std::size_t>(column);
    if (ends_[c] == kAbsent) return std::nullopt;
    std::uint32_t begin = 0;
    for (std::size_t before = c; before-- > 0;) {
        if (ends_[before] != kAbsent) {
            begin = ends_[before];
            break;
        }
    }
    return std::string_view(texts_).substr(begin, ends_[c] - begin);
}

void PackedResults::CopyTo(ScheduleCells& cells) const {
    cells.Clear();
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (const auto text = Get(OutputColumnAt(c))) cells.Set(OutputColumnAt(c), *text);
    }
}

UsedColumns::UsedColumns() {
    for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left, InputColumn::Right})
        Add(column);
}

RowStanding StandingOf(const PlanRow& row) {
    if (row.failed) return RowStanding::Failed;
    const auto fits = row.results.Get(OutputColumn::Fits);
    if (fits == "tak") return RowStanding::Fits;
    if (fits == "nie") return RowStanding::DoesNotFit;
    return RowStanding::Unknown;
}

ScheduleInput InputOf(const PlanRow& row, const UsedColumns& used) {
    ScheduleInput input;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) input.texts[static_cast<std::size_t>(column)] = row.Input(column);
    }
    return input;
}

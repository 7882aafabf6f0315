/*
 * Builds the table's column list once, from the schedule's input and output columns, and answers
 * lookups on it. The lookups are a column's position, the input at a position, which view shows a
 * column, and its heading, heading without unit and tooltip. MakeColumns fixes the order, and
 * Columns keeps it in a function-local static. Every call therefore sees the same vector, so
 * positions do not change while the program runs.
 */
#include "lineplan/PlanColumns.h"

#include "text/Utf8QString.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanColumns", text); }

// An output whose schedule name equals an input's is that input written back, and it is left out
// so the input column stands alone.
bool EchoesAnInput(OutputColumn column) {
    return std::any_of(AllInputColumns.begin(), AllInputColumns.end(),
                       [column](InputColumn input) { return ColumnName(input) == ColumnName(column); });
}

// The order is the inputs, with Verdict inserted at position 1, then the outputs in schedule
// order; the as-bent output columns go just before the Error output.
std::vector<PlanColumn> MakeColumns() {
    std::vector<PlanColumn> columns(AllInputColumns.begin(), AllInputColumns.end());
    // The answer stands beside the joint's name, where it is read first.
    columns.insert(columns.begin() + 1, ShownColumn::Verdict);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (OutputColumnAt(c) == OutputColumn::Error)
            columns.insert(columns.end(), AllAsBentOutputColumns.begin(), AllAsBentOutputColumns.end());
        if (!EchoesAnInput(OutputColumnAt(c))) columns.emplace_back(OutputColumnAt(c));
    }
    return columns;
}

// Built on the first call, which C++ makes thread-safe for a local static.
const std::vector<PlanColumn>& Columns() {
    static const std::vector<PlanColumn> columns = MakeColumns();
    return columns;
}

// A linear search; -1 when the column is not in the table.
int PositionOf(const PlanColumn& column) {
    const auto& columns = Columns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

}  // namespace

std::span<const PlanColumn> PlanColumns() { return Columns(); }
int PlanColumnCount() { return static_cast<int>(Columns().size()); }
int PlanColumnOf(InputColumn column) { return PositionOf(column); }
int PlanColumnOf(OutputColumn column) { return PositionOf(column); }
int PlanColumnOf(ShownColumn column) { return PositionOf(column); }
int PlanColumnOf(AsBentOutputColumn column) { return PositionOf(column); }

// Out-of-range positions and positions of non-input columns both give nullopt.
std::optional<InputColumn> InputAtColumn(int column) {
    if (column < 0 || column >= PlanColumnCount()) return std::nullopt;
    if (const auto* input = std::get_if<InputColumn>(&Columns()[static_cast<std::size_t>(column)])) return *input;
    return std::nullopt;
}
bool IsInput(const PlanColumn& column) { return std::holds_alternative<InputColumn>(column); }
bool IsAsBentOutput(const PlanColumn& column) { return std::holds_alternative<AsBentOutputColumn>(column); }
bool HasOwnHeader(const PlanColumn& column) { return FactsOf(column).title != nullptr; }

// All shows everything, and every view shows the joint and the verdict. InputsAndVerdict shows
// inputs, the bend outputs and the as-bent outputs. MachineResults shows only diameter, machine
// and the machine outputs. Steps and AnglePerStep are in both lists, so they show in both views.
bool ShownIn(ColumnView view, const PlanColumn& column) {
    if (view == ColumnView::All || column == PlanColumn(InputColumn::Joint) || column == PlanColumn(ShownColumn::Verdict))
        return true;
    static constexpr OutputColumn kBend[] = {OutputColumn::BendAngle, OutputColumn::Roll,     OutputColumn::Steps,
                                             OutputColumn::AnglePerStep, OutputColumn::BendStart, OutputColumn::BendEnd};
    static constexpr OutputColumn kMachine[] = {
        OutputColumn::MachineLeft, OutputColumn::MachineRight,     OutputColumn::FeedStep,
        OutputColumn::StepAngle,   OutputColumn::StepCount,        OutputColumn::TotalAngle,
        OutputColumn::SpiralTotalAngle, OutputColumn::Steps,       OutputColumn::SpiralSteps,
        OutputColumn::AnglePerStep, OutputColumn::SpiralAnglePerStep, OutputColumn::Fits,
        OutputColumn::SpiralFits};
    const auto among = [&column](const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&column](OutputColumn c) { return column == PlanColumn(c); });
    };
    // What follows from the as-bent record stands beside the record, which is entered among the inputs.
    if (view == ColumnView::InputsAndVerdict) return IsInput(column) || among(kBend) || IsAsBentOutput(column);
    return column == PlanColumn(InputColumn::Diameter) || column == PlanColumn(InputColumn::Machine) || among(kMachine);
}

// Columns with a title get their translated heading; others show the untranslated schedule name.
QString ColumnHeader(const PlanColumn& column) {
    return HasOwnHeader(column) ? Tr(ColumnHeading(column)) : Q(ColumnName(column));
}

QString ColumnHeaderWithoutUnit(const PlanColumn& column) {
    return HasOwnHeader(column) ? Tr(FactsOf(column).title) : Q(ColumnName(column));
}

// Falls back to the schedule name when the column has no tooltip.
QString ColumnToolTip(const PlanColumn& column) {
    const char* toolTip = FactsOf(column).toolTip;
    return toolTip ? Tr(toolTip) : Q(ColumnName(column));
}

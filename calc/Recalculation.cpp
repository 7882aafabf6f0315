/*
 * Runs the window's recalculation over a RecalculationInput, filling a Recalculation step by step.
 * Run reads the four texts, derives the arc length, selects the radius-factor entry and reads its
 * text, derives the maximum bend angle and writes two lines, then hands off to MachineLines for
 * the machine and diameter lines. Caught wraps every entry point, so an Exception thrown midway is
 * stored in the result's error while every member set before it stays set. TableFigures formats
 * the table numbers once, so repeated runs copy them instead of writing digits.
 */
#include "calc/Recalculation.h"

#include "calc/BendTables.h"
#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"

namespace {

// Lines are stored by the label's enumerator position, so this assumes ResultLabel values run from
// 0 to AllResultLabels.size() - 1.
std::optional<LineFigure>& LineOf(Recalculation& result, ResultLabel label) {
    return result.lines[static_cast<std::size_t>(label)];
}

// Reads one input of the run and narrows it to the 32-bit quantity it is stored in.
float ReadQuantity(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    return checked::Narrow(StrToFloat(text, settings, runsGuard));
}

// An absent value gives an empty figure, and the line is still written, showing kNoNumber in place
// of a number.
LineFigure Figure(std::optional<double> value, const TFormatSettings& settings) {
    if (!value) return std::nullopt;
    return ShownNumber(*value, settings);
}

// The machine's part of a run, filling `result` as far as it gets. The
// tables' figures come from `tables` when given, else are written on the spot.
void MachineLines(Recalculation& result, float L, int machine, int diameterEntry, const TFormatSettings& settings,
                  const TableFigures* tables) {
    const std::optional<MachineRow> machineRow = MachineAt(machine);
    const std::optional<DiameterRow> diameterRow = DiameterAt(diameterEntry);
    // With tables the preformatted text is copied and `value` is ignored; this needs the tables to
    // be built under the same settings.
    const auto tableFigure = [&](double value, auto fromTables) -> LineFigure {
        if (tables != nullptr) return fromTables(*tables);
        return ShownNumber(value, settings);
    };

    auto& left = LineOf(result, ResultLabel::Label11);
    auto& right = LineOf(result, ResultLabel::Label12);
    if (machineRow) {
        left = tableFigure(machineRow->LWLm, [machine](const TableFigures& t) { return t.MachineLeft(machine); });
        right = tableFigure(machineRow->LWPm, [machine](const TableFigures& t) { return t.MachineRight(machine); });
    } else {
        // Without a machine row both lines still get an empty figure, so Show overwrites any
        // caption left from an earlier run with kNoNumber.
        left = right = LineFigure();
    }
    LineOf(result, ResultLabel::Label13) = tableFigure(S, [](const TableFigures& t) { return t.FeedStep(); });
    // Label14 depends only on the diameter row, independently of the machine row.
    LineOf(result, ResultLabel::Label14) =
        diameterRow ? tableFigure(diameterRow->Km,
                                  [diameterEntry](const TableFigures& t) { return t.StepAngle(diameterEntry); })
                    : LineFigure();

    std::optional<double> total, spiral;
    // The count and both totals need both rows; if either is missing, stepCount stays empty and
    // Label15 and Label16 show kNoNumber.
    if (machineRow && diameterRow) {
        // The count is stored before the totals are computed, so it stays in the result if a later
        // step throws.
        result.stepCount = StepCount(L, *machineRow);
        total = TotalBendAngle(*result.stepCount, diameterRow->Km);
        spiral = SpiralBendAngle(*total);
    }
    LineOf(result, ResultLabel::Label15) = Figure(total, settings);
    LineOf(result, ResultLabel::Label16) = Figure(spiral, settings);
}

void Run(Recalculation& result, const RecalculationInput& input, const TFormatSettings& settings,
         const TableFigures* tables, const FpEnvironmentGuard& guard) {
    // Each read stores its member before the next read starts, so a text that fails leaves the
    // earlier quantities set and everything after it empty.
    result.DN = ReadQuantity(input.diameter.text, settings, guard);
    result.L = ReadQuantity(input.length, settings, guard);
    result.LWP = ReadQuantity(input.right, settings, guard);
    result.LWL = ReadQuantity(input.left, settings, guard);
    // The dereferences rely on the three reads above, which throw rather than return when a text
    // does not read.
    result.DL = ArcLength(*result.L, *result.LWP, *result.LWL);

    // The entry is chosen from the diameter just read, not from the box's text; RadiusFactorEntry
    // must return a position inside RadiusFactorEntries.
    const int entry = RadiusFactorEntry(*result.DN);
    // Selecting the entry already selected changes nothing, the text included.
    const std::string_view text = entry == input.radiusFactor.itemIndex
                                      ? input.radiusFactor.text
                                      : RadiusFactorEntries[static_cast<std::size_t>(entry)];
    result.radiusFactorSelection = RadiusFactorSelection{entry, text};
    // Unlike the other quantities, this read is kept as a double and is not narrowed through
    // ReadQuantity.
    result.radiusFactor = StrToFloat(text, settings, guard);
    result.K = MaxBendAngle(*result.L, *result.DN, *result.radiusFactor);

    LineOf(result, ResultLabel::Label5) = ShownNumber(*result.DL, settings);
    LineOf(result, ResultLabel::Label6) = ShownNumber(*result.K, settings);
    // The machine lines use the L just read, exactly as RecalculateMachine would with that L.
    MachineLines(result, *result.L, input.machine, input.diameter.itemIndex, settings, tables);
}

// A result of `steps`, which stop at the program's first failure and keep it.
template <typename Steps>
Recalculation Caught(Steps steps) {
    // Only the program's Exception types are caught; any other exception leaves the function and
    // the partial result is lost.
    Recalculation result;
    try {
        steps(result);
    } catch (const Exception&) {
        result.error = std::current_exception();
    }
    return result;
}

// Formats one field of every row in table order, so position i matches entry i of the box that
// MachineLeft, MachineRight and StepAngle index.
template <typename Table, typename Field>
std::vector<ShownNumber> Written(const Table& table, Field field, const TFormatSettings& settings) {
    std::vector<ShownNumber> figures;
    for (const auto& row : table) figures.emplace_back(row.*field, settings);
    return figures;
}

}  // namespace

// The kept settings are the ones later runs use for the remaining lines, so every line of a run
// shares one separator.
TableFigures::TableFigures(const TFormatSettings& settings)
    : settings_(settings),
      machineLeft_(Written(MachineTable, &MachineRow::LWLm, settings)),
      machineRight_(Written(MachineTable, &MachineRow::LWPm, settings)),
      feedStep_(S, settings),
      stepAngle_(Written(DiameterTable, &DiameterRow::Km, settings)) {}

Recalculation Recalculate(const RecalculationInput& input, const TableFigures& tables,
                          const FpEnvironmentGuard& runsGuard) {
    // Runs under the caller's guard, so no floating-point environment is saved for each run.
    return Caught([&](Recalculation& result) { Run(result, input, tables.Settings(), &tables, runsGuard); });
}

Recalculation Recalculate(const RecalculationInput& input, const TFormatSettings& settings) {
    // One guard is held for the whole run and passed to every read, so no read takes a guard of
    // its own.
    const FpEnvironmentGuard environment;
    return Caught([&](Recalculation& result) { Run(result, input, settings, nullptr, environment); });
}

// Sets only the machine's lines, stepCount and error; L stays empty, so Show does not store a
// joint length.
Recalculation RecalculateMachine(float L, int machine, int diameterEntry, const TFormatSettings& settings) {
    const FpEnvironmentGuard environment;
    return Caught(
        [&](Recalculation& result) { MachineLines(result, L, machine, diameterEntry, settings, nullptr); });
}

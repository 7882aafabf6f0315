/*
 * Builds a table of every diameter in DiameterTable against every machine in MachineTable by
 * running Recalculate once for each pair. All runs share one radius-factor text and entry: each
 * run starts from the selection the previous run left, so the plan behaves like one window whose
 * box is kept between picks. For each diameter, the machine cells are gathered first, and the
 * diameter's own cells are then taken from the last machine's run.
 */
#include "schedule/BendingPlan.h"

#include "calc/BendTables.h"
#include "calc/Recalculation.h"
#include "calc/ResultLineTexts.h"
#include "calc/StartUpTexts.h"
#include "calc/Utf8.h"

#include <cstddef>
#include <exception>

namespace {

std::vector<std::string> Titles() {
    // There are four diameter columns and then three for each machine. This order must match the
    // order in which MakeBendingPlan pushes cells.
    std::vector<std::string> titles = {"DN [mm]", "RD [D]", "Długość łuku [m]", "Maksymalny kąt gięcia [°]"};
    for (const MachineRow& machine : MachineTable) {
        const std::string model(machine.Model);
        titles.push_back(model + " kroki");
        titles.push_back(model + " kąt [°]");
        titles.push_back(model + " kąt spiralnej [°]");
    }
    return titles;
}

// A list entry as it reads under `settings`: the list is written with a
// decimal comma.
std::string EntryUnder(std::string_view entry, const TFormatSettings& settings) {
    // Example: with a period separator, the list entry "21,3" reads "21.3".
    const Utf8Char separator(settings.DecimalSeparator);
    std::string text;
    // Only commas are replaced, and every other byte is copied as it is, so multibyte UTF-8 passes
    // through unchanged.
    for (char c : entry) {
        if (c == ',') {
            text += separator.View();
        } else {
            text += c;
        }
    }
    return text;
}

std::string NumberOf(const Recalculation& run, ResultLabel label) {
    // The line is dereferenced without a check, so every label asked for must have a line in the
    // run. A figure that was not worked out reads as kNoNumber.
    const LineFigure& figure = *run.Line(label);
    return std::string(figure ? figure->Text() : kNoNumber);
}

}  // namespace

BendingPlan MakeBendingPlan(const std::string& length, const std::string& left, const std::string& right,
                            const TFormatSettings& settings) {
    // One window for the whole plan: its radius-factor box keeps each run's selection.
    std::string radiusFactorText(StartUpText(TextControl::CRD));
    // The first run starts from the start-up text and entry -1. Every later run starts from the
    // selection the previous run left.
    int radiusFactorEntry = -1;

    BendingPlan plan{Titles(), {}};
    for (std::size_t d = 0; d < DiameterTable.size(); ++d) {
        const std::string diameter = EntryUnder(DiameterTable[d].Text, settings);
        // The diameter's own cells come first, but the machine runs fill them.
        std::vector<std::string> machineCells;
        Recalculation run;
        for (std::size_t m = 0; m < MachineTable.size(); ++m) {
            run = Recalculate({{diameter, static_cast<int>(d)}, length, left, right,
                               {radiusFactorText, radiusFactorEntry}, static_cast<int>(m)},
                              settings);
            // A run's stored error is rethrown at once, so the plan is either complete or an
            // exception.
            if (run.error) std::rethrow_exception(run.error);
            radiusFactorText = std::string(run.radiusFactorSelection->text);
            radiusFactorEntry = run.radiusFactorSelection->entry;
            // Every successful run is taken to hold a step count, which is dereferenced unchecked.
            machineCells.push_back(std::to_string(*run.stepCount));
            machineCells.push_back(NumberOf(run, ResultLabel::Label15));
            machineCells.push_back(NumberOf(run, ResultLabel::Label16));
        }
        std::vector<std::string>& row = plan.rows.emplace_back();
        // Here run is the last machine's run. The arc length, the maximum angle and the radius
        // factor it left come from that run.
        row = {diameter, radiusFactorText, NumberOf(run, ResultLabel::Label5), NumberOf(run, ResultLabel::Label6)};
        row.insert(row.end(), machineCells.begin(), machineCells.end());
    }
    return plan;
}

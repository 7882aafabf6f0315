#include "schedule/BendingPlan.h"

#include "calc/BendTables.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "calc/Utf8.h"
#include "headless/HeadlessWindow.h"

#include <cstddef>

namespace {

std::vector<std::string> Titles() {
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
    const Utf8Char separator(settings.DecimalSeparator);
    std::string text;
    for (char c : entry) {
        if (c == ',') {
            text += separator.View();
        } else {
            text += c;
        }
    }
    return text;
}

std::string NumberOf(const HeadlessWindow& window, ResultLabel label) {
    return std::string(window.Number(label).value_or(""));
}

}  // namespace

BendingPlan MakeBendingPlan(const std::string& length, const std::string& left, const std::string& right,
                            const TFormatSettings& settings) {
    HeadlessWindow window(settings);
    window.Type(TextControl::EDlugoscStangi, length);
    window.Type(TextControl::ELewyWas, left);
    window.Type(TextControl::EPrawyWas, right);

    BendingPlan plan{Titles(), {}};
    for (std::size_t d = 0; d < DiameterTable.size(); ++d) {
        const std::string diameter = EntryUnder(DiameterTable[d].Text, settings);
        window.SetBox(ComboBox::CSrednica, static_cast<int>(d), diameter);
        // The diameter's own cells come first, but the machine runs fill them.
        std::vector<std::string> machineCells;
        for (std::size_t m = 0; m < MachineTable.size(); ++m) {
            window.Pick(ComboBox::CGietarka, static_cast<int>(m));
            Przelicz(window);
            const FpEnvironmentGuard environment;
            machineCells.push_back(std::to_string(StepCount(window.JointLength(), MachineTable[m])));
            machineCells.push_back(NumberOf(window, ResultLabel::Label15));
            machineCells.push_back(NumberOf(window, ResultLabel::Label16));
        }
        std::vector<std::string>& row = plan.rows.emplace_back();
        row = {diameter, window.Text(TextControl::CRD), NumberOf(window, ResultLabel::Label5),
               NumberOf(window, ResultLabel::Label6)};
        row.insert(row.end(), machineCells.begin(), machineCells.end());
    }
    return plan;
}

#include "cli/BendingPlan.h"

#include "calc/BendTables.h"
#include "calc/GeometricSelection.h"
#include "calc/JointLength.h"
#include "calc/MachineSelection.h"
#include "calc/Utf8.h"
#include "headless/HeadlessWindow.h"

#include <cstddef>

namespace {

constexpr char kDelimiter = ';';

std::string Header() {
    std::string header = "DN [mm];RD [D];Długość łuku [m];Maksymalny kąt gięcia [°]";
    for (const MachineRow& machine : MachineTable) {
        const std::string model(machine.Model);
        header += ";" + model + " kroki;" + model + " kąt [°];" + model + " kąt spiralnej [°]";
    }
    return header + "\n";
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

std::string BendingPlanCsv(const std::string& length, const std::string& left, const std::string& right,
                           const TFormatSettings& settings) {
    HeadlessWindow window(settings);
    window.Type(TextControl::EDlugoscStangi, length);
    window.Type(TextControl::ELewyWas, left);
    window.Type(TextControl::EPrawyWas, right);

    std::string csv = Header();
    for (std::size_t d = 0; d < DiameterTable.size(); ++d) {
        const std::string diameter = EntryUnder(DiameterTable[d].Text, settings);
        window.SetBox(ComboBox::CSrednica, static_cast<int>(d), diameter);
        std::string machines;
        for (std::size_t m = 0; m < MachineTable.size(); ++m) {
            window.Pick(ComboBox::CGietarka, static_cast<int>(m));
            Przelicz(window);
            machines += kDelimiter + std::to_string(StepCount(L, MachineTable[m])) + kDelimiter +
                        NumberOf(window, ResultLabel::Label15) + kDelimiter +
                        NumberOf(window, ResultLabel::Label16);
        }
        csv += diameter + kDelimiter + window.Text(TextControl::CRD) + kDelimiter +
               NumberOf(window, ResultLabel::Label5) + kDelimiter + NumberOf(window, ResultLabel::Label6) +
               machines + '\n';
    }
    return csv;
}

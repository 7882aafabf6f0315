/*
 * Builds the CSV bending plan by driving a HeadlessWindow as a user would. The length and straight
 * ends are typed once. Then, for each diameter entry, each machine is picked in turn and Przelicz
 * recalculates the window. The header has four fixed titles plus three per machine, and each row
 * adds fields in the same MachineTable order. That is what keeps every field under its title.
 */
#include "cli/BendingPlan.h"

#include "calc/BendTables.h"
#include "calc/GeometricSelection.h"
#include "calc/JointLength.h"
#include "calc/MachineSelection.h"
#include "calc/Utf8.h"
#include "cli/CsvWriter.h"
#include "headless/HeadlessWindow.h"

#include <cstddef>
#include <vector>

namespace {

// Four fixed columns first, then three columns for each machine in table order, matching the order
// BendingPlanCsv appends fields.
void WriteHeader(CsvWriter& csv) {
    for (std::string_view title : {"DN [mm]", "RD [D]", "Długość łuku [m]", "Maksymalny kąt gięcia [°]"}) {
        csv.Field(title);
    }
    for (const MachineRow& machine : MachineTable) {
        const std::string model(machine.Model);
        csv.Field(model + " kroki");
        csv.Field(model + " kąt [°]");
        csv.Field(model + " kąt spiralnej [°]");
    }
    csv.EndRecord();
}

// A list entry as it reads under `settings`: the list is written with a
// decimal comma.
std::string EntryUnder(std::string_view entry, const TFormatSettings& settings) {
    const Utf8Char separator(settings.DecimalSeparator);
    std::string text;
    for (char c : entry) {
        // For the entry "114,3" under a '.' separator this gives "114.3"; under ',' the text is
        // unchanged.
        if (c == ',') {
            text += separator.View();
        } else {
            text += c;
        }
    }
    return text;
}

std::string_view NumberOf(const HeadlessWindow& window, ResultLabel label) {
    // A label with no number becomes an empty field rather than an error, so the row keeps its
    // column count.
    return window.Number(label).value_or("");
}

}  // namespace

std::string BendingPlanCsv(const std::string& length, const std::string& left, const std::string& right,
                           const TFormatSettings& settings) {
    HeadlessWindow window(settings);
    window.Type(TextControl::EDlugoscStangi, length);
    window.Type(TextControl::ELewyWas, left);
    window.Type(TextControl::EPrawyWas, right);

    std::string text;
    CsvWriter csv(text);
    WriteHeader(csv);
    for (std::size_t d = 0; d < DiameterTable.size(); ++d) {
        const std::string diameter = EntryUnder(DiameterTable[d].Text, settings);
        // The entry text is shown under the current separator, so the window parses it the same
        // way as typed numbers.
        window.SetBox(ComboBox::CSrednica, static_cast<int>(d), diameter);
        // The diameter's own fields come first, but the machine runs fill them.
        std::vector<std::string> machineFields;
        for (std::size_t m = 0; m < MachineTable.size(); ++m) {
            window.Pick(ComboBox::CGietarka, static_cast<int>(m));
            // The window recalculates after every machine pick, so each machine's three fields
            // come from a fresh run.
            Przelicz(window);
            machineFields.push_back(std::to_string(StepCount(L, MachineTable[m])));
            machineFields.emplace_back(NumberOf(window, ResultLabel::Label15));
            machineFields.emplace_back(NumberOf(window, ResultLabel::Label16));
        }
        csv.Field(diameter);
        // These diameter-level fields are read after the loop, so they hold what the last
        // machine's recalculation left in the window.
        csv.Field(window.Text(TextControl::CRD));
        csv.Field(NumberOf(window, ResultLabel::Label5));
        csv.Field(NumberOf(window, ResultLabel::Label6));
        for (const std::string& field : machineFields) csv.Field(field);
        csv.EndRecord();
    }
    return text;
}

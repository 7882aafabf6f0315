#include "BendingPlan.h"

#include "BendTables.h"
#include "CheckedMath.h"
#include "FpEnvironmentGuard.h"
#include "GeometricSelection.h"
#include "MachineSelection.h"
#include "NumberText.h"
#include "ResultNumber.h"

#include <cstddef>

namespace {

constexpr char kDelimiter = ';';
// The list's diameters are written with a decimal comma, whatever the user's settings.
constexpr TFormatSettings kListSettings{U','};

float Read(const std::string& text) { return checked::Narrow(StrToFloat(text)); }

std::string Header() {
    std::string header = "DN [mm];RD [D];Długość łuku [m];Maksymalny kąt gięcia [°]";
    for (const MachineRow& machine : MachineTable) {
        const std::string model(machine.Model);
        header += ";" + model + " kroki;" + model + " kąt [°];" + model + " kąt spiralnej [°]";
    }
    return header + "\n";
}

}  // namespace

std::string BendingPlanCsv(const std::string& length, const std::string& left,
                           const std::string& right) {
    FpEnvironmentGuard environment;
    const float joint = Read(length);
    const float LWP = Read(right);
    const float LWL = Read(left);
    const float DL = ArcLength(joint, LWP, LWL);

    std::string csv = Header();
    for (const DiameterRow& row : DiameterTable) {
        const float DN = checked::Narrow(StrToFloat(row.Text, kListSettings));
        const std::string_view radiusText =
            RadiusFactorEntries[static_cast<std::size_t>(RadiusFactorEntry(DN))];
        const float K = MaxBendAngle(joint, DN, StrToFloat(radiusText));

        csv += std::string(row.Text) + kDelimiter + std::string(radiusText) + kDelimiter +
               ResultNumber(DL) + kDelimiter + ResultNumber(K);
        for (const MachineRow& machine : MachineTable) {
            const std::int64_t steps = StepCount(joint, machine);
            const double total = TotalBendAngle(steps, row.Km);
            csv += kDelimiter + std::to_string(steps) + kDelimiter + ResultNumber(total) +
                   kDelimiter + ResultNumber(SpiralBendAngle(total));
        }
        csv += '\n';
    }
    return csv;
}

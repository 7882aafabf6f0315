#include "MachineSelection.h"

#include "CheckedMath.h"
#include "FpEnvironmentGuard.h"
#include "GeometricSelection.h"
#include "ResultLine.h"
#include "ResultNumber.h"

#include <optional>

std::int64_t StepCount(float L, const MachineRow& machine) {
    const double bendable = checked::Sub(checked::Sub(L, machine.LWPm), machine.LWLm);
    return checked::Trunc(checked::Div(bendable, checked::Div(S, 100.0)));
}

double TotalBendAngle(std::int64_t stepCount, float Km) {
    return checked::Mul(static_cast<double>(stepCount), Km);
}

double SpiralBendAngle(double totalBendAngle) { return checked::Mul(totalBendAngle, 0.75); }

namespace {

// A line without a table row shows a dash where its number would stand.
std::string NumberOrDash(std::optional<double> value) {
    return value ? ResultNumber(*value) : "—";
}

}  // namespace

void PrzeliczMaszyna(ControlAccess& controls) {
    FpEnvironmentGuard environment;
    const std::optional<MachineRow> machine = MachineAt(controls.ItemIndex(ComboBox::CGietarka));
    const std::optional<DiameterRow> diameter = DiameterAt(controls.ItemIndex(ComboBox::CSrednica));
    std::optional<double> LWLm, LWPm, Km;
    if (machine) {
        LWLm = machine->LWLm;
        LWPm = machine->LWPm;
    }
    if (diameter) Km = diameter->Km;

    ResultLine line;
    controls.SetCaption(ResultLabel::Label11, line.Join("Prostka lewa = ", NumberOrDash(LWLm), " [m]"));
    controls.SetCaption(ResultLabel::Label12, line.Join("Prostka prawa = ", NumberOrDash(LWPm), " [m]"));
    controls.SetCaption(ResultLabel::Label13, line.Join("Jedn. posów = ", ResultNumber(S), " [cm]"));
    controls.SetCaption(ResultLabel::Label14, line.Join("Jedn. skok kąt = ", NumberOrDash(Km), " [°]"));

    std::optional<double> total, spiral;
    if (machine && diameter) {
        total = TotalBendAngle(StepCount(L, *machine), diameter->Km);
        spiral = SpiralBendAngle(*total);
    }
    controls.SetCaption(ResultLabel::Label15,
                        line.Join("Całkowity kąt gięcia sztangi wynosi = ", NumberOrDash(total), " [°]"));
    controls.SetCaption(ResultLabel::Label16, line.Join("Całkowity kąt gięcia sztangi spiralnej wynosi = ",
                                                        NumberOrDash(spiral), " [°]"));
}

#include "calc/MachineSelection.h"

#include "calc/CheckedMath.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/JointLength.h"
#include "calc/ResultLine.h"
#include "calc/ResultNumber.h"

#include <optional>

std::int64_t StepCount(float jointLength, const MachineRow& machine) {
    const double bendable = checked::Sub(checked::Sub(jointLength, machine.LWPm), machine.LWLm);
    return checked::Trunc(checked::Div(bendable, checked::Div(S, 100.0)));
}

double TotalBendAngle(std::int64_t stepCount, float Km) {
    return checked::Mul(static_cast<double>(stepCount), Km);
}

double SpiralBendAngle(double totalBendAngle) { return checked::Mul(totalBendAngle, 0.75); }

namespace {

// A line without a table row shows a dash where its number would stand.
std::string NumberOrDash(std::optional<double> value, const TFormatSettings& settings) {
    return value ? ResultNumber(*value, settings) : "—";
}

}  // namespace

void PrzeliczMaszyna(ControlAccess& controls) {
    FpEnvironmentGuard environment;
    const TFormatSettings settings = controls.NumberSettings();
    const std::optional<MachineRow> machine = MachineAt(controls.ItemIndex(ComboBox::CGietarka));
    const std::optional<DiameterRow> diameter = DiameterAt(controls.ItemIndex(ComboBox::CSrednica));
    std::optional<double> LWLm, LWPm, Km;
    if (machine) {
        LWLm = machine->LWLm;
        LWPm = machine->LWPm;
    }
    if (diameter) Km = diameter->Km;

    ResultLine line;
    line.Write(controls, ResultLabel::Label11, NumberOrDash(LWLm, settings));
    line.Write(controls, ResultLabel::Label12, NumberOrDash(LWPm, settings));
    line.Write(controls, ResultLabel::Label13, ResultNumber(S, settings));
    line.Write(controls, ResultLabel::Label14, NumberOrDash(Km, settings));

    std::optional<double> total, spiral;
    if (machine && diameter) {
        total = TotalBendAngle(StepCount(L, *machine), diameter->Km);
        spiral = SpiralBendAngle(*total);
    }
    line.Write(controls, ResultLabel::Label15, NumberOrDash(total, settings));
    line.Write(controls, ResultLabel::Label16, NumberOrDash(spiral, settings));
}

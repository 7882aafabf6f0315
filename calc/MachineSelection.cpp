#include "calc/MachineSelection.h"

#include "calc/CheckedMath.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultLine.h"

#include <optional>

std::int64_t StepCount(float jointLength, const MachineRow& machine) {
    const double bendable = checked::Sub(checked::Sub(jointLength, machine.LWPm), machine.LWLm);
    return checked::Trunc(checked::Div(bendable, kFeedStepMetres));
}

double TotalBendAngle(std::int64_t stepCount, float Km) {
    return checked::Mul(static_cast<double>(stepCount), Km);
}

double SpiralBendAngle(double totalBendAngle) { return checked::Mul(totalBendAngle, kSpiralFactor); }

void PrzeliczMaszyna(ControlAccess& controls) {
    const FpEnvironmentGuard environment;
    ResultLine line(controls.NumberSettings());
    PrzeliczMaszyna(controls, line, environment);
}

void PrzeliczMaszyna(ControlAccess& controls, ResultLine& line, const FpEnvironmentGuard&) {
    const std::optional<MachineRow> machine = MachineAt(controls.ItemIndex(ComboBox::CGietarka));
    const std::optional<DiameterRow> diameter = DiameterAt(controls.ItemIndex(ComboBox::CSrednica));
    std::optional<double> LWLm, LWPm, Km;
    if (machine) {
        LWLm = machine->LWLm;
        LWPm = machine->LWPm;
    }
    if (diameter) Km = diameter->Km;

    line.Write(controls, ResultLabel::Label11, LWLm);
    line.Write(controls, ResultLabel::Label12, LWPm);
    line.Write(controls, ResultLabel::Label13, S);
    line.Write(controls, ResultLabel::Label14, Km);

    std::optional<double> total, spiral;
    if (machine && diameter) {
        total = TotalBendAngle(StepCount(controls.JointLength(), *machine), diameter->Km);
        spiral = SpiralBendAngle(*total);
    }
    line.Write(controls, ResultLabel::Label15, total);
    line.Write(controls, ResultLabel::Label16, spiral);
}

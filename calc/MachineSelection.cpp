/*
 * Computes the step count and bend angles with checked arithmetic, and runs the machine
 * recalculation from a window's joint length and entries.
 */
#include "calc/MachineSelection.h"

#include "calc/CheckedMath.h"
#include "calc/Recalculation.h"
#include "calc/RecalculationControls.h"

std::int64_t StepCount(float jointLength, const MachineRow& machine) {
    const double bendable = checked::Sub(checked::Sub(jointLength, machine.LWPm), machine.LWLm);
    // Example: jointLength 10, LWPm 1 and LWLm 0.5 leave 8.5 m; 8.5 / 0.3 is 28.33, truncated to
    // 28 steps.
    return checked::Trunc(checked::Div(bendable, kFeedStepMetres));
}

double TotalBendAngle(std::int64_t stepCount, float Km) {
    return checked::Mul(static_cast<double>(stepCount), Km);
}

// A plain total of 120 gives 90 for a spiral joint.
double SpiralBendAngle(double totalBendAngle) { return checked::Mul(totalBendAngle, kSpiralFactor); }

void PrzeliczMaszyna(ControlAccess& controls) {
    Show(RecalculateMachine(controls.JointLength(), controls.ItemIndex(ComboBox::CGietarka),
                            controls.ItemIndex(ComboBox::CSrednica), controls.NumberSettings()),
         controls);
}

#include "calc/GeometricSelection.h"

#include "calc/CheckedMath.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"
#include "calc/ResultLine.h"

int RadiusFactorEntry(float DN) {
    const double diameter = DN;
    if (diameter <= 200.0) return 0;
    if (diameter < 400.0) return 1;
    return 2;
}

float ArcLength(float jointLength, float LWP, float LWL) {
    return checked::Narrow(checked::Sub(jointLength, checked::Add(LWP, LWL)));
}

float MaxBendAngle(float jointLength, float DN, double radiusFactor) {
    const double numerator = checked::Mul(jointLength, 360.0);
    const double divisor = checked::Mul(checked::Mul(DN, 0.006283185307179587), radiusFactor);
    return checked::Narrow(checked::Div(numerator, divisor));
}

namespace {

// Reads one input of the run and narrows it to the 32-bit quantity it is stored in.
float ReadQuantity(const ControlAccess& controls, TextControl control, const TFormatSettings& settings,
                   const FpEnvironmentGuard& runsGuard) {
    return checked::Narrow(StrToFloat(controls.Text(control), settings, runsGuard));
}

}  // namespace

void Przelicz(ControlAccess& controls) {
    const FpEnvironmentGuard environment;
    const TFormatSettings settings = controls.NumberSettings();
    const float DN = ReadQuantity(controls, TextControl::CSrednica, settings, environment);
    const float L = ReadQuantity(controls, TextControl::EDlugoscStangi, settings, environment);
    controls.SetJointLength(L);
    const float LWP = ReadQuantity(controls, TextControl::EPrawyWas, settings, environment);
    const float LWL = ReadQuantity(controls, TextControl::ELewyWas, settings, environment);
    const float DL = ArcLength(L, LWP, LWL);

    controls.SetItemIndex(ComboBox::CRD, RadiusFactorEntry(DN));
    const double radiusFactor = StrToFloat(controls.Text(TextControl::CRD), settings, environment);
    const float K = MaxBendAngle(L, DN, radiusFactor);

    ResultLine line(settings);
    line.Write(controls, ResultLabel::Label5, DL);
    line.Write(controls, ResultLabel::Label6, K);
    PrzeliczMaszyna(controls, line, environment);
}

#include "GeometricSelection.h"

#include "CheckedMath.h"
#include "FpEnvironmentGuard.h"
#include "MachineSelection.h"
#include "NumberText.h"
#include "ResultLine.h"
#include "ResultNumber.h"

float L = 0;

int RadiusFactorEntry(float DN) {
    const double diameter = DN;
    if (diameter <= 200.0) return 0;
    if (diameter < 400.0) return 1;
    return 2;
}

float ArcLength(float L, float LWP, float LWL) {
    return checked::Narrow(checked::Sub(L, checked::Add(LWP, LWL)));
}

float MaxBendAngle(float L, float DN, double radiusFactor) {
    const double numerator = checked::Mul(L, 360.0);
    const double divisor = checked::Mul(checked::Mul(DN, 0.006283185307179587), radiusFactor);
    return checked::Narrow(checked::Div(numerator, divisor));
}

namespace {

float ReadQuantity(const ControlAccess& controls, TextControl control) {
    return checked::Narrow(StrToFloat(controls.Text(control)));
}

}  // namespace

void Przelicz(ControlAccess& controls) {
    FpEnvironmentGuard environment;
    const float DN = ReadQuantity(controls, TextControl::CSrednica);
    L = ReadQuantity(controls, TextControl::EDlugoscStangi);
    const float LWP = ReadQuantity(controls, TextControl::EPrawyWas);
    const float LWL = ReadQuantity(controls, TextControl::ELewyWas);
    const float DL = ArcLength(L, LWP, LWL);

    controls.SetItemIndex(ComboBox::CRD, RadiusFactorEntry(DN));
    const double radiusFactor = StrToFloat(controls.Text(TextControl::CRD));
    const float K = MaxBendAngle(L, DN, radiusFactor);

    ResultLine line;
    controls.SetCaption(ResultLabel::Label5, line.Join("Długość łuku = ", ResultNumber(DL), " [m]"));
    controls.SetCaption(ResultLabel::Label6, line.Join("Maksymalny kąt gięcia ", ResultNumber(K), "°"));
    PrzeliczMaszyna(controls);
}

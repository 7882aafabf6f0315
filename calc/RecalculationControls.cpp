/*
 * Connects the controls to the run. ControlInput copies the texts and entries out beforehand, so
 * the string views in RecalculationInput have storage that outlives the result. Show writes back
 * what the run reached and then rethrows its failure.
 */
#include "calc/RecalculationControls.h"

#include "calc/ResultLine.h"

ControlInput::ControlInput(const ControlAccess& controls)
    : diameter_(controls.Text(TextControl::CSrednica)),
      length_(controls.Text(TextControl::EDlugoscStangi)),
      left_(controls.Text(TextControl::ELewyWas)),
      right_(controls.Text(TextControl::EPrawyWas)),
      radiusFactor_(controls.Text(TextControl::CRD)),
      diameterEntry_(controls.ItemIndex(ComboBox::CSrednica)),
      radiusFactorEntry_(controls.ItemIndex(ComboBox::CRD)),
      machine_(controls.ItemIndex(ComboBox::CGietarka)) {}

RecalculationInput ControlInput::Input() const {
    return {{diameter_, diameterEntry_}, length_, left_, right_, {radiusFactor_, radiusFactorEntry_}, machine_};
}

void Show(const Recalculation& result, ControlAccess& controls) {
    if (result.L) controls.SetJointLength(*result.L);
    if (result.radiusFactorSelection) controls.SetItemIndex(ComboBox::CRD, result.radiusFactorSelection->entry);
    ResultLine line;
    for (ResultLabel label : AllResultLabels) {
        if (const auto& figure = result.Line(label)) line.Write(controls, label, *figure);
    }
    // Rethrowing last means the error surfaces only after every reached line and selection has
    // been written.
    if (result.error) std::rethrow_exception(result.error);
}

#pragma once
// The control operations of the recalculations, over the window's widgets.
// Texts cross as UTF-8. A caption resizes its label to the new text. The
// number settings are the program-wide FormatSettings, read at each call;
// the joint length is the variable the window hands over.

#include "calc/ControlAccess.h"

class QLabel;
class TComboBox;
class TForm1;

class FormControls : public ControlAccess {
public:
    FormControls(TForm1& form, float& jointLength);

    const std::string& Text(TextControl control) const override;
    int ItemIndex(ComboBox combo) const override;
    void SetItemIndex(ComboBox combo, int index) override;
    void SetCaption(ResultLabel label, std::string_view caption) override;
    TFormatSettings NumberSettings() const override;
    float JointLength() const override;
    void SetJointLength(float length) override;

private:
    TForm1& form_;
    float& jointLength_;
    mutable std::string text_;  // the last text read
};

// The window's widget behind each control of the recalculations.
TComboBox* ComboOf(const TForm1& form, ComboBox combo);
QLabel* LabelOf(const TForm1& form, ResultLabel label);

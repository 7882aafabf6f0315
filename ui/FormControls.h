#pragma once
// The three control operations of the recalculations, over the window's widgets.
// Texts cross as UTF-8. A caption resizes its label to the new text.

#include "ControlAccess.h"

class QLabel;
class TComboBox;
class TForm1;

class FormControls : public ControlAccess {
public:
    explicit FormControls(TForm1& form);

    std::string Text(TextControl control) const override;
    int ItemIndex(ComboBox combo) const override;
    void SetItemIndex(ComboBox combo, int index) override;
    void SetCaption(ResultLabel label, const std::string& caption) override;

private:
    TComboBox* Combo(ComboBox combo) const;
    QLabel* Label(ResultLabel label) const;

    TForm1& form_;
};

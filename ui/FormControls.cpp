#include "FormControls.h"

#include "DoborKatow.h"
#include "TComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

FormControls::FormControls(TForm1& form) : form_(form) {}

std::string FormControls::Text(TextControl control) const {
    switch (control) {
        case TextControl::CSrednica: return form_.CSrednica->Text().toStdString();
        case TextControl::EDlugoscStangi: return form_.EDlugoscStangi->text().toStdString();
        case TextControl::ELewyWas: return form_.ELewyWas->text().toStdString();
        case TextControl::EPrawyWas: return form_.EPrawyWas->text().toStdString();
        case TextControl::CRD: break;
    }
    return form_.CRD->Text().toStdString();
}

int FormControls::ItemIndex(ComboBox combo) const { return Combo(combo)->ItemIndex(); }

void FormControls::SetItemIndex(ComboBox combo, int index) { Combo(combo)->SetItemIndex(index); }

void FormControls::SetCaption(ResultLabel label, const std::string& caption) {
    QLabel* target = Label(label);
    target->setText(QString::fromStdString(caption));
    target->adjustSize();
}

TComboBox* FormControls::Combo(ComboBox combo) const {
    switch (combo) {
        case ComboBox::CSrednica: return form_.CSrednica;
        case ComboBox::CRD: return form_.CRD;
        case ComboBox::CGietarka: break;
    }
    return form_.CGietarka;
}

QLabel* FormControls::Label(ResultLabel label) const {
    switch (label) {
        case ResultLabel::Label5: return form_.Label5;
        case ResultLabel::Label6: return form_.Label6;
        case ResultLabel::Label11: return form_.Label11;
        case ResultLabel::Label12: return form_.Label12;
        case ResultLabel::Label13: return form_.Label13;
        case ResultLabel::Label14: return form_.Label14;
        case ResultLabel::Label15: return form_.Label15;
        case ResultLabel::Label16: break;
    }
    return form_.Label16;
}

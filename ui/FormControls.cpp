/*
 * Implements the recalculations' control operations over TForm1's widgets. Each call maps an
 * enumerator to one widget, through member-pointer tables or a switch, and then reads or writes
 * that widget, converting between QString and UTF-8 std::string. The object holds the form and the
 * joint-length variable by reference, so it must not outlive either. TForm1 builds one on the
 * stack for each recalculation.
 */
#include "ui/FormControls.h"

#include "ui/DoborKatow.h"
#include "ui/GlobalFormatSettings.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"

#include <QLabel>
#include <QString>

#include <array>

TComboBox* ComboOf(const TForm1& form, ComboBox combo) {
    // Indexed by the enumerator's value: entry i is the box for the ComboBox enumerator whose
    // value is i, so this order must follow the enumeration.
    static constexpr std::array<TComboBox* TForm1::*, AllComboBoxes.size()> kBoxes = {
        &TForm1::CSrednica, &TForm1::CRD, &TForm1::CGietarka};
    return form.*kBoxes[static_cast<std::size_t>(combo)];
}

QLabel* LabelOf(const TForm1& form, ResultLabel label) {
    // Indexed the same way by ResultLabel: for example, the enumerator with value 2 gives Label11,
    // because Label7 to Label10 are not result lines.
    static constexpr std::array<QLabel* TForm1::*, AllResultLabels.size()> kLabels = {
        &TForm1::Label5,  &TForm1::Label6,  &TForm1::Label11, &TForm1::Label12,
        &TForm1::Label13, &TForm1::Label14, &TForm1::Label15, &TForm1::Label16};
    return form.*kLabels[static_cast<std::size_t>(label)];
}

FormControls::FormControls(TForm1& form, float& jointLength) : form_(form), jointLength_(jointLength) {}

// The text is copied into the mutable member text_, and a reference to it is returned, so that
// reference holds only until the next Text call on the same object.
const std::string& FormControls::Text(TextControl control) const {
    switch (control) {
        case TextControl::CSrednica: text_ = ComboOf(form_, ComboBox::CSrednica)->Text().toStdString(); break;
        case TextControl::EDlugoscStangi: text_ = form_.EDlugoscStangi->Text().toStdString(); break;
        case TextControl::ELewyWas: text_ = form_.ELewyWas->Text().toStdString(); break;
        case TextControl::EPrawyWas: text_ = form_.EPrawyWas->Text().toStdString(); break;
        case TextControl::CRD: text_ = ComboOf(form_, ComboBox::CRD)->Text().toStdString(); break;
    }
    return text_;
}

int FormControls::ItemIndex(ComboBox combo) const { return ComboOf(form_, combo)->ItemIndex(); }

void FormControls::SetItemIndex(ComboBox combo, int index) { ComboOf(form_, combo)->SetItemIndex(index); }

void FormControls::SetCaption(ResultLabel label, std::string_view caption) {
    QLabel* target = LabelOf(form_, label);
    target->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // Resizes the label to the new caption, so a longer result is not clipped to the old width.
    target->adjustSize();
}

// Copied from the global at each call, so a change to FormatSettings shows in the next
// recalculation.
TFormatSettings FormControls::NumberSettings() const { return FormatSettings; }

float FormControls::JointLength() const { return jointLength_; }

// Writes through the reference into the variable the form handed over (the global L), so the value
// outlives this object.
void FormControls::SetJointLength(float length) { jointLength_ = length; }

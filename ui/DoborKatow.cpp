#include "ui/DoborKatow.h"

#include "ui/FormControls.h"
#include "ui/FormFonts.h"
#include "calc/BendTables.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "ui/TApplication.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "ui_DoborKatow.h"

#include <QLabel>
#include <QStringList>

#include <string_view>

TForm1* Form1 = nullptr;
float L = 0;

namespace {

// Runs `handler` with the control as its sender on every change of the control.
template <class Control, class Signal>
void Bind(TForm1* form, Control* control, Signal change, void (TForm1::*handler)(QObject*)) {
    QObject::connect(control, change, form,
                     Guarded([form, control, handler] { (form->*handler)(control); }));
}

// The list of a box from its table, keeping the text the design gave the box
// (adding the first entry would show that entry).
template <typename Table, typename EntryText>
void SetEntries(TComboBox& box, const Table& table, EntryText entryText) {
    const QString text = box.Text();
    for (const auto& row : table) {
        const std::string_view entry = entryText(row);
        box.addItem(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    }
    box.SetText(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    SetFormFont(*this);
    Ui::DoborKatow design;
    design.setupUi(this);
    // The generated form declares the controls in tree order; ours follow the
    // window's own declaration order.
    CSrednica = design.CSrednica;
    EDlugoscStangi = design.EDlugoscStangi;
    ELewyWas = design.ELewyWas;
    EPrawyWas = design.EPrawyWas;
    Label1 = design.Label1;
    Label2 = design.Label2;
    Label3 = design.Label3;
    Label4 = design.Label4;
    Panel1 = design.Panel1;
    CRD = design.CRD;
    Label5 = design.Label5;
    Label6 = design.Label6;
    Label7 = design.Label7;
    Label8 = design.Label8;
    Label9 = design.Label9;
    Panel2 = design.Panel2;
    Label10 = design.Label10;
    CGietarka = design.CGietarka;
    Label11 = design.Label11;
    Label12 = design.Label12;
    Label13 = design.Label13;
    Label14 = design.Label14;
    Label15 = design.Label15;
    Label16 = design.Label16;

    // The lists are the core's tables; the diameter box starts on the first entry.
    SetEntries(*CSrednica, DiameterTable, [](const DiameterRow& row) { return row.Text; });
    SetEntries(*CRD, RadiusFactorEntries, [](std::string_view entry) { return entry; });
    SetEntries(*CGietarka, MachineTable, [](const MachineRow& row) { return row.Model; });
    CSrednica->SetItemIndex(0);

    SetResultFonts(*this);
    // Labels size themselves to their text in the fonts actually found.
    ensurePolished();
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();

    Bind(this, CSrednica, &TComboBox::Change, &TForm1::Przelicz);
    Bind(this, EDlugoscStangi, &TEdit::Change, &TForm1::Przelicz);
    Bind(this, ELewyWas, &TEdit::Change, &TForm1::Przelicz);
    Bind(this, EPrawyWas, &TEdit::Change, &TForm1::Przelicz);
    Bind(this, CRD, &TComboBox::Change, &TForm1::Przelicz);
    Bind(this, CGietarka, &TComboBox::Change, &TForm1::PrzeliczMaszyna);

    Guarded([this] { Przelicz(this); })();
}

void TForm1::Przelicz([[maybe_unused]] QObject* Sender) {
    FormControls controls(*this, L);
    ::Przelicz(controls);
}

void TForm1::PrzeliczMaszyna([[maybe_unused]] QObject* Sender) {
    FormControls controls(*this, L);
    ::PrzeliczMaszyna(controls);
}

// The window: its design as applied, its bindings, and every recalculation it
// starts, checked against the core's own window state run through the same steps.

#include "calc/Exceptions.h"
#include "ui/DoborKatow.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/FormControls.h"
#include "headless/HeadlessWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// The text the error box shows for an empty input, ending in the period the box adds.
const QString kEmptyTextError = QStringLiteral("'' is not a valid floating point value.");

QWidget* Input(TForm1& form, TextControl control) { return InputOf(form, control); }

// Yields nullptr for a control whose widget is not a TEdit, such as a combo box.
TEdit* Edit(TForm1& form, TextControl control) { return qobject_cast<TEdit*>(Input(form, control)); }

// Reads the text of either kind of input, so a single data row can name a combo box or an edit
// box.
QString TextOf(QWidget* input) {
    if (auto* combo = qobject_cast<TComboBox*>(input)) return combo->Text();
    return qobject_cast<TEdit*>(input)->Text();
}

QString SelectedTextOf(QWidget* input) {
    // A combo box keeps its selection in its line edit.
    if (auto* combo = qobject_cast<TComboBox*>(input)) return combo->lineEdit()->selectedText();
    return qobject_cast<TEdit*>(input)->selectedText();
}

void SelectAllOf(QWidget* input) {
    if (auto* combo = qobject_cast<TComboBox*>(input)) {
        combo->lineEdit()->selectAll();
    } else {
        qobject_cast<TEdit*>(input)->selectAll();
    }
}

// Puts one marker text into every result line, so a later comparison shows which lines a
// recalculation rewrote.
void SetAllResults(TForm1& form, const QString& text) {
    for (ResultLabel label : AllResultLabels) LabelOf(form, label)->setText(text);
}

}  // namespace

// Registering TextControl lets QFETCH carry it in a data column.
Q_DECLARE_METATYPE(TextControl)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheFirstRecalculation();
    void startUpAndPicksShowTheWorkedExample();
    void design();
    void fonts_data();
    void fonts();
    void captionsEndLeftOfTheirBoxes_data();
    void captionsEndLeftOfTheirBoxes();
    void captionsNameTheirInputs_data();
    void captionsNameTheirInputs();
    void tabOrderAndFirstFocus();
    void typingOverHighlightedLengthRecalculatesEachTime();
    void emptiedEditShowsTheErrorBoxAtOnce_data();
    void emptiedEditShowsTheErrorBoxAtOnce();
    void backspaceInEmptyDiameterBoxShowsTheErrorBox();
    void typing273OverHighlighted168();
    void pickingFortyWithDiameter168LeavesTwenty();
    void machinePickRefreshesOnlyPanel2_data();
    void machinePickRefreshesOnlyPanel2();
    void editingAnyInputRefreshesAllEight_data();
    void editingAnyInputRefreshesAllEight();
    void separatorIsReadAfreshAtEachRecalculation();
};

// Constructing TForm1 already runs the first recalculation, so a headless state built with the
// same settings and run once gives the expected lines; CGietarka still shows its design name at
// index -1 because nothing is picked yet.
void WindowTest::startUpShowsTheFirstRecalculation() {
    TForm1 form;
    HeadlessWindow state(FormatSettings);
    Przelicz(state);

    QCOMPARE(Results(form), Results(state));
    QCOMPARE(form.CSrednica->Text(), QStringLiteral("168"));
    QCOMPARE(form.CSrednica->ItemIndex(), 0);
    QCOMPARE(form.CGietarka->Text(), QStringLiteral("CGietarka"));
    QCOMPARE(form.CGietarka->ItemIndex(), -1);
    for (const QString& initial : QStringList{"Label5", "Label6", "Prostka lewa [cm]", "Prostka prawa [cm]"})
        QVERIFY2(!Results(form).contains(initial), qPrintable(initial));
}

// With the comma separator set in main, the start shows CRD at 20, an arc of 12,20 m and dashes in
// the machine lines until a machine is picked; picking machine row 1 and diameter row 2 (273) then
// gives 66,00 and 49,50.
void WindowTest::startUpAndPicksShowTheWorkedExample() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.CRD->Text(), QStringLiteral("20"));
    QCOMPARE(form.Label5->text(), QStringLiteral("Długość łuku = 12,20 [m]"));
    QCOMPARE(form.Label6->text(), QStringLiteral("Maksymalny kąt gięcia 272,80°"));
    for (QLabel* machineLine : {form.Label11, form.Label12, form.Label15, form.Label16})
        QVERIFY2(machineLine->text().contains(u'—'), qPrintable(machineLine->text()));

    PickWithMouse(*form.CGietarka, 1);
    QCOMPARE(form.CGietarka->Text(), QStringLiteral("VIETZ EV 16-30"));
    PickWithMouse(*form.CSrednica, 2);
    QCOMPARE(form.CSrednica->Text(), QStringLiteral("273"));

    QCOMPARE(form.Label15->text(), QStringLiteral("Całkowity kąt gięcia sztangi wynosi = 66,00 [°]"));
    QCOMPARE(form.Label16->text(),
             QStringLiteral("Całkowity kąt gięcia sztangi spiralnej wynosi = 49,50 [°]"));
}

void WindowTest::design() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Dobór kątów łuków"));
    QCOMPARE(form.size(), QSize(517, 378));
    // Plain text makes any markup in a caption show as typed.
    for (const QLabel* label : form.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    for (const QFrame* panel : {form.Panel1, form.Panel2}) {
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
    }
    for (const TComboBox* combo : {form.CSrednica, form.CRD, form.CGietarka})
        QCOMPARE(combo->maxVisibleItems(), 8);
    // Edit boxes take text of any length (trailing spaces still read as 16).
    const QString longText = QStringLiteral("16") + QString(100'000, u' ');
    // An empty list means the recalculation started by this 100,002-character text raised nothing.
    QVERIFY(WithErrorBoxes([&] { form.EDlugoscStangi->SetText(longText); }).isEmpty());
    QCOMPARE(form.EDlugoscStangi->Text(), longText);
}

void WindowTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("window") << "Form1" << 11;
    QTest::newRow("caption") << "Label1" << 11;
    QTest::newRow("diameter box") << "CSrednica" << 11;
    QTest::newRow("edit box") << "EPrawyWas" << 11;
    QTest::newRow("machine line") << "Label11" << 11;
    QTest::newRow("arc length") << "Label5" << 13;
    QTest::newRow("largest angle") << "Label6" << 13;
    QTest::newRow("total angle") << "Label15" << 15;
    QTest::newRow("spiral total angle") << "Label16" << 15;
}

void WindowTest::fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixelSize);

    TForm1 form;
    // The window's own name selects the window itself, since findChild searches only children.
    QWidget* widget = control == form.objectName() ? &form : form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // Polishing applies what the application sets through its style before the font is read.
    widget->ensurePolished();
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // The family asked for is one that is installed, so no substitute or
    // fallback had to be searched for: the font shown is the font asked for.
    const QFontInfo shown(widget->font());
    QVERIFY2(shown.family() == "Tahoma" || shown.family() == "Liberation Sans", qPrintable(shown.family()));
    // QFontInfo reports the font actually matched, so a family equal to the one requested means
    // nothing was substituted.
    QCOMPARE(shown.family(), widget->font().family());
    QCOMPARE(shown.pixelSize(), pixelSize);
}

void WindowTest::captionsEndLeftOfTheirBoxes_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("beside");

    QTest::newRow("diameter") << "Label1" << "CSrednica";
    QTest::newRow("joint length") << "Label2" << "EDlugoscStangi";
    QTest::newRow("left straight end") << "Label4" << "ELewyWas";
    QTest::newRow("right straight end") << "Label3" << "EPrawyWas";
    QTest::newRow("radius factor") << "Label7" << "CRD";
    QTest::newRow("machine's straight ends") << "Label11" << "Label12";
    QTest::newRow("feed step and step angle") << "Label13" << "Label14";
}

// With the fonts the set-up installs, no caption runs under the control beside
// it, and each caption is wide enough for its whole text.
void WindowTest::captionsEndLeftOfTheirBoxes() {
    QFETCH(QString, caption);
    QFETCH(QString, beside);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto* label = form.findChild<QLabel*>(caption);
    const auto* neighbour = form.findChild<QWidget*>(beside);
    QVERIFY(label != nullptr && neighbour != nullptr);

    // right() is the last pixel column, so a label at x 8 with width 100 ends at 107 and passes
    // beside a box starting at 108.
    QVERIFY2(label->geometry().right() < neighbour->geometry().left(),
             qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                            .arg(caption)
                            .arg(label->geometry().right())
                            .arg(beside)
                            .arg(neighbour->geometry().left())));
    // The width has to cover the whole text as this font measures it, so no part of the caption is
    // cut off.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void WindowTest::captionsNameTheirInputs_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");

    QTest::newRow("diameter") << "CSrednica" << "Średnica zewnętrzna rury DN [mm]";
    QTest::newRow("joint length") << "EDlugoscStangi" << "Długość pojedynczje sztangi [m]";
    QTest::newRow("left straight end") << "ELewyWas" << "Prostka lewa [cm]";
    QTest::newRow("right straight end") << "EPrawyWas" << "Prostka prawa [cm]";
    QTest::newRow("radius factor") << "CRD" << "Zakładany promień gięcia";
    QTest::newRow("machine") << "CGietarka" << "DOBÓR N APODSTWAIE PARAMETRÓW GIĘTARKI";
}

// Screen readers announce each input by its caption: Qt reports the caption
// as the input's label relation.
void WindowTest::captionsNameTheirInputs() {
    QFETCH(QString, input);
    QFETCH(QString, name);

    TForm1 form;
    QWidget* widget = form.findChild<QWidget*>(input);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QStringList labels;
    // Only Label relations are asked for; each pair holds the related interface and its relation
    // flags.
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    // Exactly one caption is expected, with the exact text shown in the window.
    QCOMPARE(labels, QStringList{name});
}

void WindowTest::tabOrderAndFirstFocus() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Focus arrives through events after activation, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), form.CSrednica);

    // The last Tab wraps round to CSrednica, closing the cycle.
    const QList<QWidget*> order = {form.EDlugoscStangi, form.ELewyWas, form.EPrawyWas,
                                   form.CRD,            form.CGietarka, form.CSrednica};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
        // Entering a box with Tab highlights its whole text.
        QCOMPARE(SelectedTextOf(next), TextOf(next));
    }
}

void WindowTest::typingOverHighlightedLengthRecalculatesEachTime() {
    TForm1 form;
    HeadlessWindow state(FormatSettings);
    Przelicz(state);
    // With the whole text selected, the first key replaces it and each later key appends, giving
    // 1, 12, 120.
    form.EDlugoscStangi->selectAll();

    for (const QString& expected : QStringList{"1", "12", "120"}) {
        const QList<ShownBox> boxes =
            WithErrorBoxes([&] { QTest::keyClick(form.EDlugoscStangi, expected.back().toLatin1()); });
        QVERIFY(boxes.isEmpty());
        QCOMPARE(form.EDlugoscStangi->Text(), expected);
        state.Type(TextControl::EDlugoscStangi, expected.toStdString());
        // The headless state is typed into and run once per keystroke, as the window recalculates
        // on each key.
        Przelicz(state);
        QCOMPARE(Results(form), Results(state));
    }
}

void WindowTest::emptiedEditShowsTheErrorBoxAtOnce_data() {
    QTest::addColumn<TextControl>("control");

    QTest::newRow("joint length") << TextControl::EDlugoscStangi;
    QTest::newRow("left straight end") << TextControl::ELewyWas;
    QTest::newRow("right straight end") << TextControl::EPrawyWas;
}

// After OK the window keeps what the failed run left and recalculates again.
void WindowTest::emptiedEditShowsTheErrorBoxAtOnce() {
    QFETCH(TextControl, control);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    HeadlessWindow state(FormatSettings);
    Przelicz(state);
    TEdit* edit = Edit(form, control);
    // Backspace over the whole selection empties the edit box in one step.
    edit->selectAll();

    const QList<ShownBox> boxes = WithErrorBoxes([&] { QTest::keyClick(edit, Qt::Key_Backspace); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, kEmptyTextError);
    // The box is owned by the window because the window is active when it opens.
    QCOMPARE(boxes.front().owner, &form);
    state.Type(control, "");
    // The headless run fails in the same way, and the window keeps what its failed run left, which
    // matches the state after its throw.
    QVERIFY_THROWS_EXCEPTION(EConvertError, Przelicz(state));
    QCOMPARE(Results(form), Results(state));

    // Typing 3 into the empty box recalculates without an error box.
    QVERIFY(WithErrorBoxes([&] { QTest::keyClicks(edit, "3"); }).isEmpty());
    state.Type(control, "3");
    Przelicz(state);
    QCOMPARE(Results(form), Results(state));
}

void WindowTest::backspaceInEmptyDiameterBoxShowsTheErrorBox() {
    TForm1 form;
    // The first Backspace empties the diameter box, and its recalculation already fails with one
    // box.
    form.CSrednica->lineEdit()->selectAll();
    QCOMPARE(WithErrorBoxes([&] { QTest::keyClick(form.CSrednica, Qt::Key_Backspace); }).size(), 1);
    QCOMPARE(form.CSrednica->Text(), QString());

    // A second Backspace in the empty box changes no text, yet still shows the error box.
    const QList<ShownBox> boxes =
        WithErrorBoxes([&] { QTest::keyClick(form.CSrednica, Qt::Key_Backspace); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, kEmptyTextError);
}

void WindowTest::typing273OverHighlighted168() {
    TForm1 form;
    HeadlessWindow state(FormatSettings);
    Przelicz(state);
    form.CSrednica->lineEdit()->selectAll();
    // Counts Change notifications, one per change of the box's text.
    QSignalSpy changes(form.CSrednica, &TComboBox::Change);

    struct Step {
        char key;
        const char* text;
        const char* highlighted;
        int changes;
    };
    // With 168 selected, '2' completes to 203 with "03" highlighted; '7' replaces that and
    // completes to 273 with "3" highlighted; '3' types over the highlighted 3, leaving the text
    // unchanged and the count at 2.
    for (const Step& step : {Step{'2', "203", "03", 1}, Step{'7', "273", "3", 2},
                             Step{'3', "273", "", 2}}) {
        QTest::keyClick(form.CSrednica, step.key);
        QCOMPARE(form.CSrednica->Text(), QString::fromLatin1(step.text));
        QCOMPARE(form.CSrednica->lineEdit()->selectedText(), QString::fromLatin1(step.highlighted));
        QCOMPARE(changes.count(), step.changes);
        state.Type(TextControl::CSrednica, step.text);
        Przelicz(state);
        QCOMPARE(Results(form), Results(state));
    }
}

void WindowTest::pickingFortyWithDiameter168LeavesTwenty() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The window ends with CRD at 20, index 0, after picking row 2, and a headless state given the
    // same pick reaches the same lines.
    PickWithMouse(*form.CRD, 2);

    QCOMPARE(form.CRD->Text(), QStringLiteral("20"));
    QCOMPARE(form.CRD->ItemIndex(), 0);
    HeadlessWindow state(FormatSettings);
    state.Pick(ComboBox::CRD, 2);
    Przelicz(state);
    QCOMPARE(Results(form), Results(state));
}

void WindowTest::machinePickRefreshesOnlyPanel2_data() {
    QTest::addColumn<int>("machine");

    QTest::newRow("VIETZ EV 6-24") << 0;
    QTest::newRow("VIETZ EV 16-30") << 1;
    QTest::newRow("VIETZ EV 48-64") << 6;
}

void WindowTest::machinePickRefreshesOnlyPanel2() {
    QFETCH(int, machine);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    HeadlessWindow state(FormatSettings);
    Przelicz(state);
    const QString untouched = QStringLiteral("untouched");
    // Markers show which lines the machine pick rewrites.
    SetAllResults(form, untouched);

    PickWithMouse(*form.CGietarka, machine);

    state.Pick(ComboBox::CGietarka, machine);
    PrzeliczMaszyna(state);
    QStringList expected = Results(state);
    // Entries 2 and 3 are the first two labels; a machine pick leaves them as they were.
    expected[2] = expected[3] = untouched;  // Label5 and Label6
    QCOMPARE(Results(form), expected);
}

void WindowTest::editingAnyInputRefreshesAllEight_data() {
    QTest::addColumn<TextControl>("control");
    QTest::addColumn<QString>("typed");

    QTest::newRow("diameter") << TextControl::CSrednica << "3";
    QTest::newRow("joint length") << TextControl::EDlugoscStangi << "8";
    QTest::newRow("left straight end") << TextControl::ELewyWas << "5";
    QTest::newRow("right straight end") << TextControl::EPrawyWas << "2";
    QTest::newRow("radius factor") << TextControl::CRD << "3";
}

void WindowTest::editingAnyInputRefreshesAllEight() {
    QFETCH(TextControl, control);
    QFETCH(QString, typed);

    TForm1 form;
    // A machine is picked in both the window and the state, so the panel-2 lines hold values
    // rather than dashes.
    form.CGietarka->SetItemIndex(3);
    HeadlessWindow state(FormatSettings);
    state.Pick(ComboBox::CGietarka, 3);
    Przelicz(state);
    SetAllResults(form, QStringLiteral("untouched"));
    QWidget* input = Input(form, control);
    SelectAllOf(input);

    QVERIFY(WithErrorBoxes([&] { QTest::keyClicks(input, typed); }).isEmpty());

    // The text is read back from the window, since a combo box can complete what was typed into a
    // longer entry.
    state.Type(control, TextOf(input).toStdString());
    Przelicz(state);
    QCOMPARE(Results(form), Results(state));
}

void WindowTest::separatorIsReadAfreshAtEachRecalculation() {
    TForm1 form;
    // FormatSettings is global to the process, so the guard restores it when the function leaves,
    // even after a failed check.
    const auto restore = qScopeGuard([saved = FormatSettings] { FormatSettings = saved; });
    FormatSettings.DecimalSeparator = U'.';
    const QList<ShownBox> boxes = WithErrorBoxes([&form] { form.ELewyWas->SetText(QStringLiteral("1.4")); });
    QCOMPARE(boxes.size(), 1);
    // With the period separator the edit still recalculates, but it fails on the right straight
    // end, which holds 2,4 written with a comma.
    QCOMPARE(boxes.front().text, QStringLiteral("'2,4' is not a valid floating point value."));
    QVERIFY(WithErrorBoxes([&form] { form.EPrawyWas->SetText(QStringLiteral("2.4")); }).isEmpty());
    // Once both ends use periods the run succeeds, and the arc length is printed with a period.
    QCOMPARE(form.Label5->text(), QStringLiteral("Długość łuku = 12.20 [m]"));

    FormatSettings.DecimalSeparator = U',';
    const QList<ShownBox> again = WithErrorBoxes([&form] { form.EDlugoscStangi->SetText(QStringLiteral("16,5")); });
    QCOMPARE(again.size(), 1);
    // Back on the comma, 2.4 now fails, showing that the separator is read at each run and not
    // when the window is built.
    QCOMPARE(again.front().text, QStringLiteral("'2.4' is not a valid floating point value."));
}

// RunUiTest sets the comma separator before any test function runs.
int main(int argc, char** argv) { return RunUiTest<WindowTest>(argc, argv); }

#include "WindowTest.moc"

// The combo box's change rules: which user actions raise Change, what the
// text and the selected entry become, and what setting an entry from code does.

#include "widgets/TComboBox.h"
#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// One simulated key press: the key code, the text it types (empty for a key that types nothing)
// and the modifiers held. Each test sends its strokes in order, each as a click on the box through
// QTest::sendKeyEvent.
struct Stroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// One stroke per character, as typed on a plain keyboard.
QList<Stroke> Typing(const QString& characters) {
    // The key code comes from the upper-case form of each character, so "v" and "V" both give
    // Qt::Key_V, whose code is the ASCII capital. The character itself, in its own case, goes in
    // the text, and that text is what the box inserts.
    QList<Stroke> strokes;
    for (QChar character : characters)
        strokes.append({Qt::Key(character.toUpper().unicode()), QString(character), Qt::NoModifier});
    return strokes;
}

// The text is left empty, so Backspace, Delete, arrows, Return and Ctrl shortcuts reach the box as
// commands and insert nothing.
Stroke Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {key, QString(), modifiers};
}

// A character typed with AltGr, which arrives as Ctrl+Alt.
Stroke AltGr(Qt::Key key, const QString& character) {
    // Unlike Key(Qt::Key_A, Qt::ControlModifier), this stroke carries a text. The AltGr row
    // expects the box to insert "ś" and complete it, where the plain Ctrl+A row expects no typing
    // at all.
    return {key, character, Qt::ControlModifier | Qt::AltModifier};
}

// The list is taken by value, so the left operand is a copy. Typing("2") + Key(Qt::Key_Return)
// yields the typed strokes followed by Return without touching any named list.
QList<Stroke> operator+(QList<Stroke> strokes, const Stroke& stroke) {
    strokes.append(stroke);
    return strokes;
}

// "203" and "273" both begin with "2", so a row can type "2" and then "7" to move the completion
// from one entry to the other.
const QStringList kDiameters = {"168", "203", "273", "324"};
// Every machine entry begins with "VIETZ EV ", so completion has to follow the typed text past a
// common start. Rows type it in lower case to check that case is ignored.
const QStringList kMachines = {"VIETZ EV 6-24", "VIETZ EV 16-30", "VIETZ EV 22-36"};

// A box with `entries`, showing `text` with entry `index` selected (-1: none)
// and the characters from `start` on for `length` highlighted.
void Prepare(TComboBox& box, const QStringList& entries, const QString& text, int index,
             int start, int length) {
    // The highlight is set last, straight on the line edit, so the strokes start from exactly the
    // given selection whatever SetText and SetItemIndex did to the cursor. An index of -1 leaves
    // no entry selected.
    box.addItems(entries);
    box.SetText(text);
    box.SetItemIndex(index);
    box.lineEdit()->setSelection(start, length);
}

}  // namespace

// Needed so that QTest::addColumn and QFETCH can carry a list of strokes as row data.
Q_DECLARE_METATYPE(QList<Stroke>)

class ComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void enterAndFocusOutSelectNothing();
    void picking_data();
    void picking();
    void settingFromCode_data();
    void settingFromCode();
};

// Each row gives the box's starting state for Prepare and the clipboard's text, then the strokes.
// It ends with the text, the highlighted part, the selected entry and the number of Change signals
// expected after them.
void ComboBoxTest::keys_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedHighlight");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedChanges");

    // Rows that never paste still set the clipboard, to this null string, so no text left by an
    // earlier row can reach the box.
    const QString none;
    // Typing "2" replaces the highlighted "168". "2" begins "203", entry 1, so the text is
    // completed to it, the added "03" is highlighted after the caret, and Change is raised once.
    QTest::newRow("2 over highlighted 168 completes 203")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("2") << "203" << "03" << 1 << 1;
    // "2" completes "203" (one Change) and "7" completes "273", entry 2 (a second). "3" then types
    // over the highlighted "3", leaving text and entry as they were, so no third Change follows.
    QTest::newRow("2, 7, 3 over highlighted 168: the last changes no entry")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("273") << "273" << "" << 2 << 2;
    // "1" over the highlighted "168" completes back to the entry already selected. Nothing changes
    // for the user, so no Change is raised.
    QTest::newRow("the start of the selected entry again raises nothing")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("1") << "168" << "68" << 0 << 0;
    QTest::newRow("a character that begins no entry")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("9") << "9" << "" << -1 << 1;
    // The caret sits between "1" and "8" with nothing highlighted. Inserting "6" makes "168", the
    // whole of entry 0, so that entry is selected and nothing is left to highlight.
    QTest::newRow("a character inserted before the caret's end completes")
        << kDiameters << "18" << -1 << 1 << 0 << none << Typing("6") << "168" << "" << 0 << 1;
    // Every entry begins with "VIETZ EV ", so the text completes to entry 0 until the last "1"
    // moves it to entry 1. The row expects two Changes in all, with the typed letters kept in
    // lower case.
    QTest::newRow("completion ignores case and keeps the typed letters")
        << kMachines << "" << -1 << 0 << 0 << none << Typing("vietz ev 1") << "vietz ev 16-30"
        << "6-30" << 1 << 2;
    QTest::newRow("a Polish letter typed with AltGr completes")
        << QStringList{"Łuk", "Śruba"} << "" << -1 << 0 << 0 << none
        << QList<Stroke>{AltGr(Qt::Key_S, "ś")} << "śruba" << "ruba" << 1 << 1;
    QTest::newRow("Ctrl with a letter is a shortcut, not typing")
        << kDiameters << "168" << 0 << 3 << 0 << none
        << QList<Stroke>{Key(Qt::Key_A, Qt::ControlModifier)} << "168" << "168" << 0 << 0;
    // Backspace removes the highlighted "03" and leaves "2". "2" begins "203", yet the row expects
    // no completion and no entry after a deletion.
    QTest::newRow("Backspace deletes the highlighted part")
        << kDiameters << "203" << 1 << 1 << 2 << none << QList<Stroke>{Key(Qt::Key_Backspace)}
        << "2" << "" << -1 << 1;
    QTest::newRow("Backspace deletes the character before the caret")
        << kDiameters << "168" << 0 << 3 << 0 << none << QList<Stroke>{Key(Qt::Key_Backspace)}
        << "16" << "" << -1 << 1;
    // "7" followed by a character outside the Basic Multilingual Plane is three UTF-16 units, so a
    // caret at 3 is the end. One Backspace must remove both surrogates.
    QTest::newRow("Backspace deletes a whole surrogate pair")
        << kDiameters << "7\U0001F600" << -1 << 3 << 0 << none
        << QList<Stroke>{Key(Qt::Key_Backspace)} << "7" << "" << -1 << 1;
    // Nothing is deleted either time, yet each Backspace counts as a Change, two in all.
    QTest::newRow("Backspace in an empty box still raises Change")
        << kDiameters << "" << -1 << 0 << 0 << none
        << QList<Stroke>{Key(Qt::Key_Backspace), Key(Qt::Key_Backspace)} << "" << "" << -1 << 2;
    QTest::newRow("Delete removes the character after the caret")
        << kDiameters << "168" << 0 << 0 << 0 << none << QList<Stroke>{Key(Qt::Key_Delete)}
        << "68" << "" << -1 << 1;
    // Unlike Backspace in an empty box, a Delete that removes nothing raises no Change and keeps
    // entry 0 selected.
    QTest::newRow("Delete with nothing after the caret edits nothing")
        << kDiameters << "168" << 0 << 3 << 0 << none << QList<Stroke>{Key(Qt::Key_Delete)}
        << "168" << "" << 0 << 0;
    // The pasted "273" is the whole text of entry 2, yet no entry is selected. Only typing
    // completes and selects.
    QTest::newRow("paste of an entry's text completes nothing")
        << kDiameters << "168" << 0 << 0 << 3 << "273"
        << QList<Stroke>{Key(Qt::Key_V, Qt::ControlModifier)} << "273" << "" << -1 << 1;
    // 100,000 characters is beyond a QLineEdit's default maximum length of 32767, so the row
    // checks that the pasted text is not cut.
    QTest::newRow("paste of 100,000 characters is kept whole")
        << kDiameters << "" << -1 << 0 << 0 << QString(100'000, u'7')
        << QList<Stroke>{Key(Qt::Key_V, Qt::ControlModifier)} << QString(100'000, u'7') << ""
        << -1 << 1;
    QTest::newRow("cut")
        << kDiameters << "168" << 0 << 1 << 2 << none
        << QList<Stroke>{Key(Qt::Key_X, Qt::ControlModifier)} << "1" << "" << -1 << 1;
    // Two Changes, one for the paste and one for the undo. The undo brings back "168", highlighted
    // as before the paste, but not its entry.
    QTest::newRow("undo of a paste")
        << kDiameters << "168" << 0 << 0 << 3 << "9"
        << QList<Stroke>{Key(Qt::Key_V, Qt::ControlModifier), Key(Qt::Key_Z, Qt::ControlModifier)}
        << "168" << "168" << -1 << 2;
    QTest::newRow("Down picks the next entry")
        << kDiameters << "168" << 0 << 3 << 0 << none << QList<Stroke>{Key(Qt::Key_Down)}
        << "203" << "203" << 1 << 1;
    QTest::newRow("Return after a completion keeps it")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("2") + Key(Qt::Key_Return)
        << "203" << "03" << 1 << 1;
    // Typing "2" moves the selection to entry 1, "203", so Up goes to entry 0 and shows "168"
    // highlighted. Each step raises one Change.
    QTest::newRow("typed then Up picks the entry before the last selected")
        << kDiameters << "168" << 0 << 0 << 3 << none << Typing("2") + Key(Qt::Key_Up)
        << "168" << "168" << 0 << 2;
}

void ComboBoxTest::keys() {
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedHighlight);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedChanges);

    // The spy is made after Prepare and after the clipboard is set, so only the Changes caused by
    // the strokes are counted.
    TComboBox box;
    Prepare(box, entries, text, index, start, length);
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy changes(&box, &TComboBox::Change);

    for (const Stroke& stroke : strokes)
        QTest::sendKeyEvent(QTest::Click, &box, stroke.key, stroke.text, stroke.modifiers);

    QCOMPARE(box.Text(), expectedText);
    QCOMPARE(box.lineEdit()->selectedText(), expectedHighlight);
    QCOMPARE(box.ItemIndex(), expectedIndex);
    QCOMPARE(changes.count(), expectedChanges);
}

// Qt by itself selects the entry that matches the text on Enter and on
// leaving the box; ours keeps what the user made of it.
void ComboBoxTest::enterAndFocusOutSelectNothing() {
    // A real window with a second widget, so that focus can really leave the box. Keyboard focus
    // needs an active window, hence the waits before any key is sent.
    QWidget window;
    auto* box = new TComboBox(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    box->addItems(kDiameters);
    box->SetItemIndex(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QSignalSpy changes(box, &TComboBox::Change);

    // The pasted "273" matches entry 2 exactly, so Return and the move of focus are the moments a
    // plain combo box would select it. The box must stay at -1, with the paste's Change the only
    // one.
    box->lineEdit()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("273"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    QCOMPARE(box->Text(), QStringLiteral("273"));
    QCOMPARE(box->ItemIndex(), -1);
    QCOMPARE(changes.count(), 1);
}

void ComboBoxTest::picking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");

    QTest::newRow("another entry") << "" << 2;
    QTest::newRow("the selected entry again") << "" << 0;
    QTest::newRow("the last selected entry after typing") << "9" << 0;
}

// The typed text goes in before the box is shown and before the spy exists. Each row then expects
// exactly one Change for the mouse pick, even for the entry already selected; after "9", picking
// entry 0 must bring back "168".
void ComboBoxTest::picking() {
    QFETCH(QString, typed);
    QFETCH(int, row);

    TComboBox box;
    Prepare(box, kDiameters, "168", 0, 0, 3);
    for (const Stroke& stroke : Typing(typed))
        QTest::sendKeyEvent(QTest::Click, &box, stroke.key, stroke.text, stroke.modifiers);
    // Shown and exposed first, since a pick with the mouse needs the box on screen.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &TComboBox::Change);

    PickWithMouse(box, row);

    QCOMPARE(box.Text(), kDiameters.at(row));
    QCOMPARE(box.ItemIndex(), row);
    QCOMPARE(changes.count(), 1);
}

void ComboBoxTest::settingFromCode_data() {
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedHighlight");
    QTest::addColumn<int>("expectedIndex");

    // The typed "vietz ev 2" completes to entry 2, so setting entry 2 again keeps the typed
    // lower-case text and its highlighted "2-36". After "x" no entry is selected, so setting entry
    // 0 shows its text; 7 is past the three entries.
    QTest::newRow("another entry shows its text") << QList<Stroke>{} << 2 << kMachines.at(2) << ""
                                                  << 2;
    QTest::newRow("the selected entry leaves the typed text alone")
        << Typing("vietz ev 2") << 2 << "vietz ev 22-36" << "2-36" << 2;
    QTest::newRow("after typing, the entry last selected shows its text")
        << Typing("x") << 0 << kMachines.at(0) << "" << 0;
    QTest::newRow("off the list selects none and empties the text")
        << QList<Stroke>{} << 7 << "" << "" << -1;
}

void ComboBoxTest::settingFromCode() {
    QFETCH(QList<Stroke>, strokes);
    QFETCH(int, index);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedHighlight);
    QFETCH(int, expectedIndex);

    TComboBox box;
    // Every row starts from entry 0 with its whole text highlighted. The spy starts after the
    // strokes, and every row expects SetItemIndex to raise no Change.
    Prepare(box, kMachines, kMachines.at(0), 0, 0, int(kMachines.at(0).size()));
    for (const Stroke& stroke : strokes)
        QTest::sendKeyEvent(QTest::Click, &box, stroke.key, stroke.text, stroke.modifiers);
    QSignalSpy changes(&box, &TComboBox::Change);

    box.SetItemIndex(index);

    QCOMPARE(box.Text(), expectedText);
    QCOMPARE(box.lineEdit()->selectedText(), expectedHighlight);
    QCOMPARE(box.ItemIndex(), expectedIndex);
    QCOMPARE(changes.count(), 0);
}

int main(int argc, char** argv) { return RunUiTest<ComboBoxTest>(argc, argv); }

#include "ComboBoxTest.moc"

// The edit box's undo history as keys reach it: a number typed or pasted can
// be undone, an edit of a text far longer than any number leaves no history,
// many edits do not pile up one, and clearing it keeps the text, the cursor
// and the selection.

#include "widgets/TEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTest>

namespace {

// Undo steps the edit holds, counted by undoing them all without signals.
int UndoSteps(TEdit& edit) {
    // Signals are blocked only while this blocker lives, so undoing every step to count it emits
    // no change signals. Counting still uses up the history and leaves the edit in its fully
    // undone state.
    const QSignalBlocker quiet(edit);
    int steps = 0;
    // The cap of 100,000 ends the loop even if undo never runs out, so the count is at most
    // 100,000.
    for (; edit.isUndoAvailable() && steps < 100'000; ++steps) edit.undo();
    return steps;
}

// A real key click goes through the edit's own key handling, so Ctrl+V, Ctrl+X, Ctrl+A and Ctrl+Z
// act as shortcuts here, not as direct method calls.
void Press(TEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(edit, key, modifiers);
}

}  // namespace

// Q_OBJECT lets the test framework find the private slots below, and it needs the moc include at
// the end of the file because the class is declared in a .cpp.
class EditUndoTest : public QObject {
    Q_OBJECT

private slots:
    void keyEdits_data();
    void keyEdits();
    void manyLongEditsDoNotPileUp();
    void typingKeepsItsUndo();
    void clearKeepsTextCursorAndSelection_data();
    void clearKeepsTextCursorAndSelection();
};

// Each row sets a text and a selection or cursor, puts a text on the clipboard, and presses one
// key. It then gives the expected text and cursor, and whether undo is available. The rows sit on
// both sides of one bound: an edit of 1,000 characters keeps its undo, while inserting or removing
// 1,001 leaves none.
void EditUndoTest::keyEdits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");  // 0: the cursor at selectionStart
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("undoable");

    // The two texts differ by one character, so paired rows test exactly where the bound falls.
    const QString thousand(1'000, u'7');
    const QString long1001(1'001, u'7');
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;

    // Selecting 0 to 2 covers all of "16", so the paste replaces it and the cursor ends after the
    // 1,000 pasted characters.
    QTest::newRow("paste of 1,000 characters over a number")
        << "16" << 0 << 2 << Qt::Key_V << control << thousand << thousand << 1'000 << true;
    QTest::newRow("paste of 1,001 characters over a number")
        << "16" << 0 << 2 << Qt::Key_V << control << long1001 << long1001 << 1'001 << false;
    // With no selection the paste goes between "1" and "6", leaving the cursor at 1 + 1,001 =
    // 1,002.
    QTest::newRow("paste of 1,001 characters inside a number")
        << "16" << 1 << 0 << Qt::Key_V << control << long1001 << u'1' + long1001 + u'6' << 1'002 << false;
    // Only 2 characters go in here, but the 1,001 removed still leave no undo, so removed text
    // counts toward the bound too.
    QTest::newRow("paste of a number over 1,001 characters")
        << long1001 << 0 << 1'001 << Qt::Key_V << control << "12" << "12" << 2 << false;
    QTest::newRow("typing over 1,001 characters")
        << long1001 << 0 << 1'001 << Qt::Key_5 << none << "" << "5" << 1 << false;
    QTest::newRow("typing over 1,000 characters")
        << thousand << 0 << 1'000 << Qt::Key_5 << none << "" << "5" << 1 << true;
    // The selection from 1 with length 1,001 covers every 7 but not the leading "1", so Backspace
    // leaves "1" with the cursor at 1.
    QTest::newRow("Backspace over 1,001 characters but the first")
        << u'1' + long1001 << 1 << 1'001 << Qt::Key_Backspace << none << "" << "1" << 1 << false;
    QTest::newRow("Delete over 1,001 characters")
        << long1001 + u'1' << 0 << 1'001 << Qt::Key_Delete << none << "" << "1" << 0 << false;
    // The whole text is selected, so after the cut the clipboard must hold exactly the before
    // text.
    QTest::newRow("cut of 1,001 characters")
        << long1001 << 0 << 1'001 << Qt::Key_X << control << "" << "" << 0 << false;
}

void EditUndoTest::keyEdits() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(bool, undoable);

    TEdit box;
    TEdit* edit = &box;
    edit->SetText(before);
    edit->setSelection(selectionStart, selectionLength);
    // With a zero length the cursor is placed at selectionStart explicitly, since these rows rely
    // on it being there.
    if (selectionLength == 0) edit->setCursorPosition(selectionStart);
    // The clipboard is set for every row, even for keys that ignore it, so no row sees text left
    // over from an earlier one.
    QGuiApplication::clipboard()->setText(clipboard);

    Press(edit, key, modifiers);

    QCOMPARE(edit->Text(), after);
    QCOMPARE(edit->cursorPosition(), cursor);
    QCOMPARE(edit->isUndoAvailable(), undoable);
    // Only the cut row checks the clipboard. Its whole text was selected, so what was cut equals
    // before.
    if (key == Qt::Key_X) QCOMPARE(QGuiApplication::clipboard()->text(), before);
    if (undoable) {
        // A single Ctrl+Z must bring back the whole before text, so each undoable row is one step.
        Press(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->Text(), before);
    }
}

// Each of these pastes can be undone by itself, but not all of them at once.
void EditUndoTest::manyLongEditsDoNotPileUp() {
    TEdit box;
    TEdit* edit = &box;
    constexpr int kPastes = 300;
    QString last;
    for (int paste = 0; paste < kPastes; ++paste) {
        // Alternating 'a' and 'b' makes each paste replace 900 characters with 900 different ones,
        // each under the 1,000 bound. The last paste, number 299, is the 'b' text.
        last = QString(900, QChar(u'a' + paste % 2));
        QGuiApplication::clipboard()->setText(last);
        // Ctrl+A then Ctrl+V replaces the whole text, so the edit always holds just the latest
        // paste.
        Press(edit, Qt::Key_A, Qt::ControlModifier);
        Press(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(edit->Text(), last);
    QCOMPARE(edit->cursorPosition(), 900);
    const int steps = UndoSteps(*edit);
    // Fewer than 150 steps means older pastes were dropped. On failure the message shows the
    // count.
    QVERIFY2(steps < kPastes / 2, qPrintable(QString::number(steps)));
}

// A long session of typing and deleting in a number can still be undone.
void EditUndoTest::typingKeepsItsUndo() {
    TEdit box;
    TEdit* edit = &box;
    edit->SetText(QStringLiteral("16"));
    edit->setCursorPosition(2);
    // Each pass types 5 and then removes it, giving 3,000 small edits that each return the text to
    // "16".
    for (int keystroke = 0; keystroke < 1'500; ++keystroke) {
        Press(edit, Qt::Key_5);
        Press(edit, Qt::Key_Backspace);
    }
    Press(edit, Qt::Key_5);
    QCOMPARE(edit->Text(), QStringLiteral("165"));
    // At least 1,000 of those small steps must survive, so short edits are not dropped the way the
    // long pastes are.
    QVERIFY(UndoSteps(*edit) >= 1'000);
}

void EditUndoTest::clearKeepsTextCursorAndSelection_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");  // negative: the cursor at the selection's start; 0: no selection

    QTest::newRow("cursor inside the text") << 3 << 0;
    QTest::newRow("selection with the cursor at its end") << 2 << 4;
    // Rows "2, 4" and "6, -4" both select characters 2 to 5, ",5 +". One has the cursor at its end
    // (6), the other at its start (2).
    QTest::newRow("selection with the cursor at its start") << 6 << -4;
}

void EditUndoTest::clearKeepsTextCursorAndSelection() {
    QFETCH(int, start);
    QFETCH(int, length);

    TEdit edit;
    // The text is typed key by key so there is undo history to clear, which the next check
    // confirms.
    QTest::keyClicks(&edit, "12,5 + 4,75");
    QVERIFY(edit.isUndoAvailable());
    if (length == 0) {
        edit.setCursorPosition(start);
    } else {
        edit.setSelection(start, length);
    }
    const int cursor = edit.cursorPosition();
    const QString selected = edit.selectedText();

    // Clearing must drop only the history. The text, cursor and selection captured just above must
    // come through unchanged.
    edit.clearUndoHistory();

    QCOMPARE(edit.Text(), QStringLiteral("12,5 + 4,75"));
    QCOMPARE(edit.cursorPosition(), cursor);
    QCOMPARE(edit.selectedText(), selected);
    QVERIFY(!edit.isUndoAvailable());
}

// QTEST_MAIN supplies main, which runs each private slot, feeding each slot row by row from the
// _data slot of the same name.
QTEST_MAIN(EditUndoTest)

#include "EditUndoTest.moc"

// The edit box against Qt's own line edit: the same keys, clicks, drops and
// input method text leave the same text, cursor and selection, raise a change
// exactly when the line edit's text changes, offer the same context menu and
// paint the same pixels, for short texts and for texts far longer than the
// part the box lays out; and it is described as an editable text.

#include "widgets/EditMenu.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

// Far longer than the part of the text the box lays out about its cursor.
const QString kLong = [] {
    QString text;
    for (int group = 0; group < 2'000; ++group) text += QStringLiteral("1234,5 67 ");
    return text;
}();

const QString kClipboard = QStringLiteral("9,8");

// What the user sees of an edit: its text, cursor and highlighted part.
struct Shown {
    QString text;
    qsizetype cursor;
    QString selected;
    int changes;
};

// Each key as QKeySequence names it ("Shift+Left", "Ctrl+Z", "5").
void Press(QWidget& edit, const QStringList& keys) {
    for (const QString& name : keys) {
        const QKeyCombination key = QKeySequence(name)[0];
        QTest::keyClick(&edit, key.key(), key.keyboardModifiers());
    }
}

// A box and a line edit with the same text, the same part of it selected
// (`length` characters from `start`, or just the cursor there), the same
// font and size, each counting its changes.
struct Pair {
    Pair(const QString& text, qsizetype start, qsizetype length) {
        for (QWidget* widget : Both()) {
            widget->resize(52, 21);
            widget->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        }
        line.setMaxLength(std::numeric_limits<int>::max());
        box.SetText(text);
        line.setText(text);
        box.setSelection(start, length);
        line.setSelection(int(start), int(length));
        boxChanges = std::make_unique<QSignalSpy>(&box, &TEdit::Change);
        lineChanges = std::make_unique<QSignalSpy>(&line, &QLineEdit::textChanged);
    }

    std::array<QWidget*, 2> Both() { return {&box, &line}; }

    Shown OfBox() const { return {box.Text(), box.cursorPosition(), box.selectedText(), int(boxChanges->count())}; }
    Shown OfLine() const {
        return {line.text(), line.cursorPosition(), line.selectedText(), int(lineChanges->count())};
    }

    TEdit box;
    QLineEdit line;
    std::unique_ptr<QSignalSpy> boxChanges;
    std::unique_ptr<QSignalSpy> lineChanges;
};

void CompareShown(const Shown& actual, const Shown& expected) {
    QCOMPARE(actual.text.size(), expected.text.size());
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.cursor, expected.cursor);
    QCOMPARE(actual.selected, expected.selected);
    QCOMPARE(actual.changes, expected.changes);
}

QImage Painted(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Each pixel the mean of the 3 × 3 pixels about it.
QImage Blurred(const QImage& image) {
    QImage blurred = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int row = std::max(0, y - 1); row <= std::min(image.height() - 1, y + 1); ++row) {
                for (int column = std::max(0, x - 1); column <= std::min(image.width() - 1, x + 1); ++column) {
                    const QRgb pixel = image.pixel(column, row);
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                    ++count;
                }
            }
            blurred.setPixel(x, y, qRgb(sum[0] / count, sum[1] / count, sum[2] / count));
        }
    }
    return blurred;
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The line edit places the glyphs of a long text at fractions of a pixel from
// all the text before them, which the box does not measure, and rounds its
// scroll and cursor there: text, cursor and selection may each lie a pixel
// apart. So inside the frames, blurred, each pixel of `a` must match a pixel
// of `b` on its row at most one away, within a few levels; a character, the
// cursor or the selection out of place, or missing, differs by far more.
bool WithinAPixel(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage blurredA = Blurred(a);
    const QImage blurredB = Blurred(b);
    constexpr int kFrame = 4;
    for (int y = kFrame; y < a.height() - kFrame; ++y) {
        for (int x = kFrame; x < a.width() - kFrame; ++x) {
            int nearest = 255;
            for (int shift : {-1, 0, 1})
                nearest = std::min(nearest, ChannelDifference(blurredA.pixel(x, y), blurredB.pixel(x + shift, y)));
            if (nearest > 32) return false;
        }
    }
    return true;
}

}  // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->setText(kClipboard); }
    void keys_data();
    void keys();
    void mouse_data();
    void mouse();
    void inputMethodCommit_data();
    void inputMethodCommit();
    void dropPutsTheTextWhereThePointerIs();
    void setTextRaisesChangeOnlyForAnotherText();
    void describedAsAnEditableText();
    void contextMenuIsTheLineEdits_data();
    void contextMenuIsTheLineEdits();
    void paintsAsTheLineEdit_data();
    void paintsAsTheLineEdit();
};

void EditBoxTest::keys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");  // 0: the cursor at start
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("changes");

    const QString numbers = QStringLiteral("12,5 + 4,75");
    const int end = int(kLong.size());
    QTest::newRow("typing at the cursor") << "16" << 1 << 0 << QStringList{"5", "0"} << "1506" << 3 << "" << 2;
    QTest::newRow("typing over the highlighted text")
        << "16" << 0 << 2 << QStringList{"2", "7"} << "27" << 2 << "" << 2;
    QTest::newRow("Backspace, and at the start nothing")
        << "16" << 1 << 0 << QStringList{"Backspace", "Backspace"} << "6" << 0 << "" << 1;
    QTest::newRow("Delete, and at the end nothing")
        << "1,4" << 1 << 0 << QStringList{"Delete", "Delete", "Delete"} << "1" << 1 << "" << 2;
    QTest::newRow("Shift+arrows select, Delete takes the selection")
        << numbers << 4 << 0 << QStringList{"Shift+Left", "Shift+Left", "Delete"} << "12 + 4,75" << 2 << "" << 1;
    QTest::newRow("Home and End, with Shift selecting")
        << numbers << 5 << 0 << QStringList{"Home", "Right", "Shift+End"} << numbers << 11 << "2,5 + 4,75" << 0;
    QTest::newRow("Ctrl+arrows move by words")
        << numbers << 0 << 0 << QStringList{"Ctrl+Right", "Ctrl+Right", "Ctrl+Shift+Right"} << numbers << 5
        << "5 " << 0;
    QTest::newRow("Ctrl+Left back over a word")
        << numbers << 11 << 0 << QStringList{"Ctrl+Left", "Ctrl+Left", "Ctrl+Shift+Left"} << numbers << 7 << "4"
        << 0;
    QTest::newRow("Ctrl+Backspace deletes the word before")
        << numbers << 4 << 0 << QStringList{"Ctrl+Backspace"} << "12, + 4,75" << 3 << "" << 1;
    QTest::newRow("Ctrl+A and Backspace empty the box")
        << numbers << 3 << 0 << QStringList{"Ctrl+A", "Backspace"} << "" << 0 << "" << 1;
    QTest::newRow("copy and paste") << "16" << 0 << 0 << QStringList{"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"} << "1616"
                                    << 4 << "" << 1;
    QTest::newRow("cut and paste back") << "1,4" << 0 << 2 << QStringList{"Ctrl+X", "End", "Ctrl+V"} << "41,"
                                        << 3 << "" << 2;
    QTest::newRow("paste over the highlighted text") << "16" << 0 << 2 << QStringList{"Ctrl+V"} << kClipboard << 3
                                                     << "" << 1;
    QTest::newRow("undo takes back the typing as one step")
        << "16" << 2 << 0 << QStringList{"5", "7", "Ctrl+Z"} << "16" << 2 << "" << 3;
    QTest::newRow("undo takes back a run of Backspaces")
        << "16,5" << 4 << 0 << QStringList{"Backspace", "Backspace", "Ctrl+Z"} << "16,5" << 4 << "" << 3;
    QTest::newRow("undo restores the highlighted text typed over")
        << "16" << 0 << 2 << QStringList{"8", "Ctrl+Z"} << "16" << 2 << "16" << 2;
    QTest::newRow("undo and redo") << "16" << 2 << 0 << QStringList{"5", "Ctrl+Z", "Ctrl+Y"} << "165" << 3 << ""
                                   << 3;
    QTest::newRow("redo with Shift+Ctrl+Z") << "16" << 2 << 0 << QStringList{"5", "Ctrl+Z", "Ctrl+Shift+Z"}
                                            << "165" << 3 << "" << 3;
    QTest::newRow("undo with nothing to undo") << "16" << 2 << 0 << QStringList{"Ctrl+Z"} << "16" << 2 << "" << 0;
    QTest::newRow("Enter and Escape leave the text")
        << "16" << 2 << 0 << QStringList{"Return", "Escape"} << "16" << 2 << "" << 0;
    QTest::newRow("Right passes a letter with its accent")
        << QStringLiteral("e\u0301x") << 0 << 0 << QStringList{"Right", "Shift+Right"} << QStringLiteral("e\u0301x")
        << 3 << "x" << 0;
    QTest::newRow("Backspace takes a surrogate pair whole")
        << QStringLiteral("1\U0001F600") << 3 << 0 << QStringList{"Backspace"} << "1" << 1 << "" << 1;

    QTest::newRow("long text: typing at its start")
        << kLong << 0 << 0 << QStringList{"7"} << u'7' + kLong << 1 << "" << 1;
    QTest::newRow("long text: Backspace at its end")
        << kLong << end << 0 << QStringList{"Backspace"} << kLong.chopped(1) << end - 1 << "" << 1;
    QTest::newRow("long text: Home, then Shift+End selects it all")
        << kLong << end << 0 << QStringList{"Home", "Shift+End"} << kLong << end << kLong << 0;
    QTest::newRow("long text: arrows in its middle")
        << kLong << 10'000 << 0 << QStringList{"Left", "Shift+Right", "Shift+Right", "Shift+Right"} << kLong
        << 10'002 << kLong.mid(9'999, 3) << 0;
    QTest::newRow("long text: Ctrl+A and typing replace it")
        << kLong << 5 << 0 << QStringList{"Ctrl+A", "3"} << "3" << 1 << "" << 1;
    QTest::newRow("long text: paste in its middle, then undo")
        << kLong << 20'000 << 0 << QStringList{"Ctrl+V", "Ctrl+Z"} << kLong << 20'000 << "" << 2;
    QTest::newRow("long text: Ctrl+Right over its last word")
        << kLong << end - 3 << 0 << QStringList{"Ctrl+Right"} << kLong << end << "" << 0;
}

// Every row as the line edit does it, and as written out in the row.
void EditBoxTest::keys() {
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, selected);
    QFETCH(int, changes);

    Pair pair(before, start, length);
    Press(pair.box, keys);
    QGuiApplication::clipboard()->setText(kClipboard);
    Press(pair.line, keys);

    CompareShown(pair.OfBox(), {after, cursor, selected, changes});
    CompareShown(pair.OfBox(), pair.OfLine());
}

void EditBoxTest::mouse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");  // before the clicks
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("releaseX");  // after dragging there; -1: a double click at pressX
    QTest::addColumn<bool>("thirdClick");

    const QString numbers = QStringLiteral("12,5 + 4,75");
    QTest::newRow("click") << numbers << 0 << 17 << 17 << false;
    QTest::newRow("click left of the text") << numbers << 5 << 1 << 1 << false;
    QTest::newRow("drag to the right") << numbers << 0 << 6 << 30 << false;
    QTest::newRow("drag past the right edge") << numbers << 0 << 20 << 80 << false;
    QTest::newRow("double click on a word") << numbers << 0 << 22 << -1 << false;
    QTest::newRow("double click on a space") << numbers << 0 << 25 << -1 << false;
    QTest::newRow("a third click selects everything") << numbers << 0 << 22 << -1 << true;
    QTest::newRow("long text: click at its end") << kLong << int(kLong.size()) << 30 << 30 << false;
    QTest::newRow("long text: drag in its middle") << kLong << 12'345 << 40 << 5 << false;
    QTest::newRow("long text: double click at its end") << kLong << int(kLong.size()) << 35 << -1 << false;
}

void EditBoxTest::mouse() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, pressX);
    QFETCH(int, releaseX);
    QFETCH(bool, thirdClick);

    Pair pair(text, cursor, 0);
    for (QWidget* widget : pair.Both()) {
        Painted(*widget);  // scrolled to the cursor, as on screen
        const QPoint press(pressX, 10);
        if (releaseX < 0) {
            QTest::mouseDClick(widget, Qt::LeftButton, {}, press);
            if (thirdClick) QTest::mousePress(widget, Qt::LeftButton, {}, press);
        } else {
            QTest::mousePress(widget, Qt::LeftButton, {}, press);
            QTest::mouseMove(widget, QPoint(releaseX, 10));
            QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(releaseX, 10));
        }
    }
    CompareShown(pair.OfBox(), pair.OfLine());
    if (releaseX >= 0 && releaseX != pressX) QVERIFY(!pair.box.selectedText().isEmpty());
}

void EditBoxTest::inputMethodCommit_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");

    QTest::newRow("a letter at the cursor") << 2 << 0 << QStringLiteral("ą") << 0 << 0;
    QTest::newRow("over the highlighted text") << 0 << 2 << QStringLiteral("źż") << 0 << 0;
    QTest::newRow("replacing the character before the cursor") << 2 << 0 << QStringLiteral("ó") << -1 << 1;
    QTest::newRow("nothing committed") << 1 << 0 << QString() << 0 << 0;
}

void EditBoxTest::inputMethodCommit() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, committed);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);

    Pair pair(QStringLiteral("16,5"), start, length);
    for (QWidget* widget : pair.Both()) {
        QInputMethodEvent event;
        event.setCommitString(committed, replacementStart, replacementLength);
        QCoreApplication::sendEvent(widget, &event);
    }
    CompareShown(pair.OfBox(), pair.OfLine());
    QCOMPARE(pair.OfBox().changes, committed.isEmpty() ? 0 : 1);
}

void EditBoxTest::dropPutsTheTextWhereThePointerIs() {
    Pair pair(QStringLiteral("12,5 + 4,75"), 0, 3);
    for (QWidget* widget : pair.Both()) {
        Painted(*widget);
        QMimeData dragged;
        dragged.setText(QStringLiteral("8"));
        const QPoint at(20, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget, &drop);
        QVERIFY(drop.isAccepted());
    }
    CompareShown(pair.OfBox(), pair.OfLine());
    QCOMPARE(pair.OfBox().changes, 1);
}

void EditBoxTest::setTextRaisesChangeOnlyForAnotherText() {
    TEdit box;
    box.SetText(QStringLiteral("16"));
    QTest::keyClick(&box, Qt::Key_5);
    QVERIFY(box.isUndoAvailable());
    box.setSelection(0, 1);
    QSignalSpy changes(&box, &TEdit::Change);

    box.SetText(QStringLiteral("165"));
    QCOMPARE(changes.count(), 0);
    // Even the same text puts the cursor at the end and forgets the history, as a line edit does.
    QCOMPARE(box.cursorPosition(), 3);
    QVERIFY(!box.hasSelectedText());
    QVERIFY(!box.isUndoAvailable());

    box.SetText(kLong);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.Text(), kLong);
}

void EditBoxTest::describedAsAnEditableText() {
    TEdit box;
    box.SetText(QStringLiteral("1,4"));
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(described != nullptr);
    QCOMPARE(described->role(), QAccessible::EditableText);
    QCOMPARE(described->text(QAccessible::Value), QStringLiteral("1,4"));
    QVERIFY(described->state().editable);
}

void EditBoxTest::contextMenuIsTheLineEdits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("nothing selected, nothing to undo") << "16" << 1 << 0 << QStringList{} << kClipboard;
    QTest::newRow("all selected, an empty clipboard") << "16" << 0 << 2 << QStringList{} << QString();
    QTest::newRow("part selected after typing") << "16" << 2 << 0 << QStringList{"5", "Shift+Left"} << kClipboard;
    QTest::newRow("after an undo") << "16" << 2 << 0 << QStringList{"5", "Ctrl+Z"} << kClipboard;
    QTest::newRow("empty") << "" << 0 << 0 << QStringList{} << kClipboard;
}

// The same items, texts and enabled states; and each does to the box what it does to the line edit.
void EditBoxTest::contextMenuIsTheLineEdits() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, keys);
    QFETCH(QString, clipboard);

    const int items = [&] {
        Pair pair(text, start, length);
        Press(pair.line, keys);
        QGuiApplication::clipboard()->setText(clipboard);
        const std::unique_ptr<QMenu> menu(pair.line.createStandardContextMenu());
        return int(menu->actions().size());
    }();
    QVERIFY(items >= 9);
    for (int item = 0; item < items; ++item) {
        Pair pair(text, start, length);
        Press(pair.box, keys);
        Press(pair.line, keys);
        QGuiApplication::clipboard()->setText(clipboard);
        std::unique_ptr<QMenu> boxMenu(EditMenu(pair.box));
        std::unique_ptr<QMenu> lineMenu(pair.line.createStandardContextMenu());
        QCOMPARE(boxMenu->actions().size(), lineMenu->actions().size());
        QAction* boxItem = boxMenu->actions().at(item);
        QAction* lineItem = lineMenu->actions().at(item);
        QCOMPARE(boxItem->text(), lineItem->text());
        QCOMPARE(boxItem->isSeparator(), lineItem->isSeparator());
        QCOMPARE(boxItem->isEnabled(), lineItem->isEnabled());
        if (!boxItem->isEnabled()) continue;
        boxItem->trigger();
        QGuiApplication::clipboard()->setText(clipboard);
        lineItem->trigger();
        CompareShown(pair.OfBox(), pair.OfLine());
    }
}

void EditBoxTest::paintsAsTheLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("focus");

    QTest::newRow("a number") << "1,4" << 3 << 0 << QStringList{} << false;
    QTest::newRow("a number, focused") << "1,4" << 1 << 0 << QStringList{} << true;
    QTest::newRow("highlighted") << "2,4" << 0 << 3 << QStringList{} << true;
    QTest::newRow("part highlighted, unfocused") << "12,5 + 4,75" << 2 << 5 << QStringList{} << false;
    QTest::newRow("wider than the box, at its end") << "12,5 + 4,75" << 11 << 0 << QStringList{} << true;
    QTest::newRow("wider than the box, scrolled back")
        << "12,5 + 4,75" << 11 << 0 << QStringList{"Home", "End", "Left", "Left", "Left", "Left", "Left", "Left",
                                                   "Left", "Left", "Left"}
        << true;
    QTest::newRow("long text, at its end") << kLong << int(kLong.size()) << 0 << QStringList{} << true;
    QTest::newRow("long text, typed at its start") << kLong << 0 << 0 << QStringList{"5", "6"} << true;
    QTest::newRow("long text, highlighted in its middle")
        << kLong << 7'000 << 0 << QStringList{"Shift+Left", "Shift+Left", "Shift+Left"} << true;
    QTest::newRow("long text, Backspace at its end")
        << kLong << int(kLong.size()) << 0 << QStringList{"Backspace", "Backspace"} << true;
}

// Painted after each key, as on screen, then compared with the caret steady:
// pixel for pixel where the box lays out the whole text.
void EditBoxTest::paintsAsTheLineEdit() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, keys);
    QFETCH(bool, focus);

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Pair pair(text, start, length);
    QList<QImage> images;
    for (QWidget* widget : pair.Both()) {
        // Unfocused: not shown at all, since leaving a box clears its selection.
        if (focus) {
            widget->show();
            QVERIFY(QTest::qWaitForWindowActive(widget));
            widget->setFocus();
            QTRY_VERIFY(widget->hasFocus());
        }
        Painted(*widget);
        for (const QString& key : keys) {
            Press(*widget, {key});
            Painted(*widget);
        }
        images.append(Painted(*widget));
    }
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    if (text.size() < 2'048) {
        QCOMPARE(images.at(0), images.at(1));
    } else {
        QVERIFY(WithinAPixel(images.at(0), images.at(1)));
    }
}

int main(int argc, char** argv) { return RunUiTest<EditBoxTest>(argc, argv); }

#include "EditBoxTest.moc"

// The edit box against Qt's own line edit: the same keys, clicks, drops and
// input method text leave the same text, cursor and selection, raise a change
// exactly when the line edit's text changes, offer the same context menu and
// paint the same pixels, for short texts and for texts far longer than the
// part the box lays out; and it is described to assistive technology as the
// line edit is: the same answers to the text interfaces, the same edits
// through them, and the same events as it changes.

#include "widgets/EditMenu.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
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
    // 2,000 groups of the 10 characters "1234,5 67 " make 20,000 characters. Each group has a
    // comma and spaces, so word boundaries lie all along the text, and it ends in a space.
    QString text;
    for (int group = 0; group < 2'000; ++group) text += QStringLiteral("1234,5 67 ");
    return text;
}();

// init() puts this on the clipboard before every test. Paste rows expect it, as in the
// announcement "insert 0 '9,8'".
const QString kClipboard = QStringLiteral("9,8");

// What the user sees of an edit: its text, cursor and highlighted part.
struct Shown {
    QString text;
    qsizetype cursor;
    QString selected;
    // How many times the widget signalled a change: TEdit::Change for the box, textChanged for the
    // line edit.
    int changes;
};

// Each key as QKeySequence names it ("Shift+Left", "Ctrl+Z", "5").
void Press(QWidget& edit, const QStringList& keys) {
    // Only the first key combination of each name is sent. QTest::keyClick works out the typed
    // text from the key and its modifiers.
    for (const QString& name : keys) {
        const QKeyCombination key = QKeySequence(name)[0];
        QTest::keyClick(&edit, key.key(), key.keyboardModifiers());
    }
}

// A box and a line edit with the same text, the same part of it selected
// (`length` characters from `start`, or just the cursor there), the same
// font and size, each counting its changes.
struct Pair {
    // Both widgets get the same size and font, so the same x lands on the same character and
    // painted images can match pixel for pixel. The spies are made last, so setting the text and
    // the selection counts as no change.
    Pair(const QString& text, qsizetype start, qsizetype length) {
        for (QWidget* widget : Both()) {
            widget->resize(52, 21);
            widget->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        }
        // Lifted so that the line edit never cuts a text the box keeps whole.
        line.setMaxLength(std::numeric_limits<int>::max());
        box.SetText(text);
        line.setText(text);
        box.setSelection(start, length);
        // The line edit takes int, so start and length are narrowed for it.
        line.setSelection(int(start), int(length));
        boxChanges = std::make_unique<QSignalSpy>(&box, &TEdit::Change);
        lineChanges = std::make_unique<QSignalSpy>(&line, &QLineEdit::textChanged);
    }

    // Lets a test drive the box and the line edit through one loop, in the same way and box first.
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

// Sizes are compared first, so for a 20,000-character text a mismatch reports two lengths rather
// than the whole strings. QCOMPARE returns at the first failure, so later fields are checked only
// when earlier ones match.
void CompareShown(const Shown& actual, const Shown& expected) {
    QCOMPARE(actual.text.size(), expected.text.size());
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.cursor, expected.cursor);
    QCOMPARE(actual.selected, expected.selected);
    QCOMPARE(actual.changes, expected.changes);
}

// The widget is rendered without being shown, as the tests' own comment says, scrolled to the
// cursor as on screen. Converting to RGB32 gives both images one format, so QImage equality
// compares pixels alone.
QImage Painted(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Each pixel the mean of the 3 × 3 pixels about it.
QImage Blurred(const QImage& image) {
    // Pixels on the border average fewer neighbours: a corner averages 4, an edge pixel 6, an
    // inner one 9. Integer division truncates, so a corner with two white and two black pixels
    // gives 510 / 4 = 127.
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

QAccessibleInterface* Described(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

// Names used in the answer lines, so that a differing line says which boundary was asked. Any
// other value yields an empty name.
QString BoundaryName(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::CharBoundary: return QStringLiteral("character");
        case QAccessible::WordBoundary: return QStringLiteral("word");
        case QAccessible::SentenceBoundary: return QStringLiteral("sentence");
        case QAccessible::ParagraphBoundary: return QStringLiteral("paragraph");
        case QAccessible::LineBoundary: return QStringLiteral("line");
        case QAccessible::NoBoundary: return QStringLiteral("whole text");
    }
    return {};
}

// Everything the text interface answers that does not depend on pixels, one
// line per answer, so that a difference names the request.
QStringList TextAnswers(QAccessibleInterface* described, const QList<int>& offsets) {
    // start and end are shared by every request, so each answer shows what that request wrote into
    // them. If selection() leaves them unset, the line reads "selection -1--1". Each offset is
    // asked for a 3-character range, its attributes, and the text before, at and after it for
    // every boundary.
    QAccessibleTextInterface* text = described->textInterface();
    QStringList answers;
    const int count = text->characterCount();
    answers << QStringLiteral("count %1 cursor %2 selections %3").arg(count).arg(text->cursorPosition()).arg(
                   text->selectionCount());
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    answers << QStringLiteral("selection %1-%2").arg(start).arg(end);
    answers << QStringLiteral("whole text: ") + text->text(0, count);
    for (int offset : offsets) {
        answers << QStringLiteral("range from %1: ").arg(offset) + text->text(offset, offset + 3);
        const QString attributes = text->attributes(offset, &start, &end);
        answers << QStringLiteral("attributes at %1: %2 %3-%4").arg(offset).arg(attributes).arg(start).arg(end);
        for (QAccessible::TextBoundaryType boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            const QString kind = BoundaryName(boundary);
            QString piece = text->textBeforeOffset(offset, boundary, &start, &end);
            answers << QStringLiteral("%1 before %2: %3-%4 ").arg(kind).arg(offset).arg(start).arg(end) + piece;
            // The line edit never returns from a word or a sentence at the end.
            const bool atEnd = offset == -1 || offset == count;
            if (!atEnd || (boundary != QAccessible::WordBoundary && boundary != QAccessible::SentenceBoundary)) {
                piece = text->textAtOffset(offset, boundary, &start, &end);
                answers << QStringLiteral("%1 at %2: %3-%4 ").arg(kind).arg(offset).arg(start).arg(end) + piece;
            }
            piece = text->textAfterOffset(offset, boundary, &start, &end);
            answers << QStringLiteral("%1 after %2: %3-%4 ").arg(kind).arg(offset).arg(start).arg(end) + piece;
        }
    }
    return answers;
}

// The long text's answers are long: compared line by line, the first
// difference is shown whole.
void CompareAnswers(const QStringList& actual, const QStringList& expected) {
    // Sizes are compared first, then only the lines that differ, each cut to 200 characters and
    // then compared by length. QCOMPARE returns at the first failure, so one differing line is
    // reported.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype line = 0; line < actual.size(); ++line) {
        if (actual.at(line) != expected.at(line)) {
            QCOMPARE(actual.at(line).left(200), expected.at(line).left(200));
            QCOMPARE(actual.at(line).size(), expected.at(line).size());
        }
    }
}

// The accessibility events of the box and of the line edit, each in its own
// list, written out one per line.
class Announcements {
public:
    // Qt's update handler is a plain function pointer, so the live instance is reached through the
    // static current_. Only one may exist at a time, since a second would take over both current_
    // and the handler.
    Announcements(QObject* box, QObject* line) : box_(box), line_(line) {
        current_ = this;
        QAccessible::installUpdateHandler(&Announcements::Heard);
    }
    // The handler is replaced with nullptr before current_ is cleared, so Heard is never left
    // installed with no instance to point at.
    ~Announcements() {
        QAccessible::installUpdateHandler(nullptr);
        current_ = nullptr;
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // Events about the box and about the line edit, each in the order heard, as Written writes
    // them.
    QStringList box;
    QStringList line;

private:
    // Events are told apart by the object they concern. An event for neither widget is dropped.
    static void Heard(QAccessibleEvent* event) {
        if (event->object() == current_->box_) current_->box << Written(event);
        if (event->object() == current_->line_) current_->line << Written(event);
    }

    // Each case casts to the event class its type stands for. A selection event with no selection
    // is written "selection -1--1", with the minus sign of both ends printed. Other types are
    // written as their number.
    static QString Written(QAccessibleEvent* event) {
        switch (event->type()) {
            case QAccessible::TextInserted: {
                auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
                return QStringLiteral("insert %1 '%2'").arg(inserted->changePosition()).arg(inserted->textInserted());
            }
            case QAccessible::TextRemoved: {
                auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
                return QStringLiteral("remove %1 '%2'").arg(removed->changePosition()).arg(removed->textRemoved());
            }
            case QAccessible::TextUpdated: {
                auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
                return QStringLiteral("update %1 '%2' '%3'")
                    .arg(updated->changePosition())
                    .arg(updated->textRemoved(), updated->textInserted());
            }
            case QAccessible::TextCaretMoved:
                return QStringLiteral("cursor %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            case QAccessible::TextSelectionChanged: {
                auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                return QStringLiteral("selection %1-%2 cursor %3")
                    .arg(selection->selectionStart())
                    .arg(selection->selectionEnd())
                    .arg(selection->cursorPosition());
            }
            case QAccessible::ValueChanged:
                return QStringLiteral("value '%1'").arg(static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
            default: return QStringLiteral("event %1").arg(int(event->type()));
        }
    }

    static inline Announcements* current_ = nullptr;
    QObject* box_;
    QObject* line_;
};

// The largest of the red, green and blue differences, from 0 to 255.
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
    // Images of different sizes never match. Skipping the 4-pixel frame also keeps x + shift
    // inside the image: x runs from 4 to width − 5, so x − 1 ≥ 3 and x + 1 ≤ width − 4. After
    // blurring, at most 32 levels out of 255 are allowed.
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
    // Runs before each test function, and before each data row of one, so every row starts with
    // "9,8" on the clipboard.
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
    void textInterfaceAnswersAsTheLineEdits_data();
    void textInterfaceAnswersAsTheLineEdits();
    void charactersAreWhereTheyAreDrawn_data();
    void charactersAreWhereTheyAreDrawn();
    void editsThroughAccessibility_data();
    void editsThroughAccessibility();
    void announcesAsTheLineEdit_data();
    void announcesAsTheLineEdit();
    void contextMenuIsTheLineEdits_data();
    void contextMenuIsTheLineEdits();
    void paintsAsTheLineEdit_data();
    void paintsAsTheLineEdit();
};

// Each row gives a text, a selection of length characters from start, and key names for Press. It
// then gives the text, cursor, highlighted text and change count expected; keys() also requires
// the line edit to end the same.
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
    // With the cursor at 1 in "16", "5" and then "0" make "1506" and leave the cursor at 3, one
    // change per key.
    QTest::newRow("typing at the cursor") << "16" << 1 << 0 << QStringList{"5", "0"} << "1506" << 3 << "" << 2;
    QTest::newRow("typing over the highlighted text")
        << "16" << 0 << 2 << QStringList{"2", "7"} << "27" << 2 << "" << 2;
    // The first Backspace removes "1". The second, at the start, removes nothing and raises no
    // change, so there is one change in all.
    QTest::newRow("Backspace, and at the start nothing")
        << "16" << 1 << 0 << QStringList{"Backspace", "Backspace"} << "6" << 0 << "" << 1;
    // With the cursor at 1 in "1,4", Delete removes "," and then "4". The third finds nothing
    // after the cursor, so there are two changes.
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
    // The comma ends a word, so from the cursor at 4, just after "12,5", Ctrl+Backspace removes
    // only "5". That leaves "12, + 4,75" with the cursor at 3.
    QTest::newRow("Ctrl+Backspace deletes the word before")
        << numbers << 4 << 0 << QStringList{"Ctrl+Backspace"} << "12, + 4,75" << 3 << "" << 1;
    QTest::newRow("Ctrl+A and Backspace empty the box")
        << numbers << 3 << 0 << QStringList{"Ctrl+A", "Backspace"} << "" << 0 << "" << 1;
    QTest::newRow("copy and paste") << "16" << 0 << 0 << QStringList{"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"} << "1616"
                                    << 4 << "" << 1;
    // "1," is cut, leaving "4". Pasted back at the end it makes "41," with the cursor at 3, two
    // changes in all.
    QTest::newRow("cut and paste back") << "1,4" << 0 << 2 << QStringList{"Ctrl+X", "End", "Ctrl+V"} << "41,"
                                        << 3 << "" << 2;
    QTest::newRow("paste over the highlighted text") << "16" << 0 << 2 << QStringList{"Ctrl+V"} << kClipboard << 3
                                                     << "" << 1;
    // "5" and "7" are two changes, and one Ctrl+Z takes both back as a third. The text ends as
    // "16" with the cursor at 2.
    QTest::newRow("undo takes back the typing as one step")
        << "16" << 2 << 0 << QStringList{"5", "7", "Ctrl+Z"} << "16" << 2 << "" << 3;
    QTest::newRow("undo takes back a run of Backspaces")
        << "16,5" << 4 << 0 << QStringList{"Backspace", "Backspace", "Ctrl+Z"} << "16,5" << 4 << "" << 3;
    // Ctrl+Z after typing "8" over "16" restores the text with "16" highlighted again, two changes
    // in all.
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

    // The long-text rows check that keys act on all 20,000 characters, not just the part the box
    // lays out about its cursor.
    QTest::newRow("long text: typing at its start")
        << kLong << 0 << 0 << QStringList{"7"} << u'7' + kLong << 1 << "" << 1;
    QTest::newRow("long text: Backspace at its end")
        << kLong << end << 0 << QStringList{"Backspace"} << kLong.chopped(1) << end - 1 << "" << 1;
    QTest::newRow("long text: Home, then Shift+End selects it all")
        << kLong << end << 0 << QStringList{"Home", "Shift+End"} << kLong << end << kLong << 0;
    // Left takes the cursor from 10,000 to 9,999. Three Shift+Right then select kLong.mid(9'999,
    // 3) and leave the cursor at 10,002.
    QTest::newRow("long text: arrows in its middle")
        << kLong << 10'000 << 0 << QStringList{"Left", "Shift+Right", "Shift+Right", "Shift+Right"} << kLong
        << 10'002 << kLong.mid(9'999, 3) << 0;
    QTest::newRow("long text: Ctrl+A and typing replace it")
        << kLong << 5 << 0 << QStringList{"Ctrl+A", "3"} << "3" << 1 << "" << 1;
    QTest::newRow("long text: paste in its middle, then undo")
        << kLong << 20'000 << 0 << QStringList{"Ctrl+V", "Ctrl+Z"} << kLong << 20'000 << "" << 2;
    // From end − 3, inside the last group "67 ", Ctrl+Right goes to the very end.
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
    // A Ctrl+C or Ctrl+X sent to the box replaced the clipboard, so it is set again for the line
    // edit to start from the same one.
    QGuiApplication::clipboard()->setText(kClipboard);
    Press(pair.line, keys);

    // Checked against the row first, so that a row wrong for both widgets still fails.
    CompareShown(pair.OfBox(), {after, cursor, selected, changes});
    CompareShown(pair.OfBox(), pair.OfLine());
}

// x positions are in pixels, at y 10 inside the 52 × 21 widget. A releaseX of -1 asks for a double
// click at pressX.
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
    // The cursor starts at the end of kLong, and the Painted call in mouse() scrolls there first,
    // so the click at x 30 lands among the text's last characters.
    QTest::newRow("long text: click at its end") << kLong << int(kLong.size()) << 30 << 30 << false;
    // Dragged leftward, from x 40 to x 5, starting from the cursor at 12,345.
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
            // A press at the same point right after the double click is taken as a third click.
            if (thirdClick) QTest::mousePress(widget, Qt::LeftButton, {}, press);
        } else {
            QTest::mousePress(widget, Qt::LeftButton, {}, press);
            QTest::mouseMove(widget, QPoint(releaseX, 10));
            QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(releaseX, 10));
        }
    }
    CompareShown(pair.OfBox(), pair.OfLine());
    // A drag between two different x must select something, so a box and a line edit that both
    // ignore the drag cannot pass together.
    if (releaseX >= 0 && releaseX != pressX) QVERIFY(!pair.box.selectedText().isEmpty());
}

void EditBoxTest::inputMethodCommit_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");

    // replacementStart is relative to the cursor. With the cursor at 2 in "16,5", -1 and 1 in the
    // third row replace "6", giving "1ó,5".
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
    // An empty commit must raise no change in the box and any other exactly one. The line edit's
    // count is compared through CompareShown.
    QCOMPARE(pair.OfBox().changes, committed.isEmpty() ? 0 : 1);
}

void EditBoxTest::dropPutsTheTextWhereThePointerIs() {
    Pair pair(QStringLiteral("12,5 + 4,75"), 0, 3);
    for (QWidget* widget : pair.Both()) {
        // Painted first so that each widget is laid out, as on screen, before the drop point is
        // mapped to a character.
        Painted(*widget);
        QMimeData dragged;
        dragged.setText(QStringLiteral("8"));
        const QPoint at(20, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget, &enter);
        // The enter event must be accepted, since a drop follows only an accepted enter. Both
        // widgets must then take the copy.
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
    // Typing "5" after SetText("16") gives "165" with an undo step, and a selection is made. So
    // SetText("165") below sets the same text over both history and a selection.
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

    // kLong differs from "165", so exactly one Change is raised and all 20,000 characters are
    // kept.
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

void EditBoxTest::textInterfaceAnswersAsTheLineEdits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("offsets");

    const QString numbers = QStringLiteral("12,5 + 4,75");
    // Offsets from -2 to one past the end of the 11 characters, so both widgets are asked about
    // out-of-range offsets too.
    const QList<int> across{-2, -1, 0, 1, 4, 5, 6, 10, 11, 12};
    QTest::newRow("a number, the cursor at its end") << "1,4" << 3 << 0 << QList<int>{-1, 0, 1, 2, 3, 4};
    QTest::newRow("words and punctuation, part selected") << numbers << 2 << 5 << across;
    // A length of -4 from 7 selects 3 to 7 backwards, so the line edit's cursor is at 3.
    QTest::newRow("selected backwards") << numbers << 7 << -4 << across;
    QTest::newRow("empty") << "" << 0 << 0 << QList<int>{-1, 0, 1};
    // Offsets at the sentence ends and at the double space, where the sentence boundaries fall.
    QTest::newRow("sentences") << QStringLiteral("Rura 1. Łuk 2! Czy 3?  Tak") << 0 << 0
                               << QList<int>{0, 5, 7, 8, 14, 15, 21, 23, 26};
    // The text is e, accent, x, space, two surrogates, y: 7 units. Offset 1 is the accent, 5 is
    // the second half of the pair and 7 is the end.
    QTest::newRow("an accent and a surrogate pair") << QStringLiteral("e\u0301x \U0001F600y") << 1 << 0
                                                    << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("control characters and a tab") << QStringLiteral("1\t2\u00073") << 2 << 0
                                                   << QList<int>{0, 1, 2, 3, 4};
    const int end = int(kLong.size());
    // Offsets at both ends and about the 3 characters selected from 10,000. The box must answer
    // even for offsets far from the part it lays out.
    QTest::newRow("long text: about its middle and its ends")
        << kLong << 10'000 << 3 << QList<int>{0, 1, 9'999, 10'000, 10'004, 12'345, end - 1, end, -1};
}

// Every request of the text interface answered as the line edit answers it.
void EditBoxTest::textInterfaceAnswersAsTheLineEdits() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QList<int>, offsets);

    Pair pair(text, start, length);
    QAccessibleInterface* box = Described(pair.box);
    QAccessibleInterface* line = Described(pair.line);
    QVERIFY(box->textInterface() != nullptr);
    QVERIFY(box->editableTextInterface() != nullptr);
    // Only whether a value interface exists must agree. The box must have a text interface and an
    // editable-text interface of its own.
    QCOMPARE(box->valueInterface() != nullptr, line->valueInterface() != nullptr);
    QCOMPARE(box->role(), line->role());
    QCOMPARE(box->text(QAccessible::Value), line->text(QAccessible::Value));
    CompareAnswers(TextAnswers(box, offsets), TextAnswers(line, offsets));
    // Where the line edit hangs, the box says there is nothing.
    for (int offset : {-1, int(text.size())}) {
        for (QAccessible::TextBoundaryType boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
            // start and end begin at 0, so the -1 expected in them must be written by the request
            // itself.
            int start = 0;
            int end = 0;
            QCOMPARE(box->textInterface()->textAtOffset(offset, boundary, &start, &end), QString());
            QCOMPARE(start, -1);
            QCOMPARE(end, -1);
        }
    }
}

void EditBoxTest::charactersAreWhereTheyAreDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    QTest::newRow("a number") << "1,4" << 3;
    // "12,5 + 4,75 + 8" is 15 characters, wider than the 52-pixel box, so the cursor at its end
    // scrolls the start out of view.
    QTest::newRow("wider than the box, scrolled to its end") << "12,5 + 4,75 + 8" << 15;
    QTest::newRow("long text, at its end") << kLong << int(kLong.size());
    QTest::newRow("long text, in its middle") << kLong << 12'345;
}

// A point inside a character's rectangle is at that character, as the line
// edit finds it at the same point; characters the box has not laid out have
// no rectangle.
void EditBoxTest::charactersAreWhereTheyAreDrawn() {
    QFETCH(QString, text);
    QFETCH(int, cursor);

    Pair pair(text, cursor, 0);
    for (QWidget* widget : pair.Both()) {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        Painted(*widget);
    }
    QAccessibleTextInterface* box = Described(pair.box)->textInterface();
    QAccessibleTextInterface* line = Described(pair.line)->textInterface();
    // Character rectangles come in screen coordinates, so the area inside the frame, 4 pixels in
    // from the sides and 2 from top and bottom, is mapped to the screen too.
    const QRect shown(pair.box.mapToGlobal(QPoint(4, 2)), QSize(pair.box.width() - 8, pair.box.height() - 4));
    int inView = 0;
    // Up to 12 characters on each side of the cursor, within the text. Each must have a rectangle
    // as tall as the line edit's for the same offset.
    for (int offset = std::max(0, cursor - 12); offset < std::min(int(text.size()), cursor + 12); ++offset) {
        const QRect rect = box->characterRect(offset);
        QVERIFY2(!rect.isEmpty(), qPrintable(QStringLiteral("no rectangle at %1").arg(offset)));
        QCOMPARE(rect.height(), line->characterRect(offset).height());
        // A quarter of the width in from the left edge, so the point lies inside even a narrow
        // character rather than on the line between two. Characters outside the shown area are
        // skipped.
        const QPoint inside(rect.left() + rect.width() / 4, rect.center().y());
        if (!shown.contains(inside)) continue;
        ++inView;
        QCOMPARE(box->offsetAtPoint(inside), offset);
        QCOMPARE(box->offsetAtPoint(inside), line->offsetAtPoint(inside));
    }
    // At least 3 of the characters checked must be in view, so a box scrolled elsewhere cannot
    // pass by skipping them all.
    QVERIFY(inView >= 3);
    QCOMPARE(box->characterRect(int(text.size())), QRect());
    // In the long text's middle and at its end, offset 0 is far from the part the box lays out.
    if (cursor > 5'000) QCOMPARE(box->characterRect(0), QRect());
}

void EditBoxTest::editsThroughAccessibility_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("inserted");
    // The line edit makes the same text of it (setting its whole text anew,
    // so its cursor goes to the end and its undo history is gone); else the
    // request is refused and nothing changes.
    QTest::addColumn<bool>("asLineEdit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");

    // Each row starts from "12,5 + 4,75" with ",5 " selected (2 to 5) and the cursor at 5, which
    // the refused rows expect to find unchanged.
    QTest::newRow("insert in the middle") << "insert" << 2 << 0 << "0" << true << "120,5 + 4,75" << 3 << "";
    QTest::newRow("insert at the end") << "insert" << 11 << 0 << "1" << true << "12,5 + 4,751" << 12 << "";
    // deleteText(4, 6) removes " +", leaving "12,5 4,75" with the cursor at 4, where typing would
    // leave it.
    QTest::newRow("delete a range") << "delete" << 4 << 6 << "" << true << "12,5 4,75" << 4 << "";
    QTest::newRow("replace a range") << "replace" << 0 << 4 << "8,25" << true << "8,25 + 4,75" << 4 << "";
    QTest::newRow("replace with nothing") << "replace" << 7 << 11 << "" << true << "12,5 + " << 7 << "";
    QTest::newRow("set the selection") << "select" << 2 << 4 << "" << true << "12,5 + 4,75" << 4 << ",5";
    QTest::newRow("add a selection") << "add selection" << 0 << 2 << "" << true << "12,5 + 4,75" << 2 << "12";
    // Removing the selection clears ",5 " and leaves the cursor at 5, its end.
    QTest::newRow("remove the selection") << "remove selection" << 0 << 0 << "" << true << "12,5 + 4,75" << 5
                                          << "";
    QTest::newRow("move the cursor") << "cursor" << 5 << 0 << "" << true << "12,5 + 4,75" << 5 << "";
    // scrollToSubstring leaves the text as it is, but the row expects the cursor to move to 6, the
    // start of the part.
    QTest::newRow("scroll to a part") << "scroll" << 6 << 9 << "" << true << "12,5 + 4,75" << 6 << "";
    // Offset 12 is past the 11 characters, a delete from 7 back to 4 ends before it starts, and -1
    // is before the start.
    QTest::newRow("insert past the end is refused") << "insert" << 12 << 0 << "9" << false << "12,5 + 4,75" << 5
                                                    << ",5 ";
    QTest::newRow("delete backwards is refused") << "delete" << 7 << 4 << "" << false << "12,5 + 4,75" << 5
                                                 << ",5 ";
    QTest::newRow("replace before the start is refused") << "replace" << -1 << 2 << "9" << false << "12,5 + 4,75"
                                                         << 5 << ",5 ";
}

// Through the editable text and the selection requests, to the text the line
// edit makes; the cursor where typing leaves it, and every change can be
// undone, as a typed one can.
void EditBoxTest::editsThroughAccessibility() {
    QFETCH(QString, request);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, inserted);
    QFETCH(bool, asLineEdit);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, selected);

    const QString before = QStringLiteral("12,5 + 4,75");
    Pair pair(before, 0, 0);
    pair.box.setSelection(2, 3);
    pair.line.setSelection(2, 3);
    for (QWidget* widget : pair.Both()) {
        QAccessibleInterface* described = Described(*widget);
        QAccessibleTextInterface* text = described->textInterface();
        QAccessibleEditableTextInterface* editable = described->editableTextInterface();
        if (request == "insert") editable->insertText(first, inserted);
        if (request == "delete") editable->deleteText(first, second);
        if (request == "replace") editable->replaceText(first, second, inserted);
        if (request == "select") text->setSelection(0, first, second);
        if (request == "add selection") text->addSelection(first, second);
        if (request == "remove selection") text->removeSelection(0);
        if (request == "cursor") text->setCursorPosition(first);
        if (request == "scroll") text->scrollToSubstring(first, second);
        // A refused request goes to the box only, so the line edit's state is never compared for
        // it.
        if (!asLineEdit) break;
    }
    // One change is expected whenever the text differs, none otherwise.
    CompareShown(pair.OfBox(), {after, cursor, selected, after == before ? 0 : 1});
    // With the text unchanged, cursor and selection can be compared with the line edit. After an
    // edit only texts and change counts are compared, since the line edit puts its cursor at the
    // end.
    if (asLineEdit && after == before) CompareShown(pair.OfBox(), pair.OfLine());
    if (asLineEdit) QCOMPARE(pair.box.Text(), pair.line.text());
    if (asLineEdit) QCOMPARE(pair.OfBox().changes, pair.OfLine().changes);
    if (after == before) return;
    // One undo must take back the whole edit, as it would a typed one.
    QVERIFY(pair.box.isUndoAvailable());
    pair.box.undo();
    QCOMPARE(pair.box.Text(), before);
}

void EditBoxTest::announcesAsTheLineEdit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("actions");  // keys; "=text" sets the text
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("asLineEdit");  // else: the line edit announces less

    const QString numbers = QStringLiteral("12,5");
    QTest::newRow("typing") << numbers << 4 << 0 << QStringList{"7"} << QStringList{"insert 4 '7'", "cursor 5"}
                            << true;
    QTest::newRow("Backspace") << numbers << 4 << 0 << QStringList{"Backspace"}
                               << QStringList{"remove 3 '5'", "cursor 3"} << true;
    QTest::newRow("Delete leaves the cursor") << numbers << 1 << 0 << QStringList{"Delete"}
                                              << QStringList{"remove 1 '2'"} << true;
    // The second End finds the cursor already at 4, so it is not announced.
    QTest::newRow("Home and End") << numbers << 2 << 0 << QStringList{"Home", "End", "End"}
                                  << QStringList{"cursor 0", "cursor 4"} << true;
    // Right clears the selection, announced as "-1--1" with the cursor at 4, and then moves the
    // cursor, announced again at 4.
    QTest::newRow("Shift+arrows select, Right leaves the selection")
        << numbers << 4 << 0 << QStringList{"Shift+Left", "Shift+Left", "Right"}
        << QStringList{"selection 3-4 cursor 3", "selection 2-4 cursor 2", "selection -1--1 cursor 4", "cursor 4"}
        << true;
    QTest::newRow("Left at the selection's start") << numbers << 4 << 0 << QStringList{"Shift+Left", "Left"}
                                                   << QStringList{"selection 3-4 cursor 3", "selection -1--1 cursor 3"}
                                                   << true;
    // Typing over a selection is announced in four steps: a removal, an insertion, the selection
    // going, and the cursor.
    QTest::newRow("typing over the selection")
        << numbers << 0 << 2 << QStringList{"9"}
        << QStringList{"remove 0 '12'", "insert 0 '9'", "selection -1--1 cursor 1", "cursor 1"} << true;
    QTest::newRow("Ctrl+A, then paste over it all")
        << numbers << 4 << 0 << QStringList{"Ctrl+A", "Ctrl+V"}
        << QStringList{"selection 0-4 cursor 4", "remove 0 '12,5'", "insert 0 '9,8'", "selection -1--1 cursor 3",
                       "cursor 3"}
        << true;
    QTest::newRow("paste at the cursor") << numbers << 0 << 0 << QStringList{"Ctrl+V"}
                                         << QStringList{"insert 0 '9,8'", "cursor 3"} << true;
    // Setting a text announces the cursor first, then one update replacing the whole old text with
    // the new.
    QTest::newRow("setting another text") << numbers << 1 << 0 << QStringList{"=16"}
                                          << QStringList{"cursor 2", "update 0 '12,5' '16'"} << true;
    QTest::newRow("setting a text into an empty box") << "" << 0 << 0 << QStringList{"=16"}
                                                      << QStringList{"cursor 2", "insert 0 '16'"} << true;
    QTest::newRow("setting an empty text") << numbers << 4 << 0 << QStringList{"="}
                                           << QStringList{"cursor 0", "remove 0 '12,5'"} << true;
    QTest::newRow("long text: typing in its middle")
        << kLong << 10'000 << 0 << QStringList{"7", "Left"} << QStringList{"insert 10000 '7'", "cursor 10001", "cursor 10000"}
        << true;
    QTest::newRow("undo announces what it puts back, where the line edit only moves its cursor")
        << numbers << 4 << 0 << QStringList{"7", "Ctrl+Z"}
        << QStringList{"insert 4 '7'", "cursor 5", "remove 4 '7'", "cursor 4"} << false;
    // After Backspace and its undo, the redo removes "5" again and announces it as the Backspace
    // did.
    QTest::newRow("redo announces it again")
        << numbers << 4 << 0 << QStringList{"Backspace", "Ctrl+Z", "Ctrl+Shift+Z"}
        << QStringList{"remove 3 '5'", "cursor 3", "insert 3 '5'", "cursor 4", "remove 3 '5'", "cursor 3"} << false;
}

// What the box announces, written out, and the line edit's the same.
void EditBoxTest::announcesAsTheLineEdit() {
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, events);
    QFETCH(bool, asLineEdit);

    // Qt sends accessibility events only where assistive technology listens:
    // never on the offscreen platform, on the accessibility bus once Qt has
    // registered there.
    static const bool listening = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                  QTest::qWaitFor([] { return QAccessible::isActive(); }, 5'000);
    // The static check happens once for the whole run, waiting up to 5 seconds for Qt to turn
    // accessibility on.
    if (!listening)
        QSKIP("no assistive technology listens here; ui.EditBoxTest.Announcements runs this on the accessibility bus");
    Pair pair(before, start, length);
    // Made after the pair, so the events of setting up the text and selection are not heard.
    Announcements heard(&pair.box, &pair.line);
    for (QWidget* widget : pair.Both()) {
        // Reset before each widget, so both paste "9,8".
        QGuiApplication::clipboard()->setText(kClipboard);
        for (const QString& action : actions) {
            if (!action.startsWith(u'=')) {
                Press(*widget, {action});
            } else if (widget == &pair.box) {
                pair.box.SetText(action.mid(1));
            } else {
                pair.line.setText(action.mid(1));
            }
        }
    }
    CompareShown(pair.OfBox(), pair.OfLine());
    QCOMPARE(heard.box, events);
    // Where the line edit announces less, only the box's events are checked, against the row.
    if (asLineEdit) QCOMPARE(heard.line, heard.box);
}

void EditBoxTest::contextMenuIsTheLineEdits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("clipboard");

    // The rows differ in selection, undo history and clipboard, which are what the menu items'
    // enabled states are compared under.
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

    // The line edit's menu is counted once, in the row's state, to know how many items to try. At
    // least 9 are required.
    const int items = [&] {
        Pair pair(text, start, length);
        Press(pair.line, keys);
        QGuiApplication::clipboard()->setText(clipboard);
        const std::unique_ptr<QMenu> menu(pair.line.createStandardContextMenu());
        return int(menu->actions().size());
    }();
    QVERIFY(items >= 9);
    // Each item gets a fresh pair, run through the same keys, so triggering one item cannot change
    // the state the next starts from. Disabled items are compared but not triggered.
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
        // Reset between the two triggers, since a Copy or Cut on the box replaced the clipboard.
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
    // Home, End and then nine Lefts leave the cursor at 2, after the widget has been to both ends
    // of a text wider than itself.
    QTest::newRow("wider than the box, scrolled back")
        << "12,5 + 4,75" << 11 << 0 << QStringList{"Home", "End", "Left", "Left", "Left", "Left", "Left", "Left",
                                                   "Left", "Left", "Left"}
        << true;
    QTest::newRow("long text, at its end") << kLong << int(kLong.size()) << 0 << QStringList{} << true;
    QTest::newRow("long text, typed at its start") << kLong << 0 << 0 << QStringList{"5", "6"} << true;
    // Three Shift+Left highlight the 3 characters before offset 7,000, deep inside kLong.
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

    // A flash time of 0 stops the caret blinking, so it looks the same in every grab. The old time
    // is put back after both widgets are painted.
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
        // Painted after each key, so each widget scrolls step by step as it would on screen before
        // the final grab.
        for (const QString& key : keys) {
            Press(*widget, {key});
            Painted(*widget);
        }
        images.append(Painted(*widget));
    }
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    // Every short row's text is under 2,048 characters and must match exactly. kLong's 20,000 are
    // compared with WithinAPixel.
    if (text.size() < 2'048) {
        QCOMPARE(images.at(0), images.at(1));
    } else {
        QVERIFY(WithinAPixel(images.at(0), images.at(1)));
    }
}

int main(int argc, char** argv) { return RunUiTest<EditBoxTest>(argc, argv); }

#include "EditBoxTest.moc"

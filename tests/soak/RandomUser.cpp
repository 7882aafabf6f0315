/*
 * Drives TForm1 the way a random user would, sending QTest events. Act picks one input through
 * AnyInput, draws a number from 0 to 99 to choose an action, then sends key presses, typed
 * characters, clipboard pastes or list picks. All randomness comes from one mt19937 seeded by the
 * caller, so the same seed replays the same run on a window in the same state. Key and Type count
 * keystrokes_, and so does Paste, through Key. A list pick adds its own count. PickWithKeyboard is
 * free so that other tests can drive a combo box the same way.
 */
#include "tests/soak/RandomUser.h"

#include "tests/ui/UiTestSupport.h"

#include "ui/DoborKatow.h"
#include "widgets/TComboBox.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <array>

namespace {

// Characters a user of this window types, by intent or by slip.
const QString kTyped = QStringLiteral("0123456789012345678901234567,,..--++eE  xąęłóśżź°\u066B");

// longText_ is built from this as 50 000 nines, a comma, then 49 999 fives: 100 000 characters in
// all.
constexpr int kLongText = 100000;

}  // namespace

// Home first, so the Downs count from the first entry whatever entry was current. The waits make
// sure the popup has shown before keys go to it, and has closed before the next event goes to the
// box.
void PickWithKeyboard(TComboBox& combo, int row) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

RandomUser::RandomUser(TForm1& form, std::uint32_t seed)
    : form_(form),
      random_(seed),
      longText_(QString(kLongText / 2, u'9') + u',' + QString(kLongText / 2 - 1, u'5')) {}

// Uniform over 0 to bound − 1, so bound must be at least 1.
int RandomUser::Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

QWidget* RandomUser::AnyInput() {
    // Every text control, and the machine box, whose text no run reads.
    const int choice = Below(static_cast<int>(AllTextControls.size()) + 1);
    if (choice == static_cast<int>(AllTextControls.size())) return form_.CGietarka;
    return InputOf(form_, AllTextControls[static_cast<std::size_t>(choice)]);
}

QString RandomUser::ShortText() {
    QString text;
    if (Below(2) == 0) {
        // A number as the user means it, such as "12" or "406,4".
        text = QString::number(Below(2000));
        // Below(2000) gives 0–1999 and the fraction 0–99, so texts from "0" to "1999,99" can come
        // out.
        if (Below(2) == 0) text += u',' + QString::number(Below(100));
        return text;
    }
    // Otherwise 1 to 12 characters drawn from kTyped. The digits repeated there make digits
    // likelier than letters.
    for (int length = 1 + Below(12); length > 0; --length) text += kTyped.at(Below(int(kTyped.size())));
    return text;
}

void RandomUser::Key(QWidget* input, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(input, key, modifiers);
    ++keystrokes_;
}

// QTest maps only ASCII characters to keys; the others arrive as text on an
// unknown key, as from an input method.
void RandomUser::Type(QWidget* input, const QString& text) {
    for (const QChar c : text) {
        // An ASCII character goes through the char overload of keyClick, which maps it to a key.
        if (c.unicode() < 0x80) {
            QTest::keyClick(input, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Each character counts as one keystroke, whichever way it was sent.
        ++keystrokes_;
    }
}

void RandomUser::Paste(QWidget* input, const QString& text) {
    // The clipboard is replaced and then Ctrl+V sent, so a paste of any length counts as one
    // keystroke.
    QGuiApplication::clipboard()->setText(text);
    Key(input, Qt::Key_V, Qt::ControlModifier);
}

void RandomUser::Act() {
    QWidget* input = AnyInput();
    auto* combo = qobject_cast<TComboBox*>(input);
    // Out of 100: 40 type one character, 15 Backspace, 5 Delete, 5 caret moves, 10 select-all then
    // type or paste, 8 paste, 1 long paste. The remaining 16 go to list picks (10) and Up/Down (6)
    // on a combo box, or to typing a short text anywhere else.
    const int action = Below(100);
    if (action < 40) {
        Type(input, QString(kTyped.at(Below(int(kTyped.size())))));
    } else if (action < 55) {
        Key(input, Qt::Key_Backspace);
    } else if (action < 60) {
        Key(input, Qt::Key_Delete);
    } else if (action < 65) {
        const std::array<Qt::Key, 4> moves = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        Key(input, moves[static_cast<std::size_t>(Below(4))]);
    } else if (action < 75) {
        // Highlight everything, then type or paste over it.
        Key(input, Qt::Key_A, Qt::ControlModifier);
        Below(2) == 0 ? Type(input, ShortText()) : Paste(input, ShortText());
    } else if (action < 83) {
        Paste(input, ShortText());
    } else if (action < 84) {
        Paste(input, longText_);
    } else if (combo != nullptr && action < 94) {
        // A random entry of the box's current list.
        const int row = Below(combo->count());
        PickWithKeyboard(*combo, row);
        // Counted here because PickWithKeyboard sends its keys directly; for example, row 3 is
        // Home, three Downs and Return, which is 5.
        keystrokes_ += row + 2;  // Home, the Downs, Enter
    } else if (combo != nullptr) {
        Key(input, Below(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
    } else {
        Type(input, ShortText());
    }
}

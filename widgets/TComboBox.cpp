#include "widgets/TComboBox.h"

#include "widgets/TypingKey.h"
#include "widgets/Utf16.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

namespace {

bool IsBackspace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Where an edit of the line starts and how many characters it replaces:
// the highlighted part, or else nothing at the caret.
struct Span {
    int start;
    int length;
};

Span Highlighted(const QLineEdit& edit) {
    if (edit.hasSelectedText()) return {edit.selectionStart(), int(edit.selectedText().size())};
    return {edit.cursorPosition(), 0};
}

// The character before `position`, taking a surrogate pair whole.
Span CharacterBefore(const QString& text, int position) {
    if (position == 0) return {0, 0};
    const int start = int(PreviousCharacterStart(text, position));
    return {start, position - start};
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Completion and insertion follow our own rules.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // On Enter and focus-out Qt would select an entry matching the text by itself.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Edited);
    connect(this, &QComboBox::activated, this, &TComboBox::Picked);
}

int TComboBox::ItemIndex() const { return itemIndex_; }

void TComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) index = -1;
    if (index == itemIndex_) return;
    const QString text = itemText(index);
    Show(index, text, int(text.size()), 0);
}

QString TComboBox::Text() const { return lineEdit()->text(); }

void TComboBox::SetText(const QString& text) { Show(-1, text, int(text.size()), 0); }

void TComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsBackspace(*event)) {
        Backspace();
    } else if (IsTyping(*event)) {
        Typed(event->text());
    } else {
        QComboBox::keyPressEvent(event);
    }
}

void TComboBox::Picked(int index) {
    const QString text = itemText(index);
    Show(index, text, 0, int(text.size()));
    emit Change();
}

void TComboBox::Typed(const QString& character) {
    const Span replaced = Highlighted(*lineEdit());
    const QString typed = lineEdit()->text().replace(replaced.start, replaced.length, character);
    const int entry = findText(typed, Qt::MatchStartsWith);
    if (entry < 0) {
        Show(-1, typed, replaced.start + int(character.size()), 0);
        emit Change();
        return;
    }
    const bool changed = entry != itemIndex_;
    const QString rest = itemText(entry).mid(typed.size());
    Show(entry, typed + rest, int(typed.size()), int(rest.size()));
    if (changed) emit Change();
}

void TComboBox::Backspace() {
    QString text = lineEdit()->text();
    Span deleted = Highlighted(*lineEdit());
    if (deleted.length == 0) deleted = CharacterBefore(text, deleted.start);
    text.remove(deleted.start, deleted.length);
    Show(-1, text, deleted.start, 0);
    emit Change();
}

void TComboBox::Edited() {
    // Qt's own selection stays behind here: moving it would rewrite the text
    // and lose the edit's undo step.
    itemIndex_ = -1;
    emit Change();
}

void TComboBox::Show(int index, const QString& text, int start, int length) {
    itemIndex_ = index;
    setCurrentIndex(index);  // rewrites the text, so it is set again below
    lineEdit()->setText(text);
    lineEdit()->setSelection(start, length);
}

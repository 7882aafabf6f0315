#include "ui/BoundedUndo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace {

// Far longer than any number.
constexpr qsizetype kLongText = 1'000;

constexpr qsizetype kHistoryLimit = 100'000;

// What a key press puts in place of the selection, for the edits carried out
// here; nothing for every other key, which the edit box handles itself. A cut
// is copied by the caller.
std::optional<QString> Replacement(const QKeyEvent& key, const QLineEdit& edit) {
    const bool longSelection = edit.selectionLength() > kLongText;
    if (key.matches(QKeySequence::Paste)) {
        QString pasted = QGuiApplication::clipboard()->text();
        if (longSelection || pasted.size() > kLongText) return pasted;
        return std::nullopt;
    }
    if (!longSelection) return std::nullopt;
    if (key.matches(QKeySequence::Cut)) return QString();
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return QString();
    if (!key.text().isEmpty() && key.text().front().isPrint()) return key.text();
    return std::nullopt;
}

class HistoryBound : public QObject {
public:
    explicit HistoryBound(QLineEdit& edit) : QObject(&edit), edit_(edit), length_(edit.text().size()) {
        edit.installEventFilter(this);
        connect(&edit, &QLineEdit::textChanged, this, &HistoryBound::Changed);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || edit_.isReadOnly()) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        const std::optional<QString> replacement = Replacement(key, edit_);
        if (!replacement) return false;
        if (key.matches(QKeySequence::Cut)) edit_.copy();
        Replace(*replacement);
        return true;
    }

private:
    // The selection, or else nothing at the cursor, replaced without a history.
    void Replace(const QString& replacement) {
        const int start = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
        QString text = edit_.text();
        text.replace(start, edit_.selectionLength(), replacement);
        recorded_ = 0;
        replacing_ = true;
        edit_.setText(text);
        replacing_ = false;
        edit_.setCursorPosition(start + int(replacement.size()));
    }

    // A change records at most the removal of the whole old text and the
    // insertion of the whole new one.
    void Changed(const QString& text) {
        if (!replacing_) recorded_ += length_ + text.size();
        length_ = text.size();
        if (recorded_ > kHistoryLimit) {
            ClearUndoHistory(edit_);
            recorded_ = 0;
        }
    }

    QLineEdit& edit_;
    qsizetype length_;
    qsizetype recorded_ = 0;
    bool replacing_ = false;
};

}  // namespace

void BoundUndoHistory(QLineEdit& edit) { new HistoryBound(edit); }

void ClearUndoHistory(QLineEdit& edit) {
    const int cursor = edit.cursorPosition();
    const int start = edit.selectionStart();
    const int length = edit.selectionLength();
    // The same text: nothing changes, nothing is laid out again, no change is signalled.
    edit.setText(edit.text());
    if (length == 0) {
        edit.setCursorPosition(cursor);
    } else if (cursor == start) {
        edit.setSelection(start + length, -length);
    } else {
        edit.setSelection(start, length);
    }
}

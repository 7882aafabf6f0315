#pragma once
// An edit box's undo history. A step is one edit: where it started, the text
// it removed there and the text it put in its place, with the cursor and the
// selection from before it. A run of typed characters, of Backspaces or of
// Deletes is one step, until the cursor is moved otherwise.
//
// It is bounded, so that no text however long piles up a history:
//  - an edit that removes or inserts more than 1,000 characters (a paste, cut,
//    deletion or typing over a long selection) cannot be undone: it clears the
//    history and records nothing;
//  - once the steps hold more than 100,000 characters, the oldest are dropped.
// Typing a number keeps its last thousands of steps for undo.

#include <QString>
#include <QStringView>

#include <deque>

// The text of an edit box with its cursor; the selection runs from the anchor
// to the cursor, and there is none when they are equal.
struct LineState {
    QString text;
    qsizetype cursor = 0;
    qsizetype anchor = 0;
};

enum class EditKind { Typing, Backspace, Delete, Other };

// What one edit did to the text: at `start`, `removed` gave way to `inserted`.
struct TextChange {
    qsizetype start;
    QString removed;
    QString inserted;
};

class UndoHistory {
public:
    // Records the edit about to replace `length` characters of `line` from
    // `start` with `inserted`.
    void Record(EditKind kind, const LineState& line, qsizetype start, qsizetype length, const QString& inserted);

    // Starts a new step with the next edit.
    void Separate();

    bool CanUndo() const;
    bool CanRedo() const;

    // Takes `line` one step back (or forward again); returns what that did to its text.
    TextChange Undo(LineState& line);
    TextChange Redo(LineState& line);

    void Clear();

private:
    struct Step {
        EditKind kind;
        qsizetype start;
        QString removed;
        QString inserted;
        qsizetype cursorBefore;
        qsizetype anchorBefore;
    };

    bool Merged(EditKind kind, qsizetype start, QStringView removed, const QString& inserted);
    void DropOldest();

    std::deque<Step> steps_;
    std::size_t done_ = 0;  // the steps before it can be undone, the rest redone
    qsizetype held_ = 0;    // characters the steps hold
    bool open_ = false;     // whether the next edit may join the last step
};

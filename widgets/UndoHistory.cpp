/*
 * Keeps the steps in a deque whose first done_ entries are applied and the rest can be redone.
 * Record erases any redoable tail, then joins the edit to the last step or appends a new one, and
 * DropOldest trims from the front past the character limit. Undo and Redo move done_ and replay a
 * step's removed or inserted text onto the LineState. Record must come before the edit is applied,
 * since it copies the removed text from the line as it stands.
 */
#include "widgets/UndoHistory.h"

namespace {

// Far longer than any number.
constexpr qsizetype kLongEdit = 1'000;

constexpr qsizetype kHeldLimit = 100'000;

}  // namespace

void UndoHistory::Record(EditKind kind, const LineState& line, qsizetype start, qsizetype length,
                         const QString& inserted) {
    // An edit over the limit empties the whole history, so neither it nor any earlier step can be
    // undone.
    if (length > kLongEdit || inserted.size() > kLongEdit) {
        Clear();
        return;
    }
    const QStringView removed = QStringView(line.text).mid(start, length);
    // A new edit ends what could be redone.
    for (std::size_t undone = done_; undone < steps_.size(); ++undone)
        held_ -= steps_[undone].removed.size() + steps_[undone].inserted.size();
    // held_ was lowered above for exactly the steps erased here, so it still counts the characters
    // of the steps that remain.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (!Merged(kind, start, removed, inserted)) {
        steps_.push_back({kind, start, removed.toString(), inserted, line.cursor, line.anchor});
        ++done_;
    }
    held_ += removed.size() + inserted.size();
    // Only Typing, Backspace and Delete may take the next edit; an Other edit always stands alone.
    open_ = kind != EditKind::Other;
    DropOldest();
}

// Joins a typed character to the typing before it, a Backspace or Delete to
// the run of them before it.
bool UndoHistory::Merged(EditKind kind, qsizetype start, QStringView removed, const QString& inserted) {
    // A step joins only while open, and only with the last step of the same kind.
    if (!open_ || steps_.empty() || steps_.back().kind != kind) return false;
    Step& last = steps_.back();
    switch (kind) {
        case EditKind::Typing:
            // Typing joins only when it inserts without removing, right where the last typing
            // ended: a step at 5 holding "ab" takes a character typed at 7.
            if (!removed.isEmpty() || start != last.start + last.inserted.size()) return false;
            last.inserted += inserted;
            return true;
        case EditKind::Backspace:
            // A Backspace removes just before the run, so the run grows to the left: a run
            // starting at 10 takes a removal of one character at 9 and then starts at 9.
            if (start + removed.size() != last.start) return false;
            last.removed.prepend(removed);
            last.start = start;
            return true;
        case EditKind::Delete:
            // Delete leaves the cursor in place, so each removal starts where the run starts and
            // extends it to the right.
            if (start != last.start) return false;
            last.removed += removed;
            return true;
        case EditKind::Other:
            break;
    }
    return false;
}

void UndoHistory::DropOldest() {
    // Record erased the redoable tail before calling this, so every step left is done and lowering
    // done_ with each dropped step keeps it in range.
    while (held_ > kHeldLimit && !steps_.empty()) {
        held_ -= steps_.front().removed.size() + steps_.front().inserted.size();
        steps_.pop_front();
        --done_;
    }
}

void UndoHistory::Separate() { open_ = false; }

bool UndoHistory::CanUndo() const { return done_ > 0; }

bool UndoHistory::CanRedo() const { return done_ < steps_.size(); }

TextChange UndoHistory::Undo(LineState& line) {
    // Requires CanUndo(); putting the removed text back over the inserted one restores the text,
    // and the cursor and selection return to where they were before the step.
    const Step& step = steps_[--done_];
    line.text.replace(step.start, step.inserted.size(), step.removed);
    line.cursor = step.cursorBefore;
    line.anchor = step.anchorBefore;
    open_ = false;
    return {step.start, step.inserted, step.removed};
}

TextChange UndoHistory::Redo(LineState& line) {
    // Requires CanRedo(); the cursor lands after the reinserted text, with no selection.
    const Step& step = steps_[done_++];
    line.text.replace(step.start, step.removed.size(), step.inserted);
    line.cursor = line.anchor = step.start + step.inserted.size();
    open_ = false;
    return {step.start, step.removed, step.inserted};
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    held_ = 0;
    open_ = false;
}

/*
 * Turns edits, whole-text replacements and caret moves of an edit box into Qt accessibility
 * events, each sent through updateAccessibility. Every function returns at once when QAccessible
 * is not active, so no event objects are built without a listener.
 */
#include "widgets/EditAnnouncements.h"

#include <QAccessible>

#include <algorithm>
#include <utility>

namespace {

// The selection's edges, or -1 to -1 for none, as the events give them.
std::pair<int, int> Selected(CaretState caret) {
    // Equal cursor and anchor means nothing is selected.
    if (caret.cursor == caret.anchor) return {-1, -1};
    // The edges are ordered either way round: cursor 7 with anchor 2, and cursor 2 with anchor 7,
    // both give {2, 7}.
    return {int(std::min(caret.cursor, caret.anchor)), int(std::max(caret.cursor, caret.anchor))};
}

}  // namespace

bool Listening() { return QAccessible::isActive(); }

void AnnounceEdit(QObject* box, const TextChange& change) {
    if (!Listening()) return;
    // The removal is sent before the insertion, both at change.start, so a replacement reads as
    // delete-then-type.
    if (!change.removed.isEmpty()) {
        QAccessibleTextRemoveEvent removed(box, int(change.start), change.removed);
        QAccessible::updateAccessibility(&removed);
    }
    if (!change.inserted.isEmpty()) {
        QAccessibleTextInsertEvent inserted(box, int(change.start), change.inserted);
        QAccessible::updateAccessibility(&inserted);
    }
}

void AnnounceNewText(QObject* box, const QString& before, const QString& after) {
    if (!Listening() || before == after) return;
    // From empty text it is a plain insertion at 0, and to empty text a plain removal. Only a
    // change between two non-empty texts sends an update event.
    if (before.isEmpty()) {
        AnnounceEdit(box, {0, QString(), after});
    } else if (after.isEmpty()) {
        AnnounceEdit(box, {0, before, QString()});
    } else {
        QAccessibleTextUpdateEvent updated(box, 0, before, after);
        QAccessible::updateAccessibility(&updated);
    }
}

void AnnounceCaret(QObject* box, CaretState before, CaretState after) {
    if (!Listening()) return;
    const std::pair<int, int> selected = Selected(after);
    // The ordered edges are compared, so swapping cursor and anchor over the same range sends no
    // selection event.
    if (selected != Selected(before)) {
        QAccessibleTextSelectionEvent selection(box, selected.first, selected.second);
        selection.setCursorPosition(int(after.cursor));
        QAccessible::updateAccessibility(&selection);
    }
    // A cursor event only when the cursor moved and nothing is selected; a moving selection end is
    // covered by the selection event.
    if (after.cursor != before.cursor && after.cursor == after.anchor) {
        QAccessibleTextCursorEvent cursor(box, int(after.cursor));
        QAccessible::updateAccessibility(&cursor);
    }
}

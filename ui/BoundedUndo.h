#pragma once
// A bound on an edit box's undo history. QLineEdit records an undo step for
// every character it inserts or removes and keeps them all; nothing limits
// them, and clearing them (setText) keeps the memory they took. So:
//  - a key press that pastes more than 1,000 characters, or pastes, cuts,
//    deletes or types over a selection of more than 1,000 characters, is
//    carried out here, with setText: it cannot be undone, and it records nothing;
//  - after any change, once the characters inserted and removed since the
//    history was last cleared may come to more than 100,000, the history is
//    cleared, keeping the text, the cursor and the selection.
// Typing a number keeps its last thousands of steps for undo.

class QLineEdit;

// Binds the bound to `edit` for the edit's lifetime.
void BoundUndoHistory(QLineEdit& edit);

// Clears the edit's undo history, keeping its text, cursor and selection, and
// signalling no change of the text.
void ClearUndoHistory(QLineEdit& edit);

#pragma once
// What an edit box tells assistive technology when its text, cursor or
// selection changes, in the events and the order a line edit sends them, so
// that a screen reader speaks each typed character and each cursor move.
// Nothing is sent while no assistive technology listens.

#include "widgets/UndoHistory.h"

#include <QString>

class QObject;

// Where the cursor and the selection's other end are.
struct CaretState {
    qsizetype cursor;
    qsizetype anchor;
};

// Whether assistive technology listens: a caller copies what an event needs
// (the removed text) only then.
bool Listening();

// An edit of the text of `box`: the text removed, then the text inserted.
void AnnounceEdit(QObject* box, const TextChange& change);

// The whole text of `box` set anew, `before` giving way to `after`.
void AnnounceNewText(QObject* box, const QString& before, const QString& after);

// The cursor and the selection of `box` moved from `before` to `after`: the
// new selection when it changed (none as -1 to -1), the cursor when it moved
// and nothing is selected.
void AnnounceCaret(QObject* box, CaretState before, CaretState after);

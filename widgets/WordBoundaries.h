#pragma once
// Where Ctrl+arrow keys move the cursor in an edit box, as in a line edit: a
// word is a run of characters that are neither spaces nor punctuation, or a
// run of punctuation. Only the characters passed over are looked at, so a
// long text costs no more than the word.

#include <QStringView>

// After the word (or punctuation) at `position` and the spaces that follow it.
qsizetype NextWordStart(QStringView text, qsizetype position);

// Back over the spaces before `position`, then to the start of the word before them.
qsizetype PreviousWordStart(QStringView text, qsizetype position);

struct WordSpan {
    qsizetype start;
    qsizetype end;
};

// The word that a double click at `position` selects, without the spaces after it.
WordSpan WordAt(QStringView text, qsizetype position);

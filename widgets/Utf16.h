#pragma once
// Positions in a UTF-16 text that respect its surrogate pairs: the widgets
// cut, delete and lay out whole characters, never half of one. An unpaired
// surrogate counts as a character of its own.

#include <QStringView>

// Whether `position` falls between the two halves of a surrogate pair.
inline bool SplitsSurrogatePair(QStringView text, qsizetype position) {
    return position > 0 && position < text.size() && text[position].isLowSurrogate() &&
           text[position - 1].isHighSurrogate();
}

// Where the character before `position` (> 0) starts: one code unit back, two
// for a surrogate pair.
inline qsizetype PreviousCharacterStart(QStringView text, qsizetype position) {
    return SplitsSurrogatePair(text, position - 1) ? position - 2 : position - 1;
}

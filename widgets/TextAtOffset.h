#pragma once
// The character, word, sentence, line or paragraph of a text at, before or
// after an offset, as assistive technology asks for it, with the answers a
// line edit gives (Qt's own rules for the whole text). Only the text about
// the offset is looked at, as far as the piece asked for reaches, so that a
// word of a text of millions of characters costs no more than the word.

#include <QAccessible>
#include <QString>

enum class TextSide { Before, At, After };

// The piece of `text` on `side` of `offset` (-1: the end of the text), from
// `*start` to `*end`; an empty text with both -1 where there is none, as for
// the character, the word or the sentence at the end.
QString TextAtOffset(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                     int* start, int* end);

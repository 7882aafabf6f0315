/*
 * Finds word boundaries by scanning from a position over one run of a single class, either word
 * characters or the listed separators, and then over spaces. NextWordStart and PreviousWordStart
 * take the class from the first character they meet, and WordAt joins the two to span the word
 * under a click.
 */
#include "widgets/WordBoundaries.h"

#include <QChar>

#include <algorithm>

namespace {

bool IsSeparator(QChar c) {
    static constexpr QStringView kSeparators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return kSeparators.contains(c);
}

bool IsWordCharacter(QChar c) { return !c.isSpace() && !IsSeparator(c); }

}  // namespace

qsizetype NextWordStart(QStringView text, qsizetype position) {
    const qsizetype length = text.size();
    if (position >= length) return length;
    // The class comes from the character at the position: in "foo.bar", starting from 0 stops at
    // 3, the period.
    const auto sameRun = IsSeparator(text[position]) ? IsSeparator : IsWordCharacter;
    while (position < length && sameRun(text[position])) ++position;
    while (position < length && text[position].isSpace()) ++position;
    return position;
}

qsizetype PreviousWordStart(QStringView text, qsizetype position) {
    while (position > 0 && text[position - 1].isSpace()) --position;
    if (position == 0) return 0;
    const auto sameRun = IsSeparator(text[position - 1]) ? IsSeparator : IsWordCharacter;
    while (position > 0 && sameRun(text[position - 1])) --position;
    return position;
}

WordSpan WordAt(QStringView text, qsizetype position) {
    // Starting one past the position makes a click on a word's first character find that word, not
    // the one before it.
    const qsizetype start = PreviousWordStart(text, std::min(position + 1, text.size()));
    qsizetype end = NextWordStart(text, start);
    while (end > position && end > start && text[end - 1].isSpace()) --end;
    return {start, end};
}

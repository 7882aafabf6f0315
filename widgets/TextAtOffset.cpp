#include "widgets/TextAtOffset.h"

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace {

// Characters looked at on each side of the offset at first; twice as many
// each time the piece found reaches the edge of those.
constexpr qsizetype kFirstReach = 256;

// A boundary found this near a cut edge of the part looked at may be an
// artefact of the cut (the rules look at the characters about a boundary).
constexpr qsizetype kContext = 64;

// A part of a text put to Qt's rules as if it were the whole text.
class TextPart final : public QAccessibleTextInterface {
public:
    explicit TextPart(QStringView part) : part_(part.toString()) {}

    QString text(int start, int end) const override { return part_.mid(start, end - start); }
    int characterCount() const override { return int(part_.size()); }

    // The rules ask for nothing else.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = -1;
        return {};
    }

private:
    QString part_;
};

QString Ask(TextPart& part, int offset, QAccessible::TextBoundaryType boundary, TextSide side, int* start,
            int* end) {
    switch (side) {
        case TextSide::Before: return part.textBeforeOffset(offset, boundary, start, end);
        case TextSide::At: return part.textAtOffset(offset, boundary, start, end);
        case TextSide::After: return part.textAfterOffset(offset, boundary, start, end);
    }
    return {};
}

}  // namespace

QString TextAtOffset(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                     int* start, int* end) {
    const qsizetype length = text.size();
    if (offset == -1) offset = int(length);
    *start = *end = -1;
    if (offset < 0 || offset > length) return {};
    // At the end there is no character, word or sentence at the offset (Qt's
    // rules, asked for a word or a sentence there, never return).
    if (side == TextSide::At && offset == length &&
        (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary))
        return {};
    for (qsizetype reach = kFirstReach;; reach *= 2) {
        const qsizetype from = std::max<qsizetype>(0, offset - reach);
        const qsizetype to = std::min(length, offset + reach);
        TextPart part(QStringView(text).mid(from, to - from));
        const QString piece = Ask(part, int(offset - from), boundary, side, start, end);
        // No piece before (after) the offset may be for want of the text cut off there.
        const bool cut = *start < 0 ? (side == TextSide::Before && from > 0) || (side == TextSide::After && to < length)
                                    : (from > 0 && *start < kContext) || (to < length && *end > to - from - kContext);
        if (!cut) {
            if (*start >= 0) {
                *start += int(from);
                *end += int(from);
            }
            return piece;
        }
    }
}

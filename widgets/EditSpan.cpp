#include "widgets/EditSpan.h"

#include "widgets/Utf16.h"

#include <QList>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QTextLine>

#include <algorithm>

namespace {

// Characters laid out on each side of the cursor: at a few pixels each, far
// wider than any edit box.
constexpr qsizetype kReach = 2'048;

// Another part is laid out when the cursor comes this near the edge of the
// one laid out, so that the line about the cursor is always there to show.
constexpr qsizetype kMargin = kReach / 2;

// As a line edit shows them: control characters and line breaks as spaces,
// so that no font draws boxes for them.
QString Shown(QStringView part) {
    QString shown = part.toString();
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

// An edge of the part moved off the middle of a surrogate pair.
qsizetype WholeCharacters(const QString& text, qsizetype edge) {
    return SplitsSurrogatePair(text, edge) ? edge - 1 : edge;
}

}  // namespace

bool EditSpan::LayOutAround(const QString& text, qsizetype cursor, const QFont& font) {
    const bool hadOrigin = laidOut_;
    const qsizetype oldStart = start_;
    start_ = WholeCharacters(text, std::max<qsizetype>(0, cursor - kReach));
    end_ = WholeCharacters(text, std::min(text.size(), cursor + kReach));
    length_ = text.size();
    const QString shown = Shown(QStringView(text).mid(start_, end_ - start_));
    rightToLeft_ = shown.isRightToLeft();
    layout_.setText(shown);
    layout_.setFont(font);
    layout_.setCacheEnabled(true);
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    laidOut_ = true;
    return hadOrigin && start_ == oldStart;
}

void EditSpan::LayOut(const QString& text, qsizetype cursor, const QFont& font, std::optional<qsizetype> kept) {
    // Where the kept position is on screen, unless the last part laid out has not been placed yet.
    std::optional<int> keptX;
    if (kept && laidOut_ && toEdge_ == Edge::None && Holds(*kept)) keptX = X(*kept);
    // The same origin as before: the scroll stays, as in a line edit.
    if (LayOutAround(text, cursor, font)) return;
    if (keptX && Holds(*kept)) {
        hscroll_ = qRound(layout_.lineAt(0).cursorToX(Local(*kept))) - *keptX;
        toEdge_ = Edge::None;
        return;
    }
    // Nothing on screen stays: the next scroll puts the cursor at the edge it
    // moved towards (or, when nothing was placed since, the one it was going to).
    if (toEdge_ == Edge::None) toEdge_ = !kept || cursor >= *kept ? Edge::Right : Edge::Left;
}

void EditSpan::Follow(const QString& text, qsizetype from, qsizetype to, const QFont& font) {
    if (!Serves(to)) LayOut(text, to, font, from);
}

void EditSpan::Scroll(qsizetype cursor, int width) {
    const QTextLine line = layout_.lineAt(0);
    const int cursorX = qRound(line.cursorToX(Local(cursor)));
    if (toEdge_ == Edge::Right) hscroll_ = cursorX - width + 1;
    if (toEdge_ == Edge::Left) hscroll_ = cursorX;
    toEdge_ = Edge::None;
    const int used = qRound(line.naturalTextWidth()) + 1;
    const bool whole = start_ == 0 && end_ == length_;
    if (whole && used <= width) {
        hscroll_ = rightToLeft_ ? used - width + 1 : 0;
    } else if (cursorX - hscroll_ >= width) {
        hscroll_ = cursorX - width + 1;
    } else if (cursorX - hscroll_ < 0 && hscroll_ < used) {
        hscroll_ = cursorX;
    } else if (end_ == length_ && used - hscroll_ < width) {
        hscroll_ = used - width + 1;
    } else {
        hscroll_ = std::max(0, hscroll_);
    }
}

int EditSpan::X(qsizetype position) const {
    return qRound(layout_.lineAt(0).cursorToX(Local(position))) - hscroll_;
}

qsizetype EditSpan::PositionAt(int x) const {
    return start_ + layout_.lineAt(0).xToCursor(x + hscroll_, QTextLine::CursorBetweenCharacters);
}

qsizetype EditSpan::NextCharacter(qsizetype position) const {
    return start_ + layout_.nextCursorPosition(Local(position));
}

qsizetype EditSpan::PreviousCharacter(qsizetype position) const {
    return start_ + layout_.previousCursorPosition(Local(position));
}

bool EditSpan::RightToLeft() const { return rightToLeft_; }

int EditSpan::AscentBeyond(int fontAscent) const { return qRound(layout_.lineAt(0).ascent()) - fontAscent; }

int EditSpan::Height() const { return int(layout_.lineAt(0).height()); }

void EditSpan::Draw(QPainter& painter, QPoint origin, const QRect& clip, qsizetype from, qsizetype to,
                    const QPalette& palette, std::optional<qsizetype> cursor, int cursorWidth) const {
    QList<QTextLayout::FormatRange> selections;
    from = std::max(from, start_);
    to = std::min(to, end_);
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = Local(from);
        selection.length = int(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    const QPoint offset = origin - QPoint(hscroll_, 0);
    layout_.draw(&painter, offset, selections, clip);
    if (cursor) layout_.drawCursor(&painter, offset, Local(*cursor), cursorWidth);
}

bool EditSpan::Serves(qsizetype cursor) const {
    return laidOut_ && Holds(cursor) && (start_ == 0 || cursor - start_ >= kMargin) &&
           (end_ == length_ || end_ - cursor >= kMargin);
}

bool EditSpan::Holds(qsizetype position) const { return position >= start_ && position <= end_; }

int EditSpan::Local(qsizetype position) const { return int(std::clamp(position, start_, end_) - start_); }

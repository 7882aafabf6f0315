#pragma once
// The part of an edit box's text that is laid out, measured and painted: the
// whole text when it is short, else the few thousand characters around the
// cursor, far more than any box shows. So laying out, scrolling and painting
// cost the same however long the text is.
//
// It scrolls as a line edit does: a text that fits starts at the left edge
// (the right one for right-to-left text); a longer one keeps its place until
// the cursor would leave the box, and then scrolls just far enough to keep
// the cursor in view, never leaving room after the end of the text. Positions
// are those of the whole text; x is on screen, from the line's left edge.

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;
class QPalette;
class QPoint;
class QRect;

class EditSpan {
public:
    // Lays out the part of `text` around `cursor`, for a new or changed text.
    // `kept`, when given, is a position before which the text did not change:
    // it stays where it was on screen.
    void LayOut(const QString& text, qsizetype cursor, const QFont& font, std::optional<qsizetype> kept);

    // After the cursor moved from `from` to `to` in an unchanged text: lays
    // out another part of it when the cursor came near the edge of the part.
    void Follow(const QString& text, qsizetype from, qsizetype to, const QFont& font);

    // Scrolls so that the cursor shows in a line `width` pixels wide.
    void Scroll(qsizetype cursor, int width);

    // Whether `position` lies in the part laid out.
    bool Holds(qsizetype position) const;
    int X(qsizetype position) const;
    qsizetype PositionAt(int x) const;

    // The cursor positions next to `position`, which lies in the part laid
    // out: whole characters as they are drawn (a letter with its accents).
    qsizetype NextCharacter(qsizetype position) const;
    qsizetype PreviousCharacter(qsizetype position) const;

    bool RightToLeft() const;
    // How far the line's first baseline lies below that of the font.
    int AscentBeyond(int fontAscent) const;
    int Height() const;

    // Draws the line with its top left at `origin`, the selection from `from`
    // to `to` highlighted in the palette's colours, and the cursor at `cursor`
    // `cursorWidth` pixels wide when given.
    void Draw(QPainter& painter, QPoint origin, const QRect& clip, qsizetype from, qsizetype to,
              const QPalette& palette, std::optional<qsizetype> cursor, int cursorWidth) const;

private:
    // Lays out the part of `text` around `cursor`; returns whether it starts
    // where the last part laid out started.
    bool LayOutAround(const QString& text, qsizetype cursor, const QFont& font);
    bool Serves(qsizetype cursor) const;
    int Local(qsizetype position) const;

    QTextLayout layout_;
    qsizetype start_ = 0;  // of the part laid out
    qsizetype end_ = 0;
    qsizetype length_ = 0;  // of the whole text
    int hscroll_ = 0;       // the laid out part's x at the line's left edge
    enum class Edge { None, Left, Right };
    Edge toEdge_ = Edge::None;  // where the next scroll puts the cursor
    bool rightToLeft_ = false;
    bool laidOut_ = false;
};

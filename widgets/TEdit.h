#pragma once
// A single-line edit box that takes text of any length. It looks and edits as
// a line edit does: typing, Backspace and Delete, the arrows, Home and End
// with or without Shift, the clipboard keys, undo and redo, selecting with
// the mouse, a double click for a word and a third click for everything,
// dropping text, the line edit's context menu, text from an input method, and
// its whole text highlighted when entered with the keyboard; assistive
// technology reads and edits it as a line edit's text (widgets/EditAccessibility.h)
// and is told of every change (widgets/EditAnnouncements.h). Only
// the part of the text about the cursor is laid out and painted
// (widgets/EditSpan.h), so that a change costs no more than copying the text
// however long it is. The undo history is bounded (widgets/UndoHistory.h).
//
// Change is raised on every change of the text: each key typed, each
// deletion, paste, cut, undo and redo, and SetText with another text.
// Text is a property so that a Designer form sets the initial text.

#include "widgets/UndoHistory.h"
#include "widgets/EditAnnouncements.h"
#include "widgets/EditSpan.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QString>
#include <QWidget>

class QStyleOptionFrame;
enum class EditCommand;

class TEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const;
    // The cursor goes to the end, with no selection and no undo history.
    void SetText(const QString& text);

    qsizetype cursorPosition() const;
    void setCursorPosition(qsizetype position);
    bool hasSelectedText() const;
    QString selectedText() const;
    bool allSelected() const;
    // The selection's edges; both the cursor when nothing is selected.
    qsizetype SelectionStart() const;
    qsizetype SelectionEnd() const;
    // `length` characters from `start`, back from it when negative; the cursor
    // at the far end.
    void setSelection(qsizetype start, qsizetype length);
    void selectAll();
    void deselect();
    void home(bool mark);
    void end(bool mark);

    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    // Keeps the text, the cursor and the selection.
    void clearUndoHistory();
    void undo();
    void redo();

    void copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void cut();
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void deleteSelected();
    // Puts `text` in place of the selection, or at the cursor, as an undo step
    // of its own, as a paste does.
    void insert(const QString& text);

    // The cursor position nearest to `point`, in the box's coordinates, within
    // the part of the text laid out.
    qsizetype PositionAt(QPoint point) const;
    // Where the character at `position` is drawn, in the box's coordinates
    // (off the box when scrolled out of view); an empty rectangle for the end
    // of the text and for characters outside the part laid out, which are far
    // off screen.
    QRect CharacterRect(qsizetype position) const;

signals:
    void Change();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Perform(EditCommand command, const QString& typed);
    void Step(bool right, bool mark);
    void StepWord(bool right, bool mark);
    void DeleteCharacter(bool before);
    void DeleteWord(bool after);

    // Every change of the text goes through here: recorded for undo, laid
    // out, and announced.
    void Replace(qsizetype start, qsizetype length, const QString& inserted, EditKind kind);
    void ReplaceSelection(const QString& inserted, EditKind kind);
    void Changed(const TextChange& change, CaretState before);
    CaretState Caret() const;
    void Select(qsizetype anchor, qsizetype cursor);
    void MoveCursor(qsizetype position, bool mark);

    QStyleOptionFrame FrameOption() const;
    QRect TextRect() const;
    QRect LineRect(const QRect& textRect) const;
    QRect CursorRect() const;
    bool CursorShows() const;
    void RestartBlinking();

    LineState line_;
    UndoHistory history_;
    EditSpan shown_;
    QBasicTimer blink_;
    bool blinkOn_ = true;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
};

/*
 * Keeps the text with its cursor and anchor in line_, the selection being the span between the
 * two, and sends every edit through Replace. Replace records the edit in history_, rewrites the
 * text, puts cursor and anchor together after the inserted text, and hands over to Changed for
 * layout, repaint, input-method update, announcements and the Change signal. Moves that edit
 * nothing go through Select, which asks shown_ to follow the cursor. Keys become EditCommand
 * values through CommandFor and run in Perform; mouse, drag-and-drop and input-method events come
 * down to the same Select and Replace calls. Geometry starts from the style's frame option, and
 * two timers drive the blinking cursor and the triple-click window.
 */
#include "widgets/TEdit.h"

#include "widgets/EditAccessibility.h"
#include "widgets/EditKeys.h"
#include "widgets/EditMenu.h"
#include "widgets/Utf16.h"
#include "widgets/WordBoundaries.h"

#include <QApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdlib>

namespace {

// Between the frame's inside and the text, as in a line edit.
constexpr int kHorizontalMargin = 2;

// How much text about the cursor an input method is told of.
constexpr qsizetype kSurrounding = 1'000;

// With a selection, Left and Right first go to its edge, except with
// Windows's keys, where they move from the cursor.
#ifdef Q_OS_WIN
constexpr bool kArrowsLeaveSelectionAtItsEdge = false;
#else
constexpr bool kArrowsLeaveSelectionAtItsEdge = true;
#endif

// Focus that came from the keyboard (Tab, Backtab or a shortcut); focus taken by a click does not
// count, so clicking into the box leaves the selection to the click.
bool IsKeyboardFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // With key compression one key event can carry several typed characters, and Perform passes
    // event->text() on whole.
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    // Wide but fixed in height, with the line-edit control type so that layouts and styles space
    // it as they would a line edit.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    DescribeEditBoxes();
    // The empty text is laid out so that shown_ has a state before the first paint or query.
    shown_.LayOut(line_.text, line_.cursor, font(), std::nullopt);
}

QString TEdit::Text() const { return line_.text; }

void TEdit::SetText(const QString& text) {
    // Compared before line_ is replaced, so setting the same text again raises no Change.
    const bool changed = text != line_.text;
    const QString before = line_.text;
    const CaretState caretBefore = Caret();
    // The history is cleared so that undo cannot lead back to a text from before this call.
    history_.Clear();
    line_ = {text, text.size(), text.size()};
    shown_.LayOut(line_.text, line_.cursor, font(), std::nullopt);
    update();
    updateMicroFocus();
    AnnounceCaret(this, caretBefore, Caret());
    AnnounceNewText(this, before, line_.text);
    if (changed) emit Change();
}

qsizetype TEdit::cursorPosition() const { return line_.cursor; }

void TEdit::setCursorPosition(qsizetype position) {
    // A position off the text is ignored; a valid one clears any selection.
    if (position >= 0 && position <= line_.text.size()) MoveCursor(position, false);
}

bool TEdit::hasSelectedText() const { return line_.anchor != line_.cursor; }

QString TEdit::selectedText() const { return line_.text.mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

bool TEdit::allSelected() const { return SelectionStart() == 0 && SelectionEnd() == line_.text.size(); }

void TEdit::setSelection(qsizetype start, qsizetype length) {
    // A start off the text is ignored, while the far end is clamped: start 3 with length -5 gives
    // Select(3, 0), anchor 3 and cursor 0.
    if (start < 0 || start > line_.text.size()) return;
    Select(start, std::clamp(start + length, qsizetype(0), line_.text.size()));
}

void TEdit::selectAll() { Select(0, line_.text.size()); }

void TEdit::deselect() { Select(line_.cursor, line_.cursor); }

void TEdit::home(bool mark) { MoveCursor(0, mark); }

void TEdit::end(bool mark) { MoveCursor(line_.text.size(), mark); }

bool TEdit::isUndoAvailable() const { return history_.CanUndo(); }

bool TEdit::isRedoAvailable() const { return history_.CanRedo(); }

void TEdit::clearUndoHistory() { history_.Clear(); }

void TEdit::undo() {
    // The caret is taken before history_ is handed line_, so the announcement compares the caret
    // before and after the undo.
    const CaretState before = Caret();
    if (history_.CanUndo()) Changed(history_.Undo(line_), before);
}

void TEdit::redo() {
    const CaretState before = Caret();
    if (history_.CanRedo()) Changed(history_.Redo(line_), before);
}

void TEdit::copy(QClipboard::Mode mode) const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void TEdit::cut() {
    // Without a selection nothing reaches the clipboard and the text stays as it is.
    if (!hasSelectedText()) return;
    copy();
    deleteSelected();
}

void TEdit::paste(QClipboard::Mode mode) { insert(QGuiApplication::clipboard()->text(mode)); }

void TEdit::deleteSelected() { ReplaceSelection(QString(), EditKind::Other); }

void TEdit::insert(const QString& text) {
    // Inserting nothing where nothing is selected changes nothing, so the call ends here before
    // touching the undo history.
    if (text.isEmpty() && !hasSelectedText()) return;
    history_.Separate();
    ReplaceSelection(text, EditKind::Other);
}

bool TEdit::event(QEvent* event) {
    // The keys the box takes are its own, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && CommandFor(*static_cast<QKeyEvent*>(event)))
        event->accept();
    return QWidget::event(event);
}

void TEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame panel = FrameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect textRect = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(textRect);
    const QRect line = LineRect(textRect);
    // Scrolled on each paint, with the line's width, before anything is drawn from shown_'s
    // positions.
    shown_.Scroll(line_.cursor, line.width());
    // The font's baseline stays where it is when other scripts need a taller line.
    const QPoint origin = line.topLeft() - QPoint(0, shown_.AscentBeyond(fontMetrics().ascent()));
    const QPalette& colours = palette();
    painter.setPen(colours.text().color());
    std::optional<qsizetype> cursor;
    // The cursor is drawn only in the blink's on phase and only where CursorShows allows it.
    if (CursorShows() && blinkOn_) cursor = line_.cursor;
    shown_.Draw(painter, origin, textRect, SelectionStart(), SelectionEnd(), colours, cursor,
                style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<EditCommand> command = CommandFor(*event);
    if (!command) {
        // Ignored keys go on to the parent widget.
        event->ignore();
        return;
    }
    Perform(*command, event->text());
    // Every command but typing may have moved the selection, so it is copied to the selection
    // clipboard on systems that have one.
    if (*command != EditCommand::Type && QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
    // Any handled key restarts the blink, leaving the cursor solidly shown while keys are pressed.
    RestartBlinking();
}

void TEdit::Perform(EditCommand command, const QString& typed) {
    switch (command) {
        case EditCommand::Undo: undo(); break;
        case EditCommand::Redo: redo(); break;
        case EditCommand::SelectAll: selectAll(); break;
        case EditCommand::Copy: copy(); break;
        case EditCommand::Paste: paste(); break;
        case EditCommand::Cut: cut(); break;
        case EditCommand::DeleteToEnd:
            // Deleting to the end selects from the cursor to the end and cuts, so the deleted text
            // lands on the clipboard; DeleteLine does the same with the whole text.
            Select(line_.cursor, line_.text.size());
            cut();
            break;
        case EditCommand::DeleteLine:
            selectAll();
            cut();
            break;
        case EditCommand::Home: home(false); break;
        case EditCommand::End: end(false); break;
        case EditCommand::SelectToHome: home(true); break;
        case EditCommand::SelectToEnd: end(true); break;
        case EditCommand::Right: Step(true, false); break;
        case EditCommand::Left: Step(false, false); break;
        case EditCommand::SelectRight: Step(true, true); break;
        case EditCommand::SelectLeft: Step(false, true); break;
        case EditCommand::WordRight: StepWord(true, false); break;
        case EditCommand::WordLeft: StepWord(false, false); break;
        case EditCommand::SelectWordRight: StepWord(true, true); break;
        case EditCommand::SelectWordLeft: StepWord(false, true); break;
        case EditCommand::Delete: DeleteCharacter(false); break;
        case EditCommand::Backspace: DeleteCharacter(true); break;
        case EditCommand::DeleteWordAfter: DeleteWord(true); break;
        case EditCommand::DeleteWordBefore: DeleteWord(false); break;
        case EditCommand::Type: ReplaceSelection(typed, EditKind::Typing); break;
    }
}

// Right and Left go forwards and backwards in left-to-right text, the other
// way round in right-to-left text.
void TEdit::Step(bool right, bool mark) {
    // For example, with the anchor at 2 and the cursor at 5, Left without Shift puts the cursor at
    // 2 with nothing selected, off Windows.
    if (!mark && hasSelectedText() && kArrowsLeaveSelectionAtItsEdge) {
        MoveCursor(right ? SelectionEnd() : SelectionStart(), false);
        return;
    }
    // Forward means towards the end of the text: true when exactly one of right and the text's
    // right-to-left direction holds.
    const bool forward = right != shown_.RightToLeft();
    MoveCursor(forward ? shown_.NextCharacter(line_.cursor) : shown_.PreviousCharacter(line_.cursor), mark);
}

void TEdit::StepWord(bool right, bool mark) {
    const bool forward = right != shown_.RightToLeft();
    MoveCursor(forward ? NextWordStart(line_.text, line_.cursor) : PreviousWordStart(line_.text, line_.cursor),
               mark);
}

// Backspace takes the character before the cursor (a surrogate pair whole,
// but an accent apart from its letter); Delete the whole character after it.
void TEdit::DeleteCharacter(bool before) {
    // A selection is deleted whole, whichever of the two keys was pressed.
    if (hasSelectedText()) {
        deleteSelected();
        return;
    }
    const qsizetype cursor = line_.cursor;
    if (!before) {
        // Delete takes the span up to shown_.NextCharacter, so a letter and its accents go
        // together.
        Replace(cursor, shown_.NextCharacter(cursor) - cursor, QString(), EditKind::Delete);
        return;
    }
    // Backspace at the start of the text has nothing to delete.
    if (cursor == 0) return;
    const qsizetype start = PreviousCharacterStart(line_.text, cursor);
    Replace(start, cursor - start, QString(), EditKind::Backspace);
}

void TEdit::DeleteWord(bool after) {
    // Without a selection the word's span is selected from the cursor first, then deleted like any
    // selection.
    if (!hasSelectedText())
        MoveCursor(after ? NextWordStart(line_.text, line_.cursor) : PreviousWordStart(line_.text, line_.cursor), true);
    deleteSelected();
}

void TEdit::Replace(qsizetype start, qsizetype length, const QString& inserted, EditKind kind) {
    // An empty replacement by nothing records no undo step and raises no Change.
    if (length == 0 && inserted.isEmpty()) return;
    const CaretState before = Caret();
    // The removed text is copied only when Listening() holds; otherwise the change carries an
    // empty string in its place.
    const TextChange change{start, Listening() ? line_.text.mid(start, length) : QString(), inserted};
    // Recorded before the text is rewritten, so the history is given line_ as it stood before the
    // edit.
    history_.Record(kind, line_, start, length, inserted);
    line_.text.replace(start, length, inserted);
    // For example, replacing 3 characters from 2 in "abcdefg" with "X" gives "abXfg" with cursor
    // and anchor both at 3.
    line_.cursor = line_.anchor = start + inserted.size();
    Changed(change, before);
}

void TEdit::ReplaceSelection(const QString& inserted, EditKind kind) {
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), inserted, kind);
}

void TEdit::Changed(const TextChange& change, CaretState before) {
    // Laid out again from change.start, the edit's start.
    shown_.LayOut(line_.text, line_.cursor, font(), change.start);
    update();
    updateMicroFocus();
    AnnounceEdit(this, change);
    AnnounceCaret(this, before, Caret());
    emit Change();
}

CaretState TEdit::Caret() const { return {line_.cursor, line_.anchor}; }

void TEdit::Select(qsizetype anchor, qsizetype cursor) {
    const CaretState before = Caret();
    // The undo history is separated only when the cursor actually moves, so typing after moving
    // the cursor is recorded apart from earlier typing.
    if (cursor != before.cursor) history_.Separate();
    line_.anchor = anchor;
    line_.cursor = cursor;
    shown_.Follow(line_.text, before.cursor, cursor, font());
    update();
    updateMicroFocus();
    AnnounceCaret(this, before, Caret());
}

// Marking keeps the anchor where it was, so the selection grows or shrinks from it; otherwise the
// selection collapses onto the cursor.
void TEdit::MoveCursor(qsizetype position, bool mark) { Select(mark ? line_.anchor : position, position); }

qsizetype TEdit::SelectionStart() const { return std::min(line_.anchor, line_.cursor); }

qsizetype TEdit::SelectionEnd() const { return std::max(line_.anchor, line_.cursor); }

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text being composed is not shown in the box; what the input method commits is typed.
    const QString& committed = event->commitString();
    // Updates that only compose text, with nothing committed and nothing replaced, leave the box
    // as it is.
    if (committed.isEmpty() && event->replacementLength() == 0) return;
    if (hasSelectedText()) {
        // With a selection, the committed text replaces it and the input method's replacement
        // range is not used.
        ReplaceSelection(committed, EditKind::Typing);
        return;
    }
    const qsizetype length = line_.text.size();
    // The replacement start is relative to the cursor: cursor 4, start -2 and length 2 with "é"
    // committed replace positions 2 to 4.
    const qsizetype start = std::clamp(line_.cursor + event->replacementStart(), qsizetype(0), length);
    const qsizetype replaced = std::min<qsizetype>(event->replacementLength(), length - start);
    Replace(start, replaced, committed, EditKind::Typing);
}

// The input method is told of the text about the cursor only, with positions in that part.
QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // For example, with the cursor at 1,500 in a text of 10,000 characters, from is 500 and to
    // 2,500, so ImCursorPosition answers 1,000.
    const qsizetype from = std::max<qsizetype>(0, line_.cursor - kSurrounding);
    const qsizetype to = std::min(line_.text.size(), line_.cursor + kSurrounding);
    switch (query) {
        case Qt::ImCursorRectangle: return CursorRect();
        case Qt::ImFont: return font();
        case Qt::ImAbsolutePosition: return line_.cursor;
        case Qt::ImCursorPosition: return line_.cursor - from;
        // An anchor outside the part told of is clamped to that part's nearer edge.
        case Qt::ImAnchorPosition: return std::clamp(line_.anchor, from, to) - from;
        case Qt::ImSurroundingText: return line_.text.mid(from, to - from);
        case Qt::ImCurrentSelection: {
            const qsizetype start = std::max(SelectionStart(), from);
            return line_.text.mid(start, std::max<qsizetype>(0, std::min(SelectionEnd(), to) - start));
        }
        default: return QWidget::inputMethodQuery(query);
    }
}

void TEdit::focusInEvent(QFocusEvent* event) {
    // An existing selection is kept, so whole-text highlighting applies only when nothing was
    // selected.
    if (IsKeyboardFocus(event->reason()) && !hasSelectedText()) selectAll();
    RestartBlinking();
    update();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // The selection stays when the window loses activation or a popup, such as the context menu,
    // takes the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) deselect();
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    // The right button keeps the selection for the context menu.
    if (event->button() == Qt::RightButton) return;
    const QPoint point = event->position().toPoint();
    // A third press counts only while tripleClick_ runs after a double click and within the drag
    // distance of it.
    if (tripleClick_.isActive() && (point - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    // Shift extends the selection from the anchor instead of moving both ends.
    MoveCursor(PositionAt(point), event->modifiers() & Qt::ShiftModifier);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) MoveCursor(PositionAt(event->position().toPoint()), true);
}

// Where the system has a selection clipboard, selecting copies to it and the middle button pastes it.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Where there is no selection clipboard, releasing a button does nothing here.
    if (!QGuiApplication::clipboard()->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copy(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // The selection is dropped first so that the pasted text goes in at the cursor instead of
        // replacing the selection.
        deselect();
        paste(QClipboard::Selection);
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The double click selects the word at the pointer, its start as anchor and its end as cursor.
    const WordSpan word = WordAt(line_.text, PositionAt(event->position().toPoint()));
    Select(word.start, word.end);
    // Opens the triple-click window for one double-click interval; timerEvent closes it.
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

// Dropped text goes in where the pointer is.
void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    // Drags without text are not accepted, so the cursor stays put.
    if (!event->mimeData()->hasText()) return;
    // While a drag passes over, the cursor follows the pointer to show where the drop will go.
    event->acceptProposedAction();
    MoveCursor(PositionAt(event->position().toPoint()), false);
}

void TEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    // A null string means the data had no text at all, while an empty text is still taken.
    if (dropped.isNull()) {
        event->ignore();
        return;
    }
    // Moving the cursor also drops the selection, so the dropped text goes in at the pointer and
    // replaces nothing.
    MoveCursor(PositionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    insert(dropped);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = EditMenu(*this);
    // The menu deletes itself when closed, since nothing else holds it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        // Each tick flips the blink and repaints only the area about the cursor.
        blinkOn_ = !blinkOn_;
        update(CursorRect());
    } else if (event->timerId() == tripleClick_.timerId()) {
        // The triple-click window closes once the double-click interval has passed.
        tripleClick_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void TEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        shown_.LayOut(line_.text, line_.cursor, font(), std::nullopt);
    } else if (event->type() == QEvent::ActivationChange &&
               !palette().isEqual(QPalette::Active, QPalette::Inactive)) {
        update();
    }
    QWidget::changeEvent(event);
}

qsizetype TEdit::PositionAt(QPoint point) const { return shown_.PositionAt(point.x() - LineRect(TextRect()).x()); }

QRect TEdit::CharacterRect(qsizetype position) const {
    // A position needs both itself and the next position inside the laid-out part to have a
    // rectangle.
    if (position < 0 || position >= line_.text.size() || !shown_.Holds(position) || !shown_.Holds(position + 1))
        return {};
    const QRect line = LineRect(TextRect());
    const int from = shown_.X(position);
    const int to = shown_.X(shown_.NextCharacter(position));
    // min and abs keep the rectangle's width positive in right-to-left text, where the next
    // character lies further left; it is at least one pixel wide.
    return {line.x() + std::min(from, to), line.y(), std::max(1, std::abs(to - from)), line.height()};
}

QStyleOptionFrame TEdit::FrameOption() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect TEdit::TextRect() const {
    const QStyleOptionFrame panel = FrameOption();
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

// The line of text, centred in the frame's inside.
QRect TEdit::LineRect(const QRect& textRect) const {
    const int height = fontMetrics().height();
    const int top = textRect.y() + (textRect.height() - height + 1) / 2;
    return {textRect.x() + kHorizontalMargin, top, textRect.width() - 2 * kHorizontalMargin, height};
}

QRect TEdit::CursorRect() const {
    const QRect line = LineRect(TextRect());
    const QStyleOptionFrame panel = FrameOption();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const int top = line.y() - shown_.AscentBeyond(fontMetrics().ascent());
    // Wider than the cursor itself and reaching over the whole laid-out height, so a blink repaint
    // covers every pixel the cursor can cover.
    return {line.x() + shown_.X(line_.cursor) - 5, top, width + 9, shown_.Height() + 1};
}

// With the focus, and over a selection only where the style shows it there.
bool TEdit::CursorShows() const {
    if (!hasFocus()) return false;
    // With no selection a focused box always shows its cursor.
    if (!hasSelectedText()) return true;
    const QStyleOptionFrame panel = FrameOption();
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
}

void TEdit::RestartBlinking() {
    blinkOn_ = true;
    blink_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // Each phase lasts half the flash time: 1,000 ms toggles every 500 ms; a flash time below 2,
    // or no focus, leaves the cursor on without blinking.
    if (hasFocus() && flashTime >= 2) blink_.start(flashTime / 2, this);
    update(CursorRect());
}

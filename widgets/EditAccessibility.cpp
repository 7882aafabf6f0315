/*
 * Registers an accessibility factory that gives each TEdit one object combining Qt's widget, text
 * and editable-text interfaces. Reads go straight to the box's text, cursor and selection. Edits
 * go through the box's own selection, delete and insert operations, so they take the same path as
 * typing. The factory is installed once, on the first call of DescribeEditBoxes. It returns null
 * for any other class, so Qt uses its own description for those.
 */
#include "widgets/EditAccessibility.h"

#include "widgets/TEdit.h"
#include "widgets/TextAtOffset.h"

#include <QAccessibleWidget>

namespace {

class EditBoxDescription : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit EditBoxDescription(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Qt asks for each interface by type. The static_cast yields the pointer to the matching base
    // subobject, not this object's address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // Only the value is the box's text; name, description and the rest come from the widget.
        if (kind == QAccessible::Value) return Box()->Text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The one selection there is, index 0; -1 to -1 for none.
    void selection(int index, int* start, int* end) const override {
        *start = *end = -1;
        // With no selection, or for any index but 0, the outputs stay at -1.
        if (index != 0 || !Box()->hasSelectedText()) return;
        *start = int(Box()->SelectionStart());
        *end = int(Box()->SelectionEnd());
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // Qt gives an end offset and the box takes a length: 3 to 7 becomes setSelection(3, 4).
        if (index == 0) Box()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return int(Box()->cursorPosition()); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

    // Only the range asked for is copied.
    QString text(int start, int end) const override { return Box()->Text().mid(start, end - start); }
    // Counted in UTF-16 units, matching the offsets used everywhere else here.
    int characterCount() const override { return int(Box()->Text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return TextAtOffset(Box()->Text(), Offset(offset), boundary, TextSide::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return TextAtOffset(Box()->Text(), Offset(offset), boundary, TextSide::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return TextAtOffset(Box()->Text(), Offset(offset), boundary, TextSide::After, start, end);
    }

    // On screen; empty where the box has not laid the text out (widgets/TEdit.h).
    QRect characterRect(int offset) const override {
        const QRect rect = Box()->CharacterRect(offset);
        // An empty rectangle is returned as is, not moved to the box's screen position.
        if (rect.isEmpty()) return {};
        return rect.translated(Box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override { return int(Box()->PositionAt(Box()->mapFromGlobal(point))); }

    // Through the cursor, which the box keeps in view.
    void scrollToSubstring(int start, int end) override {
        // The end is set first and then the start, so the box scrolls the end into view and then
        // the start. When the range is wider than the box, its start is what ends up visible.
        Box()->setCursorPosition(end);
        Box()->setCursorPosition(start);
    }

    // Plain text throughout.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // Edits as the keys make them, each an undo step; offsets outside the
    // text change nothing, as the requests have no way to fail.
    void deleteText(int start, int end) override {
        // Rejects negative, reversed or past-the-end ranges before touching the selection.
        if (!Fits(start, end)) return;
        Box()->setSelection(start, end - start);
        Box()->deleteSelected();
    }
    void insertText(int offset, const QString& text) override {
        if (!Fits(offset, offset)) return;
        Box()->setCursorPosition(offset);
        Box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!Fits(start, end)) return;
        Box()->setSelection(start, end - start);
        // insert replaces the selection, so the replacement is a single edit.
        Box()->insert(text);
    }

private:
    TEdit* Box() const { return static_cast<TEdit*>(widget()); }
    // -2 stands for the cursor, as for a line edit.
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // end may equal characterCount, so inserting at the very end (offset == size) is accepted.
    bool Fits(int start, int end) const { return start >= 0 && start <= end && end <= characterCount(); }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    // Returning null for other class names lets Qt fall back to its own factories.
    if (className != QLatin1String("TEdit")) return nullptr;
    return new EditBoxDescription(static_cast<TEdit*>(object));
}

}  // namespace

void DescribeEditBoxes() {
    // The static initialiser runs only once, even if several boxes call this, so the factory is
    // not installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(Describe);
        return true;
    }();
    Q_UNUSED(installed);
}

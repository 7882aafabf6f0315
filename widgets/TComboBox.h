#pragma once
// An editable combo box that keeps its own selected entry (ItemIndex, -1 when
// none) and raises Change once per user action:
//  - picking an entry (from the list, with the arrow keys or the wheel) selects
//    it, shows its text and raises Change, even when it was selected already;
//  - typing a character: when the text with the character in place (replacing
//    the highlighted part) begins an entry, compared without regard to case, the
//    first such entry becomes selected and the box shows the text as typed
//    followed by the rest of the entry, highlighted; Change is raised only when
//    a different entry became selected. Otherwise the text is as typed, no entry
//    is selected and Change is raised;
//  - Backspace deletes the highlighted part or else the character before the
//    caret, selects no entry and raises Change, even in an empty box;
//  - any other edit of the text (Delete, cut, paste, undo, drop) selects no
//    entry and raises Change.
// Changes made from code raise nothing. The text has no length limit.
// ItemIndex and Text are properties so that a Designer form sets the initial state.

#include <QComboBox>
#include <QString>

class QKeyEvent;

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const;
    // Does nothing at all when the entry is selected already; otherwise selects
    // it and shows its text (an index off the list selects none and empties the text).
    void SetItemIndex(int index);

    QString Text() const;
    // Shows a text that selects no entry.
    void SetText(const QString& text);

signals:
    void Change();

protected:
    // An editable QComboBox keeps the keyboard focus itself, so its keys arrive
    // here rather than at the line edit.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Picked(int index);
    void Typed(const QString& character);
    void Backspace();
    void Edited();
    // Shows a state that Qt's own selection follows, so the list and the arrow
    // keys start from it; selects `length` characters from `start`.
    void Show(int index, const QString& text, int start, int length);

    int itemIndex_ = -1;
};

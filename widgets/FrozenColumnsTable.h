#pragma once
// A table whose first columns stay in place while the rest scroll, as a
// spreadsheet freezes panes: a second view over the same model and selection
// lies over the left of this one and shows only those columns. Keys, the
// current cell and the selection are this view's; an edit of a frozen cell
// opens in the pane on top, where it can be seen. As in a spreadsheet, a key
// that moves the current cell with Ctrl (Ctrl+Home, Ctrl+End, Ctrl+arrows)
// selects the cell it reaches.

#include <QTableView>

class FrozenPane;

class FrozenColumnsTable : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnsTable(QWidget* parent = nullptr);
    ~FrozenColumnsTable() override;

    // Call after setModel: the model, delegate and sorting are taken over then.
    void SetFrozenColumns(int count);
    int FrozenColumns() const { return frozenCount_; }
    QTableView& Pane();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    friend class FrozenPane;
    void UpdatePaneColumns();
    void UpdatePaneGeometry();
    int FrozenWidth() const;

    FrozenPane* pane_;
    int frozenCount_ = 0;
};

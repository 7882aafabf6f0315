/*
 * Keeps a second table view, the pane, on top of the left part of this one and in step with it.
 * SetFrozenColumns gives the pane the same model and selection model and copies this view's
 * settings into it. Header and scroll bar signals then carry column widths, row heights, vertical
 * scrolling and the sort indicator between the two. Keys stay with the table: the pane's cursor
 * moves go through the table's moveCursor, and each edit opens in whichever view shows its column.
 */
#include "widgets/FrozenColumnsTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

// The pane on top: it shows the frozen columns and edits them for the table
// below; moving on from an edit (Tab, Enter) goes where the table would go.
class FrozenPane : public QTableView {
public:
    explicit FrozenPane(FrozenColumnsTable* owner) : QTableView(owner), owner_(owner) {}
    // Calls the base edit past the override, so an edit the table sends here is not handed back to
    // the table.
    bool EditFor(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
        return QTableView::edit(index, trigger, event);
    }

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override {
        return owner_->moveCursor(cursorAction, modifiers);
    }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        // The pane hides every column from frozenCount_ on, so an edit there belongs to the table.
        if (index.isValid() && index.column() >= owner_->frozenCount_) return owner_->edit(index, trigger, event);
        return QTableView::edit(index, trigger, event);
    }
    // Keys belong to the table: an edit closed here gives them back.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        // Decided before the base call closes the editor.
        const bool mine = editor && viewport()->isAncestorOf(editor);
        QTableView::closeEditor(editor, hint);
        // The pane takes no focus, so when focus fell to nothing or to the pane, it goes back to
        // the table.
        if (mine && (!QApplication::focusWidget() || QApplication::focusWidget() == this)) owner_->setFocus();
    }

private:
    FrozenColumnsTable* owner_;
};

FrozenColumnsTable::FrozenColumnsTable(QWidget* parent) : QTableView(parent), pane_(new FrozenPane(this)) {
    // Keys, the current cell and focus all stay with the table.
    pane_->setFocusPolicy(Qt::NoFocus);
    // The pane is placed right of the table's own row header, so it needs none.
    pane_->verticalHeader()->hide();
    // Its sizes come only from the table, through the connections below.
    pane_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pane_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pane_->horizontalHeader()->setSectionsMovable(false);
    pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane_->setFrameShape(QFrame::NoFrame);
    pane_->hide();
    // The pane lies above the viewport, so the scrolled columns pass beneath it.
    viewport()->stackUnder(pane_);

    // Only a frozen column's width changes the pane, and it changes the pane's width too.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < frozenCount_) {
            pane_->setColumnWidth(section, size);
            UpdatePaneGeometry();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { pane_->setRowHeight(section, size); });
    // Rows that are added take the table's default height in the pane.
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this] {
        pane_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    });
    // Each bar follows the other; setting a bar to the value it already has emits nothing, so this
    // does not loop.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, pane_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(pane_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    // One sort order for both: a click on either header sorts the shared model.
    connect(pane_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int section, Qt::SortOrder order) {
        // Sorting here changes the table's indicator, which the handler below copies back to the
        // pane.
        if (horizontalHeader()->sortIndicatorSection() != section || horizontalHeader()->sortIndicatorOrder() != order)
            sortByColumn(section, order);
    });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int section, Qt::SortOrder order) {
        // Blocked, so the pane's handler above does not run for an indicator that came from the
        // table.
        QSignalBlocker quiet(pane_->horizontalHeader());
        pane_->horizontalHeader()->setSortIndicator(section, order);
    });
}

FrozenColumnsTable::~FrozenColumnsTable() = default;

QTableView& FrozenColumnsTable::Pane() { return *pane_; }

// The settings are copied only when this is called. Count 0 hides the pane, and the table then
// does all edits itself.
void FrozenColumnsTable::SetFrozenColumns(int count) {
    frozenCount_ = count;
    // The pane's setModel gives it a selection model of its own, so the shared one is set after
    // it, and only when the model changed.
    if (pane_->model() != model()) {
        pane_->setModel(model());
        pane_->setSelectionModel(selectionModel());
    }
    pane_->setItemDelegate(itemDelegate());
    pane_->setEditTriggers(editTriggers());
    pane_->setSelectionMode(selectionMode());
    pane_->setSelectionBehavior(selectionBehavior());
    pane_->setWordWrap(wordWrap());
    pane_->setSortingEnabled(isSortingEnabled());
    pane_->horizontalHeader()->setSortIndicatorShown(horizontalHeader()->isSortIndicatorShown());
    pane_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    pane_->setVerticalScrollMode(verticalScrollMode());
    // Whole pixels: the columns to the right slide under the pane instead of jumping a column at a time.
    setHorizontalScrollMode(ScrollPerPixel);
    pane_->setVisible(count > 0);
    UpdatePaneColumns();
    UpdatePaneGeometry();
    // UniqueConnection keeps repeated calls from connecting twice; new or reset columns must be
    // hidden in the pane again.
    connect(model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumnsTable::UpdatePaneColumns,
            Qt::UniqueConnection);
    connect(model(), &QAbstractItemModel::modelReset, this, &FrozenColumnsTable::UpdatePaneColumns,
            Qt::UniqueConnection);
}

void FrozenColumnsTable::UpdatePaneColumns() {
    if (!model()) return;
    for (int c = 0; c < model()->columnCount(); ++c) {
        // With 2 frozen columns of 5, the pane shows columns 0 and 1, unless the table hides one
        // of them.
        pane_->setColumnHidden(c, c >= frozenCount_ || isColumnHidden(c));
        if (c < frozenCount_) pane_->setColumnWidth(c, columnWidth(c));
    }
}

int FrozenColumnsTable::FrozenWidth() const {
    int width = 0;
    // A hidden frozen column adds no width.
    for (int c = 0; c < frozenCount_; ++c) width += isColumnHidden(c) ? 0 : columnWidth(c);
    return width;
}

void FrozenColumnsTable::UpdatePaneGeometry() {
    // The height includes the header row, so the pane's header covers the table's header as well
    // as its cells.
    pane_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), FrozenWidth(),
                       viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnsTable::updateGeometries() {
    QTableView::updateGeometries();
    if (frozenCount_ > 0) {
        UpdatePaneColumns();
        UpdatePaneGeometry();
    }
}

void FrozenColumnsTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdatePaneGeometry();
}

QModelIndex FrozenColumnsTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // A cell reached to the left must not stay under the pane.
    if (current.isValid() && current.column() >= frozenCount_) {
        // With frozen columns 200 px wide and a cell starting at x 150, 50 px are hidden and the
        // table scrolls 50 px left.
        const int hidden = FrozenWidth() - visualRect(current).left();
        if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
    return current;
}

void FrozenColumnsTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.column() >= frozenCount_) return QTableView::scrollTo(index, hint);
    // A frozen cell is always in sight across; only its row may need scrolling to.
    const int beside = columnAt(FrozenWidth() + 1);
    if (beside >= 0) QTableView::scrollTo(model()->index(index.row(), beside, index.parent()), hint);
}

bool FrozenColumnsTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && index.column() < frozenCount_ && pane_->isVisible())
        return pane_->EditFor(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

QItemSelectionModel::SelectionFlags FrozenColumnsTable::selectionCommand(const QModelIndex& index,
                                                                         const QEvent* event) const {
    // The list views' Ctrl moves the cursor alone; here the selection goes with it.
    if (event && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier, which is dropped so that they count as plain Ctrl
        // moves.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool moves = key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_Up ||
                           key->key() == Qt::Key_Down || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        // Only Ctrl alone: Ctrl+Shift is left to the base class. Ctrl+Down with whole-row
        // selection selects that row alone.
        if (moves && modifiers == Qt::ControlModifier)
            return QItemSelectionModel::ClearAndSelect |
                   (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    }
    return QTableView::selectionCommand(index, event);
}

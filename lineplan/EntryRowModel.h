#pragma once
// The table as the window shows it: the rows of the model below, then one
// empty row, as the first free row of a spreadsheet, to type or paste new
// joints into. The row is the view's alone: the plan, its counts, files and
// exports never see it. Typing into it asks for a joint through entered();
// joints added at the end of the rows below come in with the empty row
// taking the first of them, so that the cell typed into stays current.

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

class EntryRowModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit EntryRowModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex buddy(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Whether `index` is on the empty row.
    bool IsEntryRow(const QModelIndex& index) const;

signals:
    // A text typed into the empty row's `column`; empty texts are not told.
    void entered(int column, const QString& text);

private:
    int SourceRows() const;
    void SourceRowsAboutToBeInserted(int first, int last);
    void SourceRowsInserted();
    void SourceLayoutAboutToBeChanged();
    void SourceLayoutChanged();

    int enteredAt_ = -1;  // while rows come in at the end: the empty row they start at
    // Across a change of the rows' order: this model's kept indexes, and the rows below they stand for.
    QModelIndexList layoutBefore_;
    QList<QPersistentModelIndex> layoutAfter_;
};

/*
 * Shows the source's flat rows at their own positions, plus one more row after them that maps to
 * no source index and keeps no data. Source signals are relayed with the same row numbers, with
 * two exceptions: an insertion at the end is shifted past the entry row, and row moves and column
 * changes become resets. Layout changes re-point persistent indexes through their source rows, and
 * those on the entry row stay on the last row. Text typed into the entry row never reaches the
 * source; setData emits entered() instead.
 */
#include "lineplan/EntryRowModel.h"

#include "lineplan/PlanColumns.h"

#include <utility>

EntryRowModel::EntryRowModel(QObject* parent) : QAbstractProxyModel(parent) {}

void EntryRowModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    // Cuts every connection from the old source to this model before the new one is connected.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                    // Source rows keep their numbers here, so changes map one to one.
                    emit dataChanged(mapFromSource(first), mapFromSource(last), roles);
                });
        connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) { SourceRowsAboutToBeInserted(first, last); });
        connect(source, &QAbstractItemModel::rowsInserted, this, &EntryRowModel::SourceRowsInserted);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &EntryRowModel::SourceLayoutAboutToBeChanged);
        connect(source, &QAbstractItemModel::layoutChanged, this, &EntryRowModel::SourceLayoutChanged);
        // The table's rows are not moved nor its columns changed but by a reset; anything else is one.
        const auto asReset = [this, source](auto about, auto done) {
            connect(source, about, this, [this] { beginResetModel(); });
            connect(source, done, this, [this] { endResetModel(); });
        };
        asReset(&QAbstractItemModel::modelAboutToBeReset, &QAbstractItemModel::modelReset);
        asReset(&QAbstractItemModel::rowsAboutToBeMoved, &QAbstractItemModel::rowsMoved);
        asReset(&QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsInserted);
        asReset(&QAbstractItemModel::columnsAboutToBeRemoved, &QAbstractItemModel::columnsRemoved);
        asReset(&QAbstractItemModel::columnsAboutToBeMoved, &QAbstractItemModel::columnsMoved);
    }
    endResetModel();
}

int EntryRowModel::SourceRows() const { return sourceModel() ? sourceModel()->rowCount() : 0; }

bool EntryRowModel::IsEntryRow(const QModelIndex& index) const {
    // An index from another model never counts, even with the same row number.
    return index.isValid() && index.model() == this && index.row() == SourceRows();
}

QModelIndex EntryRowModel::mapToSource(const QModelIndex& proxyIndex) const {
    // The entry row has no source counterpart, so it maps to an invalid index.
    if (!proxyIndex.isValid() || IsEntryRow(proxyIndex)) return {};
    return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
}

QModelIndex EntryRowModel::mapFromSource(const QModelIndex& sourceIndex) const {
    return sourceIndex.isValid() ? createIndex(sourceIndex.row(), sourceIndex.column()) : QModelIndex();
}

QModelIndex EntryRowModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex checks rowCount, which counts the entry row, so row SourceRows() gets a valid
    // index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex EntryRowModel::parent(const QModelIndex&) const { return {}; }

QModelIndex EntryRowModel::sibling(int row, int column, const QModelIndex&) const { return index(row, column); }

QModelIndex EntryRowModel::buddy(const QModelIndex& index) const { return index; }

bool EntryRowModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0 && columnCount(parent) > 0; }

int EntryRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : SourceRows() + 1;
}

int EntryRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QVariant EntryRowModel::data(const QModelIndex& index, int role) const {
    if (!IsEntryRow(index)) return QAbstractProxyModel::data(index, role);
    // Empty for display and edit, so an editor opened here starts blank.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return QString();
    if (role == Qt::ToolTipRole) return tr("Wpisz albo wklej tutaj, aby dodać sztangi");
    return {};
}

QVariant EntryRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical && section == SourceRows()) return role == Qt::DisplayRole ? QStringLiteral("*") : QVariant();
    return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

Qt::ItemFlags EntryRowModel::flags(const QModelIndex& index) const {
    if (!IsEntryRow(index)) return QAbstractProxyModel::flags(index);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The file's extra columns stand after the plan's own, and take a text as the inputs do.
    if (index.column() >= PlanColumnCount() || IsInput(PlanColumns()[static_cast<std::size_t>(index.column())]))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool EntryRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!IsEntryRow(index)) return QAbstractProxyModel::setData(index, value, role);
    // Nothing is stored, so the row shows empty again; an empty text or another role returns
    // false.
    if (role != Qt::EditRole || value.toString().isEmpty()) return false;
    emit entered(index.column(), value.toString());
    return true;
}

void EntryRowModel::SourceRowsAboutToBeInserted(int first, int last) {
    // With 3 source rows and the entry row at 3, rows 3–4 inserted at the end are told as rows
    // 4–5. Row 3 then shows the first new joint and the entry row moves to 5.
    if (first == SourceRows()) {
        // The empty row becomes the first of them; the rest and a new empty row come below it.
        enteredAt_ = first;
        beginInsertRows({}, first + 1, last + 1);
        return;
    }
    beginInsertRows({}, first, last);
}

void EntryRowModel::SourceRowsInserted() {
    endInsertRows();
    if (enteredAt_ < 0) return;
    const int row = std::exchange(enteredAt_, -1);
    // Row enteredAt_ kept its index but now shows a source row, so all its cells are reported
    // changed; std::exchange clears the mark.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void EntryRowModel::SourceLayoutAboutToBeChanged() {
    // Emitted before the indexes are collected, so persistent indexes made while it is handled are
    // collected below too.
    emit layoutAboutToBeChanged();
    layoutBefore_.clear();
    layoutAfter_.clear();
    entryBefore_.clear();
    for (const QModelIndex& kept : persistentIndexList()) {
        if (IsEntryRow(kept)) {
            entryBefore_.append(kept);
            continue;
        }
        layoutBefore_.append(kept);
        // The source moves its own persistent indexes during its layout change, so this one gives
        // the row's new position afterwards.
        layoutAfter_.append(QPersistentModelIndex(mapToSource(kept)));
    }
}

void EntryRowModel::SourceLayoutChanged() {
    for (qsizetype i = 0; i < layoutBefore_.size(); ++i)
        changePersistentIndex(layoutBefore_[i], mapFromSource(layoutAfter_[i]));
    // Entry-row indexes go to the last row for the source's current row count.
    for (const QModelIndex& kept : std::as_const(entryBefore_)) changePersistentIndex(kept, index(SourceRows(), kept.column()));
    layoutBefore_.clear();
    layoutAfter_.clear();
    entryBefore_.clear();
    emit layoutChanged();
}

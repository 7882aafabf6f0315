#include "lineplan/PlanFilterModel.h"

#include "lineplan/PlanModel.h"

#include <algorithm>

PlanFilterModel::PlanFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(PlanModel::SortRole);
}

void PlanFilterModel::SetView(PlanView view) {
    if (view == view_) return;
    view_ = view;
    keptShown_.clear();
    invalidateRowsFilter();
}

void PlanFilterModel::KeepShown(const std::vector<int>& sourceRows) {
    if (view_ == PlanView::All || sourceRows.empty()) return;
    for (int row : sourceRows) keptShown_.append(sourceModel()->index(row, 0));
    invalidateRowsFilter();
}

bool PlanFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (view_ == PlanView::All) return true;
    const auto standing = static_cast<RowStanding>(
        sourceModel()->index(sourceRow, 0, sourceParent).data(PlanModel::StandingRole).toInt());
    if (standing == (view_ == PlanView::Failed ? RowStanding::Failed : RowStanding::DoesNotFit)) return true;
    return std::any_of(keptShown_.begin(), keptShown_.end(),
                       [sourceRow](const QPersistentModelIndex& kept) { return kept.row() == sourceRow; });
}

bool PlanFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole()), b = right.data(sortRole());
    const bool aNumber = a.typeId() == QMetaType::Double, bNumber = b.typeId() == QMetaType::Double;
    if (aNumber && bNumber) return a.toDouble() < b.toDouble();
    if (aNumber != bNumber) return aNumber;
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

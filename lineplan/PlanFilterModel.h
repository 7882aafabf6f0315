#pragma once
// The view choice and the sorting of the table: all joints, only those that
// do not fit, or only those with an error; a column sorted by its cells'
// values, numbers as numbers before texts. Joints a paste added stay shown
// until the view choice changes.

#include <QList>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

#include <vector>

enum class PlanView { All, DoNotFit, Failed };

class PlanFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlanFilterModel(QObject* parent = nullptr);

    void SetView(PlanView view);
    PlanView View() const { return view_; }
    // Shows the plan's rows `sourceRows` whatever the view choice.
    void KeepShown(const std::vector<int>& sourceRows);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    PlanView view_ = PlanView::All;
    QList<QPersistentModelIndex> keptShown_;
};

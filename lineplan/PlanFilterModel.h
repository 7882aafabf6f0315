#pragma once
// The view choice and the sorting of the table: all joints, only those that
// do not fit, or only those with an error; a column sorted by its cells'
// values, numbers as numbers before texts.

#include <QSortFilterProxyModel>

enum class PlanView { All, DoNotFit, Failed };

class PlanFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlanFilterModel(QObject* parent = nullptr);

    void SetView(PlanView view);
    PlanView View() const { return view_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    PlanView view_ = PlanView::All;
};

#pragma once
// The view choice and the sorting of the table: all joints, only those that
// do not fit, or only those with an error; a column sorted by its cells'
// values (PlanModel::SortRole), numbers as numbers before texts, equal cells
// in file order, either way. Joints a paste added stay shown until the
// view choice changes.
//
// A plan of a million joints is sorted and filtered without holding up the
// window: the cells' keys are gathered in slices between turns of the event
// loop into room made beforehand on a worker (a first touch of fresh memory
// is dear), the new order is made on a worker too and swapped in at once
// (layoutChanged, the selection kept, the old order freed on a pool
// thread); until then the table shows the order it had. An edit moves its rows in and out of the view, and to their sorted
// places, at once. Plans of up to kInlineRows joints are rebuilt at once.
// A new plan in file order goes to the view kHandedRows rows at a turn of
// the event loop, so that no view lays out a million rows in one go.

#include <QAbstractProxyModel>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

enum class PlanView { All, DoNotFit, Failed, BreaksSpecification };

class PlanFilterModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    static constexpr int kInlineRows = 10'000;
    static constexpr int kHandedRows = 10'000;

    explicit PlanFilterModel(QObject* parent = nullptr);
    ~PlanFilterModel() override;

    void setSourceModel(QAbstractItemModel* source) override;
    void SetView(PlanView view);
    PlanView View() const { return wanted_.view; }
    // A column of -1 is the file order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // True while the view or order asked for is not shown yet, or not all its rows.
    bool Rebuilding() const;
    // Shows the plan's rows `sourceRows` whatever the view choice, until SetView changes it.
    void KeepShown(const std::vector<int>& sourceRows);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The order asked for did not fit in memory: the table keeps the one it shows.
    void outOfMemory();

private:
    struct Arrangement {
        PlanView view = PlanView::All;
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        bool operator==(const Arrangement&) const = default;
        // All rows in file order: the source's own rows, no mapping kept.
        bool Identity() const { return view == PlanView::All && column < 0; }
    };
    struct Mapping {
        std::vector<int> toSource, fromSource;  // fromSource: -1 for a row not shown
    };

    bool Accepts(int sourceRow, PlanView view) const;
    // Whether source row a comes before b in the shown order.
    bool Precedes(int a, int b) const;
    int SourceRows() const;
    // The shown row of source row `sourceRow` in order, when it is shown; -1 otherwise.
    int ShownPlace(int sourceRow) const;

    // Asks for the wanted arrangement anew: at once for a small plan, else gathered in slices.
    void Rebuild();
    void GatherSlice();
    // Runs `work` on a thread of its own, waited for by the destructor; outOfMemory when none starts.
    void StartWorker(std::function<void()> work);
    void Install(const Arrangement& arrangement, Mapping mapping, QAbstractItemModel::LayoutChangeHint hint);
    // The shown rows as `toSource`, in one layout change.
    void Relayout(std::vector<int> toSource);
    void Reindex(int from);
    // File order: the next slice of the source's rows to the view.
    void HandSlice();
    // File order: the source rows before this are the view's.
    int Handed() const { return SourceRows() - unhanded_; }
    // Source rows that the view now accepts put in their shown places.
    void ShowRows(const std::vector<int>& sourceRows);

    // What the source does to its rows, followed.
    void SourceAboutToBeReset();
    void SourceReset();
    void SourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void SourceRowsInserted(const QModelIndex& parent, int first, int last);
    void SourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void SourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void SourceHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    // One source row whose cells changed: into, out of, or within the view.
    void RowChanged(int sourceRow);

    Arrangement shown_, wanted_;
    bool stale_ = false;  // the shown rows no longer follow shown_ after a change of many rows
    Mapping mapping_;     // empty while shown_ is the identity
    // The identity's source rows at the end not yet handed to the view, and
    // whether the rows the source is putting in go to the view.
    int unhanded_ = 0;
    bool insertHanded_ = true;
    int removedUnhanded_ = 0;  // of the rows the source is taking out
    QTimer handTimer_;
    std::vector<int> kept_;  // source rows shown whatever the view, ascending

    // The rebuild under way: its number, the source rows gathered so far and their keys.
    struct Gathered;
    unsigned generation_ = 0;
    std::shared_ptr<Gathered> gathered_;
    QTimer gatherTimer_;
    std::vector<QPointer<QThread>> workers_;  // orders being made, of this and earlier rebuilds
    std::vector<QMetaObject::Connection> connections_;
};

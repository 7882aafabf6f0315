/*
 * A proxy over a plan's source model that shows either every row in file order or the rows one
 * view accepts, optionally sorted by a column's SortRole. Rebuild gathers the accepted rows and
 * their keys in timed slices on the GUI thread, or in one go for small plans. It then sorts them
 * into a two-way mapping, on a worker thread for large plans, and Install swaps that mapping in
 * with a layout change that carries persistent indexes along. A generation counter lets results of
 * superseded rebuilds be dropped, and running out of memory sets the wanted arrangement back to
 * the shown one and emits outOfMemory. Between rebuilds, source inserts, removals and data changes
 * are patched into the mapping. In identity arrangement, rows after a source reset reach views in
 * batches through a timer.
 */
#include "lineplan/PlanFilterModel.h"

#include "lineplan/PlanModel.h"
#include "lineplan/WorkerThread.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <numeric>
#include <utility>

namespace {

// A slice of gathering between two turns of the event loop [ms].
constexpr int kSliceMs = 10;

// A row's sort value held as either a number or a text, so comparisons need not go through
// QVariant each time.
struct SortKey {
    bool number = false;
    double value = 0;
    QString text;
};

// Only a Double becomes a number; an int or any other type compares as its text, so QVariant(5)
// sorts as "5" among the texts.
SortKey KeyOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) return {true, value.toDouble(), {}};
    return {false, 0, value.toString()};
}

// Numbers before texts; "nan" after every other number, so that the order stays one.
bool Before(const SortKey& a, const SortKey& b) {
    // Two NaNs are equal and a NaN comes after any number: (nan, 3) gives false, (3, nan) true.
    // This keeps a strict weak order, which stable_sort and partition_point rely on.
    if (a.number && b.number) {
        if (std::isnan(a.value) || std::isnan(b.value)) return !std::isnan(a.value) && std::isnan(b.value);
        return a.value < b.value;
    }
    // A number against a text: the number is first exactly when a is the number.
    if (a.number != b.number) return a.number;
    // Texts follow the current locale's collation.
    return QString::localeAwareCompare(a.text, b.text) < 0;
}

// Descending order swaps the arguments instead of negating, so equal keys stay unordered and their
// ties still fall to file order.
bool Before(const SortKey& a, const SortKey& b, Qt::SortOrder order) {
    return order == Qt::AscendingOrder ? Before(a, b) : Before(b, a);
}

}  // namespace

// One gathering under way, shared by shared_ptr between the GUI thread's slices and a worker. Its
// arrangement is copied from wanted_ at the start, so later calls do not change it.
struct PlanFilterModel::Gathered {
    Arrangement arrangement;
    // The source's row count when the gathering began; rows and keys are sized to it.
    int sourceRows = 0;
    int next = 0;               // the next source row to gather
    std::size_t count = 0;      // the rows accepted so far
    std::vector<int> rows;      // the rows accepted, in file order, `count` of them
    std::vector<SortKey> keys;  // theirs, when sorted

    // Room for every source row, made before the gathering writes into it.
    void MakeRoom() {
        // Sized for every source row because any of them may be accepted; only the first `count`
        // entries are filled. Keys are only made when a column is sorted.
        rows.resize(static_cast<std::size_t>(sourceRows));
        if (arrangement.column >= 0) keys.resize(static_cast<std::size_t>(sourceRows));
    }
};

namespace {

// Lets go of a mapping of a big plan on a pool thread: handing back its pages is dear here too.
void FreeElsewhere(std::vector<int> rows) {
    // Small mappings are freed here at once. A larger one is moved into a shared_ptr held by the
    // pool task, whose reset frees it on the pool thread.
    if (rows.size() <= static_cast<std::size_t>(PlanFilterModel::kInlineRows)) return;
    QThreadPool::globalInstance()->start([freed = std::make_shared<std::vector<int>>(std::move(rows))]() mutable {
        freed.reset();
    });
}

}  // namespace

// Both timers fire on each turn of the event loop. gatherTimer_ drives the slices of a big
// gathering; handTimer_ hands rows to views after a reset.
PlanFilterModel::PlanFilterModel(QObject* parent) : QAbstractProxyModel(parent) {
    gatherTimer_.setInterval(0);
    connect(&gatherTimer_, &QTimer::timeout, this, &PlanFilterModel::GatherSlice);
    handTimer_.setInterval(0);
    connect(&handTimer_, &QTimer::timeout, this, &PlanFilterModel::HandSlice);
}

// The order being made refers to this model: it finishes first.
PlanFilterModel::~PlanFilterModel() {
    // QPointer is null for a worker that already finished and was deleted by deleteLater.
    for (const QPointer<QThread>& worker : workers_) {
        if (worker) worker->wait();
    }
}

// The reset wraps the switch so views drop all indexes first. The old source's connections are cut
// so its signals stop reaching this model. Unlike SourceReset, no rows are held back for handing.
// Rebuild then builds the wanted arrangement for the new source.
void PlanFilterModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    shown_ = {};
    mapping_ = {};
    kept_.clear();
    unhanded_ = 0;
    handTimer_.stop();
    if (source) {
        // Source layout changes are taken as resets, since shown rows cannot be followed through
        // them.
        connections_ = {
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &PlanFilterModel::SourceAboutToBeReset),
            connect(source, &QAbstractItemModel::modelReset, this, &PlanFilterModel::SourceReset),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &PlanFilterModel::SourceAboutToBeReset),
            connect(source, &QAbstractItemModel::layoutChanged, this, &PlanFilterModel::SourceReset),
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    &PlanFilterModel::SourceRowsAboutToBeInserted),
            connect(source, &QAbstractItemModel::rowsInserted, this, &PlanFilterModel::SourceRowsInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &PlanFilterModel::SourceRowsAboutToBeRemoved),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &PlanFilterModel::SourceRowsRemoved),
            connect(source, &QAbstractItemModel::dataChanged, this, &PlanFilterModel::SourceDataChanged),
            connect(source, &QAbstractItemModel::headerDataChanged, this, &PlanFilterModel::SourceHeaderDataChanged),
        };
    }
    endResetModel();
    Rebuild();
}

// Kept rows belong to the view they were kept in, so they are dropped with it.
void PlanFilterModel::SetView(PlanView view) {
    if (view == wanted_.view) return;
    wanted_.view = view;
    kept_.clear();
    Rebuild();
}

void PlanFilterModel::sort(int column, Qt::SortOrder order) {
    // A negative column means file order, always ascending, so sort(-1, Descending) gives {view,
    // -1, Ascending} and a repeat of it does nothing.
    const Arrangement wanted{wanted_.view, std::max(column, -1), column < 0 ? Qt::AscendingOrder : order};
    if (wanted == wanted_) return;
    wanted_ = wanted;
    Rebuild();
}

void PlanFilterModel::KeepShown(const std::vector<int>& sourceRows) {
    // Rows kept stay shown in a filtered view even when Accepts would otherwise reject them, until
    // the view changes or the source resets. The All view shows everything already.
    if (wanted_.view == PlanView::All || sourceRows.empty()) return;
    std::vector<int> added = sourceRows;
    std::sort(added.begin(), added.end());
    std::vector<int> kept;
    kept.reserve(kept_.size() + added.size());
    // set_union keeps kept_ sorted and free of duplicates, which Accepts' binary_search needs.
    std::set_union(kept_.begin(), kept_.end(), added.begin(), added.end(), std::back_inserter(kept));
    kept_ = std::move(kept);
    if (Rebuilding()) {
        // The order under way may have passed these rows by.
        Rebuild();
        return;
    }
    // Only rows hidden now need inserting. Since `added` is sorted, unique drops duplicates the
    // caller passed.
    std::vector<int> hidden;
    for (int row : added) {
        if (mapping_.fromSource[static_cast<std::size_t>(row)] < 0) hidden.push_back(row);
    }
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    ShowRows(hidden);
}

// True while the shown arrangement lags the wanted one, while a change of many rows awaits
// re-ordering, or while rows are still being handed.
bool PlanFilterModel::Rebuilding() const { return !(wanted_ == shown_) || stale_ || unhanded_ > 0; }

QModelIndex PlanFilterModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex PlanFilterModel::parent(const QModelIndex&) const { return {}; }

int PlanFilterModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // In identity arrangement the view sees only the rows handed so far.
    return shown_.Identity() ? Handed() : static_cast<int>(mapping_.toSource.size());
}

int PlanFilterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex PlanFilterModel::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || proxyIndex.model() != this || !sourceModel()) return {};
    // Identity arrangement maps rows one to one, without the mapping.
    const int row = shown_.Identity() ? proxyIndex.row() : mapping_.toSource[static_cast<std::size_t>(proxyIndex.row())];
    return sourceModel()->index(row, proxyIndex.column());
}

QModelIndex PlanFilterModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel()) return {};
    const int row = shown_.Identity() ? sourceIndex.row() : mapping_.fromSource[static_cast<std::size_t>(sourceIndex.row())];
    // A row filtered out has -1 and a row not yet handed lies past rowCount; both give an invalid
    // index.
    return row < 0 || row >= rowCount() ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant PlanFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!sourceModel()) return {};
    if (orientation == Qt::Horizontal) return sourceModel()->headerData(section, orientation, role);
    // A row keeps its number in the file, whatever the order.
    const QModelIndex source = mapToSource(index(section, 0));
    return source.isValid() ? sourceModel()->headerData(source.row(), orientation, role) : QVariant();
}

int PlanFilterModel::SourceRows() const { return sourceModel() ? sourceModel()->rowCount() : 0; }

// BreaksSpecification takes rows whose SpecificationRole is true. Failed takes rows standing
// Failed, and any other filtered view takes DoesNotFit. Kept rows pass in every filtered view.
bool PlanFilterModel::Accepts(int sourceRow, PlanView view) const {
    if (view == PlanView::All) return true;
    if (view == PlanView::BreaksSpecification)
        return sourceModel()->index(sourceRow, 0).data(PlanModel::SpecificationRole).toBool() ||
               std::binary_search(kept_.begin(), kept_.end(), sourceRow);
    const auto standing =
        static_cast<JointStanding>(sourceModel()->index(sourceRow, 0).data(PlanModel::StandingRole).toInt());
    if (standing == (view == PlanView::Failed ? JointStanding::Failed : JointStanding::DoesNotFit)) return true;
    return std::binary_search(kept_.begin(), kept_.end(), sourceRow);
}

// A total order over source rows for the shown arrangement: row numbers when unsorted, otherwise
// keys with ties by row number. This matches the stable_sort over rows gathered in file order.
// Unlike the gathering, it reads the data on each call.
bool PlanFilterModel::Precedes(int a, int b) const {
    if (shown_.column < 0) return a < b;
    const SortKey keyA = KeyOf(sourceModel()->index(a, shown_.column).data(PlanModel::SortRole));
    const SortKey keyB = KeyOf(sourceModel()->index(b, shown_.column).data(PlanModel::SortRole));
    if (Before(keyA, keyB, shown_.order)) return true;
    if (Before(keyB, keyA, shown_.order)) return false;
    return a < b;
}

// toSource is ordered by Precedes, so this binary search finds the first shown row that sourceRow
// precedes, its place among them. With [2, 5, 9] in file order, row 7 goes at 2.
int PlanFilterModel::ShownPlace(int sourceRow) const {
    const auto& shown = mapping_.toSource;
    return static_cast<int>(std::partition_point(shown.begin(), shown.end(),
                                                 [&](int other) { return !Precedes(sourceRow, other); }) -
                            shown.begin());
}

// Raising the generation makes any pending worker or queued callback of an earlier rebuild drop
// its result. Identity arrangement needs no gathering, only an Install with an empty mapping when
// something differs.
void PlanFilterModel::Rebuild() {
    ++generation_;
    gathered_.reset();
    gatherTimer_.stop();
    if (!sourceModel()) return;
    if (wanted_.Identity()) {
        if (!(shown_ == wanted_) || stale_) Install(wanted_, {}, QAbstractItemModel::NoLayoutChangeHint);
        return;
    }
    gathered_ = std::make_shared<Gathered>();
    gathered_->arrangement = wanted_;
    gathered_->sourceRows = SourceRows();
    // A small plan is gathered and arranged at once, within this call.
    if (gathered_->sourceRows <= kInlineRows) {
        gathered_->MakeRoom();
        GatherSlice();
        return;
    }
    // The room for a million keys is made on a worker: the first touch of
    // fresh memory is dear, and the GUI thread's slices only fill it.
    const unsigned generation = generation_;
    StartWorker([this, generation, weak = std::weak_ptr<Gathered>(gathered_)] {
        bool fitted = true;
        // Held here only while the room is made: a rebuild asked meanwhile lets it go, here.
        if (const std::shared_ptr<Gathered> gathered = weak.lock()) {
            try {
                gathered->MakeRoom();
            } catch (const std::bad_alloc&) {
                fitted = false;
            }
        }
        // Back on the GUI thread. A rebuild asked meanwhile has changed the generation, and this
        // result is dropped.
        QMetaObject::invokeMethod(this, [this, generation, fitted] {
            if (generation != generation_) return;
            if (!fitted) {
                gathered_.reset();
                // Setting wanted_ back to shown_ ends Rebuilding(), so the view stays as it is.
                wanted_ = shown_;
                emit outOfMemory();
                return;
            }
            gatherTimer_.start();
        }, Qt::QueuedConnection);
    });
}

void PlanFilterModel::StartWorker(std::function<void()> work) {
    // Workers delete themselves on finishing (deleteLater), leaving null pointers to prune.
    std::erase_if(workers_, [](const QPointer<QThread>& worker) { return worker.isNull(); });
    QThread* worker = QThread::create(std::move(work));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    try {
        StartOrThrow(*worker);
    } catch (const std::bad_alloc&) {
        delete worker;
        gathered_.reset();
        wanted_ = shown_;
        emit outOfMemory();
        return;
    }
    workers_.emplace_back(worker);
}

void PlanFilterModel::GatherSlice() {
    // The local copy keeps the gathering alive after gathered_ is reset below.
    const std::shared_ptr<Gathered> gathered = gathered_;
    if (!gathered) return;
    const Arrangement& arrangement = gathered->arrangement;
    const bool inline_ = gathered->sourceRows <= kInlineRows;
    QElapsedTimer slice;
    slice.start();
    try {
        // Inline gathering runs to the end. Otherwise each call stops after kSliceMs, and
        // gatherTimer_ calls again on the next turn. With 250 rows the steps end at 100, 200 and
        // 250.
        while (gathered->next < gathered->sourceRows && (inline_ || slice.elapsed() < kSliceMs)) {
            // Whole hundreds between looks at the clock.
            const int end = std::min(gathered->sourceRows, gathered->next + 100);
            for (int row = gathered->next; row < end; ++row) {
                if (!Accepts(row, arrangement.view)) continue;
                // rows and keys were sized by MakeRoom, so writing at `count` never reallocates.
                gathered->rows[gathered->count] = row;
                if (arrangement.column >= 0)
                    gathered->keys[gathered->count] =
                        KeyOf(sourceModel()->index(row, arrangement.column).data(PlanModel::SortRole));
                ++gathered->count;
            }
            gathered->next = end;
        }
    } catch (const std::bad_alloc&) {
        gathered_.reset();
        gatherTimer_.stop();
        wanted_ = shown_;
        emit outOfMemory();
        return;
    }
    // Not finished: the timer stays running for the next slice.
    if (gathered->next < gathered->sourceRows) return;
    gatherTimer_.stop();
    gathered_.reset();

    const unsigned generation = generation_;
    // Sorts indexes into the gathered rows by key (stable, so equal keys keep file order), then
    // fills both directions. Rows [3, 7, 8] with keys [5, 1, 5] ascending give order [1, 0, 2],
    // toSource [7, 3, 8], and fromSource 0 for row 7, 1 for 3, 2 for 8, -1 elsewhere.
    const auto arrange = [this, gathered, generation] {
        Mapping mapping;
        bool fitted = true;
        try {
            const std::size_t count = gathered->count;
            std::vector<int> order(count);
            std::iota(order.begin(), order.end(), 0);
            if (gathered->arrangement.column >= 0) {
                const Qt::SortOrder direction = gathered->arrangement.order;
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                    return Before(gathered->keys[static_cast<std::size_t>(a)],
                                  gathered->keys[static_cast<std::size_t>(b)], direction);
                });
            }
            mapping.toSource.resize(count);
            mapping.fromSource.assign(static_cast<std::size_t>(gathered->sourceRows), -1);
            for (std::size_t i = 0; i < count; ++i) {
                const int row = gathered->rows[static_cast<std::size_t>(order[i])];
                mapping.toSource[i] = row;
                mapping.fromSource[static_cast<std::size_t>(row)] = static_cast<int>(i);
            }
        } catch (const std::bad_alloc&) {
            fitted = false;
            mapping = {};
        }
        // The keys are let go of here: the thread object that holds this work is deleted on the GUI thread.
        gathered->keys = {};
        gathered->rows = {};
        // With the same view only the order changes, hence VerticalSortHint; a new view changes
        // which rows are shown.
        auto install = [this, generation, fitted, arrangement = gathered->arrangement,
                              mapping = std::move(mapping)]() mutable {
            if (generation != generation_) return;
            if (!fitted) {
                wanted_ = shown_;
                emit outOfMemory();
                return;
            }
            Install(arrangement, std::move(mapping),
                    arrangement.view == shown_.view ? QAbstractItemModel::VerticalSortHint
                                                    : QAbstractItemModel::NoLayoutChangeHint);
        };
        // Inline arranging already runs on the GUI thread; a worker's result is queued to it.
        if (gathered->sourceRows <= kInlineRows) {
            install();
        } else {
            QMetaObject::invokeMethod(this, std::move(install), Qt::QueuedConnection);
        }
    };
    if (inline_) {
        arrange();
        return;
    }
    // arrange holds `gathered` by value, keeping it alive on the worker.
    StartWorker(arrange);
}

// Persistent indexes are turned into source rows before the mapping changes and back after.
// Selections and the current index thus follow the same source rows, and those whose rows are now
// hidden become invalid.
void PlanFilterModel::Install(const Arrangement& arrangement, Mapping mapping, QAbstractItemModel::LayoutChangeHint hint) {
    emit layoutAboutToBeChanged({}, hint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sourceRows;
    sourceRows.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) sourceRows.push_back(mapToSource(index).row());
    shown_ = arrangement;
    stale_ = false;
    // std::exchange installs the new vectors and hands the old ones over to be freed.
    FreeElsewhere(std::exchange(mapping_.toSource, std::move(mapping.toSource)));
    FreeElsewhere(std::exchange(mapping_.fromSource, std::move(mapping.fromSource)));
    // No rows are left to hand after an Install.
    unhanded_ = 0;
    handTimer_.stop();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after.push_back(mapFromSource(sourceModel()->index(sourceRows[static_cast<std::size_t>(i)], before[i].column())));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, hint);
}

// Patches the shown rows under the same arrangement. stale_ is restored because Install clears it,
// while a patch is not a fresh ordering.
void PlanFilterModel::Relayout(std::vector<int> toSource) {
    Mapping mapping;
    mapping.fromSource.assign(static_cast<std::size_t>(SourceRows()), -1);
    for (std::size_t i = 0; i < toSource.size(); ++i) mapping.fromSource[static_cast<std::size_t>(toSource[i])] = static_cast<int>(i);
    mapping.toSource = std::move(toSource);
    const bool stale = stale_;
    Install(shown_, std::move(mapping), QAbstractItemModel::NoLayoutChangeHint);
    stale_ = stale;
}

// After an insert, removal or move at `from`, rewrites fromSource for the shown rows from there
// on; rows before it keep their places.
void PlanFilterModel::Reindex(int from) {
    for (std::size_t i = static_cast<std::size_t>(from); i < mapping_.toSource.size(); ++i)
        mapping_.fromSource[static_cast<std::size_t>(mapping_.toSource[i])] = static_cast<int>(i);
}

void PlanFilterModel::SourceAboutToBeReset() { beginResetModel(); }

// The view first gets at most kHandedRows rows, and the rest are handed by HandSlice: kHandedRows
// + 5 source rows leave 5 unhanded. Rebuild then filters or sorts if wanted.
void PlanFilterModel::SourceReset() {
    shown_ = {};
    stale_ = false;
    mapping_ = {};
    kept_.clear();
    unhanded_ = std::max(0, SourceRows() - kHandedRows);
    endResetModel();
    if (unhanded_ > 0) handTimer_.start();
    Rebuild();
}

void PlanFilterModel::HandSlice() {
    // Once the arrangement is no longer identity, the mapping shows the rows and handing ends.
    if (!shown_.Identity() || unhanded_ == 0) {
        handTimer_.stop();
        return;
    }
    // The next batch is appended after the rows handed so far.
    const int first = Handed(), count = std::min(unhanded_, kHandedRows);
    beginInsertRows({}, first, first + count - 1);
    unhanded_ -= count;
    endInsertRows();
    if (unhanded_ == 0) handTimer_.stop();
}

void PlanFilterModel::SourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid() || !shown_.Identity()) return;
    // Rows put in among those not handed yet go with them.
    insertHanded_ = first <= Handed();
    if (insertHanded_) beginInsertRows({}, first, last);
}

void PlanFilterModel::SourceRowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    // Kept rows at or after the insertion move down by the number inserted.
    for (int& row : kept_) {
        if (row >= first) row += last - first + 1;
    }
    if (shown_.Identity()) {
        if (insertHanded_) {
            endInsertRows();
        } else {
            unhanded_ += last - first + 1;
        }
    } else {
        // The rows after the new ones move down in the source.
        const int count = last - first + 1;
        for (int& row : mapping_.toSource) {
            if (row >= first) row += count;
        }
        // New source rows start hidden (-1) until shown below.
        mapping_.fromSource.insert(mapping_.fromSource.begin() + first, static_cast<std::size_t>(count), -1);
        std::vector<int> added;
        for (int row = first; row <= last; ++row) {
            if (Accepts(row, shown_.view)) added.push_back(row);
        }
        // toSource is already renumbered, so ShownPlace(first) finds the place right after the
        // shown rows that precede the new ones.
        if (shown_.column < 0 && !added.empty()) {
            // In file order the new rows stand together.
            const int at = ShownPlace(first);
            beginInsertRows({}, at, at + static_cast<int>(added.size()) - 1);
            mapping_.toSource.insert(mapping_.toSource.begin() + at, added.begin(), added.end());
            Reindex(at);
            endInsertRows();
        } else {
            ShowRows(added);
        }
    }
    // A gathering under way used the old row numbers, so it starts over.
    if (Rebuilding()) Rebuild();
}

// Precondition: the rows are hidden now. A single row is inserted in place. Several get their
// places against the current rows, ordered by place and then by Precedes, and are merged in one
// Relayout. Shown [2, 9] plus [5, 12] in file order gives [2, 5, 9, 12].
void PlanFilterModel::ShowRows(const std::vector<int>& sourceRows) {
    if (sourceRows.size() == 1) {
        const int at = ShownPlace(sourceRows.front());
        beginInsertRows({}, at, at);
        mapping_.toSource.insert(mapping_.toSource.begin() + at, sourceRows.front());
        Reindex(at);
        endInsertRows();
    } else if (!sourceRows.empty()) {
        // Each row's place among those shown, then all in one layout change.
        std::vector<std::pair<int, int>> places;
        for (int row : sourceRows) places.emplace_back(ShownPlace(row), row);
        std::stable_sort(places.begin(), places.end(), [this](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : Precedes(a.second, b.second);
        });
        std::vector<int> toSource;
        toSource.reserve(mapping_.toSource.size() + places.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i <= mapping_.toSource.size(); ++i) {
            while (next < places.size() && places[next].first == static_cast<int>(i)) toSource.push_back(places[next++].second);
            if (i < mapping_.toSource.size()) toSource.push_back(mapping_.toSource[i]);
        }
        Relayout(std::move(toSource));
    }
}

void PlanFilterModel::SourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    if (shown_.Identity()) {
        // Of the rows not handed yet the view knows nothing.
        removedUnhanded_ = std::max(0, last - std::max(first, Handed()) + 1);
        if (first < Handed()) beginRemoveRows({}, first, std::min(last, Handed() - 1));
        return;
    }
    std::vector<int> shown;
    for (int row = first; row <= last; ++row) {
        // The removed rows' places in the view; row numbers are shifted later, in
        // SourceRowsRemoved.
        if (const int at = mapping_.fromSource[static_cast<std::size_t>(row)]; at >= 0) shown.push_back(at);
    }
    if (shown.empty()) return;
    std::sort(shown.begin(), shown.end());
    // Contiguous places, as always in file order, go in one removeRows.
    if (shown.back() - shown.front() + 1 == static_cast<int>(shown.size())) {
        beginRemoveRows({}, shown.front(), shown.back());
        for (int row = first; row <= last; ++row) mapping_.fromSource[static_cast<std::size_t>(row)] = -1;
        mapping_.toSource.erase(mapping_.toSource.begin() + shown.front(), mapping_.toSource.begin() + shown.back() + 1);
        Reindex(shown.front());
        endRemoveRows();
        return;
    }
    // Rows scattered over a sorted view go in one layout change.
    std::vector<int> toSource;
    // Relayout sizes fromSource by the source's row count, which still includes the rows about to
    // go.
    toSource.reserve(mapping_.toSource.size() - shown.size());
    for (int row : mapping_.toSource) {
        if (row < first || row > last) toSource.push_back(row);
    }
    Relayout(std::move(toSource));
}

void PlanFilterModel::SourceRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    // Kept rows removed are dropped, and those after them move up.
    std::erase_if(kept_, [first, last](int row) { return row >= first && row <= last; });
    for (int& row : kept_) {
        if (row > last) row -= last - first + 1;
    }
    if (shown_.Identity()) {
        // endRemoveRows only pairs a beginRemoveRows, made when some removed rows had been handed.
        const bool handed = last - first + 1 > removedUnhanded_;
        unhanded_ -= std::exchange(removedUnhanded_, 0);
        if (handed) endRemoveRows();
    } else {
        const int count = last - first + 1;
        // The removed rows' slots go, and shown rows after them get their new numbers; their
        // places in the view are unchanged.
        mapping_.fromSource.erase(mapping_.fromSource.begin() + first, mapping_.fromSource.begin() + last + 1);
        for (int& row : mapping_.toSource) {
            if (row > last) row -= count;
        }
    }
    if (Rebuilding()) Rebuild();
}

void PlanFilterModel::SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles) {
    if (topLeft.parent().isValid()) return;
    const int first = topLeft.row(), last = bottomRight.row();
    // In identity arrangement only handed rows are reported.
    if (shown_.Identity()) {
        if (first < Handed())
            emit dataChanged(index(first, topLeft.column()), index(std::min(last, Handed() - 1), bottomRight.column()), roles);
    } else if (last - first + 1 > kInlineRows) {
        // A change of many rows: shown as it is, ordered anew in the background.
        stale_ = true;
        // Every shown row is reported, since changed rows may sit anywhere in the view. stale_
        // makes Rebuilding() true, so Rebuild below orders anew.
        if (rowCount() > 0) emit dataChanged(index(0, topLeft.column()), index(rowCount() - 1, bottomRight.column()), roles);
    } else {
        for (int row = first; row <= last; ++row) {
            // A row may enter, leave or move; the change is reported at its place afterwards.
            RowChanged(row);
            if (const int at = mapping_.fromSource[static_cast<std::size_t>(row)]; at >= 0)
                emit dataChanged(index(at, topLeft.column()), index(at, bottomRight.column()), roles);
        }
    }
    if (Rebuilding()) Rebuild();
}

// Inserts a hidden row that is now accepted and removes a shown row that is not. In a sorted view,
// it moves a row only when a neighbour is now out of order, then searches only the side it must
// move to.
void PlanFilterModel::RowChanged(int sourceRow) {
    auto& shown = mapping_.toSource;
    const bool accepted = Accepts(sourceRow, shown_.view);
    const int at = mapping_.fromSource[static_cast<std::size_t>(sourceRow)];
    if (at < 0) {
        if (!accepted) return;
        const int place = ShownPlace(sourceRow);
        beginInsertRows({}, place, place);
        shown.insert(shown.begin() + place, sourceRow);
        Reindex(place);
        endInsertRows();
        return;
    }
    if (!accepted) {
        beginRemoveRows({}, at, at);
        shown.erase(shown.begin() + at);
        mapping_.fromSource[static_cast<std::size_t>(sourceRow)] = -1;
        Reindex(at);
        endRemoveRows();
        return;
    }
    if (shown_.column < 0) return;
    const auto begin = shown.begin(), end = shown.end(), here = begin + at;
    const auto before = [&](int other) { return !Precedes(sourceRow, other); };
    int place = at;  // the row's place among the others, counted before it moves
    if (at > 0 && Precedes(sourceRow, shown[static_cast<std::size_t>(at - 1)])) {
        place = static_cast<int>(std::partition_point(begin, here, before) - begin);
    } else if (at + 1 < static_cast<int>(shown.size()) && Precedes(shown[static_cast<std::size_t>(at + 1)], sourceRow)) {
        // The next neighbour precedes the row, so place is at least at + 2. Keys [1, 3, 5, 7] with
        // the key at 1 becoming 6 give place 3.
        place = static_cast<int>(std::partition_point(here + 1, end, before) - begin);
    }
    if (place == at) return;
    // As Qt requires, the destination is counted in the old numbering, before the row is taken
    // out. The rotate leaves the row at place - 1 when moving down, and at place when moving up.
    beginMoveRows({}, at, at, {}, place);
    if (place < at) {
        std::rotate(begin + place, here, here + 1);
        Reindex(place);
    } else {
        std::rotate(here, here + 1, begin + place);
        Reindex(at);
    }
    endMoveRows();
}

void PlanFilterModel::SourceHeaderDataChanged(Qt::Orientation orientation, int first, int last) {
    if (orientation == Qt::Horizontal) {
        emit headerDataChanged(orientation, first, last);
    } else if (shown_.Identity()) {
        if (first < Handed()) emit headerDataChanged(orientation, first, std::min(last, Handed() - 1));
    } else if (rowCount() > 0) {
        // Every shown row's header is reported, since the changed source rows may sit anywhere in
        // the view.
        emit headerDataChanged(orientation, 0, rowCount() - 1);
    }
}

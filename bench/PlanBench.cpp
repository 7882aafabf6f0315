// The line plan window over a plan of 100,000 joints: opening it to its first
// repainted screen, against quorvanel-calc's whole schedule run over the same
// file (Schedule_Run); one cell's edit recalculated and repainted as the
// event loop repaints it (what the edit made dirty: the row, the details, the
// status bar); one screenful scrolled and the whole table repainted. The
// window is the one that ships, shown on the offscreen platform.

#include "bench/CountPerIteration.h"
#include "bench/PlanBench.h"
#include "plan/PlanWindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    QWidget& widget_;
    int paints_ = 0;
};

QString planFile;
int planRows = 0;

PlanWindow& Window() {
    static PlanWindow* window = [] {
        auto* shown = new PlanWindow;
        shown->resize(1280, 800);
        shown->show();
        return shown;
    }();
    return *window;
}

void Plan_Open(benchmark::State& state) {
    PlanWindow& window = Window();
    for (auto _ : state) {
        if (!window.OpenFile(planFile) || window.Model().rowCount() != planRows) {
            state.SkipWithError("the plan did not open whole");
            break;
        }
        window.Table().viewport()->repaint();
    }
    CountPerIteration(state, static_cast<std::size_t>(planRows));
}
// The plan is read and recalculated on a thread of its own: count the whole process.
BENCHMARK(Plan_Open)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void Plan_EditCell(benchmark::State& state) {
    PlanWindow& window = Window();
    if (window.Model().rowCount() != planRows) window.OpenFile(planFile);
    const QModelIndex cell = window.Model().index(0, PlanColumnOf(InputColumn::Angle));
    window.Table().setCurrentIndex(window.Table().model()->index(cell.row(), cell.column()));
    QCoreApplication::sendPostedEvents();
    const PaintCounter counter(*window.Table().viewport());
    // Each edit changes the cell, whatever an earlier run left in it.
    bool flip = cell.data().toString() == QStringLiteral("12,5");
    for (auto _ : state) {
        const int before = counter.Paints();
        window.Model().setData(cell, (flip = !flip) ? QStringLiteral("12,5") : QStringLiteral("30"));
        // The event loop repaints what the edit made dirty (the update waits
        // for no timer: see QT_QPA_UPDATE_IDLE_TIME in plan_main.cpp).
        QElapsedTimer waited;
        waited.start();
        while (counter.Paints() == before && waited.elapsed() < 1000) QCoreApplication::processEvents();
        if (counter.Paints() == before) {
            state.SkipWithError("an edit did not repaint the table");
            break;
        }
    }
    CountPerIteration(state, 1);
}
BENCHMARK(Plan_EditCell)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Plan_ScrollScreenful(benchmark::State& state) {
    PlanWindow& window = Window();
    if (window.Model().rowCount() != planRows) window.OpenFile(planFile);
    QScrollBar* bar = window.Table().verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        window.Table().viewport()->repaint();
    }
    CountPerIteration(state, 1);
}
BENCHMARK(Plan_ScrollScreenful)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The longest time between two turns of the event loop while `act` runs and
// then until `done`, its shown result repainted [ms]; -1s when it failed.
ActionStall Stall(PlanWindow& window, const char* name, const std::function<bool()>& act,
                  const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer turn;
    turn.setInterval(5);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    QCoreApplication::processEvents();
    clock.start();
    turn.start();
    bool succeeded = act();
    QElapsedTimer waited;
    waited.start();
    while (succeeded && !done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        succeeded = waited.elapsed() < 120'000;
    }
    window.Table().viewport()->repaint();
    const qint64 total = clock.elapsed();
    QCoreApplication::processEvents();  // the turn after the action ends its last stop
    longest = std::max(longest, clock.elapsed() - last);
    if (!succeeded) return {name};
    return {name, longest, total};
}

}  // namespace

std::vector<ActionStall> MillionJointStalls(PlanWindow& window, const QString& path, int rows, const QString& savePath) {
    PlanFilterModel& filter = window.Filter();
    PlanModel& model = window.Model();
    const auto shown = [&] { return !filter.Rebuilding(); };
    // A column the corpus leaves out, taken into use by its first value.
    const int position = PlanColumnOf(InputColumn::Position);
    std::vector<ActionStall> stalls;
    // Open until the view has every row.
    stalls.push_back(Stall(window, "open", [&] { return window.OpenFile(path) && model.rowCount() == rows; }, shown));
    stalls.push_back(Stall(window, "only those that do not fit (Ctrl+2)", [&] {
        filter.SetView(PlanView::DoNotFit);
        return true;
    }, shown));
    stalls.push_back(Stall(window, "all joints again (Ctrl+1)", [&] {
        filter.SetView(PlanView::All);
        return true;
    }, shown));
    stalls.push_back(Stall(window, "sort by length, downwards", [&] {
        window.Table().sortByColumn(PlanColumnOf(InputColumn::Length), Qt::DescendingOrder);
        return true;
    }, shown));
    stalls.push_back(Stall(window, "first value of an unused column", [&] {
        return model.setData(model.index(rows / 2, position), QStringLiteral("5")) && model.Used().Has(InputColumn::Position);
    }, shown));
    stalls.push_back(Stall(window, "its undo", [&] {
        window.UndoStack().undo();
        return !model.Used().Has(InputColumn::Position);
    }, shown));
    // A plan of as many joints as the program takes has no room for another: one goes first.
    stalls.push_back(Stall(window, "remove a joint", [&] {
        model.RemoveRows({rows / 2});
        return model.rowCount() == rows - 1;
    }, shown));
    stalls.push_back(Stall(window, "insert a joint", [&] {
        window.AddJoint();
        return model.rowCount() == rows;
    }, shown));
    const auto written = [&] { return !window.WritesPending(); };
    stalls.push_back(Stall(window, "save", [&] {
        window.SaveTo(savePath);
        return true;
    }, written));
    stalls.push_back(Stall(window, "recovery copy of an edit", [&] {
        if (!model.setData(model.index(0, PlanColumnOf(InputColumn::Angle)), QStringLiteral("7,25"))) return false;
        window.WriteRecovery();
        return window.WritesPending();
    }, written));
    // The save asked while the recovery copy of an edit is still being written.
    stalls.push_back(Stall(window, "save while the copy is written", [&] {
        if (!model.setData(model.index(0, PlanColumnOf(InputColumn::Angle)), QStringLiteral("7,5"))) return false;
        window.WriteRecovery();
        window.SaveTo(savePath);
        return window.WritesPending();
    }, written));
    window.Table().sortByColumn(-1, Qt::AscendingOrder);
    return stalls;
}

void SetPlanBenchFile(const QString& path, int rows) {
    planFile = path;
    planRows = rows;
}

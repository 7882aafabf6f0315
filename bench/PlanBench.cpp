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

}  // namespace

void SetPlanBenchFile(const QString& path, int rows) {
    planFile = path;
    planRows = rows;
}

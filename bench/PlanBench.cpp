// The line plan window over a plan of 100,000 joints: opening it to its first
// repainted screen, against quorvanel-calc's whole schedule run over the same
// file (Schedule_Run); one cell's edit recalculated and repainted; one
// screenful scrolled and repainted. The window is the one that ships, shown on
// the offscreen platform.

#include "bench/CountPerIteration.h"
#include "bench/PlanBench.h"
#include "plan/PlanWindow.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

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
    bool flip = false;
    for (auto _ : state) {
        window.Model().setData(cell, (flip = !flip) ? QStringLiteral("12,5") : QStringLiteral("30"));
        window.Table().viewport()->repaint();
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

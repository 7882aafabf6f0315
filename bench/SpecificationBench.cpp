// The plan's bending-rule verdicts over 1,000,000 joints: one cell's edit,
// recalculated and its verdict and its neighbours' judged again, against
// every joint judged anew, as each edit judged them before the verdicts were
// kept. The rules hold no_adjacent_bends, so that the neighbours are judged.
//   quorvanel_specification_bench [Google Benchmark flags]

#include "bench/CountPerIteration.h"
#include "bench/ScheduleCorpus.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanModel.h"
#include "lineplan/PlanSpecificationVerdicts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Both the size of the generated plan file and the items counted by the full-judgement benchmark.
constexpr int kJoints = 1'000'000;
const TFormatSettings kComma{U','};

// undo is declared before model, so it is already built when model's initialiser takes a reference
// to it.
struct JudgedPlan {
    QUndoStack undo;
    PlanModel model{undo, kComma};
};

// The rules are parsed on the first call only and then shared by the model and both benchmarks.
const BendingSpecification& Rules() {
    static const BendingSpecification rules = ReadBendingSpecification(
        "min_radius = 40\nmax_angle_per_diameter = 1,5\nmax_joint_angle = 30\ninduction_above = 20\n"
        "no_adjacent_bends = tak\n");
    return rules;
}

// The plan is built on first use and never deleted, so both benchmarks share the one million-row
// model; the temporary folder goes away once the rows have been read.
JudgedPlan& Plan() {
    static JudgedPlan* plan = [] {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.csv"));
        WriteScheduleCorpus(path.toStdString(), kJoints);
        PlanContents contents = ReadPlanFile(path, [](long long) { return true; });
        auto* judged = new JudgedPlan;
        judged->model.Reset(std::move(contents.rows), contents.used, kComma);
        judged->model.SetSpecification(Rules());
        return judged;
    }();
    return *plan;
}

void Specification_EditOneJoint(benchmark::State& state) {
    PlanModel& model = Plan().model;
    // A row in the middle, so the edited joint has neighbours on both sides.
    const QModelIndex cell = model.index(kJoints / 2, PlanColumnOf(InputColumn::Angle));
    bool flip = false;
    // Alternating between two angles means each call writes a value different from the cell's
    // current one.
    for (auto _ : state) model.setData(cell, (flip = !flip) ? QStringLiteral("12,5") : QStringLiteral("30"));
    // Checked after the loop: with no joint breaking the rules, the timing would show edits that
    // had no verdicts to keep.
    if (model.BreakingSpecification() == 0) state.SkipWithError("no joint breaks the rules: nothing was judged");
    CountPerIteration(state, 1);
}
BENCHMARK(Specification_EditOneJoint)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Specification_JudgeEveryJoint(benchmark::State& state) {
    const PlanModel& model = Plan().model;
    for (auto _ : state) {
        // The verdicts are rebuilt from all rows in every iteration, the cost the kept verdicts
        // avoid.
        const SpecificationVerdicts judged(Rules(), model.Rows(), model.Used(), model.Settings());
        benchmark::DoNotOptimize(judged.Breaking());
    }
    CountPerIteration(state, kJoints);
}
// Three fixed iterations, since each one judges a million joints.
BENCHMARK(Specification_JudgeEveryJoint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before the plan is first built and lasts for the whole run.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown flags stop the program with 2 before any plan is written.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The cost of drawing one joint, from 1e-320 to 1e6 m long: each drawn
// where a sheet draws it, into an image at a pixel a page unit and into a
// one-page PDF. The cost follows from the frame (its hatching, ticks and
// dimensions), not from the figures: no length may cost more than twice
// what the 16 m joint does. Exits with 1 when one does.

#include "sheets/JointDrawing.h"
#include "sheets/ScheduleSheet.h"
#include "sheets/SheetStyle.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr std::array<const char*, 9> kLengths = {"1E-320", "1E-10", "0,00001", "0,01", "1", "16", "1000", "100000", "1000000"};
constexpr int kReference = 5;  // 16 m
const QRectF kArea(0, 0, kContentWidth - 20, 540);

// The schedule's sheet of a 273 mm joint of `length` bent 45° on machine 1.
BendSheet JointOfLength(const char* length) {
    ScheduleInput input;
    input.texts = {"L", "273", length, "1,4", "2,4", "1", "45", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    return ScheduleSheetMaker(TFormatSettings{U','}).Make(input);
}

void DrawIntoImage(benchmark::State& state) {
    const BendSheet sheet = JointOfLength(kLengths[static_cast<std::size_t>(state.range(0))]);
    QImage image(static_cast<int>(kArea.width()), static_cast<int>(kArea.height()), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintJointDrawing(painter, kArea, sheet);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(kLengths[static_cast<std::size_t>(state.range(0))]);
}

void DrawIntoPdf(benchmark::State& state) {
    const BendSheet sheet = JointOfLength(kLengths[static_cast<std::size_t>(state.range(0))]);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            const double scale = writer.width() / kPageWidth;
            painter.scale(scale, scale);
            PaintJointDrawing(painter, kArea, sheet);
        }
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(kLengths[static_cast<std::size_t>(state.range(0))]);
}

BENCHMARK(DrawIntoImage)->DenseRange(0, kLengths.size() - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawIntoPdf)->DenseRange(0, kLengths.size() - 1)->Unit(benchmark::kMicrosecond);

// Keeps each run's time beside the console's report, for the check at the end.
class FlatReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            times_[name][run.run_name.args] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool Flat() const {
        bool flat = true;
        for (const auto& [name, byLength] : times_) {
            const double reference = byLength.at(std::to_string(kReference));
            double worst = 0;
            for (const auto& [args, time] : byLength) worst = std::max(worst, time / reference);
            std::printf("%s: slowest length %.2f × the 16 m joint  <= 2 %s\n", name.c_str(), worst,
                        worst <= 2 ? "met" : "MISSED");
            flat = flat && worst <= 2;
        }
        return flat;
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FlatReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Flat() ? 0 : 1;
}

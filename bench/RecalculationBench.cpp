// One whole recalculation over in-memory controls against the five reads and
// eight writes it makes, measured alone.

#include "BendTables.h"
#include "GeometricSelection.h"
#include "CountPerIteration.h"
#include "MachineSelection.h"
#include "NumberText.h"
#include "ResultNumber.h"
#include "WindowState.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int kMachine = 1;  // "VIETZ EV 16-30", so that all eight lines carry a number

WindowState StartUpWindow() {
    WindowState window;
    window.Pick(ComboBox::CGietarka, kMachine);
    Przelicz(window);  // selects the radius factor once, as the window's creation does
    return window;
}

void Recalculation_Przelicz(benchmark::State& state) {
    WindowState window = StartUpWindow();
    for (auto _ : state) {
        Przelicz(window);
        benchmark::ClobberMemory();
    }
    CountPerIteration(state, 1);
}
BENCHMARK(Recalculation_Przelicz);

void Recalculation_Conversions(benchmark::State& state) {
    const WindowState window = StartUpWindow();
    const std::array<std::string, 5> texts = {
        window.Text(TextControl::CSrednica), window.Text(TextControl::EDlugoscStangi),
        window.Text(TextControl::EPrawyWas), window.Text(TextControl::ELewyWas),
        window.Text(TextControl::CRD)};

    const auto DN = static_cast<float>(StrToFloat(texts[0]));
    const auto length = static_cast<float>(StrToFloat(texts[1]));
    const MachineRow& machine = MachineTable[kMachine];
    const float Km = DiameterTable[0].Km;
    const double total = TotalBendAngle(StepCount(length, machine), Km);
    const std::array<double, 8> values = {
        ArcLength(length, static_cast<float>(StrToFloat(texts[2])), static_cast<float>(StrToFloat(texts[3]))),
        MaxBendAngle(length, DN, StrToFloat(texts[4])),
        machine.LWLm, machine.LWPm, S, Km, total, SpiralBendAngle(total)};

    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(StrToFloat(text));
        for (const double value : values) benchmark::DoNotOptimize(ResultNumber(value));
    }
    CountPerIteration(state, 1);
}
BENCHMARK(Recalculation_Conversions);

}  // namespace

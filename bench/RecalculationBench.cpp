// One whole recalculation over in-memory controls against the five reads and
// eight writes it makes, measured alone.

#include "calc/BendTables.h"
#include "calc/GeometricSelection.h"
#include "bench/CountPerIteration.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"
#include "headless/HeadlessWindow.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// The same position picks the window's machine entry in StartUpWindow and the MachineTable row in
// Recalculation_Conversions, so both benchmarks work from one machine.
constexpr int kMachine = 1;  // "VIETZ EV 16-30", so that all eight lines carry a number
// Every parse and write in this file uses the comma, so that texts such as "12,5" read as one
// number.
constexpr TFormatSettings kComma{U','};

// The window is built, given a machine and recalculated once before any timing starts, so its
// controls already hold a full set of texts for the benchmarks to read.
HeadlessWindow StartUpWindow() {
    HeadlessWindow window(kComma);
    window.Pick(ComboBox::CGietarka, kMachine);
    Przelicz(window);  // selects the radius factor once, as the window's creation does
    return window;
}

// The inputs never change between iterations, so each Przelicz call does the same reads and
// writes; ClobberMemory keeps the writes into the window from being dropped.
void Recalculation_Przelicz(benchmark::State& state) {
    HeadlessWindow window = StartUpWindow();
    for (auto _ : state) {
        Przelicz(window);
        benchmark::ClobberMemory();
    }
    CountPerIteration(state, 1);
}
BENCHMARK(Recalculation_Przelicz);

// The texts and the eight values are prepared before the loop, so only the five StrToFloat reads
// and the eight ResultNumber writes are timed.
void Recalculation_Conversions(benchmark::State& state) {
    const HeadlessWindow window = StartUpWindow();
    const std::array<std::string, 5> texts = {
        window.Text(TextControl::CSrednica), window.Text(TextControl::EDlugoscStangi),
        window.Text(TextControl::EPrawyWas), window.Text(TextControl::ELewyWas),
        window.Text(TextControl::CRD)};

    const auto DN = static_cast<float>(StrToFloat(texts[0], kComma));
    const auto length = static_cast<float>(StrToFloat(texts[1], kComma));
    const MachineRow& machine = MachineTable[kMachine];
    // Km comes from the first diameter row rather than from the diameter text; the values are only
    // written, never compared with the window's results.
    const float Km = DiameterTable[0].Km;
    const double total = TotalBendAngle(StepCount(length, machine), Km);
    const std::array<double, 8> values = {
        ArcLength(length, static_cast<float>(StrToFloat(texts[2], kComma)), static_cast<float>(StrToFloat(texts[3], kComma))),
        MaxBendAngle(length, DN, StrToFloat(texts[4], kComma)),
        machine.LWLm, machine.LWPm, S, Km, total, SpiralBendAngle(total)};

    std::array<char, kFloatToStrFCapacity> buffer;
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(StrToFloat(text, kComma));
        // ClobberMemory after each write makes the buffer count as used, so no write can be merged
        // with the next one.
        for (const double value : values) {
            benchmark::DoNotOptimize(ResultNumber(buffer.data(), value, kComma));
            benchmark::ClobberMemory();
        }
    }
    // Both benchmarks count one item per iteration, so their per-item figures each stand for one
    // recalculation.
    CountPerIteration(state, 1);
}
BENCHMARK(Recalculation_Conversions);

}  // namespace

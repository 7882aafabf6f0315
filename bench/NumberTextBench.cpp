// Our reader and writer against the standard library's conversions on the
// same texts and values.

#include "bench/BenchCorpus.h"
#include "bench/CountPerIteration.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>

namespace {

// The window's path: the settings a run hands to every conversion.
constexpr TFormatSettings kComma{U','};

// Every text passes through StrToFloat with the window's settings. DoNotOptimize keeps the
// otherwise unused result, so the call is not dropped.
void Read_StrToFloat(benchmark::State& state) {
    const auto& texts = CommaTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(StrToFloat(text, kComma));
    }
    CountPerIteration(state, texts.size());
}
BENCHMARK(Read_StrToFloat);

// Uses the period texts because from_chars reads only a period. Its result code is ignored, and on
// failure the value keeps its 0.
void Read_from_chars(benchmark::State& state) {
    const auto& texts = PeriodTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    CountPerIteration(state, texts.size());
}
BENCHMARK(Read_from_chars);

// Into a buffer, as a result line writes its number.
void Write_FloatToStrF(benchmark::State& state) {
    const auto& values = PrintedValues();
    // A single buffer is reused for every value.
    std::array<char, kFloatToStrFCapacity> buffer;
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(ResultNumber(buffer.data(), value, kComma));
            // Makes the compiler treat the written buffer as read, so the writes cannot be
            // removed.
            benchmark::ClobberMemory();
        }
    }
    CountPerIteration(state, values.size());
}
BENCHMARK(Write_FloatToStrF);

void Write_to_chars(benchmark::State& state) {
    const auto& values = PrintedValues();
    // Fixed notation with 2 decimals needs at most 309 integer digits, a sign, a point and 2
    // decimals for any finite double, so 400 characters always fit.
    std::array<char, 400> buffer{};
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::fixed, 2).ptr);
            benchmark::ClobberMemory();
        }
    }
    CountPerIteration(state, values.size());
}
BENCHMARK(Write_to_chars);

}  // namespace

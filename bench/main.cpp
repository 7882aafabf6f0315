// Runs every benchmark (under a comma separator, as under Polish regional
// settings), then prints the three ratios. Exits with 1 when one misses its target.

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    RatioReporter reporter({
        {"reading", "Read_StrToFloat", "Read_from_chars", 1.2},
        {"writing", "Write_FloatToStrF", "Write_to_chars", 1.5},
        {"recalculation", "Recalculation_Przelicz", "Recalculation_Conversions", 1.15},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AllTargetsMet() ? 0 : 1;
}

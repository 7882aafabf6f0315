#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

// Records how many conversions (or runs) one iteration makes, so that the
// report can give the time of each.
inline void CountPerIteration(benchmark::State& state, std::size_t items) {
    state.counters["items"] = static_cast<double>(items);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items));
}

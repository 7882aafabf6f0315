#!/usr/bin/env bash
# Builds the benchmarks (bench preset: Release) and runs them: every figure,
# then the three ratios side by side with their targets. Repetitions are
# interleaved at random and the medians compared, so that load from other
# processes falls on both sides of a ratio alike. Exits 1 when a ratio misses.
#   scripts/bench.sh [more Google Benchmark flags]   REPETITIONS=15 by default
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench > /dev/null
cmake --build --preset bench --target quorvanel_bench -j "${JOBS:-2}" > /dev/null
echo "$(date -u '+%Y-%m-%d %H:%M UTC') · $(uname -srm) · $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //') · $(c++ --version | head -1)"
exec build/bench/bench/quorvanel_bench \
  --benchmark_repetitions="${REPETITIONS:-15}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true \
  "$@"

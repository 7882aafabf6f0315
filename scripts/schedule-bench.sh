#!/usr/bin/env bash
# Builds the schedule benchmark (bench preset: Release) and runs it: a whole
# schedule of 1,000,000 joints against a bare split-and-to_chars pass over the
# same file, repetitions interleaved at random and their medians compared;
# then the peak memory of quorvanel-calc over 1,000 and 1,000,000 joints.
# Exits 1 when a target is missed.
#   scripts/schedule-bench.sh [more Google Benchmark flags]   REPETITIONS=7 by default
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench > /dev/null
cmake --build --preset bench --target quorvanel_schedule_bench -j "${JOBS:-2}" > /dev/null
echo "$(date -u '+%Y-%m-%d %H:%M UTC') · $(uname -srm) · $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //') · $(c++ --version | head -1)"
exec build/bench/bench/quorvanel_schedule_bench \
  --benchmark_repetitions="${REPETITIONS:-7}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true \
  "$@"

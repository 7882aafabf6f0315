#!/usr/bin/env bash
# Builds the benchmarks (bench preset: Release) and prints every figure beside
# its target, then which targets held:
#  1. the core's three ratios in CPU time: our reader and writer against the
#     standard library's, one recalculation against its 13 conversions
#     (Google Benchmark; repetitions interleaved at random, medians compared);
#  2. the same ratios in instructions, counted by callgrind: the machine changes
#     speed on its own and is shared, so times wander where counts do not;
#  3. start-up to the first painted frame and peak memory of QUORVANEL against
#     a bare window with the same widgets, in interleaved pairs under xvfb-run
#     (CPU time of the process, wall clock beside it), and the same start-ups
#     in instructions;
#  4. one keystroke in the joint-length box to its eight captions set and
#     repainted, against the same keystroke into the bare window's box.
# Exits 1 when a target was missed.
#   scripts/bench.sh [more Google Benchmark flags for part 1]
#   REPETITIONS=15 PAIRS=40 CALLGRIND_RUNS=3 by default; CALLGRIND=0 skips the counts
set -uo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench > /dev/null || exit 2
cmake --build --preset bench -j "${JOBS:-2}" --target quorvanel_bench quorvanel_keystroke_bench \
  quorvanel_bare_window quorvanel_first_frame_probe QUORVANEL > /dev/null || exit 2
bench=build/bench/bench
screen=(xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24")
echo "$(date -u '+%Y-%m-%d %H:%M UTC') · $(uname -srm) · $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //') · $(nproc) CPUs · $(c++ --version | head -1) · load $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A outcome
run() {
    local title="$1"
    shift
    echo
    echo "== $title"
    if "$@"; then outcome[$title]=held; else outcome[$title]=MISSED; fi
}

run "core ratios, CPU time" "$bench/quorvanel_bench" \
  --benchmark_repetitions="${REPETITIONS:-15}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true \
  "$@"
if [ "${CALLGRIND:-1}" != 0 ]; then
  run "core ratios, instructions" python3 -B bench/instruction_counts.py core --bench "$bench/quorvanel_bench"
fi
run "start-up, CPU time and memory" "${screen[@]}" python3 -B bench/startup_pairs.py \
  --window build/bench/ui/QUORVANEL --bare "$bench/quorvanel_bare_window" --plugins "$bench/plugins" \
  --pairs "${PAIRS:-40}"
if [ "${CALLGRIND:-1}" != 0 ]; then
  run "start-up, instructions" "${screen[@]}" python3 -B bench/instruction_counts.py startup \
    --window build/bench/ui/QUORVANEL --bare "$bench/quorvanel_bare_window" --plugins "$bench/plugins" \
    --runs "${CALLGRIND_RUNS:-3}"
fi
run "keystroke to repainted captions" env QT_QPA_PLATFORM=xcb "${screen[@]}" \
  "$bench/quorvanel_keystroke_bench" --benchmark_repetitions="${REPETITIONS:-15}" \
  --benchmark_report_aggregates_only=true

echo
echo "== targets"
status=0
for title in "core ratios, CPU time" "core ratios, instructions" "start-up, CPU time and memory" \
             "start-up, instructions" "keystroke to repainted captions"; do
  [ -n "${outcome[$title]:-}" ] || continue
  printf '  %-34s %s\n' "$title" "${outcome[$title]}"
  [ "${outcome[$title]}" = held ] || status=1
done
exit "$status"

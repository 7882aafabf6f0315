#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang-14, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given seconds (default 60),
# starting from its seed corpus in fuzz/corpus/<target>/. New inputs collect in
# build/fuzz/corpus/<target>/, a finding in build/fuzz/findings/<target>/.
# Exits non-zero on the first finding.
#   scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(StrToFloatFuzzer FloatToStrFFuzzer RecalculationFuzzer ScheduleFuzzer SpecificationFuzzer)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target "${targets[@]}" quorvanel_number_checks_test -j "${JOBS:-2}"
# The writer's fuzzer judges by this check, so the check is tested first.
build/fuzz/tools/quorvanel_number_checks_test --gtest_brief=1

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  findings="build/fuzz/findings/$target"
  log="build/fuzz/$target.log"
  mkdir -p "$corpus" "$findings"
  echo "== $target, ${seconds} s"
  status=0
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$target: finding (exit $status), input saved in $findings/" >&2
    exit 1
  fi
done

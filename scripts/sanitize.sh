#!/usr/bin/env bash
# Configures the asan preset (AddressSanitizer and UndefinedBehaviorSanitizer,
# -fno-sanitize-recover=all), builds everything and runs the whole test suite
# under it. Any report fails the test that made it, and so the script.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset asan
cmake --build --preset asan -j "${JOBS:-2}"
ctest --preset asan -j "${JOBS:-2}"

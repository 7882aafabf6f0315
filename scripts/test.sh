#!/usr/bin/env bash
# Installs whatever build dependency is missing, builds everything in
# build/ci (reusing an earlier build there) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"

#!/usr/bin/env bash
# Installs the build dependencies, builds the program and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
exec build/dev/ui/QUORVANEL

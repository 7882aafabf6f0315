#!/usr/bin/env bash
# Installs the Windows build's installer silently in a new Wine prefix on a virtual
# X server, starts the installed plan window on the README's example plan with a
# decimal comma in the regional settings, and writes the window's picture to
# docs/plan-windows.png.
# Usage: scripts/plan-screenshot-windows.sh [Windows build folder]   (default build/windows,
#   built first, e.g. by scripts/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/windows}")
output=$PWD/docs/plan-windows.png
plan=$PWD/docs/examples/joints.csv
here=$PWD/tests/windows
wine_run=$PWD/scripts/wine-run.sh
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine HOME=$scratch/home
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$scratch/out" > /dev/null
setups=("$scratch"/out/*-setup.exe)
[ "${#setups[@]}" -eq 1 ] || { echo "cpack made ${setups[*]}, expected one installer" >&2; exit 1; }

# Inside the X server: install SETUP, then grab the plan window once it has settled.
inside() {
  set -euo pipefail
  source "$here/wine_checks.sh"
  run "$1" /S
  plan_window_opens "$WINEPREFIX/drive_c/Program Files/QUORVANEL" "$plan" "$output"
}
export here wine_run plan output
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  bash -c "$(declare -f inside); inside \"\$0\"" "${setups[0]}"

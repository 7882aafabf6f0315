#!/usr/bin/env bash
# Cross-builds the Windows version (preset "windows") and runs its tests under Wine on
# a virtual X server: the core's, the calculator's, the window's, the executable's
# resources, the console output and the zip. Qt for Windows comes from
# QUORVANEL_WINDOWS_QT, else ../shared/windows, else scripts/build-qt-windows.sh
# (see cmake/WindowsQtPrefix.cmake). Run scripts/install-deps.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"

# One wineserver and one set of Wine's own processes (services, desktop) for the
# whole run, rather than started anew for each test program, and stopped with the
# X server at the end. They are started with no output: a test's output pipe they
# inherited would stay open as long as they run. Wine now and
# then leaves a test program that has printed its totals unfinished until its
# limit; a test that times out is run again, up to three times in all; one that
# fails is not.
export WINEPREFIX=$PWD/build/windows/wine
status=0
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
  wineserver --persistent
  scripts/wine-run.sh "$WINEPREFIX" "" cmd /c exit > /dev/null 2>&1 < /dev/null
  ctest --preset windows --repeat after-timeout:3
  status=$?
  wineserver --kill
  wineserver --wait
  exit $status' || status=$?
echo "Windows build and tests under Wine: $((SECONDS - start)) s"
exit "$status"

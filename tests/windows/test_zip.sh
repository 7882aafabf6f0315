#!/usr/bin/env bash
# The Windows zip as a user meets it: made by cpack, unpacked into an empty folder
# and started in a new Wine prefix whose PATH holds nothing of the build.
# quorvanel-calc.exe prints the README's example and follows the decimal separator
# of the regional settings; QUORVANEL.exe opens its window, "Dobór kątów łuków", and
# quorvanel-plan.exe the README's example plan in the plan window.
# Usage: test_zip.sh BUILD_DIR README [SCREENSHOT.png]   (on an X display: xvfb-run)
#   CPACK names the cpack to run (default: the one on PATH).
set -euo pipefail
build=$1 readme=$2 screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run.sh
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$here/wine_checks.sh"

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G ZIP -B "$scratch/out" > /dev/null
zips=("$scratch"/out/*.zip)
[ "${#zips[@]}" -eq 1 ] || { echo "cpack made ${zips[*]}, expected one zip" >&2; exit 1; }
unzip -q "${zips[0]}" -d "$scratch/unpacked"
folder=$(echo "$scratch"/unpacked/*/)

# With the regional settings' SEPARATOR, the start-up texts give exit code CODE and show LINE.
regional_separator() {
  local separator=$1 code=$2 line=$3 status=0
  set_separator "$separator"
  run "$folder/quorvanel-calc.exe" > "$scratch/run.txt" 2>&1 || status=$?
  [ "$status" -eq "$code" ] || { echo "exit code $status, expected $code"; return 1; }
  grep -qxF "$line"$'\r' "$scratch/run.txt" || { echo "no line '$line' in:"; cat "$scratch/run.txt"; return 1; }
}

check readme_example "$folder" "$readme"
check regional_separator , 0 'Długość łuku = 12,20 [m]'
check regional_separator . 1 "'2,4' is not a valid floating point value."
check window_opens "$folder" "$screenshot"
check plan_window_opens "$folder" "$(dirname "$readme")/docs/examples/joints.csv"
report

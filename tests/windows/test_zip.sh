#!/usr/bin/env bash
# The Windows zip as a user meets it: made by cpack, unpacked into an empty folder
# and started in a new Wine prefix whose PATH holds nothing of the build.
# quorvanel-calc.exe prints the README's example and follows the decimal separator
# of the regional settings; QUORVANEL.exe opens its window, "Dobór kątów łuków".
# Usage: test_zip.sh BUILD_DIR README [SCREENSHOT.png]   (on an X display: xvfb-run)
#   CPACK names the cpack to run (default: the one on PATH).
set -euo pipefail
build=$1 readme=$2 screenshot=${3:-}
wine_run=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run.sh
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G ZIP -B "$scratch/out" > /dev/null
zips=("$scratch"/out/*.zip)
[ "${#zips[@]}" -eq 1 ] || { echo "cpack made ${zips[*]}, expected one zip" >&2; exit 1; }
unzip -q "${zips[0]}" -d "$scratch/unpacked"
folder=$(echo "$scratch"/unpacked/*/)

run() { env -u WINEPATH "$wine_run" "$WINEPREFIX" "" "$@"; }
set_separator() { run reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f > /dev/null; }

# The README's example, byte for byte, with Windows line ends.
readme_example() {
  local example='$ quorvanel-calc --separator , --diameter 273 --machine "VIETZ EV 16-30"' expected
  expected=$(awk -v command="$example" '$0 == command {on = 1; next} on && /^```/ {exit} on' "$readme")
  [ -n "$expected" ] || { echo "the README shows no output for: $example"; return 1; }
  run "$folder/quorvanel-calc.exe" --separator , --diameter 273 --machine "VIETZ EV 16-30" \
    > "$scratch/example.txt"
  diff <(printf '%s\n' "$expected" | sed 's/$/\r/') "$scratch/example.txt"
}

# With the regional settings' SEPARATOR, the start-up texts give exit code CODE and show LINE.
regional_separator() {
  local separator=$1 code=$2 line=$3 status=0
  set_separator "$separator"
  run "$folder/quorvanel-calc.exe" > "$scratch/run.txt" 2>&1 || status=$?
  [ "$status" -eq "$code" ] || { echo "exit code $status, expected $code"; return 1; }
  grep -qxF "$line"$'\r' "$scratch/run.txt" || { echo "no line '$line' in:"; cat "$scratch/run.txt"; return 1; }
}

# The window, found by its title among the X server's windows; its picture saved when asked.
window_opens() {
  local title='Dobór kątów łuków' window="" previous="" current
  set_separator ,
  run "$folder/QUORVANEL.exe" &
  for _ in $(seq 120); do
    window=$(xwininfo -root -tree | awk -v name="\"$title\":" 'index($0, name) {print $1}')
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "no window titled '$title' within 60 s"; return 1; }
  [ -n "$screenshot" ] || return 0
  # Painted once two grabs in a row are the same.
  for _ in $(seq 20); do
    current=$(import -window "$window" rgb:- | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 0.5
  done
  import -window "$window" "$screenshot"
  echo "wrote $screenshot"
}

passed=0 failed=0
check() {
  if "$@" >&2; then passed=$((passed + 1)); else echo "FAILED: $*" >&2; failed=$((failed + 1)); fi
}
check readme_example
check regional_separator , 0 'Długość łuku = 12,20 [m]'
check regional_separator . 1 "'2,4' is not a valid floating point value."
check window_opens
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Time and memory of the window under very long texts and a long soak, each
# case in a process of its own (so that its peak is its own), beside its target:
#   - "Show Details..." for a 10,000,000-character message opens in under 1 s;
#   - a paste of 10,000,000 characters that are not a number (the message
#     quotes them all) shows its error box within 3 s and the program peaks
#     under 400 MB;
#   - twenty such pastes of 1,000,000 characters in a row leave the program
#     within 50 MB of where the first one left it;
#   - the soak of 20,000 random actions stays under 150 MB resident (its peak).
# Builds the ci preset's soak programs first. A case that runs longer than
# CASE_SECONDS (default 600) is stopped and counts as missed; the soak keeps
# to its own time limit. Exits 1 when a figure misses its target.
#   scripts/window-figures.sh                  every case (the soak takes minutes)
#   SOAK_ACTIONS=0 scripts/window-figures.sh   all but the soak
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci > /dev/null
cmake --build --preset ci --target soak_WindowFigures soak_SoakTest -j "${JOBS:-2}" > /dev/null

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
programs=build/ci/tests/soak
seconds="${CASE_SECONDS:-600}"
soak_actions="${SOAK_ACTIONS:-20000}"
missed=0

# run <output file> <command...>: the command's output, with a note when it failed.
run() {
  local output="$1"
  shift
  if ! "$@" > "$output" 2> /dev/null; then
    echo "(failed or stopped; at most ${seconds} s for a case but the soak)" >> "$output"
  fi
}

# verdict <figure> <comparison> <target>: prints the target and whether the figure meets it.
verdict() {
  if [ -n "$1" ] && awk "BEGIN { exit !($1 $2 $3) }"; then
    echo "    target $2 $3: met"
  else
    echo "    target $2 $3: MISSED"
    missed=1
  fi
}

# field <file> <pattern>: the first number after the pattern in the file.
field() { grep -o -m1 "$2 [0-9.]*" "$1" | awk '{ print $NF }' || true; }

echo "$(date -u '+%Y-%m-%d %H:%M UTC') · $(git rev-parse --short HEAD 2> /dev/null || echo 'no git') · load $(cut -d' ' -f1-3 /proc/loadavg)"
out="$(mktemp)"

echo "Show Details... for a 10,000,000-character message"
run "$out" timeout "$seconds" "$programs/soak_WindowFigures" details 10000000
sed 's/^/  /' "$out"
verdict "$(field "$out" 'open after')" '<' 1

echo "one paste of 10,000,000 characters"
run "$out" timeout "$seconds" "$programs/soak_WindowFigures" paste 10000000 1
sed 's/^/  /' "$out"
verdict "$(field "$out" 'box after')" '<=' 3
verdict "$(field "$out" 'peak')" '<' 400

echo "twenty pastes of 1,000,000 characters in a row"
run "$out" timeout "$seconds" "$programs/soak_WindowFigures" paste 1000000 20
sed 's/^/  /' "$out"
first="$(grep -o 'paste 1: .*resident [0-9]*' "$out" | awk '{ print $NF }' || true)"
last="$(grep -o 'paste 20: .*resident [0-9]*' "$out" | awk '{ print $NF }' || true)"
if [ -n "$first" ] && [ -n "$last" ]; then
  echo "  grew $((last - first)) MB from the first paste to the last"
  verdict "$((last - first))" '<=' 50
else
  verdict "" '<=' 50
fi

if [ "$soak_actions" -gt 0 ]; then
  echo "soak of $soak_actions actions"
  run "$out" env QUORVANEL_SOAK_ACTIONS="$soak_actions" \
    /usr/bin/time -a -o "$out" -f 'peak %M KB, %e s' "$programs/soak_SoakTest" -silent
  peak="$(grep -o 'peak [0-9]* KB' "$out" | awk '{ print int($2 / 1024) }' || true)"
  sed 's/^/  /' "$out"
  echo "  peak resident ${peak:-?} MB"
  verdict "$peak" '<' 150
fi
rm -f "$out"
exit "$missed"

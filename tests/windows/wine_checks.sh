# What the tests of the Windows packages share, sourced by them: running a program in
# their own Wine prefix (WINEPREFIX) with nothing of the build on its PATH, the README's
# calculator example, the main window and the plan window found by their titles, the
# plan's sheets written as PDF, and the tally of checks.
# Needs: wine_run (scripts/wine-run.sh), scratch (a folder of the test's own).

run() { env -u WINEPATH "$wine_run" "$WINEPREFIX" "" "$@"; }
set_separator() { run reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f > /dev/null; }

# FOLDER's calculator prints the README's example, byte for byte, with Windows line ends.
readme_example() {
  local folder=$1 readme=$2
  local example='$ quorvanel-calc --separator , --diameter 273 --machine "VIETZ EV 16-30"' expected
  expected=$(awk -v command="$example" '$0 == command {on = 1; next} on && /^```/ {exit} on' "$readme")
  [ -n "$expected" ] || { echo "the README shows no output for: $example"; return 1; }
  run "$folder/quorvanel-calc.exe" --separator , --diameter 273 --machine "VIETZ EV 16-30" \
    > "$scratch/example.txt"
  diff <(printf '%s\n' "$expected" | sed 's/$/\r/') "$scratch/example.txt"
}

# PROGRAM, started with ARGUMENTS, opens a window titled TITLE, found among the X
# server's windows; its picture saved in SCREENSHOT when that is not empty. The
# program is left running.
window_titled() {
  local title=$1 screenshot=$2 window="" previous="" current
  shift 2
  set_separator ,
  run "$@" &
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

# FOLDER's QUORVANEL.exe opens its window; its picture saved in SCREENSHOT when given.
window_opens() { window_titled 'Dobór kątów łuków' "${2:-}" "$1/QUORVANEL.exe"; }

# FOLDER's quorvanel-plan.exe opens the plan PLAN (a Unix path) in its window, titled
# with the plan's file name; its picture saved in SCREENSHOT when given.
plan_window_opens() {
  local folder=$1 plan=$2 screenshot=${3:-}
  window_titled "Plan gięcia linii — $(basename "$plan")" "$screenshot" \
    "$folder/quorvanel-plan.exe" "$(run winepath -w "$plan" | tr -d '\r')"
}

# FOLDER's quorvanel-plan.exe --pdf writes the sheets of the plan PLAN (a Unix path),
# whose last row fails, as the README's does: exit code 1, the failed joints counted on
# standard error, and as poppler reads the file a summary page, then each joint's
# sheet with the pages its mark table goes on over, all headed with its name.
plan_sheets_written() {
  local folder=$1 plan=$2 pdf=$scratch/sheets.pdf status=0 joints pages
  rm -f "$pdf"
  set_separator ,
  run "$folder/quorvanel-plan.exe" --pdf "$(run winepath -w "$pdf" | tr -d '\r')" \
    "$(run winepath -w "$plan" | tr -d '\r')" 2> "$scratch/sheets.err" || status=$?
  [ "$status" -eq 1 ] || { echo "--pdf exited with $status, expected 1:"; cat "$scratch/sheets.err"; return 1; }
  joints=$(( $(grep -c . "$plan") - 1 ))
  grep -qF "Sztang z błędem: 1 z $joints; ich karty mówią, dlaczego." "$scratch/sheets.err" \
    || { echo "stderr of --pdf:"; cat "$scratch/sheets.err"; return 1; }
  local headings named
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  headings=$(pdftotext "$pdf" - | grep -o 'Karta gięcia — sztanga .*' | wc -l)
  named=$(pdftotext "$pdf" - | grep -o 'Karta gięcia — sztanga .*' | sort -u | wc -l)
  [ "$named" = "$joints" ] || { echo "$pdf has sheets of $named joints, expected $joints"; return 1; }
  [ "$pages" = $((headings + 1)) ] || { echo "$pdf has '$pages' pages, expected $((headings + 1))"; return 1; }
}

passed=0 failed=0
check() {
  if "$@" >&2; then passed=$((passed + 1)); else echo "FAILED: $*" >&2; failed=$((failed + 1)); fi
}
report() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

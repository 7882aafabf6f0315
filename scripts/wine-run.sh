#!/usr/bin/env bash
# Runs a Windows program under Wine, in a Wine prefix of its own; the Windows build's
# emulator for its tests. The prefix is made on first use, once, under a lock, so that
# programs started side by side do not both set it up.
# Usage: scripts/wine-run.sh WINEPREFIX DLL_DIRS PROGRAM [ARGUMENTS...]
#   DLL_DIRS: Unix folders, colon-separated, put on the program's PATH (Qt, the MinGW runtime).
set -euo pipefail
WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs .NET or a browser, and their installers would ask.
# No winemenubuilder: a shortcut a program makes stays in the prefix, not in the host's menus.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
dll_dirs=$2
shift 2

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9> "$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    /usr/lib/wine/wine64 wineboot --init > "$WINEPREFIX.log" 2>&1
    wineserver --wait
  fi
  exec 9>&-
fi

# Wine's drive Z: is the Unix root.
path=""
IFS=: read -r -a dirs <<< "$dll_dirs"
for dir in "${dirs[@]}"; do
  dir=$(realpath -m "$dir")
  path+="Z:${dir//\//\\};"
done
export WINEPATH="$path${WINEPATH:-}"
exec /usr/lib/wine/wine64 "$@"

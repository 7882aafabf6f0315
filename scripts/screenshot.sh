#!/usr/bin/env bash
# Starts the built window on a virtual X server with a decimal-comma locale and
# writes what the screen shows, trimmed to the window, to docs/window.png.
# Usage: scripts/screenshot.sh [path to QUORVANEL]   (default build/dev/ui/QUORVANEL)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/dev/ui/QUORVANEL}")"
output="$PWD/docs/window.png"
mkdir -p docs

# Inside the X server: start the window, wait until two grabs in a row show
# the same picture that is more than the bare black screen, then save it.
grab() {
    set -euo pipefail
    env -u LC_ALL LC_NUMERIC=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb "$1" &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
    local previous="" current=""
    for _ in $(seq 100); do
        sleep 0.2
        kill -0 "$program"
        current="$(import -window root rgb:- | md5sum)"
        if [ "$current" = "$previous" ] &&
           [ "$(import -window root -format '%k' info:-)" -gt 1 ]; then
            import -window root -trim +repage "$2"
            return 0
        fi
        previous="$current"
    done
    echo "the window did not settle on screen" >&2
    return 1
}
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" \
    bash -c "$(declare -f grab); grab \"\$0\" \"\$1\"" "$binary" "$output"
echo "wrote $output"

#!/usr/bin/env bash
# Starts the built line plan window with the README's example plan on a
# virtual X server with a decimal-comma locale and writes what the screen
# shows, trimmed to the window, to docs/plan.png on a site laptop's 1366×768
# screen, or to docs/plan-WIDTH.png on a screen of another size.
# Usage: scripts/plan-screenshot.sh [path to quorvanel-plan [WIDTHxHEIGHT]]
#        (default build/dev/plan/quorvanel-plan, 1366x768)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/dev/plan/quorvanel-plan}")"
plan="$PWD/docs/examples/joints.csv"
screen="${2:-1366x768}"
if [ "$screen" = 1366x768 ]; then output="$PWD/docs/plan.png"; else output="$PWD/docs/plan-${screen%x*}.png"; fi
settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT

# Inside the X server: start the window on the plan, wait until two grabs in a
# row show the same picture that is more than the bare black screen, then save it.
grab() {
    set -euo pipefail
    env -u LC_ALL LC_NUMERIC=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$4" XDG_DATA_HOME="$4" "$1" "$2" &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
    local previous="" current=""
    for _ in $(seq 100); do
        sleep 0.3
        kill -0 "$program"
        current="$(import -window root rgb:- | md5sum)"
        if [ "$current" = "$previous" ] &&
           [ "$(import -window root -format '%k' info:-)" -gt 1 ]; then
            import -window root -trim +repage "$3"
            return 0
        fi
        previous="$current"
    done
    echo "the window did not settle on screen" >&2
    return 1
}
xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" \
    bash -c "$(declare -f grab); grab \"\$0\" \"\$1\" \"\$2\" \"\$3\"" "$binary" "$plan" "$output" "$settings"
echo "wrote $output"

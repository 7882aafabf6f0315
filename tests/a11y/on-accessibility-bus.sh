#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on an X server of its
# own, with a session bus and the accessibility bus (AT-SPI), and with Qt told
# to register its widgets there.
# Usage: tests/a11y/on-accessibility-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec dbus-run-session -- xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher" EXIT
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"' on-accessibility-bus "$@"

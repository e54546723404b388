#!/usr/bin/env bash
# Runs a test program as a screen reader would meet it: on a private X server, with a
# private session bus whose accessibility bus is up, so that Qt's bridge to it is active
# and raises its events.
#   a11y_bus.sh TEST_PROGRAM
budget=60
source "$(dirname "$0")/x11/session.sh"

command -v dbus-run-session >/dev/null && command -v dbus-send >/dev/null \
    && [[ -x /usr/libexec/at-spi-bus-launcher ]] \
    || fail "needs dbus-run-session, dbus-send and at-spi-bus-launcher (Debian: dbus-bin at-spi2-core)"

start_x 1280x1024
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt turns its bridge on only once the accessibility bus is there; asking for its
# address starts it.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || { echo "FAIL: the accessibility bus did not start" >&2; exit 1; }
    "$1"' bash "$1"

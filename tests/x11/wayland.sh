#!/usr/bin/env bash
# The built program in a Wayland session that also offers an X display, as XWayland does:
# a headless weston and a private Xvfb with openbox. The board must open on the X display,
# where the window manager honours its place and its absence from the taskbar.
#   wayland.sh PROGRAM
# Exits 77 (skipped) where weston is not installed.
budget=60
source "$(dirname "$0")/session.sh"

program=$1

if ! command -v weston >/dev/null; then
    echo "SKIP: weston is not installed, so there is no Wayland session to try"
    exit 77
fi
# Without Qt's Wayland plugin Qt would take X in any case, and the run shows less.
dpkg -s qt6-wayland >/dev/null 2>&1 \
    || echo "note: qt6-wayland is not installed: Qt could not have chosen Wayland here"

start_x 1280x1024
start_wm

socket=skalorost-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
started+=($!)
wait_until 20 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$work/weston.log")"
ok "headless weston on WAYLAND_DISPLAY=$socket, Xvfb with openbox on DISPLAY=$DISPLAY"

# What a Wayland desktop sets for its programs; Qt reads the session type to prefer Wayland.
WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland "$program" >"$work/program.log" 2>&1 &
started+=($!)
win=$(find_window 30 '^Скалорост$') || true
[[ -n $win ]] || fail "no window titled Скалорост on the X display within 30 s; program said: $(cat "$work/program.log")"
wait_until 20 managed "$win" || fail "the window was not mapped and framed by openbox"
ok "the board opened on the X display, framed by openbox"
echo "all Wayland session checks passed"

# Shared by the tests that drive the real program on a private X server with openbox.
# Source it; it sets a trap that ends every process started through it.

set -euo pipefail

# The window title and the message boxes' titles are Cyrillic; xprop and xdotool read
# them through the locale.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

work=$(mktemp -d "${TMPDIR:-/tmp}/skalorost-x11.XXXXXX")
mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR=$work/runtime
# No session bus: without one, libdbus would autolaunch a bus daemon for our display
# that outlives the test.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
started=()

stop_all() {
    local p i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        p=${started[i]}
        kill "$p" 2>/dev/null || true
    done
    for p in "${started[@]}"; do
        for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$p" 2>/dev/null || true
    done
    started=()
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok   $*"; }

# Every wait ends within the script's budget, so that a failure is reported and cleaned
# up here before CTest's timeout kills the script and leaves its servers running.
budget_end=$((SECONDS + ${budget:-60}))

# capped SECONDS: SECONDS, or what is left of the budget if that is less.
capped() {
    local left=$((budget_end - SECONDS))
    ((left > 1)) || left=1
    echo $(($1 < left ? $1 : left))
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds; false on timeout.
wait_until() {
    local limit; limit=$(capped "$1"); shift
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

not() { ! "$@"; }

# start_x WxH: a private Xvfb. -displayfd lets the server take the first display number
# whose socket and lock file are free, so parallel tests never race for one.
start_x() {
    local size=$1
    stop_all
    rm -f "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
    started+=($!)
    wait_until 20 grep -q '^[0-9]' "$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/displayfd")"
    wait_until 20 xdpyinfo || fail "Xvfb on $DISPLAY takes no clients"
}

# start_wm: openbox with its stock configuration, ready once it answers a request:
# the program asks it for its frame at start and waits only a moment for the answer.
start_wm() {
    XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started+=($!)
    wait_until 20 root_has _NET_SUPPORTING_WM_CHECK 'window id' \
        || fail "openbox did not start: $(cat "$work/openbox.log")"
    wait_until 20 desktops_become 2 \
        || fail "openbox does not answer requests: $(xprop -root _NET_NUMBER_OF_DESKTOPS; cat "$work/openbox.log")"
}

# desktops_become N: asks the window manager for N desktops; true once it has them.
desktops_become() {
    xdotool set_num_desktops "$1"
    sleep 0.05
    root_has _NET_NUMBER_OF_DESKTOPS "= $1\$"
}

# root_has PROPERTY PATTERN: the root window's property matches.
root_has() {
    grep -q "$2" <<<"$(xprop -root "$1")"
}

# screen_size: "W H" of the X screen.
screen_size() {
    xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }'
}

# launch PROGRAM: starts the board and waits until openbox has mapped and framed it; sets
# pid and win.
launch() {
    "$1" >"$work/program.log" 2>&1 &
    pid=$!
    started+=($pid)
    win=$(find_window 30 '^Скалорост$') || true
    [[ -n $win ]] || fail "no window titled Скалорост within 30 s; program said: $(cat "$work/program.log")"
    wait_until 20 managed "$win" || fail "the window was not mapped and framed by openbox"
}

# find_window SECONDS REGEX: the id of the visible window whose whole title matches.
find_window() {
    timeout "$(capped "$1")" xdotool search --sync --onlyvisible --name "$2" 2>/dev/null | head -n1
}

# managed ID: the window is mapped and framed by openbox.
managed() {
    viewable "$1" && grep -q '= [0-9]*, [0-9]*, [0-9]*, [0-9]*$' <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS)"
}

viewable() {
    [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]
}

# active ID: the window is the active one, as the window manager says
# (_NET_ACTIVE_WINDOW), and holds X's input focus.
active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" && $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# focus_owner: who holds X's input focus, "ID title".
focus_owner() {
    local id
    id=$(xdotool getwindowfocus 2>/dev/null) || { echo none; return; }
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null || true)"
}

# client_origin ID: "X Y", the client area's top-left on the screen.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                             END { print x, y }'
}

# frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the frame openbox put round the window.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

shot() {
    import -window root "$1"
}

# red_box PNG X Y W H: where in that part of the screen the pure red of the red flag's
# cloth lies, as WxH+X+Y relative to the part; empty where there is none.
red_box() {
    local box
    box=$(convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque '#ff0000' \
        -fill white -opaque '#ff0000' -format '%@' info: 2>/dev/null)
    # A part with no red has no box: ImageMagick answers 0x0, or a negative place.
    [[ $box == 0x0* || $box == *-* ]] || echo "$box"
}

# drag X1 Y1 X2 Y2: the real pointer presses at one screen point, moves in steps and
# lets go at the other.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove "$x1" "$y1" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove $(((x1 * 2 + x2) / 3)) $(((y1 * 2 + y2) / 3)) sleep 0.1 \
        mousemove $(((x1 + x2 * 2) / 3)) $(((y1 + y2 * 2) / 3)) sleep 0.1 \
        mousemove "$x2" "$y2" sleep 0.1 mouseup 1
}

#!/usr/bin/env bash
# The built program on a real X server with a real window manager, checked from outside
# as a desktop sees it: title, size, frame functions, taskbar, place on two screens; with
# no click before, the focus from the start, every box opened and closed from the keyboard,
# the tool tip and a minimised window back at once; then a message box opened and closed
# by a click, a flag dragged with the real pointer.
#   real_window.sh PROGRAM [SCREENSHOT_FOLDER]
budget=90
source "$(dirname "$0")/session.sh"

program=$1
shots=${2:-$work}
mkdir -p "$shots"

# The client area: 1061 × 775 pixels; button "База 4" and the red flag's start frame in it.
client_w=1061 client_h=775
base4_x=$((920 + 134 / 2)) base4_y=$((544 + 53 / 2))
red_x=268 red_y=600 flag_w=67
# Only the top 48 rows of the red flag are clear of the blue flag, which starts in front
# of it 48 pixels lower.
red_clear_h=48
# Buttons the checks look at, "X Y W H" in the client area.
declare -A button=(
    [База 1]="920 712 134 53"
    [?]="800 712 113 53"
    [Время]="0 719 133 53"
)

# The keyboard walk from "База 1" on, in tab order: Space on the focused button opens the
# box of that title, which is closed the way given; Tab then moves to the next button.
# Every way of closing a box comes up.
walk=(
    "1       Return"
    "2       KP_Enter"
    "3       space"
    "4       Escape"
    "5       close-box"
    "6       Return"
    "7       KP_Enter"
    "Finish! Escape"
    "Справка close-box"
)

# expected_frame SCREEN_W SCREEN_H LEFT RIGHT TOP BOTTOM: where the window's frame
# belongs, "X Y": centred across, a sixth of the free height above it, worked out in
# twips and rounded to the nearest pixel, halves up.
expected_frame() {
    awk -v sw="$1" -v sh="$2" -v l="$3" -v r="$4" -v t="$5" -v b="$6" -v cw=$client_w -v ch=$client_h '
        function floor(v) { return (v >= 0 || v == int(v)) ? int(v) : int(v) - 1 }
        BEGIN {
            left = (sw * 15 - (cw + l + r) * 15) / 2
            top = (sh * 15 - (ch + t + b) * 15) / 6
            print floor(left / 15 + 0.5), floor(top / 15 + 0.5)
        }'
}

start_program() {
    launch "$program"
    local x y
    read -r x y < <(client_origin "$win")
    wait_until 20 red_at $((x + red_x)) $((y + red_y)) || fail "the board was not painted: no red flag at its start"
}

# check_window SCREEN: everything the desktop can read from the main window.
check_window() {
    local screen=$1
    local name w h hints motif mflags mfunc mdecor actions state sw sh l r t b cx cy fx fy ex ey

    name=$(xprop -id "$win" -notype _NET_WM_NAME)
    [[ $name == '_NET_WM_NAME = "Скалорост"' ]] || fail "$screen: title: $name"
    ok "$screen: _NET_WM_NAME is \"Скалорост\""

    read -r w h < <(xwininfo -id "$win" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
    [[ "$w x $h" == "$client_w x $client_h" ]] || fail "$screen: client area $w × $h, not $client_w × $client_h"
    ok "$screen: client area $w × $h"

    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: $client_w by $client_h$" <<<"$hints" \
        && grep -q "program specified maximum size: $client_w by $client_h$" <<<"$hints" \
        || fail "$screen: size hints do not hold the size at $client_w × $client_h:"$'\n'"$hints"
    ok "$screen: WM_NORMAL_HINTS minimum = maximum = $client_w × $client_h"

    # Flags, functions, decorations; where bit 0 (all) is set the others are exceptions.
    motif=$(xprop -id "$win" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
    read -r mflags mfunc mdecor _ <<<"$motif"
    [[ -n ${mdecor:-} ]] || fail "$screen: no _MOTIF_WM_HINTS"
    ((mflags & 1 && mflags & 2)) || fail "$screen: _MOTIF_WM_HINTS sets neither functions nor decorations: $motif"
    ((mfunc & 1)) && mfunc=$((~mfunc & 0x3f))
    ((mdecor & 1)) && mdecor=$((~mdecor & 0x7f))
    ((!(mfunc & 8) && !(mfunc & 16))) || fail "$screen: motif functions allow minimise or maximise: $motif"
    ((mfunc & 32)) || fail "$screen: motif functions have no close: $motif"
    ((!(mdecor & 32) && !(mdecor & 64))) || fail "$screen: motif decorations have minimise or maximise: $motif"
    ok "$screen: _MOTIF_WM_HINTS $motif: close, no minimise, no maximise"
    # openbox still draws a minimise button: it ignores those two motif bits on purpose
    # ("dont let mwm hints kill any buttons"), so the hints are what the program controls;
    # check_minimise shows what the program does about it.
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" && not grep -q '_NET_WM_ACTION_MAXIMIZE' <<<"$actions" \
        || fail "$screen: the window manager allows no close or a maximise: $actions"
    ok "$screen: _NET_WM_ALLOWED_ACTIONS has close and no maximise"

    state=$(xprop -id "$win" _NET_WM_STATE)
    grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$state" || fail "$screen: not kept out of the taskbar: $state"
    ok "$screen: _NET_WM_STATE has _NET_WM_STATE_SKIP_TASKBAR"

    read -r sw sh < <(screen_size)
    read -r l r t b < <(frame_extents "$win")
    read -r cx cy < <(client_origin "$win")
    read -r ex ey < <(expected_frame "$sw" "$sh" "$l" "$r" "$t" "$b")
    fx=$((cx - l)) fy=$((cy - t))
    # With static gravity the location the program asked for is its client area's.
    grep -q "user specified location: $((ex + l)), $((ey + t))$" <<<"$hints" && grep -q 'window gravity: Static' <<<"$hints" \
        || fail "$screen: asked for a place other than frame $ex, $ey (frame $l $r $t $b):"$'\n'"$hints"
    # openbox keeps a window where its program put it, also with the caption bar above
    # the screen's top (the 1024 × 768 screen), so the frame must stand exactly there.
    [[ "$fx $fy" == "$ex $ey" ]] \
        || fail "$screen: frame at $fx, $fy, not $ex, $ey (screen $sw × $sh, frame extents $l $r $t $b)"
    ok "$screen: frame at $fx, $fy as placed for a $sw × $sh screen and a frame of $l, $r, $t, $b"
}

# has_state NAME: _NET_WM_STATE of the main window holds _NET_WM_STATE_NAME.
has_state() {
    grep -q "_NET_WM_STATE_$1\b" <<<"$(xprop -id "$win" _NET_WM_STATE)"
}

# focus_mark NAME: a fresh screenshot shows the button's dotted focus mark: black dots
# along its fifth row, where the face is plain otherwise.
focus_mark() {
    local x y w h dots
    read -r x y w h <<<"${button[$1]}"
    shot "$work/now.png" || return 1
    dots=$(convert "$work/now.png" -crop "$((w - 10))x1+$((cx0 + x + 5))+$((cy0 + y + 4))" +repage \
        -fill white +opaque '#000000' -format '%[fx:int(w * (1 - mean) + 0.5)]' info:)
    ((dots > 0))
}

# board_active WHAT: the board is the active window again, or the test fails.
board_active() {
    wait_until 20 active "$win" || fail "$1: the board is not the active window; the focus is on $(focus_owner)"
}

# Before any click or key: openbox focuses no new window that keeps out of the taskbar,
# so the board is active only if it asked for it.
check_active_at_start() {
    board_active "at start"
    wait_until 20 focus_mark "База 1" || fail "at start: no focus mark on База 1 (screenshot start_focus.png)" \
        "$(cp "$work/now.png" "$shots/start_focus.png")"
    ok "at start, with no click: the board is active and База 1 has the focus mark"
}

# tool_tip_shown: a window of the program's of the tool tip type is on the screen.
tool_tip_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid"); do
        [[ $(xprop -id "$w" _NET_WM_WINDOW_TYPE) == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]] && return 0
    done
    return 1
}

# Qt shows tool tips in the active window only.
check_tool_tip() {
    local x y w h
    read -r x y w h <<<"${button[?]}"
    xdotool mousemove $((cx0 + x + w / 2)) $((cy0 + y + h / 2)) sleep 0.1 mousemove_relative 1 1
    wait_until 20 tool_tip_shown || fail "resting the pointer on ? shows no tool tip"
    ok "resting the pointer on ? shows its tool tip"
    xdotool mousemove 0 0
}

# close_button ID: "X Y" on the screen of the close button openbox draws on the window's
# frame: the rightmost square button in the caption bar, above the client area.
close_button() {
    local frame top
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id:/ { print $4 }')
    top=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ { print $4 }')
    xwininfo -tree -id "$frame" | awk -v top="$top" '
        match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), g, /[x+ ]+/)
            if (g[1] == g[2] && g[1] >= 8 && g[6] < top) print g[5], g[6], g[1], $1
        }' | sort -k1,1nr | while read -r x y size id; do
        viewable "$id" && { echo $((x + size / 2)) $((y + size / 2)); break; }
    done
}

# close_box ID HOW: dismisses the box by a key, or by a click on its close button.
close_box() {
    if [[ $2 == close-box ]]; then
        local x y
        read -r x y < <(close_button "$1")
        [[ -n $y ]] || fail "no close button on the frame of box $1"
        xdotool mousemove "$x" "$y" click 1 mousemove 0 0
    else
        xdotool key "$2"
    fi
}

check_keyboard_walk() {
    local step title how box
    for step in "${!walk[@]}"; do
        read -r title how <<<"${walk[step]}"
        ((step == 0)) || xdotool key Tab
        xdotool key space
        wait_until 20 xdotool search --onlyvisible --name "^$title\$" \
            || fail "Space on the button after $step Tabs opened no box titled $title"
        box=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
        wait_until 20 active "$box" || fail "the box titled $title took no focus: $(focus_owner)"
        close_box "$box" "$how"
        wait_until 20 not viewable "$box" || fail "$how did not close the box titled $title"
        board_active "after $how closed the box titled $title"
        ok "Space opened the box titled $title, $how closed it, the board is active again"
    done
    xdotool key Tab
    wait_until 20 focus_mark "Время" || fail "Tab after ? did not reach Время"
    xdotool key Tab
    wait_until 20 focus_mark "База 1" || fail "Tab after Время did not come back to База 1"
    ok "Tab goes on from ? to Время and round to База 1"
}

# back_from_minimised: the window is mapped, not hidden, and its last WM_STATE is Normal.
back_from_minimised() {
    viewable "$win" && not has_state HIDDEN && [[ $(grep 'window state:' "$work/wm_state.log" | tail -n1) == *Normal ]]
}

# openbox draws a minimise button whatever the hints say; a window with no taskbar entry
# that stayed minimised could not be brought back, so it must be back at once, in its
# place, still out of the taskbar, active, with the focus where it was. openbox writes
# _NET_WM_STATE afresh from its own record whenever that changes, so the skip-taskbar
# state survives only if openbox took it when the window was first mapped.
check_minimise() {
    local before after spy states=$work/wm_state.log
    before=$(client_origin "$win")
    # The window goes and comes back too fast to poll; xprop reports each change of its
    # WM_STATE as it happens, the present one first.
    xprop -spy -id "$win" WM_STATE >"$states" 2>&1 &
    spy=$!
    started+=($spy)
    wait_until 20 grep -q 'window state: Normal' "$states" || fail "no WM_STATE Normal on the window: $(cat "$states")"
    xdotool windowminimize "$win"
    wait_until 20 grep -q 'window state: Iconic' "$states" || fail "openbox did not minimise the window"
    wait_until 20 back_from_minimised || fail "the window stays minimised: $(xprop -id "$win" _NET_WM_STATE)"
    kill "$spy"
    has_state SKIP_TASKBAR || fail "the window came back into the taskbar: $(xprop -id "$win" _NET_WM_STATE)"
    after=$(client_origin "$win")
    [[ $after == "$before" ]] || fail "the window came back at $after, not $before"
    board_active "after minimising"
    wait_until 20 focus_mark "База 1" || fail "after minimising the focus mark is off База 1"
    ok "minimised, the window is straight back at $after, out of the taskbar, active, the focus on База 1"
}

check_message_box() {
    local box
    xdotool mousemove $((cx0 + base4_x)) $((cy0 + base4_y)) click 1
    box=$(find_window 20 '^4$') || true
    [[ -n $box ]] || fail "a click on База 4 opened no window titled 4"
    wait_until 20 managed "$box" || fail "the box titled 4 was not mapped"
    wait_until 20 active "$box" || fail "the box titled 4 took no focus"
    shot "$shots/message_box_4.png"
    ok "a click on База 4 opened a window titled 4 (screenshot message_box_4.png)"

    xdotool key Return
    wait_until 20 not viewable "$box" || fail "Enter did not close the box titled 4"
    ok "Enter closed it"
}

# red_at X Y BOX: a fresh screenshot, now.png, shows the red flag's cloth at that screen
# place as BOX (or any red cloth there when BOX is empty).
red_at() {
    shot "$work/now.png" || return 1
    local found
    found=$(red_box "$work/now.png" "$1" "$2" $flag_w $red_clear_h)
    [[ -n $found && ( -z ${3:-} || $found == "$3" ) ]]
}

check_flag_drag() {
    local drop_x=450 drop_y=330 new_x new_y before after left
    # A drop at x, y puts the flag's left at x - 33.5 and its top at y - 25 pixels,
    # halves rounding up.
    new_x=$((drop_x - 33)) new_y=$((drop_y - 25))

    shot "$work/before.png"
    before=$(red_box "$work/before.png" $((cx0 + red_x)) $((cy0 + red_y)) $flag_w $red_clear_h)
    [[ -n $before ]] || fail "no red cloth at the red flag's start place"
    [[ -z $(red_box "$work/before.png" $((cx0 + new_x)) $((cy0 + new_y)) $flag_w $red_clear_h) ]] \
        || fail "red already where the flag is to go"

    drag $((cx0 + red_x + 33)) $((cy0 + red_y + 20)) $((cx0 + drop_x)) $((cy0 + drop_y))
    if ! wait_until 20 red_at $((cx0 + new_x)) $((cy0 + new_y)) "$before"; then
        cp "$work/now.png" "$shots/flag_dragged.png"
        after=$(red_box "$work/now.png" $((cx0 + new_x)) $((cy0 + new_y)) $flag_w $red_clear_h)
        fail "the red cloth at the drop place is ${after:-none}, not $before as at the start" \
            "(frame $new_x, $new_y; screenshot flag_dragged.png)"
    fi
    cp "$work/now.png" "$shots/flag_dragged.png"
    left=$(red_box "$work/now.png" $((cx0 + red_x)) $((cy0 + red_y)) $flag_w $red_clear_h)
    [[ -z $left ]] || fail "red cloth left at the start place: $left"
    ok "the red flag dragged from $((red_x + 33)), $((red_y + 20)) to $drop_x, $drop_y stands at $new_x, $new_y" \
        "(cloth $before of its frame, none left at the start; screenshot flag_dragged.png)"
}

[[ -x $program ]] || fail "no program at $program"

for screen in 1280x1024 1024x768; do
    echo "--- screen $screen"
    start_x "$screen"
    start_wm
    start_program
    check_window "$screen"
    read -r cx0 cy0 < <(client_origin "$win")
    check_active_at_start
    shot "$shots/window_$screen.png"
    ok "$screen: screenshot window_$screen.png"
    if [[ $screen == 1280x1024 ]]; then
        check_tool_tip
        check_keyboard_walk
        check_minimise
        check_message_box
        check_flag_drag
    else
        check_minimise
    fi
done
echo "all checks passed"

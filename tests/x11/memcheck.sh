#!/usr/bin/env bash
# One scripted session of the real program under valgrind's memcheck, on a private X
# server with openbox: start, a base's message box opened and dismissed, the timer
# started, a flag dragged, the window closed. Fails on any invalid access and on any
# definite or indirect leak that the suppressions do not name.
#   memcheck.sh PROGRAM SUPPRESSIONS [LOG_FOLDER]
budget=150
source "$(dirname "$0")/session.sh"

program=$1
suppressions=$2
logs=${3:-$work}
mkdir -p "$logs"
log=$logs/memcheck.log

# Valgrind slows the program many times over; every wait is bounded, but generously.
slow=90

[[ -x $program ]] || fail "no program at $program"
[[ -r $suppressions ]] || fail "no suppressions at $suppressions"

start_x 1280x1024
start_wm

valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite,indirect \
    --show-leak-kinds=definite,indirect --error-exitcode=1 --num-callers=40 --child-silent-after-fork=yes \
    --suppressions="$suppressions" --log-file="$log" \
    "$program" >"$work/program.log" 2>&1 &
vg=$!
started+=($vg)

win=$(find_window $slow '^Скалорост$') || true
[[ -n $win ]] || fail "no window titled Скалорост within $slow s; see $log"
wait_until $slow managed "$win" || fail "the window was not mapped and framed"
read -r cx cy < <(client_origin "$win")
ok "the window is up under valgrind"

# The board is painted once the red flag's cloth shows at its start place.
painted() {
    shot "$work/shot.png" && [[ -n $(red_box "$work/shot.png" $((cx + 268)) $((cy + 600)) 67 48) ]]
}
wait_until $slow painted || fail "the board was not painted"
cp "$work/shot.png" "$logs/memcheck_start.png"

# "База 1" and its box titled 1.
xdotool mousemove $((cx + 920 + 67)) $((cy + 712 + 26)) click 1
box=$(find_window $slow '^1$') || true
[[ -n $box ]] || fail "a click on База 1 opened no box titled 1"
wait_until $slow active "$box" || fail "the box titled 1 took no focus"
xdotool key Return
wait_until $slow not viewable "$box" || fail "Enter did not close the box titled 1"
ok "База 1 opened its box, Enter closed it"

# "Время" starts the count: its label turns from blank white to a number in black.
label_dark() {
    shot "$work/shot.png"
    [[ $(convert "$work/shot.png" -crop 100x45+$((cx + 140))+$((cy + 720)) +repage -threshold 50% \
        -negate -format '%[fx:maxima]' info:) != 0 ]]
}
label_text() {
    convert "$work/shot.png" -crop 100x45+$((cx + 140))+$((cy + 720)) +repage -format '%#' info:
}
xdotool mousemove $((cx + 66)) $((cy + 745)) click 1
wait_until $slow label_dark || fail "Время started no count"
first=$(label_text)
# One tick more, through the event loop.
next_tick() { label_dark && [[ $(label_text) != "$first" ]]; }
wait_until $slow next_tick || fail "the count did not go on"
cp "$work/shot.png" "$logs/memcheck_counting.png"
ok "Время started the count and it ticked"

# The red flag from its start place to open board.
drag $((cx + 301)) $((cy + 620)) $((cx + 450)) $((cy + 330))
moved() {
    shot "$work/shot.png" && [[ -n $(red_box "$work/shot.png" $((cx + 417)) $((cy + 305)) 67 48) ]]
}
wait_until $slow moved || fail "the red flag did not move"
cp "$work/shot.png" "$logs/memcheck_dragged.png"
ok "the red flag was dragged"

# Closed as a user does: alt+F4 makes openbox ask the window to close.
wait_until 10 active "$win" || xdotool windowactivate "$win"
xdotool key alt+F4
ended() { ! kill -0 $vg 2>/dev/null; }
wait_until $slow ended || fail "the program did not end after alt+F4"
rc=0
wait $vg || rc=$?
for i in "${!started[@]}"; do [[ ${started[i]} != "$vg" ]] || unset 'started[i]'; done
started=("${started[@]}")
ok "alt+F4 ended the program"

echo "--- valgrind"
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:' "$log" | sed 's/^==[0-9]*== *//'
if ((rc != 0)); then
    sed 's/^==[0-9]*== //' "$log" >&2
    fail "valgrind found errors (exit $rc); the whole log is above and in $log"
fi
grep -q 'ERROR SUMMARY: 0 errors' "$log" || fail "valgrind reported errors; see $log"
echo "no invalid access, no definite or indirect leak"

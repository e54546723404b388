#!/usr/bin/env bash
# The real program on a private X server with openbox: the rules' box opened with Space on
# "?" and closed by a key, again and again. Once a few boxes have been shown, 300 more must
# leave the program's resident memory less than 1 MiB larger.
#   box_memory.sh PROGRAM
budget=100
source "$(dirname "$0")/session.sh"

program=$1
[[ -x $program ]] || fail "no program at $program"

warm_up=20 measured=300 limit_kib=1024
# Button "?" in the client area.
rules_x=$((800 + 113 / 2)) rules_y=$((712 + 53 / 2))

start_x 1280x1024
start_wm
launch "$program"
read -r cx cy < <(client_origin "$win")

resident_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

# Polled more finely than wait_until: a box takes only a few milliseconds to come and go.
quickly() {
    local deadline=$((SECONDS + $(capped 10)))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.01
    done
}

# close_box KEY: the box that is up takes the focus and goes on KEY.
close_box() {
    local key=$1 box
    box=$(find_window 10 '^Справка$') || true
    [[ -n $box ]] || fail "box $shown did not open"
    quickly active "$box" || fail "box $shown took no focus"
    xdotool key "$key"
    quickly not viewable "$box" || fail "$key did not close box $shown"
}

# The click gives "?" the focus and shows the first box; Space on "?" shows every later one,
# and the keys that dismiss a box take turns closing them.
shown=1
xdotool mousemove $((cx + rules_x)) $((cy + rules_y)) click 1
close_box Return
xdotool mousemove 0 0
keys=(Return Escape space KP_Enter)
show_boxes() {
    local n
    for ((n = 0; n < $1; n++)); do
        xdotool key --window "$win" space
        shown=$((shown + 1))
        close_box "${keys[shown % ${#keys[@]}]}"
    done
}

show_boxes $((warm_up - 1))
before=$(resident_kib)
show_boxes $measured
after=$(resident_kib)
grown=$((after - before))
echo "resident memory after $warm_up boxes: $before KiB, after $shown: $after KiB (+$grown KiB)"
((grown < limit_kib)) || fail "$measured boxes grew the resident memory by $grown KiB, not under $limit_kib KiB"
ok "$measured boxes grew the resident memory by under $limit_kib KiB"

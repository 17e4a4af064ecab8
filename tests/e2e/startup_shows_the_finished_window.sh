#!/bin/bash
# The window's first appearance is its finished state: the screen, grabbed at 100 frames a second
# while the program starts under a window manager, goes from the empty desktop straight to the
# window at its centred place with its picture and "初始化完成". A frame of the form's design
# state (its place, its picture, the placeholder lines of the feedback line) or a window mapped
# at its design size and then resized would show as a frame between the two.
#
# Usage: startup_shows_the_finished_window.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

command -v openbox >/dev/null || fail "needs openbox (scripts/setup.sh)"
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
trap 'kill $openbox_pid 2>/dev/null; e2e_cleanup' EXIT
wait_for xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"

mkdir -p "$work/frames"
ffmpeg -loglevel error -f x11grab -draw_mouse 0 -framerate 100 -video_size 1920x1080 \
    -i "$DISPLAY" -t 4 -vsync passthrough "$work/frames/%04d.png" &
grab_pid=$!
wait_for test -e "$work/frames/0001.png" || fail "the screen grab did not start"
start_program
wait "$grab_pid"

# The distinct pictures the screen went through, in order, up to a quarter of a second after the
# window appeared (the design state used to come and go within a tenth): later ones belong to what
# the program does once it runs, such as hiding the feedback line while the mouse is away, which
# a loaded machine can bring within the second. The title bar's strip of the window's final place is left out: the title
# bar comes and goes with the mouse on its own timer from the first moment.
frames=("$work"/frames/*.png)
distinct=()
last=
appeared=
for ((i = 0; i < ${#frames[@]}; i++)); do
    sum=$(convert "${frames[$i]}" -fill black -draw "rectangle $X,$Y $((X + WIDTH)),$((Y + 40))" \
        -scale 25% rgb:- | md5sum | cut -c1-16)
    if [[ $sum != "$last" ]]; then
        distinct+=("${frames[$i]}")
        last=$sum
        [[ -n $appeared ]] || ((${#distinct[@]} < 2)) || appeared=$i
    fi
    [[ -z $appeared ]] || ((i < appeared + 25)) || break
done
[[ -n $appeared ]] || fail "the window never appeared"
echo "the screen showed ${#distinct[@]} distinct pictures"
((${#distinct[@]} == 2)) || {
    cp "${distinct[@]}" "$work/" 2>/dev/null
    fail "between the empty desktop and the finished window the screen showed" \
        "$((${#distinct[@]} - 2)) other picture(s) (E2E_KEEP=folder keeps them)"
}
echo "PASS: the window appeared finished"

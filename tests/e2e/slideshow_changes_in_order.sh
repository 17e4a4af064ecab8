#!/bin/bash
# Three pictures of distinct colours in backpic, the slideshow stored on with the period of one
# second: the background shows them in order, round again, about once a second, with the counter
# in the bottom-right corner (screenshots slide-1.png ... slide-4.png; the counter is green, so
# none of the pictures is).
#
# Usage: slideshow_changes_in_order.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"
source "$(dirname "$0")/support/backgrounds.sh"

mkdir -p "$work/app/backpic"
make_picture "$work/app/backpic/a.jpg" red 640x360
make_picture "$work/app/backpic/b.jpg" blue 640x360
make_picture "$work/app/backpic/c.jpg" white 640x360
printf '[set]\nlbyn=yes\nbjszzq=0\n' >"$work/app/config/set.ini"

start_program
move_mouse_away
read -r px py < <(background_point)

# Follow the colour under the point until four slides have shown.
seen=()
times=()
last=
deadline=$((SECONDS + 15))
while ((${#seen[@]} < 4 && SECONDS < deadline)); do
    colour=$(colour_at "$px" "$py")
    if [[ $colour != other && $colour != "$last" ]]; then
        seen+=("$colour")
        times+=("$(date +%s.%N)")
        import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/slide-${#seen[@]}.png"
        last=$colour
    fi
    sleep 0.1
done
# In order, round again; on a busy machine the first slide may come before the window has
# settled, so the run may start at any picture.
declare -A next=([red]=blue [blue]=white [white]=red)
for i in 1 2 3; do
    [[ ${seen[$i]} == "${next[${seen[$((i - 1))]}]}" ]] || fail "slides seen: ${seen[*]}"
done
# The screen is polled, so one change may be seen late; three periods together must be near
# three seconds.
period=$(awk "BEGIN { print (${times[3]} - ${times[0]}) / 3 }")
awk "BEGIN { exit !($period > 0.7 && $period < 1.5) }" || fail "a slide every ${period}s"
echo "PASS: the slideshow showed ${seen[*]}, one every ${period}s"

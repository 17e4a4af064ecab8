#!/bin/bash
# Songs added through the real file dialog, one of them put into the playlist, come back in
# both lists after a restart. Runs the real program under its own Xvfb display and drives it
# with xdotool.
#
# Usage: library_survives_restart.sh <yueting executable>
# Leaves its screenshots in $E2E_KEEP when that names a folder.
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

mkdir -p "$work/songs"
rm -rf "$work/app/config"
printf 'not really music' >"$work/songs/a.mp3"
printf 'not really music either' >"$work/songs/b.mp3"
library="$work/app/config/data.ini"

# Clicks at a point of the window's client area.
click_at() {
    xdotool mousemove --sync $((X + $1)) $((Y + $2))
    xdotool click "${3:-1}"
}

# The two list boxes, once what they show has settled.
lists_picture() {
    local lists
    lists=$(lists_rectangle)
    wait_for is_still "$lists" || fail "the lists did not settle"
    import -window root -crop "$lists" +repage "$work/$1"
}

# Asks the X server anew each time: a command substitution in wait_for's arguments would be
# read once, before the first try.
has_focus() { # window
    [[ $(xdotool getwindowfocus) == "$1" ]]
}

dialog_is_gone() {
    ! xdotool search --onlyvisible --name '请选择歌曲'
}

start_program
[[ $WIDTH == 722 && $HEIGHT == 405 ]] || fail "unexpected window size ${WIDTH}x${HEIGHT}"
open_list_panel
click_at 405 330 # 添加符号
wait_for xdotool search --onlyvisible --name '请选择歌曲' || fail "the song dialog did not open"
dialog=$(xdotool search --onlyvisible --name '请选择歌曲' | head -1)
wait_for has_focus "$dialog" || fail "the song dialog has no focus"
# Both files by their full paths, as the file name box takes them.
xdotool type --delay 20 "\"$work/songs/a.mp3\" \"$work/songs/b.mp3\""
xdotool key Return
wait_for grep -q '^music2=' "$library" || fail "the songs were not stored: $(cat "$library")"
wait_for dialog_is_gone || fail "the song dialog did not close"

# A double-click on the first song row of the local list puts it into the playlist.
xdotool mousemove --sync $((X + 366 + 60)) $((Y + 87 + 26))
xdotool click --repeat 2 --delay 80 1
wait_for grep -q '^musicxz1=真' "$library" || fail "the song did not go into the playlist"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 60)) # off the lists, no hover
lists_picture before.png
cp "$library" "$work/data-before.ini"
stop_program

start_program
open_list_panel
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 60))
lists_picture after.png
stop_program

grep -qx "music1=$work/songs/a.mp3" "$library" || fail "music1 is not a.mp3"
grep -qx "music2=$work/songs/b.mp3" "$library" || fail "music2 is not b.mp3"
grep -qx 'num=2' "$library" || fail "num is not 2"
cmp -s "$library" "$work/data-before.ini" || fail "the start-up changed the library file"
difference=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[[ $difference == 0 ]] || fail "the lists look different after the restart ($difference pixels)"
echo "PASS: the library and the playlist came back after the restart"

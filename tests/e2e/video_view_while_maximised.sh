#!/bin/bash
# Under a window manager on a 16:10 screen: a video started while the window is maximised
# widens the window to the video's ratio; the window still counts as maximised, the window
# manager still cannot resize it, and a double-click on the video brings back the place the
# window had before it was maximised.
#
# Usage: video_view_while_maximised.sh <yueting executable>
set -euo pipefail

program=$1
screen_width=1920 screen_height=1200
source "$(dirname "$0")/support/e2e_common.sh"

start_window_manager
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=30 \
    -c:v libx264 -pix_fmt yuv420p "$work/media/video.mp4"
write_playlist "$work/media/video.mp4"
printf '[set]\nmvyn=yes\n' >"$work/app/config/set.ini"
start_program
window=$(main_window_of "$app_pid")
x0=$X y0=$Y

geometry_is() { # x y width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X == $1 && Y == $2 && WIDTH == $3 && HEIGHT == $4))
}
title_bar_in_view() {
    [[ $(screen_colour $((X + WIDTH / 2)) $((Y + 2))) == \
        $(screen_colour $((X + 30)) $((Y + HEIGHT - 30))) ]]
}

# The maximise button's left edge lies 49 pixels from the window's right edge.
xdotool mousemove $((X + WIDTH / 2)) $((Y + 10))
wait_for title_bar_in_view || fail "the title bar did not come into view"
xdotool mousemove $((X + WIDTH - 49 + 12)) $((Y + 17))
sleep 0.2 # let the button see the pointer arrive, as a user's would
xdotool click 1
wait_for geometry_is 0 0 1920 1200 || fail "maximised, the window is at $X,$Y ${WIDTH}x$HEIGHT"

open_list_panel
double_click_playlist_row 1
# The video view makes the window as wide as a 1280 x 720 picture of its height.
wait_for geometry_is 0 0 2133 1200 || fail "playing the video, the window is ${WIDTH}x$HEIGHT"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 2133 by 1200' ||
    fail "the widened window can be resized: $(xprop -id "$window" WM_NORMAL_HINTS)"
import -window root "$work/maximised-video.png"

# 播放器1 hands its double-click to the window: restore, to the earlier place, with the
# video view's width for the earlier height.
xdotool mousemove 1750 300 # right of the open list panel
xdotool click --repeat 2 --delay 80 1
wait_for geometry_is "$x0" "$y0" 720 405 ||
    fail "after the double-click the window is at $X,$Y ${WIDTH}x$HEIGHT, not $x0,$y0 720x405"
echo "PASS: a video widens the maximised window, which restores to its earlier place"

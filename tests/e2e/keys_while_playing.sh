#!/bin/bash
# Keys typed into the real window with xdotool while songs play, under a window manager: Up
# raises the stored volume, PgDn and PgUp step through the playlist, Space pauses and resumes;
# the same keys work while an mp4 plays in the video view with the focus on the video.
#
# What plays is seen from outside: the media file the process holds open, and how far into it
# the player has read (a paused player stops reading once its read-ahead is full).
#
# Usage: keys_while_playing.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

start_window_manager

# Uncompressed tones (176 kB/s) and a clip of intra frames only (about 300 kB/s) are read at a
# steady pace while they play, so the read position shows playback.
for n in 1 2 3; do
    ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=$((220 * n)):duration=60" \
        "$work/media/track$n.wav"
done
ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=40:size=320x240:rate=25 \
    -f lavfi -i sine=frequency=440:duration=40 -c:v mpeg4 -q:v 1 -g 1 -pix_fmt yuv420p \
    -shortest "$work/media/clip.mp4"
write_playlist "$work"/media/track{1,2,3}.wav "$work/media/clip.mp4"
printf '[set]\nsound=50\nmvyn=yes\n' >"$work/app/config/set.ini"

# The media file the program has open, by its name.
open_media() {
    ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -o "$work/media/[^ ]*" | tail -1 | xargs -r basename
}
is_open() { [[ $(open_media) == "$1" ]]; }
# How far the program has read into the media file it has open.
read_position() {
    local fd
    fd=$(ls -l "/proc/$app_pid/fd" | grep "$work/media/" | tail -1 | awk '{print $9}')
    awk '/^pos:/ {print $2}' "/proc/$app_pid/fdinfo/$fd"
}
# True once the read position has moved within two seconds.
is_reading() {
    local before
    before=$(read_position)
    for _ in $(seq 20); do
        sleep 0.1
        [[ $(read_position) != "$before" ]] && return 0
    done
    return 1
}
# True once the read position has stood still for a second and a half.
has_stopped_reading() {
    local before
    before=$(read_position)
    sleep 1.5
    [[ $(read_position) == "$before" ]]
}
# Space pauses (the reading stops) and resumes (it goes on).
check_space_pauses_and_resumes() { # what plays
    is_reading || fail "$1 is not playing before the pause"
    xdotool key space
    wait_for has_stopped_reading || fail "Space did not pause $1"
    xdotool key space
    is_reading || fail "Space did not resume $1"
}

start_program
probe_x=$((X + WIDTH / 2)) probe_y=$((Y + 40))
background=$(screen_colour "$probe_x" "$probe_y")
open_list_panel
double_click_playlist_row 1
move_mouse_away
wait_for is_open track1.wav || fail "the double-click did not play track 1"

# The double-clicked playlist has the keyboard focus: the keys must not also move its selection.
xdotool key Up Up Up
wait_for is_stored sound 53 || fail "Up three times stored sound $(stored sound), not 53"
xdotool key Next
wait_for is_open track2.wav || fail "PgDn played $(open_media), not track 2"
xdotool key Prior
wait_for is_open track1.wav || fail "PgUp played $(open_media), not track 1"
check_space_pauses_and_resumes track1.wav
echo "keys while a song plays: Up, PgDn, PgUp, Space"

# PgUp from row 1 wraps to the last row, the clip; the video view covers the background, also
# at a point near the top that neither the lists nor the title bar cover.
xdotool key Prior
wait_for is_open clip.mp4 || fail "PgUp from row 1 played $(open_media), not the clip"
video_shown() { [[ $(screen_colour "$probe_x" "$probe_y") != "$background" ]]; }
wait_for video_shown || fail "the video view did not open"
import -window root "$work/video.png"
# A click on the video gives it the focus; its keys are handed on to the window's.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
move_mouse_away
xdotool key Up
wait_for is_stored sound 54 || fail "Up over the video stored sound $(stored sound), not 54"
check_space_pauses_and_resumes clip.mp4
xdotool key Next
wait_for is_open track1.wav || fail "PgDn over the video played $(open_media), not track 1"
echo "PASS: Up, PgDn, PgUp and Space while a song plays; Up, Space and PgDn over a video"


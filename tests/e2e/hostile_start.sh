#!/bin/bash
# A start that everything around the program tries to derail: Qt options on the command line
# (which would put the window on no screen and mirror it), a FIFO as the library file and
# another as the stored skin (whose open would block for ever). The window still appears on
# the display, centred with the built-in picture, and the FIFOs stay as they were.
#
# Usage: hostile_start.sh <yueting executable>
# Leaves its screenshot in $E2E_KEEP when that names a folder.
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

mkfifo "$work/app/config/data.ini" "$work/skin.png"
printf '[path]\nskin=%s\nskinyn=no\n' "$work/skin.png" >"$work/app/config/set.ini"

start_program -platform offscreen -reverse
[[ $WIDTH == 722 && $HEIGHT == 405 ]] || fail "not the built-in picture's size: ${WIDTH}x${HEIGHT}"
import -window root "$work/hostile-start.png"
[[ -p $work/app/config/data.ini && -p $work/skin.png ]] || fail "a FIFO was replaced"
stop_program
echo "PASS: command-line options ignored, FIFOs read as missing, the window appeared"

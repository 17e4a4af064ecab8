#!/bin/bash
# The skin button opens the real file dialog; a picture of 800 x 450 chosen there (its path
# typed and Enter) becomes the background, the window's height becomes 406 at its width of 722,
# and the keys skin and skinyn ("no": it fits the 16:9 screen) are stored. Screenshots:
# skin-dialog.png, skin-chosen.png.
#
# Usage: skin_through_the_file_dialog.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"
source "$(dirname "$0")/support/backgrounds.sh"

skin=$work/media/skin.jpg
make_picture "$skin" blue 800x450
start_program
dialog=$(open_skin_dialog)
settle_and_shoot "$dialog" skin-dialog.png
type_into_dialog "$dialog" "$skin"

move_mouse_away
height_is_406() {
    read_window_geometry
    ((HEIGHT == 406))
}
wait_for height_is_406 || fail "window ${WIDTH}x$HEIGHT, not 722x406"
((WIDTH == 722)) || fail "window ${WIDTH}x$HEIGHT, not 722x406"
[[ $(setting skin) == "$skin" ]] || fail "skin=$(setting skin)"
[[ $(setting skinyn) == no ]] || fail "skinyn=$(setting skinyn)"
read -r px py < <(background_point)
wait_for colour_is blue "$px" "$py" || fail "the background is not the chosen picture"
wait_for is_still "${WIDTH}x${HEIGHT}+$X+$Y" || fail "the window did not settle"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/skin-chosen.png"
echo "PASS: the skin chosen in the file dialog set the height 406, skin and skinyn"

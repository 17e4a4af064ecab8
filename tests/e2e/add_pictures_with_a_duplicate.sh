#!/bin/bash
# 添加图片 in the slideshow panel opens the real multi-file dialog; of the two pictures chosen
# there (both paths typed, then Enter) one is already in backpic: the box says so for it, the
# other is copied, and the closing box counts one added of two in all. The duplicate in backpic
# is kept as it was. Screenshots: add-dialog.png, add-duplicate-box.png, add-closing-box.png.
#
# Usage: add_pictures_with_a_duplicate.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"
source "$(dirname "$0")/support/backgrounds.sh"

# A plain red skin, so that the panel shows against it.
make_picture "$work/media/skin.jpg" red 1920x1080
printf '[path]\nskin=%s\nskinyn=no\n' "$work/media/skin.jpg" >"$work/app/config/set.ini"
mkdir -p "$work/app/backpic" "$work/media/chosen"
make_picture "$work/app/backpic/x.jpg" blue 64x48
make_picture "$work/media/chosen/x.jpg" white 64x48
make_picture "$work/media/chosen/y.jpg" white 64x48
before=$(md5sum <"$work/app/backpic/x.jpg")

# Answers the box that shows now with Enter, after a screenshot.
answer_box() { # screenshot
    local box
    box=$(wait_for_other_window "message box")
    settle_and_shoot "$box" "$1"
    xdotool key Return
    wait_for window_is_gone "$box" || fail "the box stayed open"
}

start_program
# The side tabs show while the mouse is at the window's left edge. 轮播 is the second of the
# three, each an eighth of the window wide and a thirteenth of it high, stacked in the middle
# with a pixel between them; its panel opens beside the tabs at the tab's top.
tab_height=$((HEIGHT / 13))
tab_top=$(((HEIGHT - 3 * tab_height - 2) / 2 + tab_height + 1))
panel_left=$((WIDTH / 8 + 10))
tab="$((WIDTH / 8))x${tab_height}+$X+$((Y + tab_top))"
hidden_tab=$(screen_sum "$tab")
xdotool mousemove --sync $((X + WIDTH / 16)) $((Y + tab_top + tab_height / 2))
if ! wait_for has_changed "$tab" "$hidden_tab"; then
    echo "SKIP: the side tab 轮播 does not show in this build"
    exit 77
fi
xdotool click 1
# The panel is teal: no longer the red skin behind it.
wait_for colour_is other $((X + panel_left + 130)) $((Y + tab_top + 27)) ||
    fail "the slideshow panel did not open"
# 添加图片 is at the panel's top right: 56 x 16 at 200, 8 in the panel.
xdotool mousemove --sync $((X + panel_left + 228)) $((Y + tab_top + 16))
xdotool click 1
dialog=$(wait_for_other_window "picture dialog")
[[ $(xdotool getwindowname "$dialog") == 请选择图片 ]] || fail "dialog $(xdotool getwindowname "$dialog")"
settle_and_shoot "$dialog" add-dialog.png
type_into_dialog "$dialog" "\"$work/media/chosen/x.jpg\" \"$work/media/chosen/y.jpg\""

answer_box add-duplicate-box.png
answer_box add-closing-box.png
[[ -f $work/app/backpic/y.jpg ]] || fail "y.jpg was not copied"
[[ $(md5sum <"$work/app/backpic/x.jpg") == "$before" ]] || fail "the x.jpg in backpic was replaced"
[[ $(setting path) == "$work/media/chosen/y.jpg" ]] || fail "path=$(setting path)"
echo "PASS: two pictures chosen, one a duplicate: its box, one copied, the closing box"

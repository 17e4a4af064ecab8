# Pictures, screen colours, settings and dialogs for the scripts about backgrounds; source it
# after e2e_common.sh.

# A JPEG of one colour (an ImageMagick colour name) and size, e.g. make_picture a.jpg red 640x360.
make_picture() { # path colour size
    convert -size "$3" "xc:$2" -quality 95 "$1"
}

# The colour of the screen at a point as red, green, blue, white or other: JPEG colours are only
# near the pure ones.
colour_at() { # x y
    local rgb
    rgb=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '([0-9]*,[0-9]*,[0-9]*' | tr -d '(' | tail -1)
    IFS=, read -r r g b <<<"$rgb"
    if ((r > 200 && g < 60 && b < 60)); then echo red
    elif ((g > 100 && r < 60 && b < 60)); then echo green
    elif ((b > 200 && r < 60 && g < 60)); then echo blue
    elif ((r > 200 && g > 200 && b > 200)); then echo white
    else echo other; fi
}

colour_is() { # colour x y
    [[ $(colour_at "$2" "$3") == "$1" ]]
}

# A point of the window's background that no control covers while the panels are closed.
background_point() {
    echo $((X + WIDTH - 120)) $((Y + HEIGHT / 2 - 40))
}

# The value of a key of config/set.ini (the first match, as the program reads it).
setting() { # key
    grep -m1 "^$1=" "$work/app/config/set.ini" | cut -d= -f2-
}

# The id of the first window of the program that is not its main window (a dialog or a box),
# once one shows.
other_window() {
    local main window
    main=$(main_window_of "$app_pid")
    for window in $(xdotool search --onlyvisible --pid "$app_pid" --name '.'); do
        if [[ $window != "$main" ]]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

wait_for_other_window() { # what, for the failure message
    wait_for other_window || fail "no $1 appeared"
    other_window
}

has_focus() { # window
    [[ $(xdotool getwindowfocus) == "$1" ]]
}

# True when a window of the program is drawn and has stopped changing on the screen.
window_is_still() { # window
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    local WIDTH HEIGHT X Y
    eval "$geometry"
    is_still "${WIDTH}x${HEIGHT}+$X+$Y"
}

# Waits until a dialog or box has the focus and is drawn, then takes a screenshot.
settle_and_shoot() { # window screenshot
    wait_for has_focus "$1" || fail "the dialog or box has no focus"
    wait_for window_is_still "$1" || fail "the dialog or box did not settle"
    import -window root "$work/$2"
}

window_is_gone() { # window
    ! xdotool getwindowname "$1" >/dev/null 2>&1
}

# Clicks the skin button and prints the file dialog it opens. The button sits 101 pixels left of
# the window's right edge, in the title bar, which shows while the mouse is in the window's top
# strip.
open_skin_dialog() {
    local button="24x22+$((X + WIDTH - 101))+$Y" hidden_button
    move_mouse_away
    wait_for is_still "$button" || fail "the title bar did not settle"
    hidden_button=$(screen_sum "$button")
    xdotool mousemove --sync $((X + WIDTH - 101 + 12)) $((Y + 10))
    wait_for has_changed "$button" "$hidden_button" || fail "the skin button did not show"
    xdotool click 1
    wait_for_other_window "file dialog"
}

# Types into a file dialog's name field, which has the focus when it opens, and accepts: the
# dialog's language does not matter. Waits until the dialog has gone.
type_into_dialog() { # window text
    wait_for has_focus "$1" || fail "the dialog has no focus"
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for window_is_gone "$1" || fail "the dialog stayed open"
}

# The main window's place and size now.
read_window_geometry() {
    local window
    window=$(main_window_of "$app_pid")
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

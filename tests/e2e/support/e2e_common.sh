# Shared steps of the scripts that run the real program under Xvfb and drive it with xdotool;
# not a test of its own, so it lies outside e2e/*.sh. Source it after setting `program` (the
# yueting executable).
# It makes the work folder $work, starts Xvfb on a free display, and cleans both up on exit.

work=$(mktemp -d)
xvfb_pid=
app_pid=

e2e_cleanup() {
    set +e
    if [[ -n $app_pid ]]; then kill "$app_pid" && wait "$app_pid"; fi 2>/dev/null
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" && wait "$xvfb_pid"; fi 2>/dev/null
    if [[ -n ${E2E_KEEP:-} ]]; then cp "$work"/*.png "$work"/*.log "$E2E_KEEP"/; fi 2>/dev/null
    rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/program.log ]]; then
        echo "--- the program's output:" >&2
        tail -n 60 "$work/program.log" >&2
    fi
    exit 1
}

# Polls a command for up to ten seconds.
wait_for() {
    for _ in $(seq 100); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The program keeps its data beside its executable, so it runs from a copy in the work folder.
mkdir -p "$work/app/config" "$work/media"
cp "$program" "$work/app/yueting"

# The screen is 1920 x 1080 unless the script sets screen_width and screen_height first.
screen_width=${screen_width:-1920}
screen_height=${screen_height:-1080}

# Xvfb picks a free display and writes its number to fd 3. Without -noreset the server resets
# whenever its last client leaves, and a program started during that reset cannot connect.
Xvfb -displayfd 3 -noreset -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '\n' <"$work/display")"
wait_for xdotool getmouselocation || fail "no X server on $DISPLAY"

# The colour of the screen at a point, as six hex digits.
screen_colour() { # x y
    import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:
}

# The value of a key of config/set.ini, as the program last wrote it.
stored() { # key
    sed -n "s/^$1=//p" "$work/app/config/set.ini"
}
is_stored() { [[ $(stored "$1") == "$2" ]]; }

# A sine tone of the given seconds as an mp3.
make_tone() { # path seconds
    ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=$2" \
        -c:a libmp3lame -q:a 5 "$1"
}

# config/data.ini with the given files as songs 1..n, all in the playlist in this order.
write_playlist() { # path...
    local n=0 file=$work/app/config/data.ini
    {
        echo "[music]"
        echo "num=$#"
        echo "顺序=$#"
        for path in "$@"; do
            n=$((n + 1))
            echo "music$n=$path"
            echo "musicxz$n=真"
            echo "musicsx$n=$n"
        done
    } >"$file"
}

# The program's main window: its visible window named 悦听小窗 that is larger than an icon. The
# notification-area icon's window can match the name too, and a search lists windows in
# stacking order, so the first match is not always the main window.
main_window_of() { # pid
    local w size
    for w in $(xdotool search --onlyvisible --pid "$1" --name '悦听小窗'); do
        size=$(xdotool getwindowgeometry "$w" | awk '/Geometry:/ {print $2}')
        if ((${size%x*} > 100 && ${size#*x} > 100)); then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# Starts the program (with the arguments given, which it should ignore); X, Y, WIDTH and HEIGHT
# then hold its window's place and size.
start_program() {
    "$work/app/yueting" "$@" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for main_window_of "$app_pid" || fail "the main window did not appear"
    local window
    window=$(main_window_of "$app_pid")
    # The window shows once its start-up has centred it; the check says so.
    wait_for window_is_centred "$window" || fail "the main window was not centred"
    wait_for is_still "${WIDTH}x${HEIGHT}+$X+$Y" || fail "the main window did not settle"
}

# Reads the window's X, Y, WIDTH and HEIGHT; true when it is centred on the screen.
window_is_centred() { # window
    eval "$(xdotool getwindowgeometry --shell "$1")"
    ((X == (screen_width - WIDTH) / 2 && Y == (screen_height - HEIGHT) / 2))
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# A checksum of what the screen shows in a rectangle (WxH+X+Y).
screen_sum() { # rectangle
    import -window root -crop "$1" +repage rgb:- 2>/dev/null | md5sum
}

# True when the rectangle shows the same three times running, 0.1 s apart: what the program
# draws there has settled.
is_still() { # rectangle
    local first second third
    first=$(screen_sum "$1")
    sleep 0.1
    second=$(screen_sum "$1")
    sleep 0.1
    third=$(screen_sum "$1")
    [[ $first == "$second" && $second == "$third" ]]
}

# True when the rectangle no longer shows what the checksum was taken of.
has_changed() { # rectangle checksum
    [[ $(screen_sum "$1") != "$2" ]]
}

# The two list boxes where the window layout puts them: each a third of the window wide and 4/7
# of it high, side by side in the middle with 10 pixels between them. LIST_LEFT and LIST_TOP
# then hold the place of the left one (列表框1) in the window.
lists_rectangle() {
    local list_width=$((WIDTH / 3)) list_height=$((HEIGHT * 4 / 7))
    LIST_LEFT=$(((WIDTH - 2 * list_width - 10) / 2))
    LIST_TOP=$(((HEIGHT - list_height) / 2))
    echo "$((2 * list_width + 10))x$list_height+$((X + LIST_LEFT))+$((Y + LIST_TOP))"
}

# The wheel over the window opens the list panel; it is open once the lists are drawn.
open_list_panel() {
    local lists before
    lists=$(lists_rectangle)
    before=$(screen_sum "$lists")
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    xdotool click 4
    wait_for has_changed "$lists" "$before" || fail "the list panel did not open"
    wait_for is_still "$lists" || fail "the list panel did not settle"
}

# A double-click on song row `row` of 列表框1. Its rows are 16 pixels high (a 12-pixel font);
# row 0 is the header.
double_click_playlist_row() { # row
    lists_rectangle >/dev/null
    xdotool mousemove --sync $((X + LIST_LEFT + 30)) $((Y + LIST_TOP + 1 + 16 * $1 + 8))
    xdotool click --repeat 2 --delay 80 1
}

# The mouse off the window, so that nothing of the window follows it.
move_mouse_away() {
    xdotool mousemove 5 5
}

# A window manager (openbox, with its default settings) on the display; returns once it has
# taken charge. Keys go to the window that has the focus, which takes a window manager to give
# it. It ends by itself with the X server.
start_window_manager() {
    XDG_CONFIG_HOME=$work/xdg openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wait_for bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "openbox did not start"
}

# In view, the title bar takes the colour of the screen near the window's bottom-left corner;
# parked above the window, the picture shows there instead.
title_bar_in_view() {
    [[ $(screen_colour $((X + WIDTH / 2)) $((Y + 2))) == \
        $(screen_colour $((X + 30)) $((Y + HEIGHT - 30))) ]]
}
title_bar_parked() { ! title_bar_in_view; }

# Brings the title bar into view and presses the title-bar button whose left edge is `left`
# pixels from the window's right edge (the layout puts them there, 5 rows down, 24 wide).
press_title_button() { # left
    local button="24x24+$((X + WIDTH - $1))+$((Y + 5))" normal
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 10))
    wait_for title_bar_in_view || fail "the title bar did not come into view"
    wait_for is_still "$button" || fail "the title-bar button $1 did not settle"
    normal=$(screen_sum "$button")
    xdotool mousemove $((X + WIDTH - $1 + 12)) $((Y + 17))
    # Its hot picture shows once the button has seen the pointer arrive, as a user would.
    wait_for has_changed "$button" "$normal" || fail "the title-bar button $1 did not light up"
    xdotool click 1
}

# A compositing manager (xcompmgr), needed for a translucent window. It ends by itself with the
# X server.
start_compositor() {
    xcompmgr >>"$work/xcompmgr.log" 2>&1 &
}


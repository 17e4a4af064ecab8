#!/bin/bash
# A first start beside only the executable makes the picture folder and the two empty data
# files; a start where they cannot be made shows the failure box and ends with exit code 0.
#
# Usage: first_start_and_failed_start.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

# First start: the work folder holds only the executable.
rm -rf "$work/app/config"
start_program
[[ -d $work/app/backpic ]] || fail "backpic/ was not created"
for file in data.ini set.ini; do
    [[ -f $work/app/config/$file && ! -s $work/app/config/$file ]] ||
        fail "config/$file was not created empty"
done
stop_program

# A plain file named config: neither data file can be made.
rm -rf "$work/app/config" "$work/app/backpic"
printf 'in the way' >"$work/app/config"
"$work/app/yueting" >>"$work/program.log" 2>&1 &
app_pid=$!
wait_for xdotool search --onlyvisible --pid "$app_pid" --name '.' || fail "no failure box"
box=$(xdotool search --onlyvisible --pid "$app_pid" --name '.' | head -1)
import -window root "$work/failure-box.png"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
status=0
wait_for bash -c "! kill -0 $app_pid" || fail "the program did not end after the box"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit code $status, not 0"
echo "PASS: first start made the data files; a failed start showed its box and exited 0"

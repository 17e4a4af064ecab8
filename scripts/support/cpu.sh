# CPU time of a process, for the measurement scripts. Source it; `fail` and `seconds` (the
# length of one measurement) come from the script.

hertz=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
# Prints the CPU use of a process over the measuring time, in percent of one core.
measure() { # pid label
    local before after
    before=$(cpu_ticks "$1")
    sleep "$seconds"
    kill -0 "$1" 2>/dev/null || fail "$2 ended before the measurement did"
    after=$(cpu_ticks "$1")
    awk -v t=$((after - before)) -v hz="$hertz" -v s="$seconds" -v label="$2" \
        'BEGIN { printf "%-52s %6.2f s CPU in %d s = %5.1f %% of one core\n", label, t / hz, s, 100 * t / hz / s }'
}

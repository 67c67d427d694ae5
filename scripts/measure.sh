#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures, each beside its baseline from the same run, printed
# as one Markdown table:
#   start-up until the window is mapped, and peak resident memory 0.3 s and
#     2 s after that, against a plain Qt main window with a menu bar and the
#     same client area (bench/BaselineWindow.cpp), in alternating runs;
#   CPU time while animating at the fastest period (25 ms), against a minimal
#     Qt window with a menu whose picture changes as often
#     (bench/FloorWindow.cpp), in alternating runs of 30 s;
#   animation steps counted in 30 s at 100 ms and at 25 ms, against 300 and 1200;
#   the render tool writing one GIF period against writing its 20 frames as PNGs.
# Each figure is the median of its runs; the machine's load average is read
# before every run and reported as its range.
# Everything is seen from outside the program: xdotool for the window, /proc
# for time and memory, a gdb breakpoint for the steps.
# Usage: measure.sh [RUNS]          (start-up and memory runs per program, default 21)
#        measure.sh memory [RUNS]   (start-up and memory alone)
#        measure.sh cpu             (the CPU comparison alone)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

part=all
case "${1:-}" in
cpu | memory)
    part=$1
    shift
    ;;
esac
runs="${1:-21}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
    echo "measure.sh: RUNS must be a whole number of at least 1, not '$runs'" >&2
    exit 2
fi

# The goals, the one place the table below reads them from.
goal_start_ratio=1.15    # start-up against the baseline, at most
goal_peak_ratio=1.05     # peak resident memory against the baseline, at most
goal_cpu_percent=1       # CPU animating at 25 ms, below this % of a core
goal_cpu_ratio=1.15      # the same against the floor window, at most
goal_steps_percent=0.5   # steps counted against expected, within this %
# Steps are counted for this long at each period; the expected count follows.
count_seconds=30
# Memory is read this long after the window maps, early and late.
early_seconds=0.3
late_seconds=2
# CPU is taken over this long, in this many runs of each program: single runs
# scatter by about 15 %, so the median needs more than a few.
cpu_seconds=30
cpu_rounds=7

source "$ROOT/scripts/lib/xsession.sh"
# The baseline window is built with the benchmarks, which a plain configure leaves out.
xsession_build_and_start -DZELBRIN_BUILD_BENCH=ON
baseline="$BUILD_DIR/bench/baseline_window"
floor="$BUILD_DIR/bench/floor_window"
title=$WINDOW_TITLE
baseline_title="Baseline Window"
floor_title="Floor Window"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
now_ns() { date +%s%N; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
load_now() { cut -d' ' -f1 /proc/loadavg; }
# The lowest and highest of the load averages given, one a line.
load_range() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo " to " hi }'; }

# The early and late peaks of every run in FILE (start_once's lines), as early/late.
peaks_of() { cut -d' ' -f2,3 "$1" | tr ' ' '/' | paste -sd' ' -; }

# Sleeps until SECONDS have passed since the time T0 (from now_ns).
sleep_since() {
    local t0="$1" seconds="$2"
    local left
    left=$(awk -v t0="$t0" -v now="$(now_ns)" -v s="$seconds" 'BEGIN { l = s - (now - t0) / 1e9; printf "%.3f", (l > 0) ? l : 0 }')
    sleep "$left"
}

# One start of PROGRAM: milliseconds until its window is mapped, then its peak
# resident memory (KiB) early_seconds and late_seconds after that.
start_once() {
    local program="$1" name="$2" t0 t1 pid early late
    t0=$(now_ns)
    "$program" >/dev/null 2>&1 &
    pid=$!
    wait_for_window "$name" >/dev/null
    t1=$(now_ns)
    sleep_since "$t1" "$early_seconds"
    early=$(peak_rss_kib "$pid")
    sleep_since "$t1" "$late_seconds"
    late=$(peak_rss_kib "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((t1 - t0) / 1000000)) $early $late"
}

# The share of a core the process used over cpu_seconds of wall-clock time.
cpu_percent() {
    local pid="$1" cpu0 cpu1 t0 t1
    t0=$(now_ns)
    cpu0=$(cpu_ns "$pid")
    sleep "$cpu_seconds"
    cpu1=$(cpu_ns "$pid")
    t1=$(now_ns)
    awk -v a="$cpu0" -v b="$cpu1" -v t="$((t1 - t0))" 'BEGIN { printf "%.2f\n", (b - a) / t * 100 }'
}

# The program animating at 25 ms with nothing else shown, then its CPU.
app_cpu_once() {
    local pid win
    "$app" >/dev/null 2>&1 &
    pid=$!
    win=$(wait_for_window "$title")
    set_fastest_period "$win"
    toggle_period_edit "$win"
    sleep 1
    cpu_percent "$pid"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

floor_cpu_once() {
    local pid
    "$floor" >/dev/null 2>&1 &
    pid=$!
    wait_for_window "$floor_title" >/dev/null
    sleep 1
    cpu_percent "$pid"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

at_most() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "yes" : "no" }'; }
below() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v < limit) ? "yes" : "no" }'; }
deviation() { awk -v n="$1" -v e="$2" 'BEGIN { printf "%+.2f%%", (n - e) / e * 100 }'; }
within() { awk -v n="$1" -v e="$2" -v limit="$3" 'BEGIN { d = (n - e) / e * 100; print (d <= limit && d >= -limit) ? "yes" : "no" }'; }

# CPU at 25 ms against the floor window, alternating, so that a change in the
# machine's load falls on both; sets cpu_rows and cpu_loads.
measure_cpu() {
    echo "measuring CPU at 25 ms against the floor window ($cpu_rounds runs of $cpu_seconds s each, alternating)" >&2
    local app_cpu=() floor_cpu=() loads=() share floor_share cpu_ratio
    for _ in $(seq "$cpu_rounds"); do
        loads+=("$(load_now)")
        app_cpu+=("$(app_cpu_once)")
        floor_cpu+=("$(floor_cpu_once)")
    done
    loads+=("$(load_now)")
    share=$(printf '%s\n' "${app_cpu[@]}" | median)
    floor_share=$(printf '%s\n' "${floor_cpu[@]}" | median)
    cpu_ratio=$(ratio "$share" "$floor_share")
    cpu_loads=$(printf '%s\n' "${loads[@]}" | load_range)
    echo "CPU runs, % of a core: program ${app_cpu[*]}; floor ${floor_cpu[*]}; load average $cpu_loads" >&2
    cpu_rows="| CPU animating at 25 ms (median of $cpu_rounds × $cpu_seconds s) | $share % of a core | | | < $goal_cpu_percent % | $(below "$share" "$goal_cpu_percent") |
| The same against the floor window (median of $cpu_rounds × $cpu_seconds s) | $share % | $floor_share % | $cpu_ratio | ≤ $goal_cpu_ratio | $(at_most "$cpu_ratio" "$goal_cpu_ratio") |"
}

# Start-up and memory against the baseline window, alternating; sets
# memory_rows and memory_loads.
measure_memory() {
    echo "measuring start-up and memory ($runs runs each, alternating)" >&2
    local loads=() k
    : >"$XSESSION_DIR/app.txt"
    : >"$XSESSION_DIR/baseline.txt"
    for _ in $(seq "$runs"); do
        loads+=("$(load_now)")
        start_once "$app" "$title" >>"$XSESSION_DIR/app.txt"
        start_once "$baseline" "$baseline_title" >>"$XSESSION_DIR/baseline.txt"
    done
    loads+=("$(load_now)")
    memory_loads=$(printf '%s\n' "${loads[@]}" | load_range)
    # Field 1 is the start-up, 2 and 3 the early and late peaks.
    local ours=() theirs=()
    for k in 1 2 3; do
        ours[k]=$(cut -d' ' -f"$k" "$XSESSION_DIR/app.txt" | median)
        theirs[k]=$(cut -d' ' -f"$k" "$XSESSION_DIR/baseline.txt" | median)
    done
    echo "peaks, KiB, at ${early_seconds} s/${late_seconds} s: program $(peaks_of "$XSESSION_DIR/app.txt");" \
        "baseline $(peaks_of "$XSESSION_DIR/baseline.txt"); load average $memory_loads" >&2
    local start_ratio early_ratio late_ratio
    start_ratio=$(ratio "${ours[1]}" "${theirs[1]}")
    early_ratio=$(ratio "${ours[2]}" "${theirs[2]}")
    late_ratio=$(ratio "${ours[3]}" "${theirs[3]}")
    memory_rows="| Start-up until the window is mapped (median of $runs) | ${ours[1]} ms | ${theirs[1]} ms | $start_ratio | ≤ $goal_start_ratio | $(at_most "$start_ratio" "$goal_start_ratio") |
| Peak resident memory $early_seconds s after the window maps (median of $runs) | $(mib "${ours[2]}") MiB | $(mib "${theirs[2]}") MiB | $early_ratio | ≤ $goal_peak_ratio | $(at_most "$early_ratio" "$goal_peak_ratio") |
| Peak resident memory $late_seconds s after the window maps (median of $runs) | $(mib "${ours[3]}") MiB | $(mib "${theirs[3]}") MiB | $late_ratio | ≤ $goal_peak_ratio | $(at_most "$late_ratio" "$goal_peak_ratio") |"
}

# The animation's steps counted at 100 ms and at 25 ms; sets steps_rows.
measure_steps() {
    echo "counting the animation's steps (about a minute)" >&2
    local pid win steps_100 steps_25
    "$app" >/dev/null 2>&1 &
    pid=$!
    win=$(wait_for_window "$title")
    steps_100=$(watch_ticks "$pid" "$count_seconds" | cut -d' ' -f1)
    set_fastest_period "$win"
    toggle_period_edit "$win"
    sleep 1
    steps_25=$(watch_ticks "$pid" "$count_seconds" | cut -d' ' -f1)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    local expected_100=$((count_seconds * 1000 / 100)) expected_25=$((count_seconds * 1000 / 25))
    steps_rows="| Steps in $count_seconds s at 100 ms | $steps_100 | $expected_100 expected | $(deviation "$steps_100" "$expected_100") | within $goal_steps_percent % | $(within "$steps_100" "$expected_100" "$goal_steps_percent") |
| Steps in $count_seconds s at 25 ms | $steps_25 | $expected_25 expected | $(deviation "$steps_25" "$expected_25") | within $goal_steps_percent % | $(within "$steps_25" "$expected_25" "$goal_steps_percent") |"
}

# The render tool: one GIF period against its 20 frames as PNGs; sets tool_row.
measure_tool() {
    echo "measuring the render tool" >&2
    local out="$XSESSION_DIR/render" gif_ms=() png_ms=() t0 t1 t2 k
    mkdir -p "$out"
    for _ in 1 2 3 4 5; do
        t0=$(now_ns)
        "$render" gif -o "$out/period.gif"
        t1=$(now_ns)
        for k in $(seq 0 19); do
            "$render" png -o "$out/frame$k.png" --steps "$k"
        done
        t2=$(now_ns)
        gif_ms+=($(((t1 - t0) / 1000000)))
        png_ms+=($(((t2 - t1) / 1000000)))
    done
    local gif_med png_med
    gif_med=$(printf '%s\n' "${gif_ms[@]}" | median)
    png_med=$(printf '%s\n' "${png_ms[@]}" | median)
    tool_row="| Render tool: one GIF period vs its 20 frames as PNGs (median of 5) | $gif_med ms | $png_med ms | $(ratio "$gif_med" "$png_med") | report | |"
}

machine() {
    local loads=()
    [ -n "${memory_loads:-}" ] && loads+=("$memory_loads during the start-up and memory runs")
    [ -n "${cpu_loads:-}" ] && loads+=("$cpu_loads during the CPU runs")
    local joined
    joined=$(printf '%s, ' "${loads[@]}")
    echo "Machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores, $(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null | cut -d- -f1 | sed 's/.*://'), Xvfb, $(date +%F); load average ${joined%, }."
}

header='| Figure | The Zelbrin Atom | Baseline | Ratio or deviation | Goal | Met |
|---|---|---|---|---|---|'
case "$part" in
cpu)
    measure_cpu
    printf '%s\n%s\n\n%s\n' "$header" "$cpu_rows" "$(machine)"
    ;;
memory)
    measure_memory
    printf '%s\n%s\n\n%s\n' "$header" "$memory_rows" "$(machine)"
    ;;
all)
    # Start-up first, on the fresh X server: once xdotool has typed keys into
    # it, every new client takes a keymap compile, about 50 ms, so that
    # windows are found late and start-up times come out coarse.
    measure_memory
    measure_cpu
    measure_steps
    measure_tool
    printf '%s\n%s\n%s\n%s\n%s\n\n%s\n' "$header" "$memory_rows" "$cpu_rows" "$steps_rows" "$tool_row" "$(machine)"
    ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures, each beside its baseline from the same run, printed
# as one Markdown table:
#   start-up until the window is mapped, and peak resident memory, against an
#     empty Qt main window of the same size (bench/BaselineWindow.cpp);
#   CPU time while animating at the fastest period (25 ms), against a minimal
#     Qt window with a menu whose picture changes as often
#     (bench/FloorWindow.cpp), in alternating runs of 30 s;
#   animation steps counted in 30 s at 100 ms and at 25 ms, against 300 and 1200;
#   the render tool writing one GIF period against writing its 20 frames as PNGs.
# Everything is seen from outside the program: xdotool for the window, /proc
# for time and memory, a gdb breakpoint for the steps.
# Usage: measure.sh [RUNS]   (start-up and memory runs per program, default 15)
#        measure.sh cpu      (the CPU comparison alone)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

cpu_only=no
if [ "${1:-}" = cpu ]; then
    cpu_only=yes
    shift
fi
runs="${1:-15}"

# The goals, the one place the table below reads them from.
goal_start_ratio=1.15    # start-up against the baseline, at most
goal_peak_ratio=1.15     # peak resident memory against the baseline, at most
goal_cpu_percent=1       # CPU animating at 25 ms, below this % of a core
goal_cpu_ratio=1.15      # the same against the floor window, at most
goal_steps_percent=0.5   # steps counted against expected, within this %
# Steps are counted for this long at each period; the expected count follows.
count_seconds=30
# CPU is taken over this long, in this many runs of each program.
cpu_seconds=30
cpu_rounds=3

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

# One start of PROGRAM: milliseconds until its window is mapped, then its peak
# resident memory (KiB) after two seconds of running.
start_once() {
    local program="$1" name="$2" t0 t1 pid peak
    t0=$(now_ns)
    "$program" >/dev/null 2>&1 &
    pid=$!
    wait_for_window "$name" >/dev/null
    t1=$(now_ns)
    sleep 2
    peak=$(peak_rss_kib "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((t1 - t0) / 1000000)) $peak"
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

# Alternating, so that a change in the machine's load falls on both.
echo "measuring CPU at 25 ms against the floor window ($cpu_rounds runs of $cpu_seconds s each, alternating)" >&2
app_cpu=()
floor_cpu=()
loads=()
for _ in $(seq "$cpu_rounds"); do
    loads+=("$(cut -d' ' -f1 /proc/loadavg)")
    app_cpu+=("$(app_cpu_once)")
    floor_cpu+=("$(floor_cpu_once)")
done
loads+=("$(cut -d' ' -f1 /proc/loadavg)")
cpu_share=$(printf '%s\n' "${app_cpu[@]}" | median)
floor_share=$(printf '%s\n' "${floor_cpu[@]}" | median)
cpu_ratio=$(ratio "$cpu_share" "$floor_share")
load_range="$(printf '%s\n' "${loads[@]}" | sort -n | head -n 1) to $(printf '%s\n' "${loads[@]}" | sort -n | tail -n 1)"
echo "CPU runs, % of a core: program ${app_cpu[*]}; floor ${floor_cpu[*]}; load average $load_range" >&2

at_most() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "yes" : "no" }'; }
below() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v < limit) ? "yes" : "no" }'; }
header='| Figure | The Zelbrin Atom | Baseline | Ratio or deviation | Goal | Met |
|---|---|---|---|---|---|'
cpu_rows="| CPU animating at 25 ms (median of $cpu_rounds × $cpu_seconds s) | $cpu_share % of a core | | | < $goal_cpu_percent % | $(below "$cpu_share" "$goal_cpu_percent") |
| The same against the floor window (median of $cpu_rounds × $cpu_seconds s) | $cpu_share % | $floor_share % | $cpu_ratio | ≤ $goal_cpu_ratio | $(at_most "$cpu_ratio" "$goal_cpu_ratio") |"
machine() {
    echo "Machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores, $(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null | cut -d- -f1 | sed 's/.*://'), Xvfb, $(date +%F); load average $load_range during the CPU runs."
}
if [ "$cpu_only" = yes ]; then
    printf '%s\n%s\n\n%s\n' "$header" "$cpu_rows" "$(machine)"
    exit 0
fi

echo "measuring start-up and memory ($runs runs each, alternating)" >&2
: >"$XSESSION_DIR/app.txt"
: >"$XSESSION_DIR/baseline.txt"
for _ in $(seq "$runs"); do
    start_once "$app" "$title" >>"$XSESSION_DIR/app.txt"
    start_once "$baseline" "$baseline_title" >>"$XSESSION_DIR/baseline.txt"
done
app_start=$(cut -d' ' -f1 "$XSESSION_DIR/app.txt" | median)
base_start=$(cut -d' ' -f1 "$XSESSION_DIR/baseline.txt" | median)
app_peak=$(cut -d' ' -f2 "$XSESSION_DIR/app.txt" | median)
base_peak=$(cut -d' ' -f2 "$XSESSION_DIR/baseline.txt" | median)

echo "counting the animation's steps (about a minute)" >&2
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

echo "measuring the render tool" >&2
out="$XSESSION_DIR/render"
mkdir -p "$out"
gif_ms=()
png_ms=()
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
gif_med=$(printf '%s\n' "${gif_ms[@]}" | median)
png_med=$(printf '%s\n' "${png_ms[@]}" | median)

deviation() { awk -v n="$1" -v e="$2" 'BEGIN { printf "%+.2f%%", (n - e) / e * 100 }'; }
within() { awk -v n="$1" -v e="$2" -v limit="$3" 'BEGIN { d = (n - e) / e * 100; print (d <= limit && d >= -limit) ? "yes" : "no" }'; }

start_ratio=$(ratio "$app_start" "$base_start")
peak_ratio=$(ratio "$app_peak" "$base_peak")
expected_100=$((count_seconds * 1000 / 100))
expected_25=$((count_seconds * 1000 / 25))
cat <<TABLE
$header
| Start-up until the window is mapped (median of $runs) | $app_start ms | $base_start ms | $start_ratio | ≤ $goal_start_ratio | $(at_most "$start_ratio" "$goal_start_ratio") |
| Peak resident memory (median of $runs) | $((app_peak / 1024)).$(((app_peak % 1024) * 10 / 1024)) MiB | $((base_peak / 1024)).$(((base_peak % 1024) * 10 / 1024)) MiB | $peak_ratio | ≤ $goal_peak_ratio | $(at_most "$peak_ratio" "$goal_peak_ratio") |
$cpu_rows
| Steps in $count_seconds s at 100 ms | $steps_100 | $expected_100 expected | $(deviation "$steps_100" "$expected_100") | within $goal_steps_percent % | $(within "$steps_100" "$expected_100" "$goal_steps_percent") |
| Steps in $count_seconds s at 25 ms | $steps_25 | $expected_25 expected | $(deviation "$steps_25" "$expected_25") | within $goal_steps_percent % | $(within "$steps_25" "$expected_25" "$goal_steps_percent") |
| Render tool: one GIF period vs its 20 frames as PNGs (median of 5) | $gif_med ms | $png_med ms | $(ratio "$gif_med" "$png_med") | report | |

$(machine)
TABLE

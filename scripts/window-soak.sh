#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real window (its own Xvfb) animating at the fastest period,
# 25 ms, for MINUTES (default 10): resident memory sampled every 10 s and its
# growth after the first minute of warm-up (goal: under 1 MiB). At the end the
# animation is stopped, the picture copied to the clipboard and compared,
# pixel for pixel, with zelbrin-render's picture after as many steps as gdb
# counted from outside.
# Usage: window-soak.sh [MINUTES]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

minutes="${1:-10}"
# Resident memory may grow by less than this after the first minute.
growth_limit_kib=1024
source "$ROOT/scripts/lib/xsession.sh"
xsession_build_and_start
check="$BUILD_DIR/tests/picture_check"
work="$XSESSION_DIR/soak"
mkdir -p "$work"

# The program runs under gdb from its first instruction, so every step is counted.
# zelbrin::TForm1::AnimationStep is the window's one animation step, run by
# every tick and by Step: gdb counts steps there by name, so the program needs
# no hook of its own; the method says so where it is defined.
cat >"$work/count.gdb" <<'GDB'
set pagination off
python
class Steps(gdb.Breakpoint):
    def __init__(self):
        super().__init__("zelbrin::TForm1::AnimationStep", internal=True)
        self.count = 0
    def stop(self):
        self.count += 1
        return False
steps = Steps()
end
run
python print("steps %d" % steps.count)
kill
GDB
gdb -q -batch -x "$work/count.gdb" --args "$app" >"$work/gdb.log" 2>&1 &
gdb_pid=$!
win=$(wait_for_window "$WINDOW_TITLE")
pid=$(xdotool getwindowpid "$win")

set_fastest_period "$win"
toggle_period_edit "$win"

echo "animating at 25 ms for $minutes min; resident memory every 10 s (KiB):"
samples=()
for _ in $(seq $((minutes * 6))); do
    sleep 10
    samples+=("$(rss_kib "$pid")")
    printf '%s ' "${samples[-1]}"
done
echo

# Stop: Help › About (the animation stops), OK; then Tab to the copy button and Enter.
xdotool windowfocus --sync "$win"
xdotool key alt+h a
about=$(wait_for_window "Information")
xdotool windowfocus --sync "$about" key Return
sleep 0.5
xdotool windowfocus --sync "$win" key Tab Return
sleep 1
timeout 10 xclip -selection clipboard -t image/png -o >"$work/copy.png"

# An interrupt to the program stops it under gdb, which then reports the count.
kill -INT "$pid"
wait "$gdb_pid" || true
steps=$(sed -n 's/^steps //p' "$work/gdb.log")
[ -n "$steps" ] || fail "gdb counted nothing: $(cat "$work/gdb.log")"
"$render" png -o "$work/expected.png" --steps "$steps"

warm=${samples[$((${#samples[@]} > 6 ? 5 : 0))]}
last=${samples[-1]}
growth=$((last - warm))
echo "steps: $steps; resident memory after warm-up ${warm} KiB, at the end ${last} KiB, growth ${growth} KiB"
"$check" same "$work/copy.png" "$work/expected.png" ||
    fail "the copied picture differs from zelbrin-render png --steps $steps"
echo "the copied picture equals zelbrin-render png --steps $steps"
[ "$growth" -lt "$growth_limit_kib" ] || fail "memory grew by ${growth} KiB"

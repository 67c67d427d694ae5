#!/usr/bin/env bash
# The real program in a real X server of its own (Xvfb), driven with real X
# key events: the title the window system sees, the placement, Enter on the
# covered copy button read back by another program (xclip) as image/png, the
# way by keys from a running animation to the start picture, and Alt+F4.
# First, with no display at all: one line and status 1.
#
# Usage: real_window_test.sh ZELBRINATOM ZELBRIN_RENDER PICTURE_CHECK
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when a tool is missing.
set -euo pipefail
# Every wait below is bounded, so the script ends (and cleans up) well before
# the suite's own time limit would kill it.

app=$1
render=$2
check=$3

for tool in Xvfb xdotool xclip; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed; scripts/test.sh installs it" >&2
        exit 77
    fi
done

# Without any display the program says so in one line and fails.
no_display_status=0
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$app" 2>&1) || no_display_status=$?
if [ "$no_display_status" -ne 1 ] || [ "$(printf '%s\n' "$no_display" | wc -l)" -ne 1 ]; then
    echo "FAIL: without a display: status $no_display_status, output: $no_display" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "--- program output:" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

# A display of its own: Xvfb picks a free number and writes it to fd 3 once it
# listens. No key repeat: a key held by a slow machine must stay one key.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -r 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
app_pid=$!

win=$(timeout 20 xdotool search --sync --name '^The Zelbrin Atom$' | head -n 1) || true
[ -n "$win" ] || fail "no window titled 'The Zelbrin Atom' appeared"
title=$(xdotool getwindowname "$win")
[ "$title" = "The Zelbrin Atom" ] || fail "the window system sees the title '$title'"

# No window manager here, so the window's frame is its client area.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 298 ] || fail "window width $WIDTH, not 298"
[ "$HEIGHT" -gt 329 ] || fail "window height $HEIGHT leaves no room for 329 below the menu bar"
[ "$X" -eq $(((1024 - WIDTH) / 2)) ] && [ "$Y" -eq $(((768 - HEIGHT) / 2)) ] ||
    fail "window at ($X, $Y) is not centred on the 1024 x 768 screen"

timeout 10 xdotool windowfocus --sync "$win" || fail "the window did not take the keyboard focus"

clipboard_stamp() { timeout 5 xclip -selection clipboard -t TIMESTAMP -o 2>/dev/null || true; }

# Presses Enter (the focus is on the copy button) and saves what the clipboard then offers as PNG.
copy_picture() {
    local before
    before=$(clipboard_stamp)
    xdotool key Return
    for _ in $(seq 100); do
        [ "$(clipboard_stamp)" != "$before" ] && break
        sleep 0.1
    done
    [ "$(clipboard_stamp)" != "$before" ] || fail "Enter put nothing new on the clipboard"
    timeout 10 xclip -selection clipboard -t image/png -o >"$1" || fail "the clipboard offers no image/png"
}

# Right after start-up the focus is on the covered copy button; the animation runs.
copy_picture "$work/first.png"
"$check" step "$work/first.png" >/dev/null || fail "the first copy is not a picture of the animation"

# Animate off (Tab, Tab, Space), and back to the copy button (Shift+Tab twice).
xdotool key --delay 50 Tab Tab space shift+Tab shift+Tab
# Copy, and from the steps the picture shows type one letter per step on the
# Step button (Shift+Tab from the copy button) up to the next whole cycle of
# 20 steps; Tab back to the copy button and copy again.
typed=0
for _ in 1 2 3 4; do
    copy_picture "$work/stopped.png"
    steps=$("$check" step "$work/stopped.png") || fail "the stopped picture is not a picture of the animation"
    [ $((steps % 20)) -eq 0 ] && break
    xdotool key shift+Tab
    for _ in $(seq $((20 - steps % 20))); do
        xdotool key x
        typed=$((typed + 1))
    done
    xdotool key Tab
done
[ $((steps % 20)) -eq 0 ] || fail "typing on Step did not reach a whole cycle (at step $steps)"
"$render" points --quantum 4 --steps 0 >"$work/points.csv"
"$check" points "$work/stopped.png" "$work/points.csv" || fail "the copy after a whole cycle is not the start picture"

xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Alt+F4 did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "real window: title, placement, copies by Enter, start picture again after $typed letters on Step, Alt+F4 status 0"

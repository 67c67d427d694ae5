#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server of its own (Xvfb), driven with real X
# key events: the title the window system sees, the placement, Enter on the
# covered copy button read back by another program (xclip) as image/png, the
# way by keys from a running animation to the start picture, and Alt+F4.
# First, with no display at all, with one that is set but cannot be used (a
# platform with no screen, an 8-bit screen, a scale Qt opens no window at),
# and with too little memory to start a thread: one line and status 1 each.
# A scale below 1 is taken as 1, and the runtime directory Qt makes when it is
# missing stays empty.
#
# Usage: real-window-test.sh ZELBRINATOM ZELBRIN_RENDER PICTURE_CHECK
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when a tool is missing.
set -euo pipefail

app=$1
render=$2
check=$3
source "$(dirname "${BASH_SOURCE[0]}")/window-session.sh"

# Without any display the program says so in one line and fails.
no_display_status=0
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$app" 2>&1) || no_display_status=$?
[ "$no_display_status" -eq 1 ] && [ "$(printf '%s\n' "$no_display" | wc -l)" -eq 1 ] ||
    fail "without a display: status $no_display_status, output: $no_display"

# A display that is set but cannot be used: the same, not the toolkit's abort.
unused=9873
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
# A frame buffer device that does not exist stands for a machine without one.
for setting in "DISPLAY=:$unused" "QT_QPA_PLATFORM=nonsense" "QT_QPA_PLATFORM=xcb DISPLAY=:$unused" \
               "QT_QPA_PLATFORM=linuxfb:fb=$work/no-framebuffer"; do
    status=0
    # shellcheck disable=SC2086 # the setting is one or two words
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting timeout 10 "$app" 2>&1) || status=$?
    [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] ||
        fail "with $setting: status $status, output: $output"
done

# --help and --version answer and end with status 0, display or not.
for option in --help --version; do
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$app" "$option") ||
        fail "$option ended with status $?"
    case "$option:$said" in
    --help:Usage:\ zelbrinatom*) ;;
    --version:zelbrinatom\ [0-9]*.[0-9]*.[0-9]*) ;;
    *) fail "$option said: $said" ;;
    esac
done

# Each setting in a real X server: one line and status 1 within the time limit.
# (The display started last is DISPLAY.)
unusable_on_display() {
    local status=0 output
    # shellcheck disable=SC2086 # the setting is one word or none
    output=$(env QT_QPA_PLATFORM=xcb $1 timeout 10 "$app" 2>&1) || status=$?
    [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] ||
        fail "with ${1:-an $2} on display $DISPLAY: status $status, output: $output"
}
start_display 8
unusable_on_display "" "8-bit screen"
start_display
for scale in 0 nan 1e9; do
    unusable_on_display "QT_SCALE_FACTOR=$scale"
done

# Too little address space for a thread: the toolkit would wait for it forever.
if ldd "$app" | grep -q libasan; then
    echo "(the start with little memory is not tried: the sanitizers reserve more address space)"
else
    status=0
    output=$( (ulimit -v 100000 && exec env QT_QPA_PLATFORM=xcb timeout 20 "$app") 2>&1) || status=$?
    [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] ||
        fail "with ulimit -v 100000: status $status, output: $output"
fi
# At half size the toolkit's widgets would be cropped: the window opens at
# full size, with one line saying so.
QT_SCALE_FACTOR=0.5 start_program
full_width() { client_geometry "$win" && [ "$WIDTH" -eq "$WINDOW_WIDTH" ]; }
until_deadline 10 full_width || fail "at QT_SCALE_FACTOR=0.5 the window is $WIDTH wide, not $WINDOW_WIDTH"
# The line, waited for, then nothing more after a settle.
until_deadline 10 grep -q 'QT_SCALE_FACTOR below 1 is taken as 1' "$work/app.log" && sleep 0.5
[ "$(wc -l <"$work/app.log")" -eq 1 ] && grep -q 'QT_SCALE_FACTOR below 1 is taken as 1' "$work/app.log" ||
    fail "at QT_SCALE_FACTOR=0.5 the program said: $(cat "$work/app.log")"
xdotool key alt+F4
expect_exit "Alt+F4 at QT_SCALE_FACTOR=0.5"

# Qt makes its runtime directory when it is missing (as the manual says), and
# leaves it empty.
XDG_RUNTIME_DIR=$work/missing-runtime start_program
title=$(xdotool getwindowname "$win")
[ "$title" = "The Zelbrin Atom" ] || fail "the window system sees the title '$title'"

# No window manager here, so the window's frame is its client area.
placed() {
    client_geometry "$win" && [ "$WIDTH" -eq "$WINDOW_WIDTH" ] && [ "$MENU_HEIGHT" -gt 0 ] &&
        [ "$X" -eq $(((SCREEN_WIDTH - WIDTH) / 2)) ] && [ "$Y" -eq $(((SCREEN_HEIGHT - HEIGHT) / 2)) ]
}
if ! until_deadline 10 placed; then
    [ "$WIDTH" -eq "$WINDOW_WIDTH" ] || fail "window width $WIDTH, not $WINDOW_WIDTH"
    [ "$MENU_HEIGHT" -gt 0 ] || fail "window height $HEIGHT leaves no room for $CLIENT_HEIGHT below the menu bar"
    fail "window at ($X, $Y) is not centred on the $SCREEN_WIDTH x $SCREEN_HEIGHT screen"
fi

# Right after start-up the focus is on the covered copy button; the animation runs.
copy_picture "$work/first.png"
"$check" step "$work/first.png" >/dev/null || fail "the first copy is not a picture of the animation"

# Animate off (Tab, Tab, Space), and back to the copy button (Shift+Tab twice).
xdotool key --delay 50 Tab Tab space shift+Tab shift+Tab
# Copy, and from the steps the picture shows type one letter per step on the
# Step button (Shift+Tab from the copy button) up to the next whole cycle of
# 20 steps; Tab back to the copy button and copy again. The picture k steps
# into a cycle is also the one 20 - k steps in (the wave swells with the
# cosine of the phase), so when 20 - k letters do not reach the cycle, the
# animation had stopped 20 - k steps in, and 2k more letters do.
copy_picture "$work/stopped.png"
steps=$("$check" step "$work/stopped.png") || fail "the stopped picture is not a picture of the animation"
typed=0
for letters in $((20 - steps % 20)) $((2 * (steps % 20))); do
    [ $((steps % 20)) -eq 0 ] && break
    xdotool key shift+Tab
    for _ in $(seq "$letters"); do
        xdotool key x
        typed=$((typed + 1))
    done
    xdotool key Tab
    copy_picture "$work/stopped.png"
    steps=$("$check" step "$work/stopped.png") || fail "the stepped picture is not a picture of the animation"
done
[ $((steps % 20)) -eq 0 ] || fail "typing on Step did not reach a whole cycle (at step $steps)"
"$render" points --quantum 4 --steps 0 >"$work/points.csv"
"$check" points "$work/stopped.png" "$work/points.csv" || fail "the copy after a whole cycle is not the start picture"

xdotool key alt+F4
expect_exit Alt+F4
[ "$(stat -c %a "$work/missing-runtime")" = 700 ] && [ -z "$(ls -A "$work/missing-runtime")" ] ||
    fail "the runtime directory Qt made: $(stat -c %A "$work/missing-runtime"; ls -A "$work/missing-runtime")"

echo "real window: unusable screens and scales refused, 0.5 taken as 1, title, placement, copies by Enter, start picture again after $typed letters on Step, Alt+F4 status 0"

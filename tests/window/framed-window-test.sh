#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (openbox) in an X server of its
# own: the window is centred by its outer frame, title bar included, once the
# window manager has framed it.
#
# Usage: framed-window-test.sh ZELBRINATOM
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when a tool is missing.
set -euo pipefail

app=$1
if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed; scripts/test.sh installs it" >&2
    exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/window-session.sh"

start_display
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; cleanup' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_deadline 30 wm_running || fail "openbox did not take the screen: $(cat "$work/openbox.log")"
start_program

# The frame's extents (left, right, top, bottom) once the window manager has
# set them, and the client area's place; the window settles within seconds.
centred=""
end=$((SECONDS + 20))
while [ "$SECONDS" -lt "$end" ]; do
    sleep 0.1
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || continue
    IFS=, read -r left right top bottom <<<"$extents"
    # xwininfo, as xdotool counts a framed window's place twice.
    info=$(xwininfo -id "$win")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
    frame_x=$((X - left)) frame_y=$((Y - top))
    frame_w=$((WIDTH + left + right)) frame_h=$((HEIGHT + top + bottom))
    if [ "$frame_x" -eq $(((SCREEN_WIDTH - frame_w) / 2)) ] && [ "$frame_y" -eq $(((SCREEN_HEIGHT - frame_h) / 2)) ]; then
        centred=yes
        break
    fi
done
[ -n "${extents:-}" ] || fail "openbox set no frame extents"
[ "$top" -gt 0 ] || fail "the frame has no title bar (extents $extents)"
[ -n "$centred" ] ||
    fail "frame ${frame_w}x$frame_h at ($frame_x, $frame_y) is not centred on the $SCREEN_WIDTH x $SCREEN_HEIGHT screen"
echo "frame ${frame_w}x$frame_h at ($frame_x, $frame_y), centred"

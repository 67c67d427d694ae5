# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests and the whole-program scripts, not run.

source "$(dirname "${BASH_SOURCE[0]}")/window-geometry.sh"

# start_xvfb DIR [DEPTH]: an X server of our own (Xvfb) on a free display, which it
# writes to fd 3 once it listens; the screen of window-geometry.sh, DEPTH bits deep (24 unless given), without
# key repeat (a key held by a slow machine must stay one key). Exports DISPLAY and XDG_RUNTIME_DIR
# (under DIR) and sets XVFB_PID. Returns 1, with Xvfb's log on stderr, when
# the server does not start within ten seconds.
start_xvfb() {
    local dir="$1" depth="${2:-24}"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x$depth" -nolisten tcp -r 3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    if ! [ -s "$dir/display" ]; then
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
    mkdir -p -m 700 "$dir/runtime"
    export XDG_RUNTIME_DIR="$dir/runtime"
}

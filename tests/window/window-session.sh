# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: an X server of their own (Xvfb), the
# program run in it, its picture copied out through the clipboard, and a
# cleanup that leaves no process behind, however the test ends. Every wait
# here is bounded, so a test ends (and cleans up) well before the suite's own
# time limit would kill it.
#
# The sourcing script sets `app` (the program) first. Exits 77 (skipped)
# when a tool is missing.
: "${app:?set app to the program before sourcing}"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

for tool in Xvfb xdotool xclip; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed; scripts/test.sh installs it" >&2
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pids=()
app_pid=""
offer_pids=()
cleanup() {
    withdraw_offers
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    for pid in "${xvfb_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# What fail adds: whether the program has ended, and what it wrote.
fail_details() {
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
        echo "(the program has ended)"
    fi
    if [ -s "$work/app.log" ]; then
        echo "--- program output:"
        cat "$work/app.log"
    fi
}

# A display of its own, DEPTH bits deep (24 unless given); the one started
# last is DISPLAY.
start_display() {
    local depth=${1:-24} dir=$work
    if [ "$depth" != 24 ]; then
        dir=$work/depth-$depth
        mkdir -p "$dir"
    fi
    start_xvfb "$dir" "$depth" || fail "Xvfb did not start"
    xvfb_pids+=("$XVFB_PID")
}

# until_deadline SECONDS COMMAND…: runs COMMAND every tenth of a second until
# it succeeds (status 0) or SECONDS have passed (status 1). Every check of
# something another process does (the program, Orca, the X server, a window
# manager) waits this way, so that a loaded machine is only slower.
until_deadline() {
    local end=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# focus_window WIN WHAT: WIN takes the keyboard focus. A window the X server
# has just mapped, or one a window manager is still framing, refuses it at
# first (BadMatch), so it is asked again until a deadline.
focus_window() {
    until_deadline 30 take_focus "$1" || fail "$2 did not take the keyboard focus"
}
take_focus() { timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null; }

# visible_window NAME: prints the first window titled NAME (a pattern) once
# it is mapped, within a minute; a loaded machine can take that long to start
# the program.
visible_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

# Runs the program, waits for its window and gives that the keyboard focus.
# Sets app_pid and win.
start_program() {
    QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=$(visible_window "^$WINDOW_TITLE\$")
    [ -n "$win" ] || fail "no window titled '$WINDOW_TITLE' appeared"
    focus_window "$win" "the window"
}

clipboard_stamp() { timeout 5 xclip -selection clipboard -t TIMESTAMP -o 2>/dev/null || true; }

# Presses Enter (the focus is on the copy button) and saves what the clipboard then offers as PNG.
copy_picture() {
    local before
    before=$(clipboard_stamp)
    xdotool key Return
    for _ in $(seq 100); do
        [ "$(clipboard_stamp)" != "$before" ] && break
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended instead of copying the picture"
        sleep 0.1
    done
    [ "$(clipboard_stamp)" != "$before" ] || fail "Enter put nothing new on the clipboard"
    until_deadline 10 clipboard_png "$1" || fail "the clipboard offers no image/png"
}
clipboard_png() { timeout 5 xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null && [ -s "$1" ]; }

# offer_text SELECTION TEXT: another program (xclip) holds TEXT as the X
# selection (clipboard or primary) until withdraw_offers or until a program
# takes the selection over.
offer_text() {
    printf '%s' "$2" | xclip -quiet -selection "$1" >/dev/null 2>&1 &
    offer_pids+=($!)
    for _ in $(seq 100); do
        [ "$(timeout 5 xclip -selection "$1" -o 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    fail "xclip did not take the $1 selection"
}

withdraw_offers() {
    local pid
    for pid in "${offer_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    offer_pids=()
}

# expect_exit WHAT: the program ends, by WHAT, with status 0.
expect_exit() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "$1 did not end the program"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "after $1 the program ended with status $status"
}

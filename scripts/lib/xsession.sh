# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of our own for whole-program measurements, and the program's
# window in it. Sourced by measure.sh, window-soak.sh and the README's window
# picture, not run.

XSESSION_DIR=$(mktemp -d)
trap 'xsession_end' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# Starts Xvfb (see xvfb.sh); Qt programs started after this use it.
xsession_start() {
    start_xvfb "$XSESSION_DIR" || fail "Xvfb did not start"
    export QT_QPA_PLATFORM=xcb
}

# xsession_build_and_start [extra cmake arguments…], for the scripts that
# also source common.sh: installs what they need, builds, and starts Xvfb;
# sets app and render to the built programs.
xsession_build_and_start() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOW_TEST_PACKAGES[@]}" "${MEASURE_PACKAGES[@]}"
    configure_and_build "$@" >/dev/null
    xsession_start
    app="$BUILD_DIR/src/app/zelbrinatom"
    render="$BUILD_DIR/src/tool/zelbrin-render"
}

xsession_end() {
    local pid
    for pid in $(jobs -p); do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$XSESSION_DIR"
}

# Waits (a minute at most) until a visible window has exactly this title; prints its id.
wait_for_window() {
    local title="$1" win=""
    for _ in $(seq 10000); do
        win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
        sleep 0.002
    done
    [ -n "$win" ] || fail "no window titled '$title' appeared"
    echo "$win"
}

# The program's hidden period edit, set to the fastest period, 25 ms: a double
# click on the picture shows it, Shift+Tab from the copy button reaches it,
# and three Down keys take 100 to 25. The edit stays shown and focused.
set_fastest_period() {
    local win="$1"
    xdotool windowfocus --sync "$win"
    toggle_period_edit "$win"
    xdotool key --delay 60 shift+Tab Down Down Down
    sleep 0.3
}

# Watches the running program's timer ticks with a breakpoint from outside
# (gdb) that records each tick's time and lets it go on, until SECONDS have
# passed since the first tick or gdb gets SIGINT (as a stop is asked for).
# Prints "TICKS_IN_WINDOW TICKS_IN_ALL".
watch_ticks() {
    local pid="$1" seconds="$2"
    # zelbrin::TForm1::Timer1Timer is the window's tick handler, called once
    # per tick: gdb counts ticks there by name, so the program needs no hook
    # of its own; the method says so where it is defined.
    cat >"$XSESSION_DIR/ticks.gdb" <<GDB
set pagination off
python
import time
class Ticks(gdb.Breakpoint):
    def __init__(self):
        super().__init__("zelbrin::TForm1::Timer1Timer", internal=True)
        self.times = []
    def stop(self):
        self.times.append(time.monotonic())
        return False
ticks = Ticks()
end
continue
python print("ticks %d %d" % (sum(1 for t in ticks.times if t < ticks.times[0] + $seconds) if ticks.times else 0, len(ticks.times)))
detach
GDB
    # gdb takes a second or two to attach: allow for it before the window.
    { timeout -s INT "$((seconds + 8))" gdb -q -batch -p "$pid" -x "$XSESSION_DIR/ticks.gdb" 2>/dev/null || true; } |
        sed -n 's/^ticks //p' | tail -n 1
}

# Shows or hides the period edit: a double click on the picture.
toggle_period_edit() {
    local win="$1"
    client_geometry "$win"
    # shellcheck disable=SC2046,SC2086 # a point is two words
    xdotool mousemove --window "$win" $(in_window $PICTURE_POINT) click --repeat 2 --delay 80 1
    sleep 0.3
}

# CPU time of all the process's threads, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d\n", s }'; }

# Peak and current resident memory of a process, in KiB.
peak_rss_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

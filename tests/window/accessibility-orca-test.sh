#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window with a real screen reader: Orca and the program in an X server
# of their own (Xvfb) and a session bus of their own (dbus-run-session), Qt's
# accessibility always on. Keys go in as a user types them; Orca's debug log
# shows what it would have spoken: the picture's summary after Up on n and
# after Animate is switched off, the period edit reached and left by P,
# Escape and the context-menu key, and a colour named in the chooser as the
# arrows move over it.
#
# Usage: accessibility-orca-test.sh ZELBRINATOM
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when Orca, a
# tool or the accessibility bus is missing, or Orca does not start. With
# ZELBRIN_ORCA_LOG_COPY=FILE a failure also leaves Orca's whole log in FILE.
set -euo pipefail

app=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${ZELBRIN_IN_SESSION:-}" ]; then
    for tool in dbus-run-session orca; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed; scripts/test.sh installs it" >&2
            exit 77
        fi
    done
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "SKIP: at-spi2-core is not installed; scripts/test.sh installs it" >&2
        exit 77
    fi
    # A private session bus, with a runtime directory of its own: the
    # accessibility bus it starts on demand keeps its socket there, where no
    # other session's bus (one of a test before this one, still ending) can
    # remove it.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    status=0
    env ZELBRIN_IN_SESSION=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
    exit "$status"
fi

source "$here/window-session.sh"
start_display

# Orca's settings, speech and braille stay in this test's own directories;
# there is no speech server or braille display, and Orca logs what it would
# have said all the same. Its log is written line by line, so it can be
# read while Orca runs.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
PY
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
log="$work/orca.log"
orca --debug-file "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
stop_orca() {
    # Orca may hang on its way out; it gets two seconds.
    if kill -0 "$orca_pid" 2>/dev/null; then
        kill "$orca_pid" 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$orca_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    cleanup
}
trap stop_orca EXIT
# What a failure adds: what Orca said last.
fail_details() {
    echo "--- Orca's last words:"
    grep -a "SPEECH OUTPUT:" "$log" | tail -n 12 || true
    [ -z "${ZELBRIN_ORCA_LOG_COPY:-}" ] || cp "$log" "$ZELBRIN_ORCA_LOG_COPY"
}

# Orca says "Screen reader on." once it listens; a loaded machine may take a minute.
for _ in $(seq 900); do
    grep -aq "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null && break
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "SKIP: Orca ended while starting: $(tail -n 3 "$work/orca.out" | tr '\n' ' ')" >&2
        exit 77
    fi
    sleep 0.1
done
if ! grep -aq "SPEECH OUTPUT: 'Screen reader on" "$log"; then
    echo "SKIP: Orca did not start within 90 s" >&2
    exit 77
fi

start_program

# spoken_after MARK TEXT WHAT: Orca speaks TEXT (a fixed string) after log line MARK, within 20 s.
spoken_after() {
    until_deadline 20 said_after "$@" && return 0
    echo "--- Orca spoke:" >&2
    tail -n "+$1" "$log" | grep -a "SPEECH OUTPUT:" >&2 || true
    fail "Orca did not say '$2' $3"
}
said_after() {
    tail -n "+$1" "$log" | grep -a "SPEECH OUTPUT:" | grep -aqF -- "$2" && return 0
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended before $3"
    return 1
}
mark() { echo $(($(wc -l <"$log") + 1)); }
# told_once MARK LINE WHAT: the log after MARK holds LINE (a fixed string)
# exactly once: waited for until a deadline, then counted again after a
# settle, so that a second telling queued behind the first is seen too.
told_once() {
    local told
    until_deadline 20 logged_after "$1" "$2" || fail "$3 was never told (no '$2' within 20 s)"
    sleep 1.5
    told=$(tail -n "+$1" "$log" | grep -acF -- "$2" || true)
    [ "$told" -eq 1 ] || fail "$3 was told $told times"
}
logged_after() { tail -n "+$1" "$log" | grep -aqF -- "$2"; }
# A loaded machine can map the window before Orca has taken note of the new
# program, and the first focus event is then lost: the focus is moved away
# and back, as a user would, until Orca speaks it (a minute at most).
heard_at_start=
for _ in 1 2 3; do
    if until_deadline 20 said_after 1 "Copy picture push button" "for the copy button at start"; then
        heard_at_start=1
        break
    fi
    xdotool key Tab
    sleep 0.5
    xdotool key shift+Tab
done
[ -n "$heard_at_start" ] || spoken_after 1 "Copy picture push button" "for the copy button at start"

at=$(mark)
xdotool key Tab
spoken_after "$at" "Quantum number 4 spin button" "when the focus reached the quantum number"
at=$(mark)
xdotool key Up
spoken_after "$at" "Standing wave, n = 5: 5 wavelengths, 10 nodes, animating." "after Up on n"
# The control told its new description once. Orca logs the event when it
# takes it from its queue, which can be a while after it has spoken the
# notification that came with it.
told_once "$at" "Dequeued object:property-change:accessible-description [spin button | Quantum number]" \
    "the quantum number's new description"

at=$(mark)
xdotool key Tab
spoken_after "$at" "Animate check box checked" "when the focus reached Animate"
at=$(mark)
xdotool key space
spoken_after "$at" "Standing wave, n = 5: 5 wavelengths, 10 nodes, stopped" "after Animate was switched off"

# Back to the copy button; P shows the period edit with the focus in it, Escape hides it.
xdotool key shift+Tab
at=$(mark)
xdotool key shift+Tab
spoken_after "$at" "Copy picture push button" "when the focus came back to the copy button"
at=$(mark)
xdotool key p
spoken_after "$at" "Animation period in milliseconds 100 spin button" "after P on the copy button"
at=$(mark)
xdotool key Up
spoken_after "$at" "125" "after Up on the period"
at=$(mark)
xdotool key Escape
spoken_after "$at" "Copy picture push button" "after Escape on the period"
# The context-menu key does the same.
at=$(mark)
xdotool key Menu
spoken_after "$at" "Animation period in milliseconds 125 spin button" "after the context-menu key on the copy button"
at=$(mark)
xdotool key Menu
spoken_after "$at" "Copy picture push button" "after the context-menu key on the period"

# Colours › Background by mouse (Orca holds each key until it has heard it,
# which closes a menu opened by keys): the chooser, titled after its
# target, names its colours as the arrows move the selection.
popup() {
    local found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx -e "$win" || true)
        if [ -n "$found" ] && [ "$(wc -l <<<"$found")" -eq 1 ]; then
            echo "$found"
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# The menu's title where the accessibility tree says it is.
colours_title() {
    title=$(timeout 30 /usr/bin/python3 - <<'PY'
import pyatspi
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "zelbrinatom":
        for node in walk(app):
            if node.name == "Colours" and node.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM):
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(box.x + box.width // 2, box.y + box.height // 2)
                raise SystemExit(0)
raise SystemExit(1)
PY
)
}
until_deadline 30 colours_title || fail "no menu titled Colours in the accessibility tree"
xdotool mousemove $title click 1
menu=$(popup) || fail "a click on Colours opened no menu"
eval "$(xdotool getwindowgeometry --shell "$menu")"
at=$(mark)
xdotool mousemove --window "$menu" 20 $((HEIGHT / 6)) click 1
dialog=$(visible_window "^Background colour\$")
[ -n "$dialog" ] || fail "Colours › Background showed no window titled 'Background colour'"
# No window manager hands the dialog the keyboard.
focus_window "$dialog" "the chooser"
spoken_after "$at" "black, #000000" "when the chooser opened on the background's black"
at=$(mark)
xdotool key Right
spoken_after "$at" "olive, #808000" "after Right in the chooser"
xdotool key Escape

echo "Orca spoke the picture's summary, the period edit and the chooser's colours"

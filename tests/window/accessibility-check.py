#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running window's accessibility tree over AT-SPI, as a screen
reader does: the names and descriptions of its controls, then the picture's
description after a key changes n and another stops the animation.

Usage: accessibility-check.py   (the program and xdotool are already running
in the same session and display). Exit status 0 when all holds, 1 on a
failure, 77 when the accessibility bus cannot be reached."""
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("SKIP: python3-pyatspi is not installed; scripts/test.sh installs it", file=sys.stderr)
    sys.exit(77)

TITLE = "The Zelbrin Atom"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == TITLE:
                return child
    return None


def controls(window):
    found = {}
    for node in walk(window):
        try:
            found.setdefault(node.name, node)
        except Exception:
            pass
    return found


def wait_for(what, predicate, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    fail(what)


def holds_within(check, seconds=20):
    """Runs check until it returns None (all holds) or the time is up, then
    fails with what it last found wrong: the program fills its tree and its
    descriptions while it starts, and a loaded machine may take a while."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            wrong = check()
        except Exception as error:  # a node gone while the tree changes
            wrong = "the tree changed while it was read (%s)" % error
        if wrong is None or time.monotonic() >= deadline:
            break
        time.sleep(0.1)
    if wrong is not None:
        fail(wrong)


SUMMARY_AT_START = "Standing wave, n = 4: 4 wavelengths, 8 nodes, animating."
EXPECTED_ROLES = {
    "Quantum number": pyatspi.ROLE_SPIN_BUTTON,
    "Copy picture": pyatspi.ROLE_PUSH_BUTTON,
    "Animate": pyatspi.ROLE_CHECK_BOX,
}


def start_wrong(window):
    """What is not yet as it should be at start, or None."""
    named = controls(window)
    for name, role in EXPECTED_ROLES.items():
        if name not in named:
            return "no control named '%s'; the tree holds %s" % (name, sorted(n for n in named if n))
        if named[name].getRole() != role:
            return "'%s' has the role %s" % (name, named[name].getRoleName())
    copy = named["Copy picture"]
    if not copy.description.startswith(SUMMARY_AT_START) or "Enter or Space" not in copy.description:
        return "the copy button's description is '%s'" % copy.description
    if not copy.getState().contains(pyatspi.STATE_FOCUSED):
        return "the copy button does not have the focus at start"
    picture = named.get("Picture")
    if picture is None:
        return "no control named 'Picture'"
    for part in ("quantum number 4", "4 wavelengths", "8 nodes", "animating"):
        if part not in picture.description:
            return "the picture's description '%s' lacks '%s'" % (picture.description, part)
    return None


def main():
    try:
        pyatspi.Registry.getDesktop(0)
    except Exception as error:  # no bus: say so and skip
        print("SKIP: no accessibility bus: %s" % error, file=sys.stderr)
        sys.exit(77)
    window = wait_for("no window titled '%s' in the accessibility tree" % TITLE, find_window, 20)
    holds_within(lambda: start_wrong(window))
    named = controls(window)
    picture = named["Picture"]

    # Tab to the quantum number, Up: n = 5. Tab to Animate, Space: stopped.
    subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Up"], check=True)
    holds_within(lambda: None if "quantum number 5" in picture.description and "10 nodes" in picture.description
                 else "after Up the picture's description is '%s'" % picture.description)
    quantum = named["Quantum number"]
    holds_within(lambda: None if quantum.description == "Standing wave, n = 5: 5 wavelengths, 10 nodes, animating."
                 else "after Up the quantum number's description is '%s'" % quantum.description)
    subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "space"], check=True)
    holds_within(lambda: None if "stopped" in picture.description
                 else "after Animate was switched off the description is '%s'" % picture.description)
    animate = named["Animate"]
    holds_within(lambda: None if animate.description.startswith("Standing wave, n = 5: 5 wavelengths, 10 nodes, stopped, ")
                 else "after Animate was switched off its description is '%s'" % animate.description)
    print("accessibility tree: %d named controls; picture: %s" % (len(named), picture.description))
    return 0


if __name__ == "__main__":
    sys.exit(main())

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


def main():
    try:
        pyatspi.Registry.getDesktop(0)
    except Exception as error:  # no bus: say so and skip
        print("SKIP: no accessibility bus: %s" % error, file=sys.stderr)
        sys.exit(77)
    window = wait_for("no window titled '%s' in the accessibility tree" % TITLE, find_window, 20)

    named = controls(window)
    expected_roles = {
        "Quantum number": pyatspi.ROLE_SPIN_BUTTON,
        "Copy picture": pyatspi.ROLE_PUSH_BUTTON,
        "Animate": pyatspi.ROLE_CHECK_BOX,
    }
    for name, role in expected_roles.items():
        if name not in named:
            fail("no control named '%s'; the tree holds %s" % (name, sorted(n for n in named if n)))
        if named[name].getRole() != role:
            fail("'%s' has the role %s" % (name, named[name].getRoleName()))
    copy = named["Copy picture"]
    summary = "Standing wave, n = 4: 4 wavelengths, 8 nodes, animating."
    if not copy.description.startswith(summary) or "Enter or Space" not in copy.description:
        fail("the copy button's description is '%s'" % copy.description)
    if not copy.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the copy button does not have the focus at start")
    picture = named.get("Picture")
    if picture is None:
        fail("no control named 'Picture'")
    start = picture.description
    for part in ("quantum number 4", "4 wavelengths", "8 nodes", "animating"):
        if part not in start:
            fail("the picture's description '%s' lacks '%s'" % (start, part))

    # Tab to the quantum number, Up: n = 5. Tab to Animate, Space: stopped.
    subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Up"], check=True)
    wait_for("after Up the picture's description is still '%s'" % picture.description,
             lambda: "quantum number 5" in picture.description and "10 nodes" in picture.description)
    quantum = named["Quantum number"]
    wait_for("after Up the quantum number's description is '%s'" % quantum.description,
             lambda: quantum.description == "Standing wave, n = 5: 5 wavelengths, 10 nodes, animating.")
    subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "space"], check=True)
    wait_for("after Animate was switched off the description is '%s'" % picture.description,
             lambda: "stopped" in picture.description)
    animate = named["Animate"]
    wait_for("after Animate was switched off its description is '%s'" % animate.description,
             lambda: animate.description.startswith("Standing wave, n = 5: 5 wavelengths, 10 nodes, stopped, "))
    print("accessibility tree: %d named controls; picture: %s" % (len(named), picture.description))
    return 0


if __name__ == "__main__":
    sys.exit(main())

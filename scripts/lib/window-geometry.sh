# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as the shell tests and scripts find it from outside: its title,
# and its layout in pixels at 100 %, the one place to change when it does.
# Client positions count from the top left of the area below the menu bar,
# whose height the X server's geometry gives (see client_geometry). Sourced,
# not run.

WINDOW_TITLE="The Zelbrin Atom"
# The X server of our own (xvfb.sh), on which the window is centred.
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
# The window's width, and the height of its area below the menu bar.
WINDOW_WIDTH=298
CLIENT_HEIGHT=329
# The quantum number edit, as x y width height.
QUANTUM_EDIT_BOX="102 10 41 22"
# A point on the picture, away from every control: a double click there shows
# or hides the period edit, and the pointer rests there.
PICTURE_POINT="150 186"

# client_geometry WIN: X, Y, WIDTH and HEIGHT of the window as xdotool reads
# them, and MENU_HEIGHT, the height of its menu bar.
client_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    MENU_HEIGHT=$((HEIGHT - CLIENT_HEIGHT))
}

# in_window X Y: the client point X Y in the window's coordinates, for
# xdotool mousemove --window (client_geometry first).
in_window() {
    echo "$1" $(($2 + MENU_HEIGHT))
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What only a real X server shows of the window's input (the offscreen tests
# in tests/app and tests/platform hold the detail of every key and control):
# - real key events move the focus from the covered copy button to the
#   quantum number edit, and typing, deleting and pasting into it (Ctrl+V and
#   Shift+Insert with text another program holds on the clipboard, a middle
#   click with text in its primary selection, cut and undo) change neither
#   what the window shows nor the picture;
# - the menus open as windows of their own by key and by mouse, a colour
#   chooser and the credit box take the keyboard focus and close by key, and
#   none of it ends the program; File › Exit by mouse does, with status 0
#   (Alt+F4 is real-window-test.sh's).
# The window is seen from outside: its picture through the copy button and
# the clipboard, its whole face read from the X server (window_grab).
#
# Usage: real-window-input-test.sh ZELBRINATOM PICTURE_CHECK WINDOW_GRAB
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when a tool is missing.
set -euo pipefail

app=$1
check=$2
grab=$3
source "$(dirname "${BASH_SOURCE[0]}")/window-session.sh"

start_display
start_program
client_geometry "$win"
win_x=$X
read -r -a quantum_box <<<"$QUANTUM_EDIT_BOX"
quantum_box[1]=$((quantum_box[1] + MENU_HEIGHT))
# The pointer rests on the picture, away from every control.
rest_pointer() {
    # shellcheck disable=SC2046,SC2086 # a point is two words
    xdotool mousemove --window "$win" $(in_window $PICTURE_POINT)
}
rest_pointer

face() { "$grab" "$win" "$1" || fail "cannot read the window from the X server"; }

# Copies the picture twice: after the second copy the window has been through
# its event loop again, so what the keys before the first changed is painted
# by then. Then reads the window's face.
settled_face() {
    copy_picture "$work/settle.png"
    copy_picture "$1"
    face "$2"
}

# expect_face BASE WHAT: the window shows BASE again, pixel for pixel.
expect_face() {
    for _ in $(seq 50); do
        face "$work/now.png"
        "$check" same "$1" "$work/now.png" 2>/dev/null && return 0
        sleep 0.1
    done
    "$check" same "$1" "$work/now.png" || fail "$2"
}

# expect_face_change BASE X Y W H WHAT: the window's face changes from BASE,
# and only inside the box.
expect_face_change() {
    for _ in $(seq 50); do
        face "$work/now.png"
        "$check" same "$1" "$work/now.png" 2>/dev/null || break
        sleep 0.1
    done
    "$check" changed "$1" "$work/now.png" "$2" "$3" "$4" "$5" || fail "$6"
}

# The picture shows n = 4 at the phase the animation was stopped at.
expect_picture() {
    copy_picture "$work/copy.png"
    "$check" same "$work/picture.png" "$work/copy.png" || fail "$1"
}

# Stop the animation (Tab, Tab, Space on Animate) and go back to the copy button.
xdotool key --delay 50 Tab Tab space shift+Tab shift+Tab
settled_face "$work/picture.png" "$work/face.png"
"$check" step "$work/picture.png" >/dev/null || fail "the stopped picture is not one of the animation with n = 4"

# The quantum number edit, typed into at 1 (Down from 4 three times), where a
# pasted 0 or 7 would make a number; Up three times brings back the picture
# of 4 only from 1.
xdotool key Tab
expect_face_change "$work/face.png" "${quantum_box[@]}" "Tab from the copy button did not focus the quantum number"
xdotool key --delay 20 Down Down Down
offer_text clipboard 7
offer_text primary 0
xdotool key --delay 20 a Z 7 minus space BackSpace Delete Return KP_Enter Escape ctrl+v shift+Insert
xdotool mousemove --window "$win" $((quantum_box[0] + 18)) $((quantum_box[1] + 11)) click 2
rest_pointer
xdotool key --delay 20 ctrl+a ctrl+v ctrl+a ctrl+x ctrl+a Delete ctrl+z
withdraw_offers
xdotool key --delay 20 Up Up Up shift+Tab
expect_picture "typing and pasting into the quantum number changed the picture"
expect_face "$work/face.png" "typing and pasting into the quantum number changed the window"

# The menus. Without a window manager a menu is a window of its own; this
# prints the one the program shows besides its main window, other than $1.
popup() {
    local found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx -e "$win" -e "${1:-none}" || true)
        if [ -n "$found" ] && [ "$(wc -l <<<"$found")" -eq 1 ]; then
            echo "$found"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
popup_x() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo $((X - win_x)); }
running() { kill -0 "$app_pid" 2>/dev/null || fail "$1 ended the program"; }
no_popup() {
    for _ in $(seq 200); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null)" = "$win" ] && return 0
        running "$1"
        sleep 0.05
    done
    fail "$1 left a menu or dialog open"
}

# By keys: Alt+F opens File, Right the next menus (Colours has no access key).
# Each menu opens below its title, so this also finds the titles.
xdotool key alt+f
file_menu=$(popup) || fail "Alt+F opened no menu"
xdotool key Right
colours_menu=$(popup "$file_menu") || fail "Right from File opened no menu"
xdotool key Right
help_menu=$(popup "$colours_menu") || fail "Right from Colours opened no menu"
title_x=("$(popup_x "$file_menu")" "$(popup_x "$colours_menu")" "$(popup_x "$help_menu")")
xdotool key Escape
no_popup "Escape"
running "opening the menus by keys"

# open_by_mouse MENU (0 File, 1 Colours, 2 Help): clicks its title and prints the menu.
open_by_mouse() {
    local menu
    xdotool mousemove --window "$win" $((title_x[$1] + 6)) $((MENU_HEIGHT / 2)) click 1
    menu=$(popup) || fail "a click on menu title $1 opened no menu"
    [ "$(popup_x "$menu")" -eq "${title_x[$1]}" ] || fail "a click on menu title $1 opened another menu"
    echo "$menu"
}
# click_item MENU ITEM COUNT: clicks item ITEM (from 0) of a menu of COUNT items.
click_item() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" 20 $(((2 * $2 + 1) * HEIGHT / (2 * $3))) click 1
}
# answer NAME KEY WHAT: the dialog titled NAME opens and takes the keyboard
# focus; KEY closes it.
answer() {
    local dialog
    dialog=$(visible_window "^$1\$")
    [ -n "$dialog" ] || fail "$3 showed no window titled '$1'"
    focus_window "$dialog" "the window '$1'"
    xdotool key "$2"
    no_popup "$2 in '$1'"
    running "$3"
    # No window manager gives the focus back.
    focus_window "$win" "the main window, given back the focus,"
    rest_pointer
}

menu=$(open_by_mouse 1)
click_item "$menu" 0 3
answer "Background colour" Escape "Colours › Background by mouse"
xdotool key alt+h
popup >/dev/null || fail "Alt+H opened no menu"
xdotool key a
answer Information space "Help › About by keys"
# A cancelled colour chooser and the credit box left the picture as it was.
expect_picture "after the colour chooser and the credit box the picture is not the same"

menu=$(open_by_mouse 0)
click_item "$menu" 0 1
expect_exit "File › Exit by mouse"

echo "real window input: typing and pasting into the quantum number changed nothing; the menus by mouse and by keys, a colour chooser and the credit box left it running; File › Exit by mouse, status 0"

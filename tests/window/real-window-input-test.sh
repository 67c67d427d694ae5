#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad input through the real window, with real X events under Xvfb:
# - typing, deleting and pasting into either spin edit (letters, a digit,
#   Backspace, Delete, Enter, Ctrl+V and Shift+Insert with text on the
#   clipboard, a middle click with text in the primary selection, Ctrl+A then
#   Ctrl+V, Ctrl+X, Ctrl+Z) changes neither what the window shows nor the
#   picture: the quantum number and the period stay as they were;
# - opening every menu by mouse and by key, cancelling each colour chooser,
#   closing the credit box and pressing the window's keys never ends the
#   program; File › Exit does, by mouse and by its access keys, with status 0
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
eval "$(xdotool getwindowgeometry --shell "$win")"
win_x=$X
menu_height=$((HEIGHT - 329))
# Where the spin edits lie in the window, as x y width height.
spin1_box="102 $((menu_height + 10)) 41 22"
spin2_box="4 $((menu_height + 48)) 49 22"
# The pointer rests on the picture, away from every control.
xdotool mousemove --window "$win" 150 200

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

# type_into_spin_edit BOX CLIPBOARD PRIMARY: into the focused spin edit at
# BOX, characters and the keys that would edit them, then pastes of the
# clipboard by key and of the primary selection by the middle button; then,
# with all of the number selected, a paste, a cut, Delete and undo.
type_into_spin_edit() {
    local box
    read -r -a box <<<"$1"
    offer_text clipboard "$2"
    offer_text primary "$3"
    xdotool key --delay 20 a Z 7 minus space BackSpace Delete Return KP_Enter ctrl+v shift+Insert
    xdotool mousemove --window "$win" $((box[0] + 18)) $((box[1] + 11)) click 2 mousemove --window "$win" 150 200
    xdotool key --delay 20 ctrl+a ctrl+v ctrl+a ctrl+x ctrl+a Delete ctrl+z
    withdraw_offers
}

# Stop the animation (Tab, Tab, Space on Animate) and go back to the copy button.
xdotool key --delay 50 Tab Tab space shift+Tab shift+Tab
settled_face "$work/picture.png" "$work/face.png"
"$check" step "$work/picture.png" >/dev/null || fail "the stopped picture is not one of the animation with n = 4"

# The quantum number edit, typed into at 1 (Down from 4 three times), where a
# pasted 0 or 7 would make a number; Up three times brings back the picture
# of 4 only from 1.
xdotool key Tab
# shellcheck disable=SC2086
expect_face_change "$work/face.png" $spin1_box "Tab from the copy button did not focus the quantum number"
xdotool key --delay 20 Down Down Down
type_into_spin_edit "$spin1_box" 7 0
xdotool key --delay 20 Up Up Up shift+Tab
expect_picture "typing and pasting into the quantum number changed the picture"
expect_face "$work/face.png" "typing and pasting into the quantum number changed the window"

# The period edit, shown by a double click on the picture.
xdotool mousemove --window "$win" 150 200 click --repeat 2 --delay 80 1
settled_face "$work/picture.png" "$work/face2.png"
# shellcheck disable=SC2086
"$check" changed "$work/face.png" "$work/face2.png" $spin2_box || fail "a double click on the picture did not show the period edit"
xdotool key shift+Tab
# shellcheck disable=SC2086
expect_face_change "$work/face2.png" $spin2_box "Shift+Tab from the copy button did not focus the period edit"
type_into_spin_edit "$spin2_box" 250 0
xdotool key Tab
expect_picture "typing and pasting into the period edit changed the picture"
expect_face "$work/face2.png" "typing and pasting into the period edit changed the window"
# The face does show a new period: Up gives 125, Down 100 again.
xdotool key --delay 20 shift+Tab Up Tab
# shellcheck disable=SC2086
expect_face_change "$work/face2.png" $spin2_box "Up in the period edit showed no new period"
xdotool key --delay 20 shift+Tab Down Tab
expect_face "$work/face2.png" "Down in the period edit did not bring back the period 100"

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
    xdotool mousemove --window "$win" $((title_x[$1] + 6)) $((menu_height / 2)) click 1
    menu=$(popup) || fail "a click on menu title $1 opened no menu"
    [ "$(popup_x "$menu")" -eq "${title_x[$1]}" ] || fail "a click on menu title $1 opened another menu"
    echo "$menu"
}
# click_item MENU ITEM COUNT: clicks item ITEM (from 0) of a menu of COUNT items.
click_item() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" 20 $(((2 * $2 + 1) * HEIGHT / (2 * $3))) click 1
}
# answer NAME KEY WHAT: the dialog titled NAME opens; KEY closes it.
answer() {
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
    [ -n "$dialog" ] || fail "$3 showed no window titled '$1'"
    timeout 10 xdotool windowfocus --sync "$dialog" || fail "the window '$1' did not take the keyboard focus"
    xdotool key "$2"
    no_popup "$2 in '$1'"
    running "$3"
    # No window manager gives the focus back.
    timeout 10 xdotool windowfocus --sync "$win" || fail "the window did not take the keyboard focus back"
    xdotool mousemove --window "$win" 150 200
}

menu=$(open_by_mouse 0)
xdotool key Escape
no_popup "Escape in File"
running "opening File by mouse"
for item in 0 1 2; do
    menu=$(open_by_mouse 1)
    click_item "$menu" "$item" 3
    answer "Colour" Escape "Colours item $item by mouse"
done
xdotool key alt+f
menu=$(popup) || fail "Alt+F opened no menu"
xdotool key Right
popup "$menu" >/dev/null || fail "Right from File opened no menu"
xdotool key b
answer "Colour" Escape "Colours › Background by keys"
menu=$(open_by_mouse 2)
click_item "$menu" 0 1
answer Information Return "Help › About by mouse"
xdotool key alt+h
popup >/dev/null || fail "Alt+H opened no menu"
xdotool key a
answer Information space "Help › About by keys"
# Cancelled colour choosers and the credit box left the picture as it was.
expect_picture "after the colour choosers and the credit box the picture is not the same"

# The window's own keys, from the copy button: arrows among Animate and Step,
# Space twice on Animate (on and off again), Enter and a character on Step,
# Escape, and back to the copy button.
xdotool key --delay 50 Tab Tab Left Right Up Down space space Tab Return x Left Right Escape Tab Tab
copy_picture "$work/copy.png"
"$check" step "$work/copy.png" >/dev/null || fail "after the window's keys the picture is not one of the animation with n = 4"
running "the window's keys"

menu=$(open_by_mouse 0)
click_item "$menu" 0 1
expect_exit "File › Exit by mouse"

start_program
xdotool key alt+f
popup >/dev/null || fail "Alt+F opened no menu"
xdotool key x
expect_exit "File › Exit by Alt+F, X"

echo "real window input: typing and pasting into both spin edits changed nothing; every menu by mouse and by keys, the colour choosers and the credit box left it running; File › Exit by mouse and by keys, status 0"

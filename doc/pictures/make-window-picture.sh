#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the README's picture of the window: the program in an X server of
# its own (no window manager, so no title bar), grabbed with our window_grab.
# Usage: doc/pictures/make-window-picture.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build}"
source "$here/../../scripts/lib/xsession.sh"
xsession_start
"$build/src/app/zelbrinatom" >/dev/null 2>&1 &
win=$(wait_for_window "$WINDOW_TITLE")
sleep 1.5
"$build/tests/window_grab" "$win" "$here/window.png"
ls -l "$here/window.png"

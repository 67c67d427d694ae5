#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds The Zelbrin Atom and opens its window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

if [ $# -gt 0 ]; then
    echo "run.sh takes no arguments; for the picture alone use zelbrin-render (see README.md)" >&2
    exit 2
fi
# Before building: without a display the window cannot open, so say so at once.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No graphical display here (DISPLAY is not set), so the window cannot open; $BUILD_DIR/src/tool/zelbrin-render draws the picture without one." >&2
    exit 1
fi

ensure_packages "${BUILD_PACKAGES[@]}"
# Only the window and the render tool, with the build's progress shown.
cmake -S "$ROOT" -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target zelbrinatom zelbrin-render
exec "$BUILD_DIR/src/app/zelbrinatom"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures in headless Chromium and Firefox ESR, printed
# as a Markdown table for each (bench/web/measure.mjs says what each is): the page's size, the time
# to its first picture against a blank page with one canvas, one animation
# step, ticks in 30 s at 100 ms and 25 ms, and the renderer's CPU while
# animating. Also takes README's picture of the page, doc/pictures/web.png.
# Usage: web-measure.sh [RUNS]   (loads of each page for the start-up, alternated
# with the blank page; at least 7, default 15)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

runs="${1:-15}"
# Fewer loads make the medians too loose to hold a goal against.
if ! [[ "$runs" =~ ^[0-9]+$ ]] || (( runs < 7 )); then
    echo "web-measure.sh: RUNS must be a whole number of at least 7, not '$runs'" >&2
    exit 2
fi
ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
build_web >/dev/null
install_web_test_tools
ZELBRIN_WEB_PAGE="$WEB_BUILD_DIR/zelbrin-atom.html" \
    node "$ROOT/bench/web/measure.mjs" --runs "$runs" --screenshot "$ROOT/doc/pictures/web.png"

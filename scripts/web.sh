#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition, build-web/zelbrin-atom.html: one file holding
# the page, its script and the core in WebAssembly, to open from disk or put
# on any web site. Prints the page's path.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

if [ $# -gt 0 ]; then
    echo "web.sh takes no arguments; it builds $WEB_BUILD_DIR/zelbrin-atom.html" >&2
    exit 2
fi

ensure_packages "${WEB_PACKAGES[@]}"
build_web
echo "$WEB_BUILD_DIR/zelbrin-atom.html"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition's page where the desktop install takes it from,
# as scripts/web.sh does, so that the install and package tests have it.
# Usage: web-page.sh PAGE (a path ending in zelbrin-atom.html)
set -euo pipefail
page=$1
[ "$(basename "$page")" = zelbrin-atom.html ] || { echo "web-page.sh: $page is not a zelbrin-atom.html" >&2; exit 2; }
export ZELBRIN_WEB_BUILD_DIR
ZELBRIN_WEB_BUILD_DIR=$(dirname "$page")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
build_web
[ -s "$page" ] || { echo "web-page.sh: the build made no $page" >&2; exit 1; }

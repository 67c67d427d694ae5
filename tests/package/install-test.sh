#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts exactly the desktop install in place, and it works.
# Usage: install-test.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed.sh"
cmake=$1 build=$2 app=$3 version=$4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >/dev/null
check_tree "$root" "$app" "$version" "$build"
echo "installed tree OK"

#!/usr/bin/env bash
# cmake --install puts exactly the desktop install in place, and it works.
# Usage: InstallTest.sh CMAKE BUILD_DIR APP_ID HAVE_WINDOW VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/Installed.sh"
cmake=$1 build=$2 app=$3 window=$4 version=$5

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >/dev/null
check_tree "$root" "$app" "$window" "$version"
echo "installed tree OK"

#!/usr/bin/env bash
# Builds The Zelbrin Atom and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build

picture="$BUILD_DIR/zelbrin-atom.png"
"$BUILD_DIR/src/tool/zelbrin-render" png -o "$picture" "$@"
echo "Wrote $picture"

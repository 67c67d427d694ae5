#!/usr/bin/env bash
# Builds The Zelbrin Atom with warnings as errors and runs the whole suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOW_TEST_PACKAGES[@]}"
configure_and_build -DZELBRIN_WERROR=ON
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)"

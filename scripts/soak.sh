#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak of the picture's invariant: 1,000,000 animation steps for each
# quantum number 1 to 10, compared with a fresh redraw every 1,000 steps.
# Extra arguments go to orbit_soak (for example --steps 5000000).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build >/dev/null
"$BUILD_DIR/tests/orbit_soak" --steps 1000000 --check 1000 "$@"

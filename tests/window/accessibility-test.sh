#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader sees it: the program in an X server of its
# own (Xvfb) and a session bus of its own (dbus-run-session), with Qt's
# accessibility always on; accessibility-check.py reads the tree over AT-SPI.
#
# Usage: accessibility-test.sh ZELBRINATOM (Debian's own python3 holds pyatspi)
# Exit status 0 when all holds, 1 on a failure, 77 (skipped) when a tool or
# the accessibility bus is missing.
set -euo pipefail

app=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${ZELBRIN_IN_SESSION:-}" ]; then
    for tool in dbus-run-session /usr/bin/python3; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed; scripts/test.sh installs it" >&2
            exit 77
        fi
    done
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "SKIP: at-spi2-core is not installed; scripts/test.sh installs it" >&2
        exit 77
    fi
    # A private session bus, with a runtime directory of its own: the
    # accessibility bus it starts on demand keeps its socket there, where no
    # other session's bus (one of a test before this one, still ending) can
    # remove it.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    status=0
    env ZELBRIN_IN_SESSION=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
    exit "$status"
fi

source "$here/window-session.sh"
start_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
status=0
timeout 150 /usr/bin/python3 "$here/accessibility-check.py" || status=$?
exit "$status"

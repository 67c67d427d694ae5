# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one `fail` of the shell tests and scripts. Sourced, not run.

# fail MESSAGE…: one line on standard error, "FAIL: MESSAGE (line L of SCRIPT)"
# with the line of the outermost script that led here through any helpers,
# then whatever fail_details (if the caller defines it) adds, and status 1.
fail() {
    local depth=$((${#BASH_LINENO[@]} - 2))
    echo "FAIL: $* (line ${BASH_LINENO[$depth]} of $(basename "${BASH_SOURCE[$depth + 1]}"))" >&2
    if declare -F fail_details >/dev/null; then
        fail_details >&2
    fi
    exit 1
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests matching a pattern again and again in a build tree while a
# niced parallel build of the whole project from scratch keeps every core
# busy beside them, and counts the runs that pass and fail. A test that waits
# for what it checks passes every time; one that reads once fails now and then.
#
# Usage: scripts/window-stress.sh BUILD_DIR TEST_PATTERN RUNS
# (a sanitizers' build runs with the suite's sanitizer options)
# (for example: scripts/window-stress.sh build-asan '^accessibility_orca$' 30).
# The log of each failed run is kept under $ZELBRIN_STRESS_LOGS (a new
# temporary directory unless set), whose name is printed at the end. The
# build that makes the load is of $ZELBRIN_STRESS_SOURCE (this tree unless
# set), so that the tree can be edited meanwhile.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

[ $# -eq 3 ] || { echo "Usage: $0 BUILD_DIR TEST_PATTERN RUNS" >&2; exit 2; }
build=$(cd "$1" && pwd)
pattern=$2
runs=$3
logs=${ZELBRIN_STRESS_LOGS:-$(mktemp -d)}
mkdir -p "$logs"

source_tree=${ZELBRIN_STRESS_SOURCE:-$ROOT}
busy=$(mktemp -d)
# In a session of its own, so that the whole build is stopped at the end.
setsid bash -c 'while :; do
        rm -rf "$1/tree"
        cmake -S "$2" -B "$1/tree" >/dev/null 2>&1
        nice -n 10 cmake --build "$1/tree" --parallel "$((2 * $(nproc)))" >/dev/null 2>&1 || true
    done' _ "$busy" "$source_tree" &
busy_pid=$!
stop_busy() {
    kill -- -"$busy_pid" 2>/dev/null || true
    wait "$busy_pid" 2>/dev/null || true
    rm -rf "$busy"
}
trap stop_busy EXIT
trap "exit 130" INT TERM
# The build must be under way before the first run.
sleep 20

export_sanitizer_options
passed=0 failed=0
for run in $(seq "$runs"); do
    load=$(cut -d ' ' -f 1 /proc/loadavg)
    if (cd "$build" && ctest -R "$pattern" --output-on-failure) >"$logs/run-$run.log" 2>&1; then
        passed=$((passed + 1))
        rm -f "$logs/run-$run.log"
        echo "run $run: passed (load $load)"
    else
        failed=$((failed + 1))
        echo "run $run: FAILED (load $load), log in $logs/run-$run.log"
    fi
done
echo "$pattern in $build: $passed passed, $failed failed of $runs; logs of failures in $logs"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a fixed number of
# runs (default 200000; the suite uses a short run). Usage: fuzz.sh [RUNS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

runs="${1:-200000}"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
fuzz_dir="${ZELBRIN_FUZZ_DIR:-$ROOT/build-fuzz}"
CXX=clang++ cmake -S "$ROOT" -B "$fuzz_dir" -DZELBRIN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fuzz_dir" --parallel "$(nproc)" >/dev/null

corpus="$fuzz_dir/corpus"
for target in orbit_fuzz render_args_fuzz; do
    mkdir -p "$corpus/$target"
    echo "fuzzing $target for $runs runs"
    (cd "$fuzz_dir" && "./tests/fuzz/$target" -runs="$runs" -max_len=256 -seed=1 -artifact_prefix="$fuzz_dir/$target-" "$corpus/$target" 2>&1 | tail -n 2)
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds The Zelbrin Atom with warnings as errors and runs the whole suite:
# the tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the core's tests built for 64-bit ARM (run under qemu) and for WebAssembly
# (run under Node.js), and a short run of each fuzzer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOW_TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" \
    "${CROSS_TEST_PACKAGES[@]}"

echo "== build and test"
configure_and_build -DZELBRIN_WERROR=ON -DZELBRIN_BUILD_BENCH=ON
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)")

echo "== build and test with sanitizers"
asan_dir="${ZELBRIN_ASAN_DIR:-$ROOT/build-asan}"
build_into "$asan_dir" -DZELBRIN_WERROR=ON -DZELBRIN_SANITIZE=ON
(
    cd "$asan_dir"
    export_sanitizer_options
    ctest --output-on-failure --parallel "$(nproc)"
)

echo "== core tests for 64-bit ARM, under qemu-aarch64"
arm_dir="${ZELBRIN_AARCH64_DIR:-$ROOT/build-aarch64}"
build_into "$arm_dir" -DZELBRIN_WERROR=ON -DZELBRIN_CORE_ONLY=ON \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake"
(cd "$arm_dir" && ctest --output-on-failure)

echo "== core tests for WebAssembly, under Node.js"
wasm_dir="${ZELBRIN_WASM_DIR:-$ROOT/build-wasm}"
# Debian's emscripten finds its JavaScript modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
CONFIGURE_WRAPPER=emcmake build_into "$wasm_dir" -DZELBRIN_WERROR=ON -DZELBRIN_CORE_ONLY=ON
(cd "$wasm_dir" && ctest --output-on-failure)

echo "== short fuzzing"
bash "$ROOT/scripts/fuzz.sh" 20000

echo "== the browser edition: build, then its tests in headless Chromium and Firefox ESR"
ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
build_web
install_web_test_tools
for browser in chromium firefox; do
    echo "-- in $browser"
    (
        cd "$ROOT/tests/web"
        ZELBRIN_BROWSER="$browser" ZELBRIN_WEB_PAGE="$WEB_BUILD_DIR/zelbrin-atom.html" \
            ZELBRIN_RENDER="$BUILD_DIR/src/tool/zelbrin-render" \
            node --test --test-concurrency=1 --test-timeout=600000 ./*.test.mjs
    )
done

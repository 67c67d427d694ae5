# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up for run.sh and test.sh: Debian packages, configure, build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${ZELBRIN_BUILD_DIR:-$ROOT/build}"
WEB_BUILD_DIR="${ZELBRIN_WEB_BUILD_DIR:-$ROOT/build-web}"
# Every time a build records (Qt's resources, the package's files) is the
# last commit's, so two builds of one commit are the same byte for byte.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=
fi
if [ -n "$SOURCE_DATE_EPOCH" ]; then export SOURCE_DATE_EPOCH; else unset SOURCE_DATE_EPOCH; fi

# What building and running the program needs.
# The window's face (fonts-liberation), a face for Chinese, the translation
# tools and Qt's own translations; libacl for the access lists a replaced
# file keeps; rsvg-convert draws the desktop icons from their scalable design.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgif-dev libgtest-dev libbenchmark-dev
    fonts-liberation fonts-wqy-microhei qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libacl1-dev librsvg2-bin)
# Whole-program measurements: gdb counts the animation's steps from outside;
# perf, valgrind (callgrind) and strace show where the CPU goes.
MEASURE_PACKAGES=(gdb linux-perf valgrind strace)
# The fuzzers: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# What the test of the real window needs: an X server of its own, and X
# programs that press keys and read the clipboard.
# And for the screen reader's view: a session bus, the accessibility bus and
# its Python bindings, and Orca to hear it; a window manager to frame the
# window; xprop to read the window and its frame.
WINDOW_TEST_PACKAGES=(xvfb xauth xdotool xclip dbus at-spi2-core python3-pyatspi openbox x11-utils orca)
# The core's tests on other processors: a 64-bit ARM cross compiler and
# qemu to run its programs, emscripten and Node.js for WebAssembly, and
# GoogleTest's sources to build the test framework for each.
CROSS_TEST_PACKAGES=(g++-aarch64-linux-gnu qemu-user emscripten nodejs googletest)
# What the tests of the desktop install and its .deb need besides: the
# validators, dpkg-shlibdeps and file for CPack, groff to check the man pages,
# lintian to check the .deb; setfacl and getfacl for the access lists;
# xdg-utils that its browser launcher depends on; poppler-utils to read the
# worksheets' PDFs back (pdfinfo, pdftotext, pdfimages, pdftoppm).
TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev groff-base file lintian acl xdg-utils poppler-utils)
# The browser edition: Emscripten compiles the core to WebAssembly and runs
# its tools on Node.js; npm (Debian's npm package where Node.js came
# without it, see ensure_npm) installs the bundler from web/'s lock file.
WEB_PACKAGES=(cmake emscripten nodejs)
# Its tests and measurements: the page in headless Chromium and Firefox ESR,
# driven from Node.js with puppeteer-core (installed by npm from tests/web's
# lock file), Firefox over WebDriver BiDi.
WEB_TEST_PACKAGES=(chromium firefox-esr)

# What the sanitizers' build needs to run its tests: leaks found at exit
# (bar the known ones of the libraries below us) and undefined behaviour
# stop the test that shows them.
export_sanitizer_options() {
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# Runs an apt-get command, waiting while another process holds apt's or
# dpkg's lock.
apt_get() {
    local try
    for try in 1 2 3 4 5 6; do
        apt-get -o DPkg::Lock::Timeout=300 "$@" && return 0
        [ "$try" -lt 6 ] && { echo "apt-get $1 failed; retrying in 20 s" >&2; sleep 20; }
    done
    return 1
}

# Installs the missing ones of the given Debian packages when root; otherwise
# prints the exact command to run and stops.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt_get update -q >/dev/null
    apt_get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# configure_and_build [extra cmake arguments…]: into $BUILD_DIR, installing
# the browser edition's page from $WEB_BUILD_DIR.
configure_and_build() {
    build_into "$BUILD_DIR" -DZELBRIN_WEB_PAGE="$WEB_BUILD_DIR/zelbrin-atom.html" "$@"
}

# build_into DIR [extra cmake arguments…]; CONFIGURE_WRAPPER (such as emcmake)
# runs the configure step when set.
build_into() {
    local dir="$1"
    shift
    ${CONFIGURE_WRAPPER:-} cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    build_quietly "$dir" --parallel "$(nproc)"
}

# build_quietly DIR [cmake --build arguments…]: the build's messages without
# its progress lines, and the build's own exit status (grep finding nothing
# to print is no failure).
build_quietly() {
    cmake --build "$@" 2>&1 | grep -vE '^\[ *[0-9]+%\]' || return "${PIPESTATUS[0]}"
    return "${PIPESTATUS[0]}"
}

# Builds the browser edition into $WEB_BUILD_DIR: one self-contained page,
# zelbrin-atom.html.
build_web() {
    # Debian's Emscripten finds its Node.js modules (acorn) only through NODE_PATH.
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    install_web_build_tools
    local log
    log=$(emcmake cmake -S "$ROOT/web" -B "$WEB_BUILD_DIR" 2>&1) || { echo "$log" >&2; return 1; }
    build_quietly "$WEB_BUILD_DIR"
}

# npm, for the page's build and its tests: Debian's own package where the
# machine's Node.js came without it.
ensure_npm() {
    command -v npm >/dev/null || ensure_packages npm
}

# Installs the page's build tools (esbuild) into web/node_modules exactly as
# web/package-lock.json locks them, again only when the lock has changed.
# No install scripts: esbuild's would only check the binary that the lock's
# package for this machine already holds.
install_web_build_tools() {
    ensure_npm
    local stamp="$ROOT/web/node_modules/.zelbrin-package-lock.json"
    cmp -s "$ROOT/web/package-lock.json" "$stamp" && return 0
    (cd "$ROOT/web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
    cp "$ROOT/web/package-lock.json" "$stamp"
}

# Installs the browser tests' Node.js packages exactly as locked, without the
# browser puppeteer would download: the tests use the system's Chromium.
install_web_test_tools() {
    ensure_npm
    (cd "$ROOT/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's .deb holds the desktop install and the browser edition, depends on
# the Qt runtime it links and recommends what the languages need, is
# hardened, clean to lintian --pedantic, reproducible byte for byte, and its
# zelbrin-render runs once unpacked into a scratch root.
# Usage: deb-package-test.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed.sh"
cpack=$1 build=$2 app=$3 version=$4
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# make_deb DIR: the package, built into DIR; prints its path.
make_deb() {
    mkdir -p "$1"
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1/cpack.log" 2>&1 || {
        cat "$1/cpack.log" >&2
        fail "cpack"
    }
    local debs=("$1"/*.deb)
    [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
    echo "${debs[0]}"
}
deb=$(make_deb "$out/first")

[ "$(dpkg-deb -f "$deb" Package)" = zelbrinatom ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for pkg in libqt6gui6 libqt6core6 libgif7 qt6-qpa-plugins xdg-utils; do
    grep -qE "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg"
done
# Qt's own texts and a Chinese face, without which a clean machine shows
# English buttons and boxes for Chinese.
[ "$recommends" = "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk" ] || fail "Recommends: $recommends"
# Every relation names a package that exists (one of its alternatives at
# least), as the ones we built and test with are installed.
known() { dpkg-query -W "$1" >/dev/null 2>&1 || apt-cache show "$1" >/dev/null 2>&1; }
while read -r -a alternatives; do
    found=
    for pkg in "${alternatives[@]}"; do known "$pkg" && found=1; done
    [ -n "$found" ] || fail "a relation names ${alternatives[*]}, none of them a known package"
done < <(sed -E 's/\([^)]*\)//g; s/\|/ /g; s/, */\n/g' <<<"$depends, $recommends")

# Debian's package checker, pedantic and with its informational tags, finds
# nothing: what it would say of the browser launcher and the page is
# answered by the overrides the package ships.
if command -v lintian >/dev/null; then
    lintian --pedantic -I --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1 || true
    cat "$out/lintian.log"
    ! grep -E '^[EWIPX]: ' "$out/lintian.log" || fail "lintian reports tags"
else
    fail "lintian is not installed; scripts/test.sh installs it"
fi

dpkg -x "$deb" "$out/root"

# Hardened as lintian asks, said directly: bound at start, no run path, no
# compiler notes.
for program in zelbrinatom zelbrin-render; do
    elf="$out/root/usr/bin/$program"
    readelf -d "$elf" | grep -qE 'BIND_NOW|\(FLAGS_1\).*\bNOW\b' || fail "$program is not linked with -z now"
    ! readelf -d "$elf" | grep -qE '\((RPATH|RUNPATH)\)' || fail "$program keeps a run path"
    ! readelf -S "$elf" | grep -qF ' .comment ' || fail "$program keeps a .comment section"
done

check_tree "$out/root" "$app" "$version" "$build"

# Reproducible: packed again later, from programs built again later (their
# times moved on), the package is the same byte for byte, every file in it
# carrying the last commit's time.
commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || commit_time=
if [ -n "$commit_time" ]; then
    committed=$(TZ=UTC date -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
    while read -r stamp; do
        [ "$stamp" = "$committed" ] || fail "a file in the package is dated $stamp, not $committed (the last commit)"
    done < <(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}')
    sleep 1
    touch "$build/src/app/zelbrinatom" "$build/src/tool/zelbrin-render"
    again=$(make_deb "$out/second")
    cmp "$deb" "$again" || fail "two packages of one commit differ"
else
    echo "not a git checkout: the package's reproducibility is not checked"
fi
echo "package $(basename "$deb") OK"

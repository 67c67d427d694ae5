#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's .deb holds the desktop install, depends on the Qt runtime it links,
# and its zelbrin-render runs once unpacked into a scratch root.
# Usage: deb-package-test.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed.sh"
cpack=$1 build=$2 app=$3 version=$4

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    fail "cpack"
}
debs=("$out"/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = zelbrinatom ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6gui6 libqt6core6 libgif7 qt6-qpa-plugins; do
    grep -qE "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg"
done
# Every dependency names a package that exists, as the ones we built against are installed.
for pkg in $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends"); do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || fail "Depends names $pkg, which is not a known package"
done

# Debian's package checker finds no error and no warning.
if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1 || true
    cat "$out/lintian.log"
    ! grep -qE '^[EW]: ' "$out/lintian.log" || fail "lintian reports errors or warnings"
else
    fail "lintian is not installed; scripts/test.sh installs it"
fi

dpkg -x "$deb" "$out/root"
check_tree "$out/root" "$app" "$version"
echo "package $(basename "$deb") OK"

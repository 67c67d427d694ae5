# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install and package tests. Sourced, not run.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/fail.sh"

# expected_files APP_ID WEB_PAGE: every file the desktop install puts in
# place, relative to the root, sorted; the browser edition's when WEB_PAGE
# (the built page) is set.
expected_files() {
    local app=$1 page=$2 size
    {
        echo usr/bin/zelbrin-render
        echo usr/bin/zelbrinatom
        echo "usr/share/applications/$app.desktop"
        echo "usr/share/metainfo/$app.metainfo.xml"
        echo usr/share/man/man1/zelbrin-render.1.gz
        echo usr/share/man/man1/zelbrinatom.1.gz
        echo usr/share/doc/zelbrinatom/copyright
        echo usr/share/doc/zelbrinatom/changelog.gz
        for size in 16 22 24 32 48 64 128 256; do
            echo "usr/share/icons/hicolor/${size}x$size/apps/$app.png"
        done
        echo "usr/share/icons/hicolor/scalable/apps/$app.svg"
        if [ -n "$page" ]; then
            echo "usr/share/applications/$app.browser.desktop"
            echo usr/share/zelbrinatom/zelbrin-atom.html
            echo usr/share/lintian/overrides/zelbrinatom
        fi
    } | LC_ALL=C sort
}

# files_under ROOT: the regular files under ROOT, relative to it, sorted.
files_under() {
    (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# built_web_page BUILD_DIR: the browser edition's page the build installs,
# or nothing when it leaves the browser edition out.
built_web_page() {
    sed -n 's/^ZELBRIN_WEB_PAGE:FILEPATH=//p' "$1/CMakeCache.txt"
}

# check_tree ROOT APP_ID VERSION BUILD_DIR: the installed files are exactly
# the expected ones, the icons have their sizes and are drawn from the
# scalable one, the browser edition and its launcher are in place, the tree
# validates and the render tool runs from it.
check_tree() {
    local root=$1 app=$2 version=$3 build=$4 size png bytes w h page
    page=$(built_web_page "$build")
    diff -u <(expected_files "$app" "$page") <(files_under "$root") || fail "installed files differ from the expected ones"
    local svg="$root/usr/share/icons/hicolor/scalable/apps/$app.svg"
    for size in 16 22 24 32 48 64 128 256; do
        png="$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png"
        # The PNG header's width and height, big-endian, at bytes 16 to 23.
        read -r -a bytes < <(od -An -tu1 -j16 -N8 "$png")
        w=$(( (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3] ))
        h=$(( (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7] ))
        [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h"
        # Drawn from the scalable design at its own size, not scaled pixels.
        rsvg-convert --width "$size" --height "$size" "$svg" | cmp -s - "$png" ||
            fail "$png is not the scalable icon drawn at ${size}x$size"
    done

    # The browser edition: the page as built, and a launcher that opens it.
    if [ -n "$page" ]; then
        cmp -s "$page" "$root/usr/share/zelbrinatom/zelbrin-atom.html" ||
            fail "the installed page is not the built browser edition"
        local launcher="$root/usr/share/applications/$app.browser.desktop" exec
        exec=$(sed -n 's/^Exec=//p' "$launcher")
        [ "$exec" = "xdg-open /usr/share/zelbrinatom/zelbrin-atom.html" ] || fail "the browser launcher runs '$exec'"
        grep -qx 'Name=The Zelbrin Atom (browser edition)' "$launcher" || fail "the browser launcher's name"
    fi
    local entry
    for entry in "$root/usr/share/applications/"*.desktop; do
        desktop-file-validate "$entry" | grep -E 'error:|warning:' && fail "desktop-file-validate: $entry"
    done
    for page in zelbrin-render zelbrinatom; do
        gzip -dc "$root/usr/share/man/man1/$page.1.gz" | groff -man -ww -z || fail "the man page of $page has warnings"
    done
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
    local said
    said=$("$root/usr/bin/zelbrin-render" --version) || fail "the installed zelbrin-render does not run"
    [ "$said" = "zelbrin-render $version" ] || fail "--version says '$said'"
    "$root/usr/bin/zelbrin-render" gif -o "$root/period.gif" --size 40x30 || fail "the installed zelbrin-render cannot write a GIF"
    rm "$root/period.gif"
}

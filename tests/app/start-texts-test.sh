#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zelbrinatom's own start-up texts (--help, no display, a scale it cannot
# use) in the user's language, and byte for byte in English under an English
# or unset locale.
#
# Usage: start-texts-test.sh ZELBRINATOM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/fail.sh"

app=$1

# Runs the program with no display in the given LANG (and LANGUAGE, if
# given) and the scale of SCALE (unset when empty); prints its standard
# output and error.
run() {
    local lang=$1 language=${2:-} args=("${@:3}")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u QT_SCALE_FACTOR \
        LANG="$lang" ${language:+LANGUAGE=$language} ${SCALE:+QT_SCALE_FACTOR=$SCALE} "$app" "${args[@]}" 2>&1 || true
}

expect() {
    local what=$1 said=$2 wanted=$3
    [ "$said" = "$wanted" ] || fail "$(printf '%s\n  said:   %s\n  wanted: %s' "$what" "$said" "$wanted")"
}

english_help='Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.'
english_no_display='zelbrinatom: no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one'
german_help_start='Aufruf: zelbrinatom [--help | --version]'
german_no_display='zelbrinatom: kein grafischer Bildschirm (DISPLAY ist nicht gesetzt); zelbrin-render zeichnet das Bild ohne einen'
english_bad_scale='zelbrinatom: QT_SCALE_FACTOR must be a number from 0.5 to 4'

for lang in C "" en_US.UTF-8 en_GB.UTF-8; do
    expect "--help under LANG='$lang'" "$(run "$lang" "" --help)" "$english_help"
    expect "no display under LANG='$lang'" "$(run "$lang" "")" "$english_no_display"
done
expect "the help's last byte under LANG=C" "$(run C "" --help | tail -c 1 | od -An -tx1 | tr -d ' ')" 0a
expect "--help under LANG=de_DE.UTF-8" "$(run de_DE.UTF-8 "" --help | head -n 1)" "$german_help_start"
expect "no display under LANG=de_DE.UTF-8" "$(run de_DE.UTF-8 "")" "$german_no_display"
expect "--help under LANGUAGE=de" "$(run C.UTF-8 de --help | head -n 1)" "$german_help_start"

# A scale Qt would open no window at (it waits forever) or one it cannot draw
# is refused at once, whether there is a display or not: one line, status 1.
for scale in 0 -1 nan inf 1e9 4.01 0.49 0x2 abc '2 x'; do
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C QT_SCALE_FACTOR="$scale" timeout 10 "$app" 2>&1) ||
        status=$?
    [ "$status" -eq 1 ] || fail "QT_SCALE_FACTOR='$scale' ended with status $status: $said"
    expect "QT_SCALE_FACTOR='$scale'" "$said" "$english_bad_scale"
done
# The ends of the range and an empty setting are taken (here the display is missing).
for scale in 0.5 4 ''; do
    expect "QT_SCALE_FACTOR='$scale'" "$(SCALE=$scale run C "")" "$english_no_display"
done

# Every shipped language has its own words for both, each still one line
# for the error and three for the help.
for lang in de_DE fr_FR es_ES pt_BR it_IT pl_PL ar_EG zh_CN; do
    help=$(run "$lang.UTF-8" "" --help)
    line=$(run "$lang.UTF-8" "")
    scale_line=$(SCALE=nan run "$lang.UTF-8" "")
    if [ "$help" = "$english_help" ] || [ "$(printf '%s\n' "$help" | wc -l)" -ne 3 ] ||
       [ "$line" = "$english_no_display" ] || [ "$(printf '%s\n' "$line" | wc -l)" -ne 1 ] ||
       [[ $line != zelbrinatom:\ * ]] ||
       [ "$scale_line" = "$english_bad_scale" ] || [ "$(printf '%s\n' "$scale_line" | wc -l)" -ne 1 ] ||
       [[ $scale_line != zelbrinatom:\ *QT_SCALE_FACTOR* ]]; then
        fail "$(printf '%s not translated as one-line messages and a three-line help:\n%s\n%s\n%s' "$lang" "$help" "$line" "$scale_line")"
    fi
done

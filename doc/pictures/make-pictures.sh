#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the README's pictures with our own render tool.
# Usage: doc/pictures/make-pictures.sh [path to zelbrin-render]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
render="${1:-$here/../../build/src/tool/zelbrin-render}"

"$render" png -o "$here/frame.png" --steps 3
"$render" gif -o "$here/period.gif"
"$render" strip -o "$here/strip.png" --frames 5 --size 150x150 \
    --background '#FFFFFF' --wave '#000000' --circle '#0000FF'
"$render" png -o "$here/whole-n3.png" --quantum 3 --size 220x220
"$render" png -o "$here/open-n3.5.png" --quantum 3.5 --size 220x220
"$render" explore -o "$here/explore-n3.5.png" --quantum 3.5 --laps 3 --sum --size 360x340
"$render" unrolled -o "$here/unrolled-n3.5.png" --quantum 3.5 --size 720x300
"$render" explore -o "$here/explore-n4-projector.png" --quantum 4 --projector --size 360x340
"$render" unrolled -o "$here/unrolled-n4-half.png" --quantum 4 --unroll 0.5 --size 360x340
for look in displacement brightness average; do
    "$render" waves -o "$here/waves-$look.png" --quantum 3 --steps 2 --look "$look" --size 480x480
done
"$render" waves -o "$here/waves-n4.png" --quantum 4 --steps 3 --size 720x480
"$render" spectrum -o "$here/spectrum-emission.png" --gas H --air --from 350 --to 700 --size 720x200
"$render" spectrum -o "$here/spectrum-absorption.png" --gas H --mode absorption --lower 2 --air --from 350 --to 700 \
    --size 720x200
"$render" ladder -o "$here/ladder-balmer-alpha.png" --from 3 --to 2 --quantum 3
"$render" scale -o "$here/scale-n4.png" --quantum 4 --size 360x360
# One page of a worksheet, as a picture (pdftoppm is poppler-utils').
sheet="$(mktemp -d)"
"$render" worksheet -o "$sheet/sheet.pdf" --lesson why-whole
pdftoppm -r 60 -png -singlefile "$sheet/sheet.pdf" "$here/worksheet-why-whole"
rm -r "$sheet"
ls -l "$here"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene flattened for the page, and the names the page reads it by. The
// page's painter (web/scene-painter.js) holds no copy of these: it reads
// Vocabulary() from the core when it starts.
//
// A flattened scene is one run of doubles, colours as 0xRRGGBB (the page's
// way of writing them):
//   header   length (doubles, header included), width, height, background, item count
//   per item kind, role, index, colour, width, flags, then by kind:
//     polyline  point count, then x, y for each point
//     circle    centre x, centre y, radius
//     dot       centre x, centre y, radius
//     bracket   from x, from y, to x, to y, side x, side y, depth
//     label     anchor x, anchor y, horizontal, vertical, text id, argument
//               count, then value, decimals for each argument, then the
//               wrap width (0 for none)
//     rectangle left, top, width, height, hatch colour
//     band      centre x, centre y, radius, from x, from y, to x, to y, stop
//               count, then t, colour for each stop
//   kind, role, the aligns and the text id are indexes into the vocabulary's
//   lists; width is the line width in pixels (a dot's ring, a label's font
//   height); flags: 1 dashed, 2 filled (a dot), 4 hatched (a rectangle),
//   8 straight (a band along From → To, not round a circle).
#include <string>
#include <string_view>
#include <vector>

#include "Scene.h"

namespace zelbrin::scenes {

inline constexpr int HeaderLength = 5;
inline constexpr int ItemHeadLength = 6;
enum ItemFlag { Dashed = 1, Filled = 2, Hatched = 4, Straight = 8 };

// Appends the flattened scene to `out`, whose earlier contents stay.
void Flatten(const Scene& scene, std::vector<double>& out);

// As JSON: the kinds, roles, aligns and flags by name; every text's English
// pattern, and for a counting text its two English forms (one, other); the
// painter's contract (dashes, hatches,
// caps, a wrapped label's row spacing); and the ranges every front end uses
// (Ranges.h).
std::string Vocabulary();

// A JSON string of UTF-8 text with no control characters: quotes and
// backslashes escaped.
std::string JsonString(std::string_view text);

}  // namespace zelbrin::scenes

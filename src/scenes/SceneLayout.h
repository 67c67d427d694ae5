// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Laying labels out without a font: a text's width is estimated from its
// English form, generously, so that the languages that run longer fit too.
// The page's tests measure the real texts at the sizes a class uses. And a
// picture's key: a column of samples with the words for what they show.
#include <vector>

#include "Scene.h"

namespace zelbrin::scenes {

// About 0.55 em a character of the English text (the sans-serif faces the
// front ends use take 0.5), a fifth more for the translations.
inline constexpr double EmPerCharacter = 0.55;
inline constexpr double TranslationSlack = 1.2;
double EstimatedWidth(const Label& label);

// A row of text is this many font heights high.
inline constexpr double LineSpacing = 1.3;

// One entry of a key: a sample of what it stands for (a short line in the
// item's stroke, a dot, or a bracket) and its words.
struct KeyEntry {
    enum class Kind { Line, Dot, Bracket };
    Kind Sample = Kind::Line;
    Stroke Ink;             // the line's or bracket's stroke; a dot's colour
    double DotRadius = 3;   // a dot's
    TextId Text = TextId::KeyWave;
};

// The key's size for entries at a font height.
double KeyWidth(const std::vector<KeyEntry>& entries, double size);
double KeyHeight(const std::vector<KeyEntry>& entries, double size);

// The key with its top right corner at `corner`, one entry a row.
void AddKey(Scene& scene, const std::vector<KeyEntry>& entries, PointF corner, double size, Colour text);

}  // namespace zelbrin::scenes

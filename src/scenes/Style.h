// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenes' look, from one place: the inks derived from the three colours
// a user chooses, the line widths and the font sizes, and the classroom
// factors that turn them up for a projector.
#include <cstdint>

#include "Colour.h"

namespace zelbrin::scenes {

// The three colours of the classic picture, which every scene starts from.
struct SceneColours {
    Colour Background = DefaultBackgroundColour;
    Colour Wave = DefaultWaveColour;
    Colour Orbit = DefaultCircleColour;
};

// The colours and how large lines and texts are drawn: 1 on a desk; a
// classroom's projector asks for more.
struct SceneLook {
    SceneColours Colours;
    double LineScale = 1;  // every line width times this
    double TextScale = 1;  // every font height times this
};

// A classroom's projector: white background, black wave, dark blue orbit,
// lines twice as thick and texts half as large again.
inline constexpr double ProjectorLineScale = 2;
inline constexpr double ProjectorTextScale = 1.5;
SceneLook ProjectorLook();

// The colours a scene derives from the chosen three, so that its marks stand
// out on a dark background and on a light one (the projector's white).
struct Inks {
    Colour Text;     // white on dark, black on light
    Colour Note;     // Text a quarter of the way to the background: notes beside the wave
    Colour Rule;     // Text 35 % of the way: thin lines and notes of the atom's pictures
    Colour JoinBar;  // cyan on dark, purple on light
    Colour Sum;      // green
    // The two travelling waves, and the inward sign of a brightness ring
    // (the outward one is the wave's colour).
    Colour Clockwise;      // orange
    Colour Anticlockwise;  // sky blue
    Colour Inward;         // blue
};
Inks InksFor(const SceneColours& colours);

// The width of the lessons' lines, before the look's scale.
inline constexpr double LineWidth = 2;
inline double ScaledLine(const SceneLook& look, double width) { return width * look.LineScale; }

// A picture's font height: its smaller side over the rule's divisor, at
// least MinFontSize, times the look's text scale.
enum class FontRule { Explorer = 26, Scale = 30, Ladder = 40 };
inline constexpr double MinFontSize = 10;
double FontSize(FontRule rule, int32_t width, int32_t height, const SceneLook& look);

// The colour a share t of the way from a to b, channel by channel.
Colour MixColours(Colour a, Colour b, double t);
// Whether text on this colour is drawn dark (Rec. 709 luma above half).
bool IsLightColour(Colour c);

}  // namespace zelbrin::scenes

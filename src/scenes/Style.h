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
// classroom's projector asks for more. A scene is built in the device's
// pixels but sized in CSS pixels, as the page's own text is: a pixel ratio
// of 2 (a browser zoomed to 200 %, or a dense screen) draws every line and
// the least text twice as many pixels wide, so that they grow with the zoom.
struct SceneLook {
    SceneColours Colours;
    double LineScale = 1;   // every line width times this
    double TextScale = 1;   // every font height times this: the projector's, times the page's own text size
    double PixelRatio = 1;  // device pixels a CSS pixel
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

// The width of the lessons' lines in CSS pixels, before the look's scale.
inline constexpr double LineWidth = 2;
inline double ScaledLine(const SceneLook& look, double width) { return width * look.LineScale * look.PixelRatio; }

// No text of a picture is smaller than this many CSS pixels times the look's
// text scale: readable from a classroom's back row at 100 %, on a laptop or
// a phone alike, and larger in the projector's look.
inline constexpr double MinFontSize = 12;
// That least font height in the scene's (the device's) pixels.
inline double LeastFont(const SceneLook& look) { return MinFontSize * look.TextScale * look.PixelRatio; }
// A smaller text than `size` (a note, a key), `share` of it, yet no smaller than the least.
inline double SmallerFont(const SceneLook& look, double size, double share)
{
    return size * share > LeastFont(look) ? size * share : LeastFont(look);
}

// A picture's font height in its pixels: its smaller side over the rule's
// divisor, times the look's text scale, and at least the least font.
enum class FontRule { Explorer = 26, Scale = 30, Ladder = 40 };
double FontSize(FontRule rule, int32_t width, int32_t height, const SceneLook& look);

// The colour a share t of the way from a to b, channel by channel.
Colour MixColours(Colour a, Colour b, double t);
// Whether text on this colour is drawn dark (Rec. 709 luma above half).
bool IsLightColour(Colour c);

// The contrast a mark needs against what lies next to it (WCAG 2's 3 : 1
// for graphics), and the ratio of two colours by WCAG 2's relative luminance.
inline constexpr double MarkContrast = 3;
double ContrastRatio(Colour a, Colour b);
// The colour itself where it stands out from the background by `ratio`;
// otherwise made brighter (on a dark background: its channels raised, then
// towards white) or darker (on a light one: towards black) just until it does.
Colour StandingOut(Colour colour, Colour background, double ratio = MarkContrast);

}  // namespace zelbrin::scenes

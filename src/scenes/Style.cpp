// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include <algorithm>
#include <cmath>

namespace zelbrin::scenes {

namespace {

uint32_t Channel(Colour c, int shift) { return (c >> shift) & 0xFFu; }

}  // namespace

Colour MixColours(Colour a, Colour b, double t)
{
    Colour mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double v = Channel(a, shift) * (1 - t) + Channel(b, shift) * t;
        mixed |= static_cast<Colour>(std::lround(v)) << shift;
    }
    return mixed;
}

bool IsLightColour(Colour c)
{
    // Rec. 709 luma of 0x00BBGGRR.
    return 0.2126 * Channel(c, 0) + 0.7152 * Channel(c, 8) + 0.0722 * Channel(c, 16) > 127.5;
}

SceneLook ProjectorLook()
{
    // 0x00BBGGRR: dark blue is #00008B.
    return {{clWhite, clBlack, 0x008B0000}, ProjectorLineScale, ProjectorTextScale};
}

Inks InksFor(const SceneColours& colours)
{
    const bool light = IsLightColour(colours.Background);
    Inks inks;
    inks.Text = light ? clBlack : clWhite;
    inks.Note = MixColours(inks.Text, colours.Background, 0.25);
    inks.Rule = MixColours(inks.Text, colours.Background, 0.35);
    inks.JoinBar = light ? 0x00C000C0 : 0x00FFFF00;
    inks.Sum = light ? 0x00008000 : 0x0000FF00;
    // 0x00BBGGRR: #FF9900 and #C05000, #33CCFF and #0070C0, #3399FF and #0040C0.
    inks.Clockwise = light ? 0x000050C0 : 0x000099FF;
    inks.Anticlockwise = light ? 0x00C07000 : 0x00FFCC33;
    inks.Inward = light ? 0x00C04000 : 0x00FF9933;
    return inks;
}

double FontSize(FontRule rule, int32_t width, int32_t height, const SceneLook& look)
{
    return std::max(MinFontSize, std::min(width, height) / static_cast<double>(rule)) * look.TextScale;
}

}  // namespace zelbrin::scenes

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

namespace {

// sRGB's transfer undone, for one channel of 0 to 255.
double Linear(uint32_t channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Colour c)
{
    return 0.2126 * Linear(Channel(c, 0)) + 0.7152 * Linear(Channel(c, 8)) + 0.0722 * Linear(Channel(c, 16));
}

// Along a path of colours that grow monotonically brighter or darker (t from
// 0, the colour itself, to 1), the first that stands out, to a 1/1024 of t.
template <typename Path>
Colour FirstStandingOut(Path path, Colour background, double ratio)
{
    if (ContrastRatio(path(1.0), background) < ratio)
        return path(1.0);
    double low = 0, high = 1;
    for (int i = 0; i < 10; ++i) {
        const double mid = (low + high) / 2;
        (ContrastRatio(path(mid), background) >= ratio ? high : low) = mid;
    }
    return path(high);
}

}  // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour StandingOut(Colour colour, Colour background, double ratio)
{
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    if (IsLightColour(background))
        return FirstStandingOut([&](double t) { return MixColours(colour, clBlack, t); }, background, ratio);
    // Brighter at the same hue while a channel has room, then paler.
    const uint32_t top = std::max({Channel(colour, 0), Channel(colour, 8), Channel(colour, 16), 1u});
    const double most = 255.0 / top;
    const auto path = [&](double t) {
        if (t >= 0.5)
            return MixColours(MixColours(0, colour, most), clWhite, 2 * t - 1);
        Colour raised = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const double v = Channel(colour, shift) * (1 + 2 * t * (most - 1));
            raised |= static_cast<Colour>(std::min(255L, std::lround(v))) << shift;
        }
        return raised;
    };
    return FirstStandingOut(path, background, ratio);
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
    return std::max(LeastFont(look), std::min(width, height) / static_cast<double>(rule) * look.TextScale);
}

}  // namespace zelbrin::scenes

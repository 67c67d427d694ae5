// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace zelbrin {

// A colour as the program holds it: 0x00BBGGRR, red in the low byte.
using Colour = uint32_t;

inline constexpr Colour clBlack = 0x00000000;
inline constexpr Colour clRed = 0x000000FF;
inline constexpr Colour clYellow = 0x0000FFFF;
inline constexpr Colour clWhite = 0x00FFFFFF;

inline constexpr Colour DefaultBackgroundColour = clBlack;
inline constexpr Colour DefaultWaveColour = clRed;
inline constexpr Colour DefaultCircleColour = clYellow;

// A surface pixel: 0xFFRRGGBB, the layout of a 32-bit RGB image in memory on
// little-endian machines, so the window can show the surface without converting.
// Exclusive-or touches only the low 24 bits, so the top byte stays 0xFF.
using Pixel = uint32_t;

constexpr Pixel PixelRgb(Colour c)
{
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr Pixel PixelFromColour(Colour c) { return 0xFF000000u | PixelRgb(c); }
constexpr Colour ColourFromPixel(Pixel p) { return PixelRgb(p) & 0x00FFFFFFu; }

}  // namespace zelbrin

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

// A colour written 0xRRGGBB (as pixels, the web and Qt write it) as the
// program holds it, and back: red and blue change places, any top byte is dropped.
constexpr Colour ColourFromRgb(uint32_t rgb) { return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu); }
constexpr uint32_t RgbFromColour(Colour c) { return ColourFromRgb(c); }

constexpr uint8_t RedOf(Colour c) { return static_cast<uint8_t>(c); }
constexpr uint8_t GreenOf(Colour c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t BlueOf(Colour c) { return static_cast<uint8_t>(c >> 16); }

constexpr Pixel PixelFromColour(Colour c) { return 0xFF000000u | RgbFromColour(c); }
constexpr Colour ColourFromPixel(Pixel p) { return ColourFromRgb(p); }

}  // namespace zelbrin

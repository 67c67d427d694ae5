// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Colour.h"

using namespace zelbrin;

namespace {

// One colour in each of the ways it is written, the program's 0x00BBGGRR,
// the web's and Qt's 0xRRGGBB and its three bytes, converts into each other
// both ways and onto a surface pixel, 0xRRGGBB made opaque.
TEST(Colour, ConversionsAgreeBothWaysAndByByte)
{
    const struct {
        const char* Name;
        Colour Held;
        uint32_t Rgb;
        uint8_t Red, Green, Blue;
    } forms[] = {
        {"black", clBlack, 0x000000, 0, 0, 0},
        {"red", clRed, 0xFF0000, 255, 0, 0},
        {"yellow", clYellow, 0xFFFF00, 255, 255, 0},
        {"blue", 0xFF0000, 0x0000FF, 0, 0, 255},
        {"white", clWhite, 0xFFFFFF, 255, 255, 255},
        {"all bytes differ", 0x563412, 0x123456, 0x12, 0x34, 0x56},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RgbFromColour(c.Held), c.Rgb);
        EXPECT_EQ(ColourFromRgb(c.Rgb), c.Held);
        EXPECT_EQ(ColourFromRgb(RgbFromColour(c.Held)), c.Held);
        EXPECT_EQ(RedOf(c.Held), c.Red);
        EXPECT_EQ(GreenOf(c.Held), c.Green);
        EXPECT_EQ(BlueOf(c.Held), c.Blue);
        EXPECT_EQ(PixelFromColour(c.Held), 0xFF000000u | c.Rgb);
        EXPECT_EQ(ColourFromPixel(PixelFromColour(c.Held)), c.Held);
    }
}

// Whatever stands in the top byte (a pixel's 0xFF, Qt's alpha) is not part
// of the colour.
TEST(Colour, TopByteIsDropped)
{
    EXPECT_EQ(ColourFromRgb(0xFF123456), 0x563412u);
    EXPECT_EQ(ColourFromRgb(0x80FFFFFF), clWhite);
    EXPECT_EQ(ColourFromPixel(0xFF0000FF), 0xFF0000u);
    EXPECT_EQ(RgbFromColour(0xAB563412), 0x123456u);
}

}  // namespace

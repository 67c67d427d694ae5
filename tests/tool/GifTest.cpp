// SPDX-License-Identifier: GPL-3.0-or-later
// WriteGif on frames made by hand: the palette's bounds and the failures that
// must leave nothing behind.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "Gif.h"
#include "ToolTestSupport.h"

using namespace zelbrin;
using namespace zelbrin::tool;
using zelbrin::test::Entries;

namespace {

// A 1-pixel-high surface whose pixel x has colour first + x.
Surface Ramp(int32_t width, Colour first)
{
    Surface surface(width, 1);
    Canvas canvas(surface);
    for (int32_t x = 0; x < width; ++x) {
        // Pen and brush get the same colour so that the pixel comes out right whether the outline
        // or the fill paints it.
        canvas.Pen.Color = canvas.Brush.Color = first + x;
        canvas.Rectangle(x, 0, x + 1, 1);
    }
    return surface;
}

FrameSource Frames(std::vector<Surface> frames)
{
    // The lambda keeps its own copy of the frames, so the source outlives the argument and gives
    // the same frames from the start each time it is called.
    return [frames](const FrameSink& sink) {
        for (const Surface& f : frames)
            sink(f);
    };
}

TEST(WriteGif, TwoHundredFiftySixColoursFitExactly)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("ramp.gif").toStdString();
    const Surface a = Ramp(256, 0x000100), b = Ramp(256, 0x000000);  // b shares 255 colours with a
    // Each frame alone has 256 colours, so a refusal here shows that colours are counted over the
    // whole animation.
    const WriteResult tooMany = WriteGif(Frames({a, b}), 7, path);
    ASSERT_EQ(tooMany.Outcome, NotWritten) << "257 colours in all";
    EXPECT_NE(English(tooMany.Error).find("256"), std::string::npos) << English(tooMany.Error);
    EXPECT_TRUE(Entries(dir.path().toStdString()).empty());

    // The second frame repeats the colours of the first, 0x000100 to 0x0001FF, which keeps the
    // total at 256.
    const WriteResult fits = WriteGif(Frames({a, Ramp(256, 0x000100)}), 7, path);
    ASSERT_EQ(fits.Outcome, WrittenAndSynced) << English(fits.Error);
    int status = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &status);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 2);
    ASSERT_EQ(gif->SColorMap->ColorCount, 256);
    for (int x = 0; x < 256; ++x) {
        // Raster bytes are palette indexes, and the palette's order is left open, so the test
        // looks up each pixel's colour instead of comparing indexes.
        const GifColorType c = gif->SColorMap->Colors[gif->SavedImages[1].RasterBits[x]];
        EXPECT_EQ(PixelFromColour(0x000100 + x), 0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue) << x;
    }
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 1, &control), GIF_OK);
    // GIF delays are in hundredths of a second; the 7 passed to WriteGif must reach the second
    // frame unchanged.
    EXPECT_EQ(control.DelayTime, 7);
    DGifCloseFile(gif, &status);
}

TEST(WriteGif, RefusesFramesThatDoNotMakeOneAnimation)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("bad.gif").toStdString();
    EXPECT_EQ(WriteGif(Frames({}), 10, path).Outcome, NotWritten);
    const WriteResult sizes = WriteGif(Frames({Ramp(3, 0), Ramp(4, 0)}), 10, path);
    EXPECT_EQ(sizes.Outcome, NotWritten);
    EXPECT_NE(English(sizes.Error).find("size"), std::string::npos) << English(sizes.Error);
    // A source that draws a colour on its second pass that it did not on the first.
    int pass = 0;
    // The first call draws colours 0 to 3, later ones 9 to 12, so a palette gathered on the first
    // pass has none of the later colours.
    const FrameSource changing = [&pass](const FrameSink& sink) { sink(Ramp(4, ++pass == 1 ? 0 : 9)); };
    EXPECT_EQ(WriteGif(changing, 10, path).Outcome, NotWritten);
    // One check covers all three refusals, since they share the directory.
    EXPECT_TRUE(Entries(dir.path().toStdString()).empty());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Gif.h"
#include "Output.h"
#include "OrbitDrawing.h"
#include "RenderOptions.h"

class QImage;

namespace zelbrin::tool {

// The core's StateAfterSteps for the options' quantum number and size, in
// the options' colours. Its FreshPicture is the picture the window shows
// then: a full redraw at a state equals the surface reached by any sequence
// of animation steps to it, so the steps' drawing is not replayed.
// Told now and then how many of all the steps are done.
using Progress = std::function<void(int64_t done, int64_t steps)>;

OrbitViewState StateAfterSteps(const RenderOptions& options, int64_t steps, const Progress& progress = {});

// The pictures after 0, 1, …, 19 steps from phase 0: one period, as the
// window animates it.
FrameSource PeriodFrames(const RenderOptions& options);

// Pixels 0xFFRRGGBB, row after row.
struct Image {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<Pixel> Pixels;
};

// options.StripFrames pictures side by side, frame j after StripFrameStep(j)
// steps, each StripGap pixels of StripGapColour from the next.
Image RenderStrip(const RenderOptions& options);

// The wave's points after options.Steps steps as CSV lines "i,x,y", under a
// header line.
std::string WavePointsCsv(const RenderOptions& options, const Progress& progress = {});

// The image encoded as PNG in memory, then written by WriteOutput.
WriteResult WritePng(const QImage& image, const std::string& path);
WriteResult WritePng(const Pixel* pixels, int32_t width, int32_t height, const std::string& path);
inline WriteResult WritePng(const Surface& surface, const std::string& path)
{
    return WritePng(surface.Data(), surface.Width(), surface.Height(), path);
}
inline WriteResult WritePng(const Image& image, const std::string& path)
{
    return WritePng(image.Pixels.data(), image.Width, image.Height, path);
}

// Writes what a picture command (png, strip or gif) asks for to options.Output.
WriteResult WritePicture(const RenderOptions& options, const Progress& progress = {});

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <new>

#include "Headroom.h"
#include <algorithm>

#include "OrbitDrawing.h"
#include "Output.h"

namespace zelbrin::tool {

// Computes the wave's state after a number of steps and turns it into a PNG, a GIF, a strip of
// frames or CSV text. WritePicture picks the path by the options' command: StateAfterSteps gives
// the state, FreshPicture or AnimationStep draws it, and a PNG is encoded in memory before
// WriteOutput gets it. WavePointsCsv starts from the same state but returns text. The options
// count as checked already, as sizes and frame counts are used as they stand.
OrbitViewState StateAfterSteps(const RenderOptions& options, int64_t steps, const Progress& progress)
{
    // The core's StateAfterSteps, in rounds that report their progress.
    OrbitViewState state = InitialState(options.QuantumNumber, options.Width, options.Height);
    // Reports come after 1048576 steps and at the end: 2500000 steps report 1048576, 2097152 and
    // 2500000, and 0 steps report nothing.
    constexpr int64_t Round = int64_t{1} << 20;
    for (int64_t done = 0; done < steps;) {
        for (const int64_t end = std::min(steps, done + Round); done < end; ++done)
            StepPhase(state);
        if (progress)
            progress(done, steps);
    }
    // InitialState takes just the number and the size, so the colours are set here.
    state.BackgroundColour = options.BackgroundColour;
    state.WaveColour = options.WaveColour;
    state.CircleColour = options.CircleColour;
    return state;
}

FrameSource PeriodFrames(const RenderOptions& options)
{
    // The options are copied, so the source may be run after the caller's are gone.
    return [options](const FrameSink& sink) {
        OrbitViewState state = StateAfterSteps(options, 0);
        Surface surface(options.Width, options.Height);
        Canvas canvas(surface);
        DrawnWave drawn;
        FullRedraw(state, canvas, drawn);
        sink(surface);
        // The one surface is changed in place, so a sink must use or copy a frame before it
        // returns.
        for (int k = 1; k < StepsPerPeriod; ++k) {
            AnimationStep(state, canvas, drawn);
            sink(surface);
        }
    };
}

Image RenderStrip(const RenderOptions& options)
{
    const int32_t frames = options.StripFrames;
    Image strip;
    // The narrowing relies on Misfit, which refuses strips wider than MaxStripWidth.
    strip.Width = static_cast<int32_t>(StripWidth(frames, options.Width));
    strip.Height = options.Height;
    // Filled with the gap's colour first, since the frames below overwrite all but the gaps.
    strip.Pixels.assign(static_cast<size_t>(strip.Width) * strip.Height, PixelFromColour(StripGapColour));
    for (int32_t j = 0; j < frames; ++j) {
        const Surface frame =
            FreshPicture(StateAfterSteps(options, StripFrameStep(j, frames)), options.Width, options.Height);
        const size_t left = static_cast<size_t>(j) * (options.Width + StripGap);
        for (int32_t y = 0; y < strip.Height; ++y)
            std::copy_n(frame.Data() + static_cast<size_t>(y) * options.Width, options.Width,
                        strip.Pixels.begin() + static_cast<size_t>(y) * strip.Width + left);
    }
    return strip;
}

std::string WavePointsCsv(const RenderOptions& options, const Progress& progress)
{
    const WavePoints points = ComputeWavePoints(StateAfterSteps(options, options.Steps, progress));
    std::string text = "i,x,y\n";
    for (int i = 0; i < WavePointCount; ++i)
        text += std::to_string(i) + ',' + std::to_string(points[i].X) + ',' + std::to_string(points[i].Y) + '\n';
    return text;
}

WriteResult WritePng(const Pixel* pixels, int32_t width, int32_t height, const std::string& path)
{
    // The pixels are 0xFFRRGGBB words, which is RGB32's layout.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, static_cast<qsizetype>(width) * 4,
                       QImage::Format_RGB32);
    return WritePng(image, path);
}

WriteResult WritePng(const QImage& image, const std::string& path)
{
    // Encoded in full first, so that an encoder's failure is caught before anything is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Cleared so that a note found after a failed write comes from this write.
    QuietLibraries::ForgetNotes();
    if (!writer.write(image)) {
        // libpng says why only in a message of its own, and Qt then knows no reason.
        if (QuietLibraries::LastNoteIsOutOfMemory())
            throw std::bad_alloc();
        const std::string note = QuietLibraries::LastNote();
        return {NotWritten, CannotWrite(path, note.empty() ? writer.errorString().toStdString() : note)};
    }
    // The view borrows from bytes, which lives until WriteOutput returns.
    return WriteOutput(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

WriteResult WritePicture(const RenderOptions& options, const Progress& progress)
{
    switch (options.Action) {
    case Command::Png: {
        return WritePng(FreshPicture(StateAfterSteps(options, options.Steps, progress), options.Width, options.Height),
                        options.Output);
    }
    case Command::Strip:
        return WritePng(RenderStrip(options), options.Output);
    case Command::Gif:
        // A GIF counts its delays in hundredths of a second: 100 ms becomes 10.
        return WriteGif(PeriodFrames(options), options.PeriodMs / 10, options.Output);
    default:
        return {NotWritten, {"not a picture command", {}}};
    }
}

}  // namespace zelbrin::tool

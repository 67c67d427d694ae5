// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gif.h"

#include <gif_lib.h>

#include <memory>
#include <optional>
#include <vector>

#include "Output.h"
#include "RenderOptions.h"

namespace zelbrin::tool {

namespace {

constexpr size_t MaxColours = 256;

// The colours of the frames, in order of first appearance.
class Palette {
public:
    // false when a 257th colour turns up.
    bool Add(const Surface& frame)
    {
        for (const Pixel p : frame.Pixels())
            if (!IndexOf(p)) {
                if (colours_.size() == MaxColours)
                    return false;
                colours_.push_back(p);
            }
        return true;
    }

    std::optional<GifPixelType> IndexOf(Pixel p)
    {
        if (last_ < colours_.size() && colours_[last_] == p)
            return static_cast<GifPixelType>(last_);
        for (size_t i = 0; i < colours_.size(); ++i)
            if (colours_[i] == p) {
                last_ = i;
                return static_cast<GifPixelType>(i);
            }
        return std::nullopt;
    }

    // giflib wants a power of two, at least 2 entries; the unused ones are black.
    std::vector<GifColorType> Entries() const
    {
        size_t count = 2;
        while (count < colours_.size())
            count *= 2;
        std::vector<GifColorType> entries(count, GifColorType{0, 0, 0});
        for (size_t i = 0; i < colours_.size(); ++i)
            entries[i] = {static_cast<GifByteType>(colours_[i] >> 16), static_cast<GifByteType>(colours_[i] >> 8),
                          static_cast<GifByteType>(colours_[i])};
        return entries;
    }

private:
    std::vector<Pixel> colours_;
    size_t last_ = 0;
};

std::string GifError(int code)
{
    const char* text = GifErrorString(code);
    return text ? text : "GIF error " + std::to_string(code);
}

// The whole file is made in memory, so that nothing is written before giflib has finished.
int AppendToString(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

bool WriteGif(const FrameSource& frames, int delayHundredths, const std::string& path, std::string& error)
{
    const std::string what = "cannot write " + Shown(path) + ": ";

    Palette palette;
    bool tooManyColours = false, mixedSizes = false;
    int32_t width = 0, height = 0;
    frames([&](const Surface& frame) {
        if (width == 0) {
            width = frame.Width();
            height = frame.Height();
        }
        mixedSizes = mixedSizes || frame.Width() != width || frame.Height() != height;
        tooManyColours = tooManyColours || !palette.Add(frame);
    });
    if (width == 0) {
        error = what + "an animation needs at least one frame";
        return false;
    }
    if (mixedSizes) {
        error = what + "the frames differ in size";
        return false;
    }
    if (tooManyColours) {
        error = what + "the frames hold more than 256 colours, too many for one GIF palette";
        return false;
    }
    const std::vector<GifColorType> entries = palette.Entries();
    const std::unique_ptr<ColorMapObject, MapFreer> map(
        GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
    if (!map) {
        error = what + OutOfMemoryText;
        return false;
    }

    std::string bytes;
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToString, &status));
    const auto gifFailed = [&] {
        error = what + GifError(gif ? gif->Error : status);
        return false;
    };
    if (!gif)
        return gifFailed();
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR)
        return gifFailed();

    // The NETSCAPE2.0 application extension with loop count 0: repeat forever.
    static const char application[] = "NETSCAPE2.0";
    static const GifByteType loopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), 11, application) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), sizeof loopForever, loopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
        return gifFailed();

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayHundredths;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType controlBytes[4];
    const size_t controlLength = EGifGCBToExtension(&control, controlBytes);

    std::vector<GifPixelType> line(static_cast<size_t>(width));
    bool failed = false, changed = false;
    frames([&](const Surface& frame) {
        if (failed)
            return;
        if (frame.Width() != width || frame.Height() != height) {
            failed = changed = true;
            return;
        }
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlLength), controlBytes) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR) {
            failed = true;
            return;
        }
        for (int32_t y = 0; y < height && !failed; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const auto index = palette.IndexOf(frame.PixelAt(x, y));
                if (!index) {
                    failed = changed = true;
                    return;
                }
                line[x] = *index;
            }
            failed = EGifPutLine(gif.get(), line.data(), width) == GIF_ERROR;
        }
    });
    if (changed) {
        error = what + "the frames changed between two passes";
        return false;
    }
    if (failed)
        return gifFailed();

    const bool closed = EGifCloseFile(gif.release(), &status) == GIF_OK;
    if (!closed) {
        error = what + GifError(status);
        return false;
    }
    return WriteOutput(path, bytes, error);
}

}  // namespace zelbrin::tool

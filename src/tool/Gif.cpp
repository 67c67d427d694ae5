// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gif.h"

#include <gif_lib.h>

#include <memory>
#include <optional>
#include <vector>

#include "Output.h"

namespace zelbrin::tool {

namespace {

// The most a GIF colour table can hold, and as many as a one-byte pixel index can tell apart.
constexpr size_t MaxColours = 256;

// The colours of the frames, in order of first appearance.
class Palette {
public:
    // false when a 257th colour turns up.
    bool Add(const Surface& frame)
    {
        // Stops at the first colour that doesn't fit, keeping those already found. A full palette
        // still accepts frames made only of colours it knows.
        for (const Pixel p : frame.Pixels())
            if (!IndexOf(p)) {
                if (colours_.size() == MaxColours)
                    return false;
                colours_.push_back(p);
            }
        return true;
    }

    // Tries the colour found last before searching the list, as neighbouring pixels are often
    // alike. It remembers the new hit, which is why it isn't const.
    std::optional<GifPixelType> IndexOf(Pixel p)
    {
        // The size test matters while the palette is empty, when last_ is 0 and there is no entry
        // to compare.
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
        // Doubles until all colours fit: 1 colour gives 2 entries, 5 give 8, 256 give 256.
        size_t count = 2;
        while (count < colours_.size())
            count *= 2;
        std::vector<GifColorType> entries(count, GifColorType{0, 0, 0});
        for (size_t i = 0; i < colours_.size(); ++i) {
            const Colour c = ColourFromPixel(colours_[i]);
            entries[i] = {RedOf(c), GreenOf(c), BlueOf(c)};
        }
        return entries;
    }

private:
    // A colour's place here is its index in the file. Colours are only ever appended, so an index
    // once given stays right.
    std::vector<Pixel> colours_;
    size_t last_ = 0;
};

// giflib returns null for a code it doesn't know; the number is shown then.
std::string GifError(int code)
{
    const char* text = GifErrorString(code);
    return text ? text : "GIF error " + std::to_string(code);
}

// The whole file is made in memory, so that nothing is written before giflib has finished.
int AppendToString(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the string passed to EGifOpen. Returning the full length tells giflib that the
    // write succeeded; a shorter one would count as an error.
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return length;
}

// Closes a file that was abandoned after a failed step. Finish() takes the pointer out first, so a
// finished file isn't closed twice, and an error here has nobody left to report to.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

// giflib copies the colour map into the file's own state, so Begin() can free its map on return.
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// One GIF made in memory, step by step; a step that fails says why in
// Reason(), and the steps after it are not taken.
class GifEncoder {
public:
    // The steps run in the order CollectPalette, Begin, PutFrames, Finish, since the header needs
    // the size and the whole palette before the first frame is encoded. The delay is in hundredths
    // of a second, GIF's own unit.
    explicit GifEncoder(int delayHundredths) : delay_(delayHundredths) {}

    // Runs through the frames once for their colours and their common size.
    bool CollectPalette(const FrameSource& frames)
    {
        // The callback has no way to stop the source, so problems are noted in flags and judged
        // after the last frame.
        bool tooManyColours = false, mixedSizes = false;
        frames([&](const Surface& frame) {
            // A width of 0 means that no frame has come yet; the first one sets the size for the
            // rest.
            if (width_ == 0) {
                width_ = frame.Width();
                height_ = frame.Height();
            }
            mixedSizes = mixedSizes || frame.Width() != width_ || frame.Height() != height_;
            tooManyColours = tooManyColours || !palette_.Add(frame);
        });
        if (width_ == 0)
            return Fail(Ours(QT_TRANSLATE_NOOP("zelbrin-render", "an animation needs at least one frame")));
        // Tested before the colours, so frames with both problems are reported as differing in
        // size.
        if (mixedSizes)
            return Fail(Ours(QT_TRANSLATE_NOOP("zelbrin-render", "the frames differ in size")));
        if (tooManyColours)
            return Fail(Ours(QT_TRANSLATE_NOOP("zelbrin-render",
                                               "the frames hold more than 256 colours, too many for one GIF palette")));
        return true;
    }

    // The header with the palette, and the extension that loops forever.
    bool Begin()
    {
        const std::vector<GifColorType> entries = palette_.Entries();
        const std::unique_ptr<ColorMapObject, MapFreer> map(
            GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
        if (!map)
            return Fail(Ours(OutOfMemoryText));
        int status = 0;
        // giflib keeps the address of bytes_ for its writes, so the encoder must stay where it is
        // while the file is open.
        gif_.reset(EGifOpen(&bytes_, AppendToString, &status));
        if (!gif_)
            return Fail(GifError(status));
        // Selects GIF89a, which the extensions below belong to. It has to come before the screen
        // description, because that call writes the version.
        EGifSetGifVersion(gif_.get(), true);
        // The NETSCAPE2.0 application extension with loop count 0: repeat forever.
        static const char application[] = "NETSCAPE2.0";
        static const GifByteType loopForever[] = {1, 0, 0};
        // The chain stops at the first failure. The 11 is the length of the application name
        // without its closing zero.
        if (EGifPutScreenDesc(gif_.get(), width_, height_, 8, 0, map.get()) == GIF_ERROR ||
            EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_.get(), 11, application) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_.get(), sizeof loopForever, loopForever) == GIF_ERROR ||
            EGifPutExtensionTrailer(gif_.get()) == GIF_ERROR)
            return GifFailed();
        return true;
    }

    // Runs through the frames again, encoding each with its delay.
    bool PutFrames(const FrameSource& frames)
    {
        bool ok = true;
        // After a failure the source still runs to its end, but the remaining frames are skipped
        // and the first reason is kept.
        frames([&](const Surface& frame) { ok = ok && PutFrame(frame); });
        return ok;
    }

    // Closes the file: then Bytes() holds all of it.
    bool Finish()
    {
        int status = 0;
        // release() gives up ownership before the call, as EGifCloseFile frees the file itself.
        if (EGifCloseFile(gif_.release(), &status) != GIF_OK)
            return Fail(GifError(status));
        return true;
    }

    const std::string& Bytes() const { return bytes_; }
    const MessageArg& Reason() const { return reason_; }

private:
    bool PutFrame(const Surface& frame)
    {
        // The size was fixed in the first pass and is already in the header, so a frame of another
        // size can't be encoded.
        if (frame.Width() != width_ || frame.Height() != height_)
            return Changed();
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delay_;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType controlBytes[4];
        const size_t controlLength = EGifGCBToExtension(&control, controlBytes);
        // The control block applies to the image that follows it, so it is written anew before
        // each frame; without it the frame would have no delay.
        if (EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlLength), controlBytes) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif_.get(), 0, 0, width_, height_, false, nullptr) == GIF_ERROR)
            return GifFailed();
        std::vector<GifPixelType> line(static_cast<size_t>(width_));
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                const auto index = palette_.IndexOf(frame.PixelAt(x, y));
                // Each colour was collected in the first pass, so one that isn't found shows that
                // the source gave different frames this time.
                if (!index)
                    return Changed();
                line[x] = *index;
            }
            if (EGifPutLine(gif_.get(), line.data(), width_) == GIF_ERROR)
                return GifFailed();
        }
        return true;
    }

    bool Changed() { return Fail(Ours(QT_TRANSLATE_NOOP("zelbrin-render", "the frames changed between two passes"))); }
    // Reads the error from the open file, so it may be called only between a successful EGifOpen
    // and Finish().
    bool GifFailed() { return Fail(GifError(gif_->Error)); }
    bool Fail(MessageArg reason)
    {
        reason_ = std::move(reason);
        return false;
    }

    int delay_;
    Palette palette_;
    int32_t width_ = 0, height_ = 0;
    // Declared before gif_ and so destroyed after it: closing an abandoned file may still append
    // its last bytes here.
    std::string bytes_;
    std::unique_ptr<GifFileType, GifCloser> gif_;
    MessageArg reason_{std::string()};
};

}  // namespace

// Runs the source twice, once for the palette and once to encode, so it has to give the same
// frames both times. The path is touched only when every step has succeeded.
WriteResult WriteGif(const FrameSource& frames, int delayHundredths, const std::string& path)
{
    GifEncoder gif(delayHundredths);
    if (!gif.CollectPalette(frames) || !gif.Begin() || !gif.PutFrames(frames) || !gif.Finish())
        return {NotWritten, CannotWrite(path, gif.Reason())};
    return WriteOutput(path, gif.Bytes());
}

}  // namespace zelbrin::tool

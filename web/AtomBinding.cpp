// The browser edition's view of the core: the window's picture and the
// handlers that draw on it, for the page's script. The page holds the
// controls; every value it passes is checked here again, so nothing outside
// the window's ranges reaches the core.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Colour.h"
#include "Orbit.h"
#include "OrbitDrawing.h"

namespace zelbrin::web {

inline constexpr int32_t PictureWidth = 294;
inline constexpr int32_t PictureHeight = 281;
inline constexpr int32_t MinQuantumNumber = 1;
inline constexpr int32_t MaxQuantumNumber = 10;
inline constexpr int32_t DefaultQuantumNumber = 4;

// 0xRRGGBB, as the page writes colours, to the core's 0x00BBGGRR.
constexpr Colour ColourFromRgb(uint32_t rgb)
{
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}
constexpr uint32_t RgbFromColour(Colour c) { return ColourFromRgb(c); }

// The window's picture: Image1's surface and canvas, and the state the
// handlers change. Rgba() mirrors the surface in the byte order a browser's
// ImageData holds, refreshed after every drawing call.
class AtomPicture {
public:
    AtomPicture() : surface_(PictureWidth, PictureHeight), canvas_(surface_), rgba_(surface_.Pixels().size())
    {
        Create(DefaultQuantumNumber);
    }

    // The window's creation handler: quantum number n, the default colours, a
    // full redraw; the phase goes on. false, and nothing changed, for an n
    // outside 1 … 10.
    bool Create(int32_t quantumNumber)
    {
        if (quantumNumber < MinQuantumNumber || quantumNumber > MaxQuantumNumber)
            return false;
        state_.QuantumNumber = Real48::FromInt(quantumNumber);
        state_.BackgroundColour = DefaultBackgroundColour;
        state_.WaveColour = DefaultWaveColour;
        state_.CircleColour = DefaultCircleColour;
        Redraw();
        return true;
    }

    void Step()
    {
        AnimationStep(state_, canvas_);
        Publish();
    }

    // Colours as 0xRRGGBB; the top byte must be clear. A colour choice
    // redraws the whole picture at the current phase, as the window does.
    bool SetBackgroundColour(uint32_t rgb) { return SetColour(state_.BackgroundColour, rgb); }
    bool SetWaveColour(uint32_t rgb) { return SetColour(state_.WaveColour, rgb); }
    bool SetCircleColour(uint32_t rgb) { return SetColour(state_.CircleColour, rgb); }
    uint32_t BackgroundColour() const { return RgbFromColour(state_.BackgroundColour); }
    uint32_t WaveColour() const { return RgbFromColour(state_.WaveColour); }
    uint32_t CircleColour() const { return RgbFromColour(state_.CircleColour); }

    int32_t QuantumNumber() const { return static_cast<int32_t>(state_.QuantumNumber.Value()); }
    int32_t Width() const { return surface_.Width(); }
    int32_t Height() const { return surface_.Height(); }

    // A view of the RGBA bytes in the module's memory; valid until the next
    // drawing call changes them (the memory never grows).
    emscripten::val Rgba() const
    {
        return emscripten::val(emscripten::typed_memory_view(rgba_.size() * 4, reinterpret_cast<const uint8_t*>(rgba_.data())));
    }

private:
    bool SetColour(Colour& field, uint32_t rgb)
    {
        if (rgb > 0xFFFFFFu)
            return false;
        field = ColourFromRgb(rgb);
        Redraw();
        return true;
    }

    void Redraw()
    {
        FullRedraw(state_, canvas_);
        Publish();
    }

    // 0xFFRRGGBB to the bytes R, G, B, A: on a little-endian machine the
    // word 0xFFBBGGRR.
    void Publish()
    {
        const Pixel* from = surface_.Data();
        uint32_t* to = rgba_.data();
        const size_t count = rgba_.size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t p = from[i];
            to[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }

    Surface surface_;
    Canvas canvas_;
    OrbitViewState state_;
    std::vector<uint32_t> rgba_;
};

EMSCRIPTEN_BINDINGS(zelbrin_atom)
{
    emscripten::class_<AtomPicture>("AtomPicture")
        .constructor<>()
        .function("create", &AtomPicture::Create)
        .function("step", &AtomPicture::Step)
        .function("setBackgroundColour", &AtomPicture::SetBackgroundColour)
        .function("setWaveColour", &AtomPicture::SetWaveColour)
        .function("setCircleColour", &AtomPicture::SetCircleColour)
        .function("backgroundColour", &AtomPicture::BackgroundColour)
        .function("waveColour", &AtomPicture::WaveColour)
        .function("circleColour", &AtomPicture::CircleColour)
        .function("quantumNumber", &AtomPicture::QuantumNumber)
        .function("width", &AtomPicture::Width)
        .function("height", &AtomPicture::Height)
        .function("rgba", &AtomPicture::Rgba);
}

}  // namespace zelbrin::web

// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's view of the core: the window's picture and the
// handlers that draw on it, for the page's script. The page holds the
// controls; every value it passes is checked here again, so nothing outside
// the window's ranges reaches the core.
//
// The failure rule at this boundary, for this file and SceneBinding.cpp: a
// value out of range (or not a number) is refused before the core sees it,
// and the call says so in its answer (false, a null pointer or -1) and
// changes nothing. Nothing here catches: the page's build has no exception
// catching in WebAssembly, so a throw from the core ends the call in
// core-loader.js, which throws it on to the page as an Error with the
// exception's message.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <exception>

#include "Canvas.h"
#include "Colour.h"
#include "Orbit.h"
#include "OrbitDrawing.h"

namespace zelbrin::web {

// The surface's pixels are 0xFFRRGGBB words for a colour 0x00BBGGRR; a
// browser's ImageData wants the bytes R, G, B, A, which on a little-endian
// machine is the word 0xFFBBGGRR. So the picture here holds each colour as
// its RgbFromColour, red and blue swapped: every drawing operation treats the
// three bytes alike (copy, or exclusive-or byte by byte), so the surface is
// then the true picture with red and blue swapped, which is exactly the RGBA
// bytes, and the page shows it without converting a pixel. 0x00RRGGBB is
// also the page's own way of writing a colour.

// The window's picture: Image1's surface and canvas, and the state the
// handlers change, its colours held swapped as above.
class AtomPicture {
public:
    AtomPicture() : surface_(DefaultPictureWidth, DefaultPictureHeight), canvas_(surface_)
    {
        Create(DefaultQuantumNumber);
    }

    // The window's creation handler: quantum number n, the default colours, a
    // full redraw; the phase goes on. false, and nothing changed, for an n
    // outside QuantumNumberRange.Min … QuantumNumberRange.Max.
    bool Create(int32_t quantumNumber)
    {
        if (quantumNumber < QuantumNumberRange.Min || quantumNumber > QuantumNumberRange.Max)
            return false;
        quantumNumber_ = quantumNumber;
        state_.QuantumNumber = Real48::FromInt(quantumNumber);
        state_.BackgroundColour = RgbFromColour(DefaultBackgroundColour);
        state_.WaveColour = RgbFromColour(DefaultWaveColour);
        state_.CircleColour = RgbFromColour(DefaultCircleColour);
        Fit(state_, surface_.Width(), surface_.Height());
        FullRedraw(state_, canvas_, drawn_);
        SetChangedAll();
        return true;
    }

    // One animation step. The pixels it changes lie on the old and the new
    // curve, each segment inside the box of its two ends, so the box of both
    // curves' points holds them all: the page updates only that.
    void Step()
    {
        const WavePoints before = drawn_.OnSurface ? drawn_.Points : ComputeWavePoints(state_);
        AnimationStep(state_, canvas_, drawn_);
        SetChanged(before, drawn_.Points);
    }

    // The box the last drawing call changed, in pixels, clipped to the picture.
    int32_t ChangedLeft() const { return changedLeft_; }
    int32_t ChangedTop() const { return changedTop_; }
    int32_t ChangedWidth() const { return changedRight_ - changedLeft_; }
    int32_t ChangedHeight() const { return changedBottom_ - changedTop_; }

    // Colours as 0xRRGGBB; false, and nothing changed, when the top byte is
    // not clear. A colour choice redraws the whole picture at the current
    // phase, as the window does.
    bool SetBackgroundColour(uint32_t rgb) { return SetColour(state_.BackgroundColour, rgb); }
    bool SetWaveColour(uint32_t rgb) { return SetColour(state_.WaveColour, rgb); }
    bool SetCircleColour(uint32_t rgb) { return SetColour(state_.CircleColour, rgb); }
    uint32_t BackgroundColour() const { return state_.BackgroundColour; }
    uint32_t WaveColour() const { return state_.WaveColour; }
    uint32_t CircleColour() const { return state_.CircleColour; }

    int32_t QuantumNumber() const { return quantumNumber_; }
    int32_t Width() const { return surface_.Width(); }
    int32_t Height() const { return surface_.Height(); }

    // The picture's RGBA bytes in the module's memory, which every drawing
    // call updates in place (the memory never grows, so they stay where they are).
    const uint8_t* Rgba() const { return reinterpret_cast<const uint8_t*>(surface_.Pixels().data()); }

private:
    bool SetColour(Colour& field, uint32_t rgb)
    {
        if (rgb > 0xFFFFFFu)
            return false;
        field = rgb;  // swapped, as held
        FullRedraw(state_, canvas_, drawn_);
        SetChangedAll();
        return true;
    }

    void SetChangedAll()
    {
        changedLeft_ = changedTop_ = 0;
        changedRight_ = surface_.Width();
        changedBottom_ = surface_.Height();
    }

    void SetChanged(const WavePoints& a, const WavePoints& b)
    {
        int32_t left = a[0].X, right = a[0].X, top = a[0].Y, bottom = a[0].Y;
        for (const WavePoints* points : {&a, &b}) {
            for (const Point& p : *points) {
                left = std::min(left, p.X);
                right = std::max(right, p.X);
                top = std::min(top, p.Y);
                bottom = std::max(bottom, p.Y);
            }
        }
        changedLeft_ = std::clamp(left, 0, surface_.Width());
        changedTop_ = std::clamp(top, 0, surface_.Height());
        changedRight_ = std::clamp(right + 1, changedLeft_, surface_.Width());
        changedBottom_ = std::clamp(bottom + 1, changedTop_, surface_.Height());
    }

    Surface surface_;
    Canvas canvas_;
    OrbitViewState state_;
    DrawnWave drawn_;  // the curve on the surface, which the next step erases
    int32_t quantumNumber_ = DefaultQuantumNumber;
    int32_t changedLeft_ = 0, changedTop_ = 0, changedRight_ = 0, changedBottom_ = 0;
};

}  // namespace zelbrin::web

// Plain C exports over the picture, one function per method: the loader
// needs no binding library, so the page is smaller and starts sooner.
// core-loader.js wraps them into the page's AtomPicture object. Every
// function takes the picture zelbrin_picture_new gave.
using zelbrin::web::AtomPicture;

extern "C" {

EMSCRIPTEN_KEEPALIVE AtomPicture* zelbrin_picture_new() { return new AtomPicture(); }
EMSCRIPTEN_KEEPALIVE bool zelbrin_picture_create(AtomPicture* p, int32_t n) { return p->Create(n); }
EMSCRIPTEN_KEEPALIVE void zelbrin_picture_step(AtomPicture* p) { p->Step(); }
EMSCRIPTEN_KEEPALIVE bool zelbrin_picture_set_background_colour(AtomPicture* p, uint32_t rgb) { return p->SetBackgroundColour(rgb); }
EMSCRIPTEN_KEEPALIVE bool zelbrin_picture_set_wave_colour(AtomPicture* p, uint32_t rgb) { return p->SetWaveColour(rgb); }
EMSCRIPTEN_KEEPALIVE bool zelbrin_picture_set_circle_colour(AtomPicture* p, uint32_t rgb) { return p->SetCircleColour(rgb); }
EMSCRIPTEN_KEEPALIVE uint32_t zelbrin_picture_background_colour(const AtomPicture* p) { return p->BackgroundColour(); }
EMSCRIPTEN_KEEPALIVE uint32_t zelbrin_picture_wave_colour(const AtomPicture* p) { return p->WaveColour(); }
EMSCRIPTEN_KEEPALIVE uint32_t zelbrin_picture_circle_colour(const AtomPicture* p) { return p->CircleColour(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_quantum_number(const AtomPicture* p) { return p->QuantumNumber(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_width(const AtomPicture* p) { return p->Width(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_height(const AtomPicture* p) { return p->Height(); }
// Where the RGBA bytes lie in the module's memory, Width × Height × 4 of them.
EMSCRIPTEN_KEEPALIVE const uint8_t* zelbrin_picture_rgba(const AtomPicture* p) { return p->Rgba(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_changed_left(const AtomPicture* p) { return p->ChangedLeft(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_changed_top(const AtomPicture* p) { return p->ChangedTop(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_changed_width(const AtomPicture* p) { return p->ChangedWidth(); }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_picture_changed_height(const AtomPicture* p) { return p->ChangedHeight(); }

// The window's controls' bounds, increments and values at start, for the
// page's tests to hold its controls to.
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_quantum_number_min() { return zelbrin::QuantumNumberRange.Min; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_quantum_number_max() { return zelbrin::QuantumNumberRange.Max; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_quantum_number_increment() { return zelbrin::QuantumNumberRange.Increment; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_quantum_number_default() { return zelbrin::DefaultQuantumNumber; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_period_min() { return zelbrin::AnimationPeriodRange.Min; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_period_max() { return zelbrin::AnimationPeriodRange.Max; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_period_increment() { return zelbrin::AnimationPeriodRange.Increment; }
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_period_default() { return zelbrin::AnimationPeriodRange.Initial; }

}  // extern "C"

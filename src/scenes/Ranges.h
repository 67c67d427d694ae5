// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranges of every value a lesson takes, for every front end: the render
// tool's options, the page's controls (which read them from the core) and
// the builders, which clamp or refuse outside them.
#include <cstdint>

#include "Atom.h"

namespace zelbrin::scenes {

struct RealRange {
    double Min = 0;
    double Max = 0;
    double Step = 0;  // the finest step a control offers; 0 for any
    constexpr bool Contains(double v) const { return v >= Min && v <= Max; }  // false for NaN
};

struct WholeRange {
    int32_t Min = 0;
    int32_t Max = 0;
    constexpr bool Contains(int64_t v) const { return v >= Min && v <= Max; }
};

namespace range {
// The explorer's n: any from half a wavelength to the classic picture's
// largest, in hundredths.
inline constexpr RealRange QuantumNumber{0.5, 10, 0.01};
inline constexpr WholeRange Laps{1, 10};
inline constexpr RealRange CutDegrees{0, 360, 1};
inline constexpr RealRange Unroll{0, 1, 0.05};
// The atom's numbers: H, He⁺ and Li²⁺, levels 1 to 10 (0 is "none" where a
// level is optional).
inline constexpr WholeRange NuclearCharge{atom::MinNuclearCharge, atom::MaxNuclearCharge};
inline constexpr WholeRange Level{atom::MinLevel, atom::MaxLevel};
// A scene's width and height in pixels.
inline constexpr WholeRange SceneSide{1, 8192};
// The tone: one lap of the wave as one period, at 110 laps a second.
inline constexpr int32_t ToneSampleRate = 44100;
inline constexpr int32_t ToneLapsPerSecond = 110;
inline constexpr WholeRange ToneSamples{1, ToneSampleRate};
// The display a scene is built for (SceneLook): device pixels a CSS pixel
// (a browser's zoom from 25 % to 800 % on a dense screen), and the page's
// own text size against its default.
inline constexpr RealRange PixelRatio{0.25, 8};
inline constexpr RealRange TextScale{0.5, 4};
}  // namespace range

}  // namespace zelbrin::scenes

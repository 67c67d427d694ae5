// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' scenes, numbers and tone for the page, as plain C exports
// (zelbrin_scene_*, zelbrin_explorer_*, zelbrin_atom_*, zelbrin_tone_*);
// core-loader.js wraps them. The failure rule is AtomBinding.cpp's: every
// value is checked against the scenes' ranges (Ranges.h) first, and a
// refused call builds nothing and answers a null pointer (-1 where it
// answers a number). A scene is flattened as WireFormat.h describes into one
// buffer of the module's memory, valid until the next scene; the names the
// page reads it by come from zelbrin_scene_vocabulary.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "AtomScenes.h"
#include "ExplorerScenes.h"
#include "Ranges.h"
#include "Tone.h"
#include "WireFormat.h"

namespace zelbrin::web {

namespace {

using namespace zelbrin::scenes;

const double* Publish(const Scene& scene)
{
    static std::vector<double> buffer;
    buffer.clear();
    Flatten(scene, buffer);
    return buffer.data();
}

bool IsFiniteIn(double v, const RealRange& r) { return std::isfinite(v) && r.Contains(v); }

bool SizeInRange(int32_t width, int32_t height)
{
    return range::SceneSide.Contains(width) && range::SceneSide.Contains(height);
}

// The three colours as 0xRRGGBB, or false when one has its top byte set.
bool LookFrom(uint32_t background, uint32_t wave, uint32_t orbit, SceneLook& look)
{
    if (background > 0xFFFFFFu || wave > 0xFFFFFFu || orbit > 0xFFFFFFu)
        return false;
    look.Colours = {ColourFromRgb(background), ColourFromRgb(wave), ColourFromRgb(orbit)};
    return true;
}

// The explorer's settings from the page's arguments, or false when one is refused.
bool ExplorerFrom(double n, double phase, double cutDegrees, int32_t laps, int32_t sum, double unroll,
                  uint32_t background, uint32_t wave, uint32_t orbit, ExplorerSettings& settings)
{
    if (!IsFiniteIn(n, range::QuantumNumber) || !std::isfinite(phase) || !std::isfinite(cutDegrees) ||
        !range::Laps.Contains(laps) || !IsFiniteIn(unroll, range::Unroll) ||
        !LookFrom(background, wave, orbit, settings.Look))
        return false;
    settings.QuantumNumber = n;
    // Reduced first: a huge angle would lose the precision the picture needs.
    settings.Phase = std::remainder(phase, 2 * std::numbers::pi);
    settings.CutDegrees = std::remainder(cutDegrees, 360);
    settings.Laps = laps;
    settings.SumLaps = sum != 0;
    settings.Unroll = unroll;
    return true;
}

using ExplorerBuilder = Scene (*)(int32_t, int32_t, const ExplorerSettings&);

const double* PublishExplorer(ExplorerBuilder build, int32_t width, int32_t height, double n, double phase,
                              double cutDegrees, int32_t laps, int32_t sum, double unroll, uint32_t background,
                              uint32_t wave, uint32_t orbit)
{
    ExplorerSettings settings;
    if (!SizeInRange(width, height) ||
        !ExplorerFrom(n, phase, cutDegrees, laps, sum, unroll, background, wave, orbit, settings))
        return nullptr;
    return Publish(build(width, height, settings));
}

// A level, or 0 for none.
bool IsLevelOrNone(int32_t n) { return n == 0 || range::Level.Contains(n); }

}  // namespace

}  // namespace zelbrin::web

using namespace zelbrin;
using namespace zelbrin::scenes;

extern "C" {

// The names and ranges the page reads scenes by (WireFormat.h), as JSON,
// NUL-terminated UTF-8 that stays valid.
EMSCRIPTEN_KEEPALIVE const char* zelbrin_scene_vocabulary()
{
    static const std::string vocabulary = Vocabulary();
    return vocabulary.c_str();
}

// The ring, and the unrolled orbit: width × height pixels, n, the phase in
// radians, the cut in degrees, laps, sum 0 or 1, unroll, colours 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_explore(int32_t width, int32_t height, double n, double phase,
                                                         double cutDegrees, int32_t laps, int32_t sum, double unroll,
                                                         uint32_t background, uint32_t wave, uint32_t orbit)
{
    return web::PublishExplorer(ExploreScene, width, height, n, phase, cutDegrees, laps, sum, unroll, background,
                                wave, orbit);
}

EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_unrolled(int32_t width, int32_t height, double n, double phase,
                                                          double cutDegrees, int32_t laps, int32_t sum, double unroll,
                                                          uint32_t background, uint32_t wave, uint32_t orbit)
{
    return web::PublishExplorer(UnrolledScene, width, height, n, phase, cutDegrees, laps, sum, unroll, background,
                                wave, orbit);
}

// The explorer's numbers for n and K laps on the ring's fit (unrolled 0) or
// the unrolled view's (1), as eight doubles: whole (0 or 1), out of step,
// join bar length, laps' factor, circumference, wavelength, whole
// wavelengths, nodes. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_explorer_numbers(double n, int32_t laps, int32_t width, int32_t height,
                                                            int32_t unrolled)
{
    static double out[8];
    if (!web::IsFiniteIn(n, range::QuantumNumber) || !range::Laps.Contains(laps) || !web::SizeInRange(width, height))
        return nullptr;
    const SceneFit fit = unrolled ? UnrolledFit(width, height) : RingFit(width, height);
    const ExplorerNumbers numbers = Numbers(n, laps, fit);
    const double values[8] = {numbers.Whole ? 1.0 : 0.0, numbers.OutOfStep, numbers.JoinBarLength, numbers.LapsFactor,
                              numbers.Circumference, numbers.Wavelength, double(numbers.WholeWavelengths),
                              double(numbers.Nodes)};
    std::copy(std::begin(values), std::end(values), out);
    return out;
}

// The ladder of Z with level `current` highlighted and the jump from level
// `from` to `to` (each 0 for none).
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_ladder(int32_t width, int32_t height, int32_t z, int32_t current,
                                                        int32_t from, int32_t to, uint32_t background, uint32_t wave,
                                                        uint32_t orbit)
{
    LadderSettings settings;
    if (!web::SizeInRange(width, height) || !range::NuclearCharge.Contains(z) || !web::IsLevelOrNone(current) ||
        !web::IsLevelOrNone(from) || !web::IsLevelOrNone(to) || !web::LookFrom(background, wave, orbit, settings.Look))
        return nullptr;
    settings.NuclearCharge = z;
    settings.Current = current;
    settings.From = from;
    settings.To = to;
    return web::Publish(LadderScene(width, height, settings));
}

// Orbits 1 … n of Z to scale.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_scale(int32_t width, int32_t height, int32_t z, int32_t n,
                                                       uint32_t background, uint32_t wave, uint32_t orbit)
{
    ScaleSettings settings;
    if (!web::SizeInRange(width, height) || !range::NuclearCharge.Contains(z) || !range::Level.Contains(n) ||
        !web::LookFrom(background, wave, orbit, settings.Look))
        return nullptr;
    settings.NuclearCharge = z;
    settings.QuantumNumber = n;
    return web::Publish(ScaleScene(width, height, settings));
}

// The level under a point of the ladder of this size; 0 for none, -1 for a
// refused value.
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_ladder_level_at(int32_t width, int32_t height, int32_t z, double x, double y)
{
    if (!web::SizeInRange(width, height) || !range::NuclearCharge.Contains(z) || !std::isfinite(x) ||
        !std::isfinite(y))
        return -1;
    return LadderLevelAt(width, height, z, {x, y});
}

// Level n of Z as five doubles: radius (m), speed (m/s), wavelength (m),
// angular momentum (ħ), energy (eV). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_atom_level(int32_t z, int32_t n)
{
    static double out[5];
    if (!range::NuclearCharge.Contains(z) || !range::Level.Contains(n))
        return nullptr;
    const atom::Level level = atom::LevelOf(z, n);
    const double values[5] = {level.RadiusM, level.SpeedMPerS, level.WavelengthM, level.AngularMomentumHbar,
                              level.EnergyEv};
    std::copy(std::begin(values), std::end(values), out);
    return out;
}

// `count` samples of the wave's tone for n, 16-bit, at the tone's rate;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const int16_t* zelbrin_tone_samples(double n, int32_t count)
{
    static std::vector<int16_t> samples;
    if (!web::IsFiniteIn(n, range::QuantumNumber) || !range::ToneSamples.Contains(count))
        return nullptr;
    samples = ToneSamples(n, count);
    return samples.data();
}

}  // extern "C"

// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's scenes, numbers and tone for the page, as plain C exports
// (zelbrin_scene_*, zelbrin_explorer_*, zelbrin_tone_*); core-loader.js wraps
// them. Every value the page passes is checked here: out of range or not a
// number, and the call gives a null pointer and builds nothing.
//
// A scene, flattened: one run of doubles, colours as 0xRRGGBB (the page's
// way of writing them).
//   header   length (doubles, header included), width, height, background, item count
//   per item kind, role, index, colour, width, flags, then by kind:
//     0 polyline  point count, then x, y for each point
//     1 circle    centre x, centre y, radius
//     2 dot       centre x, centre y, radius
//     3 bracket   from x, from y, to x, to y, side x, side y, depth
//     4 label     anchor x, anchor y, horizontal (0 left, 1 centre, 2 right),
//                 vertical (0 top, 1 middle, 2 bottom), text id, argument
//                 count, then value, decimals for each argument
//     5 rectangle left, top, width, height, hatch colour
//   kind and role are the core's Primitive alternative and Role in order;
//   width is the line width in pixels (a label's: its font height); flags:
//   1 dashed, 2 filled (a dot), 4 hatched (a rectangle). Coordinates are pixel centres of a picture
//   width × height pixels.
#include "SceneBinding.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <variant>
#include <vector>

#include "AtomScenes.h"
#include "WaveTone.h"

namespace zelbrin::web {

namespace {

using namespace zelbrin::explorer;

constexpr int32_t MaxSceneSide = 8192;
constexpr int32_t MaxToneSamples = ToneSampleRate;

// 0x00BBGGRR and 0x00RRGGBB are each other with red and blue swapped.
std::vector<double>& SceneBuffer()
{
    static std::vector<double> buffer;
    return buffer;
}

class Flattener {
public:
    explicit Flattener(std::vector<double>& out) : out_(out) {}

    void operator()(const Polyline& p)
    {
        Head(0, p.Role, p.Index, p.Stroke.Colour, p.Stroke.Width, p.Stroke.Dashed ? 1 : 0);
        Put(static_cast<double>(p.Points.size()));
        for (const PointF& point : p.Points)
            Put(point.X, point.Y);
    }
    void operator()(const Circle& c)
    {
        Head(1, c.Role, 0, c.Stroke.Colour, c.Stroke.Width, c.Stroke.Dashed ? 1 : 0);
        Put(c.Centre.X, c.Centre.Y);
        Put(c.Radius);
    }
    void operator()(const Dot& d)
    {
        Head(2, d.Role, 0, d.Colour, 2, d.Filled ? 2 : 0);
        Put(d.Centre.X, d.Centre.Y);
        Put(d.Radius);
    }
    void operator()(const Bracket& b)
    {
        Head(3, b.Role, b.Index, b.Stroke.Colour, b.Stroke.Width, b.Stroke.Dashed ? 1 : 0);
        Put(b.From.X, b.From.Y);
        Put(b.To.X, b.To.Y);
        Put(b.Side.X, b.Side.Y);
        Put(b.Depth);
    }
    void operator()(const Label& l)
    {
        Head(4, l.Role, 0, l.Colour, l.Size, 0);
        Put(l.Anchor.X, l.Anchor.Y);
        Put(static_cast<double>(l.Horizontal), static_cast<double>(l.Vertical));
        Put(static_cast<double>(l.Text), static_cast<double>(l.Args.size()));
        for (const TextArg& arg : l.Args)
            Put(arg.Value, arg.Decimals);
    }

    void operator()(const FilledRect& r)
    {
        Head(5, r.Role, r.Index, r.Colour, 0, r.Hatched ? 4 : 0);
        Put(r.Left, r.Top);
        Put(r.Width, r.Height);
        Put(RgbFromColour(r.HatchColour));
    }

private:
    void Head(int kind, Role role, int index, Colour colour, double width, int flags)
    {
        Put(kind, static_cast<double>(role));
        Put(index, RgbFromColour(colour));
        Put(width, flags);
    }
    void Put(double a) { out_.push_back(a); }
    void Put(double a, double b)
    {
        out_.push_back(a);
        out_.push_back(b);
    }

    std::vector<double>& out_;
};

bool InRange(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

// The settings from the page's arguments, or false when one is out of range.
bool Settings(double n, double phase, double cutDegrees, int32_t laps, int32_t sum, double unroll,
              uint32_t background, uint32_t wave, uint32_t orbit, ExplorerSettings& settings)
{
    if (!InRange(n, 0.5, 10) || !std::isfinite(phase) || !std::isfinite(cutDegrees) || laps < 1 || laps > 10
        || !InRange(unroll, 0, 1) || background > 0xFFFFFFu || wave > 0xFFFFFFu || orbit > 0xFFFFFFu)
        return false;
    settings.QuantumNumber = n;
    // Reduced first: a huge angle would lose the precision the picture needs.
    settings.Phase = std::remainder(phase, 2 * std::numbers::pi);
    settings.CutDegrees = std::remainder(cutDegrees, 360);
    settings.Laps = laps;
    settings.SumLaps = sum != 0;
    settings.Unroll = unroll;
    settings.Colours = {ColourFromRgb(background), ColourFromRgb(wave), ColourFromRgb(orbit)};
    return true;
}

bool SizeInRange(int32_t width, int32_t height)
{
    return width >= 1 && width <= MaxSceneSide && height >= 1 && height <= MaxSceneSide;
}

// One of the explorer's two scenes, published; nullptr for a refused value.
const double* PublishExplorerScene(explorer::Scene (*build)(int32_t, int32_t, const explorer::ExplorerSettings&),
                                   int32_t width, int32_t height, double n, double phase, double cutDegrees,
                                   int32_t laps, int32_t sum, double unroll, uint32_t background, uint32_t wave,
                                   uint32_t orbit)
{
    explorer::ExplorerSettings settings;
    if (!SizeInRange(width, height)
        || !Settings(n, phase, cutDegrees, laps, sum, unroll, background, wave, orbit, settings))
        return nullptr;
    return PublishScene(build(width, height, settings));
}

}  // namespace

const double* PublishScene(const explorer::Scene& scene)
{
    std::vector<double>& out = SceneBuffer();
    out.clear();
    out.insert(out.end(), {0, double(scene.Width), double(scene.Height), double(RgbFromColour(scene.Background)),
                           double(scene.Items.size())});
    Flattener flatten(out);
    for (const Primitive& item : scene.Items)
        std::visit(flatten, item);
    out[0] = static_cast<double>(out.size());
    return out.data();
}

}  // namespace zelbrin::web

using namespace zelbrin;

extern "C" {

// The ring, and the unrolled orbit: width × height pixels, n 0.5 … 10, phase
// in radians, the cut in degrees, laps 1 … 10, sum 0 or 1, unroll 0 … 1,
// colours 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_explore(int32_t width, int32_t height, double n, double phase,
                                                         double cutDegrees, int32_t laps, int32_t sum, double unroll,
                                                         uint32_t background, uint32_t wave, uint32_t orbit)
{
    return web::PublishExplorerScene(explorer::ExploreScene, width, height, n, phase, cutDegrees, laps, sum, unroll,
                                     background, wave, orbit);
}

EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_unrolled(int32_t width, int32_t height, double n, double phase,
                                                          double cutDegrees, int32_t laps, int32_t sum, double unroll,
                                                          uint32_t background, uint32_t wave, uint32_t orbit)
{
    return web::PublishExplorerScene(explorer::UnrolledScene, width, height, n, phase, cutDegrees, laps, sum, unroll,
                                     background, wave, orbit);
}

// The explorer's numbers for n and K laps on the ring's fit (unrolled 0) or
// the unrolled view's (1), as eight doubles: whole (0 or 1), out of step,
// join bar length, laps' factor, circumference, wavelength, whole
// wavelengths, nodes. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_explorer_numbers(double n, int32_t laps, int32_t width, int32_t height,
                                                            int32_t unrolled)
{
    static double out[8];
    if (!web::InRange(n, 0.5, 10) || laps < 1 || laps > 10 || !web::SizeInRange(width, height))
        return nullptr;
    const explorer::SceneFit fit = unrolled ? explorer::UnrolledFit(width, height) : explorer::RingFit(width, height);
    const explorer::ExplorerNumbers numbers = explorer::Numbers(n, laps, fit);
    const double values[8] = {numbers.Whole ? 1.0 : 0.0, numbers.OutOfStep, numbers.JoinBarLength, numbers.LapsFactor,
                              numbers.Circumference, numbers.Wavelength, double(numbers.WholeWavelengths),
                              double(numbers.Nodes)};
    std::copy(std::begin(values), std::end(values), out);
    return out;
}

// The ladder of Z (1 … 3) with level `current` highlighted and the jump
// from level `from` to `to` (each 0 for none, else 1 … 10).
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_ladder(int32_t width, int32_t height, int32_t z, int32_t current,
                                                        int32_t from, int32_t to, uint32_t background, uint32_t wave,
                                                        uint32_t orbit)
{
    const auto level = [](int32_t n) { return n >= 0 && n <= atom::MaxLevel; };
    if (!web::SizeInRange(width, height) || z < atom::MinNuclearCharge || z > atom::MaxNuclearCharge
        || !level(current) || !level(from) || !level(to) || background > 0xFFFFFFu || wave > 0xFFFFFFu
        || orbit > 0xFFFFFFu)
        return nullptr;
    explorer::LadderSettings settings;
    settings.NuclearCharge = z;
    settings.Current = current;
    settings.From = from;
    settings.To = to;
    settings.Colours = {ColourFromRgb(background), ColourFromRgb(wave), ColourFromRgb(orbit)};
    return web::PublishScene(explorer::LadderScene(width, height, settings));
}

// Orbits 1 … n of Z to scale.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene_scale(int32_t width, int32_t height, int32_t z, int32_t n,
                                                       uint32_t background, uint32_t wave, uint32_t orbit)
{
    if (!web::SizeInRange(width, height) || z < atom::MinNuclearCharge || z > atom::MaxNuclearCharge
        || n < atom::MinLevel || n > atom::MaxLevel || background > 0xFFFFFFu || wave > 0xFFFFFFu
        || orbit > 0xFFFFFFu)
        return nullptr;
    explorer::ScaleSettings settings;
    settings.NuclearCharge = z;
    settings.QuantumNumber = n;
    settings.Colours = {ColourFromRgb(background), ColourFromRgb(wave), ColourFromRgb(orbit)};
    return web::PublishScene(explorer::ScaleScene(width, height, settings));
}

// The level under a point of the ladder of this size; 0 for none, -1 for a
// refused value.
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_ladder_level_at(int32_t width, int32_t height, int32_t z, double x, double y)
{
    if (!web::SizeInRange(width, height) || z < atom::MinNuclearCharge || z > atom::MaxNuclearCharge
        || !std::isfinite(x) || !std::isfinite(y))
        return -1;
    return explorer::LadderLevelAt(width, height, z, {x, y});
}

// Level n of Z as five doubles: radius (m), speed (m/s), wavelength (m),
// angular momentum (ħ), energy (eV). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_atom_level(int32_t z, int32_t n)
{
    static double out[5];
    if (z < atom::MinNuclearCharge || z > atom::MaxNuclearCharge || n < atom::MinLevel || n > atom::MaxLevel)
        return nullptr;
    const atom::Level level = atom::LevelOf(z, n);
    const double values[5] = {level.RadiusM, level.SpeedMPerS, level.WavelengthM, level.AngularMomentumHbar,
                              level.EnergyEv};
    std::copy(std::begin(values), std::end(values), out);
    return out;
}

// `count` (1 … 44100) samples of the wave's tone for n, 16-bit, at 44.1 kHz;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const int16_t* zelbrin_tone_samples(double n, int32_t count)
{
    static std::vector<int16_t> samples;
    if (!web::InRange(n, 0.5, 10) || count < 1 || count > web::MaxToneSamples)
        return nullptr;
    samples = ToneSamples(n, count);
    return samples.data();
}

}  // extern "C"

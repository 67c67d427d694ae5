// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' scenes, numbers and tone for the page, as plain C exports
// (zelbrin_scene, zelbrin_lesson_check, zelbrin_scene_vocabulary and its
// input, zelbrin_explorer_*, zelbrin_ladder_*, zelbrin_spectrum_*,
// zelbrin_atom_*, zelbrin_tone_*);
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
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "AtomScenes.h"
#include "Challenges.h"
#include "ExplorerScenes.h"
#include "Lessons.h"
#include "Ranges.h"
#include "SpectrumScenes.h"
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

// A level, or 0 for none.
bool IsLevelOrNone(int32_t n) { return n == 0 || range::Level.Contains(n); }

// The ladder's jump for a point on it, or false when a value is refused.
bool LadderFrom(int32_t z, int32_t from, int32_t to, LadderSettings& settings)
{
    if (!range::NuclearCharge.Contains(z) || !IsLevelOrNone(from) || !IsLevelOrNone(to))
        return false;
    settings.NuclearCharge = z;
    settings.Current = 0;
    settings.From = from;
    settings.To = to;
    settings.Cursor = 0;
    return true;
}

// The bench's settings: the gas and the mode by their indices in GasNames
// and SpectrumModeNames; lower 1 or 2; air 0 or 1; the range in nm;
// the picked line (0 for none); named 0 or 1; or false when one is refused.
bool SpectrumFrom(int32_t gas, int32_t mode, int32_t lower, int32_t air, double fromNm, double toNm, int32_t pickedUpper,
                  int32_t pickedLower, int32_t named, SpectrumSettings& settings)
{
    if (gas < 0 || gas >= int32_t(std::size(GasNames)) || mode < 0 || mode >= int32_t(std::size(SpectrumModeNames)) ||
        (lower != 1 && lower != 2) || !std::isfinite(fromNm) ||
        !std::isfinite(toNm) || fromNm < SpectrumMinNm || toNm > SpectrumMaxNm || toNm - fromNm < SpectrumNarrowestNm ||
        !IsLevelOrNone(pickedUpper) || !IsLevelOrNone(pickedLower))
        return false;
    settings.Gas = atom::Gases[gas];
    settings.Mode = static_cast<SpectrumMode>(mode);
    settings.Lower = lower;
    settings.Air = air != 0;
    settings.FromNm = fromNm;
    settings.ToNm = toNm;
    settings.PickedUpper = pickedUpper;
    settings.PickedLower = pickedLower;
    settings.Named = named != 0;
    return true;
}

// Where the page writes a call's values and look before the call: room for
// the most controls any scene or lesson reads and the look after them.
constexpr size_t InputRoom = 64;
double Input[InputRoom];

// An index or a size as the page passes it, a double, so that JavaScript
// cannot round 1.5 to 1 or NaN to 0 before it is checked.
bool IsWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

template <typename T>
bool Indexes(double index, std::span<T> rows)
{
    return IsWhole(index) && index >= 0 && index < static_cast<double>(rows.size());
}

bool SideInRange(double side) { return IsWhole(side) && range::SceneSide.Contains(static_cast<int64_t>(side)); }

std::span<const double> Doubles(const double* values, int32_t count)
{
    return count >= 0 && values ? std::span<const double>(values, static_cast<size_t>(count)) : std::span<const double>();
}

// A series as the page names it: 0 none, 1 to 6 Lyman to Humphreys, 7 Fowler, 8 Pickering.
double SeriesCode(std::string_view series)
{
    static constexpr std::string_view Names[] = {"Lyman", "Balmer", "Paschen", "Brackett", "Pfund", "Humphreys",
                                                 "Fowler", "Pickering"};
    for (size_t i = 0; i < std::size(Names); ++i)
        if (series == Names[i])
            return double(i + 1);
    return 0;
}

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

// The lessons' questions, their answers worked out by the core, as JSON
// (Challenges.h), NUL-terminated UTF-8 that stays valid.
EMSCRIPTEN_KEEPALIVE const char* zelbrin_challenges()
{
    static const std::string challenges = ChallengesJson();
    return challenges.c_str();
}

// The worksheets' titles by lesson name, as JSON (Challenges.h).
EMSCRIPTEN_KEEPALIVE const char* zelbrin_lesson_titles()
{
    static const std::string titles = LessonTitlesJson();
    return titles.c_str();
}

// Room for `count` doubles, where the page writes a call's values and
// look; null for more than there is room for.
EMSCRIPTEN_KEEPALIVE double* zelbrin_scene_input(int32_t count)
{
    return count >= 0 && static_cast<size_t>(count) <= web::InputRoom ? web::Input : nullptr;
}

// Any scene, by its index in the vocabulary's scene list: width × height
// pixels (the index and the sides as doubles, so that each is checked
// whole), the phase in radians, its values in its row's control order
// (Lessons.h: a number or whole number as itself, a switch 0 or 1, a choice
// its index, a set its bits), each checked against its row and then the
// scene's rules, and the look in the layout the vocabulary names (the
// display too). Built as the page shows a lesson's scenes: a pair side by
// side, each caption and key entry said once between them.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_scene(double scene, double width, double height, double phase,
                                                 const double* values, int32_t count, const double* look,
                                                 int32_t lookCount)
{
    if (!web::Indexes(scene, SceneRows()) || !web::SideInRange(width) || !web::SideInRange(height) ||
        !std::isfinite(phase))
        return nullptr;
    const SceneRow& row = *SceneRows()[static_cast<size_t>(scene)];
    const std::span<const double> given = web::Doubles(values, count);
    const std::optional<SceneLook> chosen = LookFrom(web::Doubles(look, lookCount));
    if (given.size() != row.Controls.size() || Check(row, given) || !chosen)
        return nullptr;
    return web::Publish(row.Build(static_cast<int32_t>(width), static_cast<int32_t>(height),
                                  SceneValues(row.Controls, given), phase, *chosen, Showing::Paired));
}

// A lesson's settings (by its index in the vocabulary's lesson list, in its
// controls' order) checked without building anything: 0 when they hold;
// 1 + i when control i refuses its value; 1 + the control count + r when
// the lesson's rule r (the vocabulary's order) fails; -1 for a call that
// names no lesson or gives another count.
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_lesson_check(double lesson, const double* values, int32_t count)
{
    if (!web::Indexes(lesson, LessonRows()))
        return -1;
    const LessonRow& row = LessonRows()[static_cast<size_t>(lesson)];
    const std::span<const double> given = web::Doubles(values, count);
    if (given.size() != row.Controls.size())
        return -1;
    const std::vector<const SceneRule*> rules = RulesOf(row);
    const std::optional<Refusal> refused = Check(row.Controls, given, rules);
    if (!refused)
        return 0;
    if (refused->Control)
        return static_cast<int32_t>(1 + *refused->Control);
    const auto rule = std::find(rules.begin(), rules.end(), refused->Rule) - rules.begin();
    return static_cast<int32_t>(1 + row.Controls.size() + static_cast<size_t>(rule));
}

// The explorer's numbers for n, K laps and Z, as seven doubles: whole (0 or
// 1), out of step, the laps' factor, whole wavelengths, nodes, and Bohr's
// 2πr and λ in nm for this n. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_explorer_numbers(double n, int32_t laps, int32_t z)
{
    static double out[7];
    if (!web::IsFiniteIn(n, range::QuantumNumber) || !range::Laps.Contains(laps) || !range::NuclearCharge.Contains(z))
        return nullptr;
    const ExplorerNumbers numbers = Numbers(n, laps, {}, z);
    const double values[7] = {numbers.Whole ? 1.0 : 0.0, numbers.OutOfStep, numbers.LapsFactor,
                              double(numbers.WholeWavelengths), double(numbers.Nodes), numbers.CircumferenceNm,
                              numbers.WavelengthNm};
    std::copy(std::begin(values), std::end(values), out);
    return out;
}

// The level under a point of the ladder of this size, as it is drawn with
// this jump and in this look (zelbrin_scene's layout, the display too, so
// that a point lands where the picture drew); 0 for none, -1 for a refused
// value.
EMSCRIPTEN_KEEPALIVE int32_t zelbrin_ladder_level_at(int32_t width, int32_t height, int32_t z, int32_t from,
                                                     int32_t to, const double* look, int32_t lookCount, double x,
                                                     double y)
{
    LadderSettings settings;
    const std::optional<SceneLook> chosen = LookFrom(web::Doubles(look, lookCount));
    if (!web::SizeInRange(width, height) || !web::LadderFrom(z, from, to, settings) || !chosen || !std::isfinite(x) ||
        !std::isfinite(y))
        return -1;
    settings.Look = *chosen;
    return LadderLevelAt(width, height, settings, {x, y});
}

// The source's lines, shortest first: a count, then per line upper, lower,
// vacuum nm, air nm (0 for none), shown nm, energy eV, region (0 ultraviolet,
// 1 visible, 2 infrared) and series (SeriesCode). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_spectrum_lines(int32_t gas, int32_t mode, int32_t lower, int32_t air)
{
    static std::vector<double> out;
    SpectrumSettings settings;
    if (!web::SpectrumFrom(gas, mode, lower, air, SpectrumDefaultFromNm, SpectrumDefaultToNm, 0, 0, 1, settings))
        return nullptr;
    const std::vector<SpectrumLine> lines = SpectrumLines(settings);
    out.assign(1, double(lines.size()));
    for (const SpectrumLine& line : lines) {
        const atom::Transition& t = line.Light;
        out.insert(out.end(), {double(t.Upper), double(t.Lower), t.VacuumWavelengthM * 1e9,
                               t.HasAirWavelength ? t.AirWavelengthM * 1e9 : 0, line.ShownNm, t.EnergyEv,
                               double(static_cast<int>(t.Look.Region)), web::SeriesCode(t.Series)});
    }
    return out.data();
}

// The strip's ends on a picture of this size in this look (zelbrin_scene's
// layout, the display too), as four doubles: left and right x, the range's
// from and to nm. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* zelbrin_spectrum_layout(int32_t width, int32_t height, int32_t mode, double fromNm,
                                                           double toNm, const double* look, int32_t lookCount)
{
    static double out[4];
    SpectrumSettings settings;
    const std::optional<SceneLook> chosen = LookFrom(web::Doubles(look, lookCount));
    if (!web::SizeInRange(width, height) || !web::SpectrumFrom(0, mode, 1, 0, fromNm, toNm, 0, 0, 1, settings) ||
        !chosen)
        return nullptr;
    settings.Look = *chosen;
    const SpectrumLayout l = SpectrumLayoutFor(width, height, settings);
    const double values[4] = {l.Left, l.Right, l.FromNm, l.ToNm};
    std::copy(std::begin(values), std::end(values), out);
    return out;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explorer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "AtomTables.h"
#include "Lessons.h"
#include "WavesScenes.h"
#include "Output.h"
#include "Render.h"
#include "Tone.h"

namespace zelbrin::tool {

namespace {

// Fixed decimals with a point, whatever the locale.
std::string Fixed(double value)
{
    // Room for 64 characters, far beyond any pixel distance; a number too long for it makes
    // to_chars report an error, and the text is then empty.
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 4);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    // A small negative such as -0.00003 rounds to "-0.0000"; its sign is dropped.
    return text == "-0.0000" ? "0.0000" : text;
}

WriteResult WriteScene(const scenes::Scene& scene, const painter::LabelText& text, const std::string& output)
{
    return WritePng(painter::SceneImage(scene, text), output);
}

// The classic phase step, π/10, repeats after a period of 20 steps.
double PhaseAfter(int64_t steps)
{
    // The remainder is taken while the count is still an integer, so a huge number of steps loses
    // no precision. With 20 steps to a period, 23 steps leave 3, a phase of 0.3π.
    return 2 * std::numbers::pi * static_cast<double>(steps % StepsPerPeriod) / StepsPerPeriod;
}

// The colours come from the options in either case; without the projector the scales keep
// SceneLook's own defaults.
scenes::SceneLook LookFor(const RenderOptions& options)
{
    scenes::SceneLook look;
    look.Colours = {options.BackgroundColour, options.WaveColour, options.CircleColour};
    if (options.Projector) {
        look.LineScale = scenes::ProjectorLineScale;
        look.TextScale = scenes::ProjectorTextScale;
    }
    return look;
}

}  // namespace

scenes::ExplorerSettings ExplorerSettingsFor(const RenderOptions& options)
{
    scenes::ExplorerSettings settings;
    settings.QuantumNumber = options.QuantumNumber.AsDouble();
    settings.Phase = PhaseAfter(options.Steps);
    settings.Look = LookFor(options);
    return settings;
}

std::string UnrolledPointsCsv(const RenderOptions& options)
{
    const scenes::ExplorerSettings settings = ExplorerSettingsFor(options);
    std::string csv = "i,s,offset\n";
    // The offsets are in pixels, so the fit must be made from the same width and height as the
    // picture they describe.
    for (const scenes::UnrolledSample& sample : scenes::UnrolledSamples(
             settings.QuantumNumber, settings.Phase, scenes::RingFit(options.Width, options.Height)))
        csv += std::to_string(sample.Index) + ',' + Fixed(sample.Distance) + ',' + Fixed(sample.Offset) + '\n';
    return csv;
}

std::string WavesPointsCsv(const RenderOptions& options)
{
    const double n = options.QuantumNumber.AsDouble(), phase = ExplorerSettingsFor(options).Phase;
    // Adding zero turns a negative zero into a zero.
    const auto field = [](double value) { return ',' + Significant(value + 0.0); };
    std::string csv = "i,angle_deg,clockwise,anticlockwise,sum,mean_square\n";
    // Both 0 and 360 are printed, 361 rows, because the two sides of the cut can differ: at n =
    // 2.5 and phase 0 the sum is 1 at 0 degrees and cos 5π = -1 at 360.
    for (int degrees = 0; degrees <= 360; ++degrees) {
        // WavesAt takes turns, so 90 degrees becomes 0.25; the divisor has to be floating, or
        // every angle below 360 would give 0.
        const scenes::WavesValues v = scenes::WavesAt(n, phase, degrees / 360.0);
        csv += std::to_string(degrees) + ',' + std::to_string(degrees) + field(v.Clockwise) + field(v.Anticlockwise) +
               field(v.Sum) + field(v.MeanSquare) + '\n';
    }
    return csv;
}

WriteResult WriteExplorerOutput(const RenderOptions& options, const painter::LabelText& text)
{
    // Listening makes a sound file and has no scene to build, so it leaves before the lookup
    // below.
    if (options.Action == Command::Listen) {
        const auto count = static_cast<int64_t>(std::lround(options.Seconds * scenes::ToneSampleRate));
        return WriteOutput(options.Output,
                           scenes::WavFile(scenes::ToneSamples(options.QuantumNumber.AsDouble(), count)));
    }
    // A lesson's command draws its scene, alone, from the values given and its rows' defaults.
    const scenes::SceneRow* scene = SceneOf(RowOf(options.Action));
    // A command without a scene ends here with a message, before anything is painted or written.
    if (!scene)
        return {NotWritten, {"not a lesson's command", {}}};
    // Gathered in the order of the scene's controls, since SceneValues gets the two lists side by
    // side and a value carries no name of its own.
    std::vector<double> values;
    for (const scenes::Control* control : scene->Controls)
        values.push_back(options.ValueOf(*control));
    const scenes::SceneValues checked(scene->Controls, values);
    return WriteScene(scene->Build(options.Width, options.Height, checked, PhaseAfter(options.Steps), LookFor(options),
                                    scenes::Showing::Alone),
                      text, options.Output);
}

}  // namespace zelbrin::tool

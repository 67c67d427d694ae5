// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explorer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "AtomScenes.h"
#include "AtomTables.h"
#include "SpectrumScenes.h"
#include "WavesScenes.h"
#include "Output.h"
#include "Render.h"
#include "Tone.h"

namespace zelbrin::tool {

namespace {

// Fixed decimals with a point, whatever the locale.
std::string Fixed(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 4);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    return text == "-0.0000" ? "0.0000" : text;
}

WriteResult WriteScene(const scenes::Scene& scene, const painter::LabelText& text, const std::string& output)
{
    return WritePng(painter::SceneImage(scene, text), output);
}

}  // namespace

scenes::ExplorerSettings ExplorerSettingsFor(const RenderOptions& options)
{
    scenes::ExplorerSettings settings;
    settings.QuantumNumber = options.QuantumNumber.AsDouble();
    // The classic phase step, π/10, repeats after a period of 20 steps.
    settings.Phase = 2 * std::numbers::pi * static_cast<double>(options.Steps % StepsPerPeriod) / StepsPerPeriod;
    settings.CutDegrees = options.CutDegrees;
    settings.Laps = options.Laps;
    settings.SumLaps = options.SumLaps;
    settings.Unroll = options.Unroll;
    settings.NuclearCharge = options.NuclearCharge;
    settings.ToScale = options.ToScale;
    settings.Look.Colours = {options.BackgroundColour, options.WaveColour, options.CircleColour};
    if (options.Projector) {
        settings.Look.LineScale = scenes::ProjectorLineScale;
        settings.Look.TextScale = scenes::ProjectorTextScale;
    }
    return settings;
}

std::string UnrolledPointsCsv(const RenderOptions& options)
{
    const scenes::ExplorerSettings settings = ExplorerSettingsFor(options);
    std::string csv = "i,s,offset\n";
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
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const scenes::WavesValues v = scenes::WavesAt(n, phase, degrees / 360.0);
        csv += std::to_string(degrees) + ',' + std::to_string(degrees) + field(v.Clockwise) + field(v.Anticlockwise) +
               field(v.Sum) + field(v.MeanSquare) + '\n';
    }
    return csv;
}

WriteResult WriteExplorerOutput(const RenderOptions& options, const painter::LabelText& text)
{
    const scenes::ExplorerSettings settings = ExplorerSettingsFor(options);
    const int32_t width = options.Width, height = options.Height;
    switch (options.Action) {
    case Command::Explore:
        return WriteScene(scenes::ExploreScene(width, height, settings), text, options.Output);
    case Command::Unrolled:
        return WriteScene(scenes::UnrolledScene(width, height, settings), text, options.Output);
    case Command::Ladder: {
        scenes::LadderSettings ladder;
        ladder.NuclearCharge = options.NuclearCharge;
        ladder.Current = static_cast<int32_t>(settings.QuantumNumber);
        ladder.From = options.JumpFrom;
        ladder.To = options.JumpTo;
        ladder.Look = settings.Look;
        return WriteScene(scenes::LadderScene(width, height, ladder), text, options.Output);
    }
    case Command::Scale: {
        scenes::ScaleSettings scale;
        scale.NuclearCharge = options.NuclearCharge;
        scale.QuantumNumber = static_cast<int32_t>(settings.QuantumNumber);
        scale.Look = settings.Look;
        return WriteScene(scenes::ScaleScene(width, height, scale), text, options.Output);
    }
    case Command::Waves: {
        scenes::WavesSettings waves;
        waves.QuantumNumber = settings.QuantumNumber;
        waves.Phase = settings.Phase;
        waves.Show = options.Show;
        waves.Drawing = options.Drawing;
        waves.Look = settings.Look;
        return WriteScene(scenes::WavesScene(width, height, waves), text, options.Output);
    }
    case Command::Spectrum: {
        scenes::SpectrumSettings spectrum;
        spectrum.Gas = options.GasName.value_or(atom::Gas::Hydrogen);
        spectrum.Mode = options.Mode;
        spectrum.Lower = options.Lower;
        spectrum.Air = options.Air;
        spectrum.FromNm = options.FromNm;
        spectrum.ToNm = options.ToNm;
        spectrum.Look = settings.Look;
        return WriteScene(scenes::SpectrumScene(width, height, spectrum), text, options.Output);
    }
    case Command::Listen: {
        const auto count = static_cast<int64_t>(std::lround(options.Seconds * scenes::ToneSampleRate));
        return WriteOutput(options.Output, scenes::WavFile(scenes::ToneSamples(settings.QuantumNumber, count)));
    }
    default:
        return {NotWritten, {"not an explorer command", {}}};
    }
}

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplorerScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Orbit.h"
#include "WaveModel.h"

namespace zelbrin::scenes {

namespace {

constexpr double Pi = std::numbers::pi;

PointF At(double x, double y) { return {x, y}; }

Label Text(TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
           std::vector<TextArg> args = {})
{
    return MakeLabel(Role::Caption, id, anchor, h, v, size, colour, std::move(args));
}

// What every part of one explorer scene shares: its fit, numbers, inks and sizes.
struct Frame {
    const ExplorerSettings& Settings;
    SceneFit Fit;
    ExplorerNumbers Figures;
    Inks Ink;
    double CosPhase = 1;
    double FontSize = 12;
    double Margin = 6;
    double Line = LineWidth;
    Scene Out;

    Frame(int32_t width, int32_t height, const ExplorerSettings& settings, const SceneFit& fit, int laps)
        : Settings(settings), Fit(fit), Figures(Numbers(settings.QuantumNumber, laps, fit)),
          Ink(InksFor(settings.Look.Colours)), CosPhase(std::cos(settings.Phase)),
          FontSize(scenes::FontSize(FontRule::Explorer, width, height, settings.Look)), Margin(FontSize / 2),
          Line(ScaledLine(settings.Look, LineWidth))
    {
        Out.Width = width;
        Out.Height = height;
        Out.Background = settings.Look.Colours.Background;
    }

    template <typename T>
    void Add(T item) { Out.Items.emplace_back(std::move(item)); }
};

// The words on how the wave comes back to the cut.
Label StepCaption(double n, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour)
{
    const double f = std::fabs(OutOfStep(n));
    if (f == 0)
        return Text(TextId::InStep, anchor, h, v, size, colour);
    if (f == 0.5)
        return Text(TextId::HalfOutOfStep, anchor, h, v, size, colour);
    return Text(TextId::OutOfStep, anchor, h, v, size, colour, {{f, 2}});
}

Label OrbitCaption(double n, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour)
{
    return Text(IsWhole(n) ? TextId::AllowedOrbit : TextId::NotAllowedOrbit, anchor, h, v, size, colour);
}

// The ring's point at `turns` of the orbit from the cut, `offset` out from it.
PointF RingPoint(const SceneFit& fit, double cutTurns, double turns, double radius)
{
    const double angle = cutTurns + turns;
    return At(fit.CentreX + radius * CosTurns(angle), fit.CentreY + radius * SinTurns(angle));
}

// Lap k of the wave: r(θ) = R + A·cos(n(θ − θ0))·cos φ for θ − θ0 from
// 2π(k − 1) to 2πk. The points' angles repeat every lap (index i mod N),
// so the last point of a lap lies exactly on the ray of its first.
std::vector<PointF> LapPoints(const Frame& f, int k)
{
    const double n = f.Settings.QuantumNumber, cutTurns = f.Settings.CutDegrees / 360;
    std::vector<PointF> points;
    points.reserve(SceneSegments + 1);
    for (int i = 0; i <= SceneSegments; ++i) {
        const double r = f.Fit.Radius + f.Fit.Amplitude * WaveShape(n, (k - 1) + double(i) / SceneSegments) * f.CosPhase;
        points.push_back(RingPoint(f.Fit, cutTurns, double(i % SceneSegments) / SceneSegments, r));
    }
    return points;
}

// The mean of the laps' offsets r − R, point by point; its size is
// LapsFactor times one lap's.
std::vector<PointF> SumPoints(const Frame& f)
{
    const double n = f.Settings.QuantumNumber, cutTurns = f.Settings.CutDegrees / 360;
    const int laps = f.Settings.Laps;
    std::vector<PointF> points;
    points.reserve(SceneSegments + 1);
    for (int i = 0; i <= SceneSegments; ++i) {
        double offset = 0;
        for (int k = 0; k < laps; ++k)
            offset += WaveShape(n, k + double(i) / SceneSegments);
        const double r = f.Fit.Radius + f.Fit.Amplitude * f.CosPhase * offset / laps;
        points.push_back(RingPoint(f.Fit, cutTurns, double(i % SceneSegments) / SceneSegments, r));
    }
    return points;
}

void AddRingWaves(Frame& f)
{
    const SceneColours& colours = f.Settings.Look.Colours;
    // Further laps beneath the first, fading towards the background.
    for (int k = f.Settings.Laps; k >= 2; --k) {
        Polyline more;
        more.Role = Role::Lap;
        more.Index = k;
        more.Stroke = {MixColours(colours.Wave, colours.Background, 0.8 * (k - 1) / f.Settings.Laps), f.Line, false};
        more.Points = LapPoints(f, k);
        f.Add(std::move(more));
    }
    Polyline wave;
    wave.Role = Role::Wave;
    wave.Index = 1;
    wave.Stroke = {colours.Wave, f.Line, false};
    wave.Points = LapPoints(f, 1);
    f.Add(std::move(wave));
    if (f.Settings.SumLaps) {
        Polyline sum;
        sum.Role = Role::Sum;
        sum.Stroke = {f.Ink.Sum, f.Line, false};
        sum.Points = SumPoints(f);
        f.Add(std::move(sum));
    }
}

// The join bar on the cut's ray, from the envelope where the wave starts
// (R + A) to where it comes back (R + A·cos 2πn): A·|1 − cos 2πn| long,
// so the break shows at every phase, even where cos φ = 0.
void AddJoinBar(Frame& f)
{
    if (f.Figures.Whole)
        return;
    const double n = f.Settings.QuantumNumber, cutTurns = f.Settings.CutDegrees / 360;
    Polyline bar;
    bar.Role = Role::JoinBar;
    bar.Stroke = {f.Ink.JoinBar, 2 * f.Line, false};
    for (const double r : {f.Fit.Radius + f.Fit.Amplitude, f.Fit.Radius + f.Fit.Amplitude * CosTurns(n)})
        bar.Points.push_back(RingPoint(f.Fit, cutTurns, 0, r));
    f.Add(std::move(bar));
}

void AddRingCaptions(Frame& f)
{
    const double n = f.Settings.QuantumNumber, size = f.FontSize, margin = f.Margin;
    const double width = f.Out.Width, height = f.Out.Height;
    f.Add(OrbitCaption(n, At(margin, margin), HorizontalAlign::Left, VerticalAlign::Top, size, f.Ink.Text));
    f.Add(Text(TextId::Model, At(width - margin, margin), HorizontalAlign::Right, VerticalAlign::Top, size, f.Ink.Note));
    if (f.Settings.SumLaps)
        f.Add(Text(TextId::LapsMean, At(margin, margin + 1.3 * size), HorizontalAlign::Left, VerticalAlign::Top, size,
                   f.Ink.Sum, {{double(f.Settings.Laps), 0}, {f.Figures.LapsFactor, 2}}));
    f.Add(StepCaption(n, At(margin, height - margin - 1.2 * size), HorizontalAlign::Left, VerticalAlign::Bottom, size,
                      f.Ink.Text));
    f.Add(Text(TextId::NotToScale, At(margin, height - margin), HorizontalAlign::Left, VerticalAlign::Bottom,
               0.85 * size, f.Ink.Note));
}

}  // namespace

SceneFit RingFit(int32_t width, int32_t height)
{
    OrbitViewState state;
    Fit(state, width, height);
    return {static_cast<double>(state.CentreX), static_cast<double>(state.CentreY),
            static_cast<double>(state.Radius), static_cast<double>(state.Amplitude)};
}

SceneFit UnrolledFit(int32_t width, int32_t height)
{
    SceneFit fit = RingFit(width, height);
    // Room at each side for the ends' labels and the ghost after the end.
    const double margin = std::max(0.08 * width, 2 * FontSize(FontRule::Explorer, width, height, {}));
    const double room = std::max(1.0, width - 2 * margin);
    const double circumference = 2 * Pi * fit.Radius;
    if (circumference > room) {
        const double scale = room / circumference;
        fit.Radius *= scale;
        fit.Amplitude *= scale;
    }
    return fit;
}

ExplorerNumbers Numbers(double quantumNumber, int laps, const SceneFit& fit)
{
    ExplorerNumbers numbers;
    const double n = quantumNumber;
    numbers.Whole = IsWhole(n);
    numbers.OutOfStep = OutOfStep(n);
    // The envelope's value where the wave comes back, against 1 where it starts.
    numbers.JoinBarLength = fit.Amplitude * std::fabs(1 - CosTurns(n));
    numbers.LapsFactor = LapsFactor(n, laps);
    numbers.Circumference = 2 * Pi * fit.Radius;
    numbers.Wavelength = numbers.Circumference / n;
    numbers.WholeWavelengths = static_cast<int>(std::floor(n));
    numbers.Nodes = static_cast<int>(NodePositions(n, numbers.Circumference).size());
    return numbers;
}

Scene ExploreScene(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    Frame f(width, height, settings, RingFit(width, height), settings.Laps);
    // The orbit, dashed exactly when n is not whole.
    Circle orbit;
    orbit.Stroke = {settings.Look.Colours.Orbit, f.Line, !f.Figures.Whole};
    orbit.Centre = At(f.Fit.CentreX, f.Fit.CentreY);
    orbit.Radius = f.Fit.Radius;
    f.Add(orbit);
    AddRingWaves(f);
    AddJoinBar(f);
    AddRingCaptions(f);
    return std::move(f.Out);
}

namespace {

// The orbit bent at constant length C, the cut at the bottom: unroll 0 is the
// ring of the fit, unroll 1 a straight line from left to right. In between it
// is an arc of curvature (1 − u)/R whose middle, opposite the cut, stays at
// the top with its tangent level, so the ends open downwards and outwards and
// the arc never grows past the ring's height or the line's width.
class Bend {
public:
    Bend(const SceneFit& fit, double unroll)
        : half_(Pi * fit.Radius), curvature_(fit.Radius > 0 ? (1 - unroll) / fit.Radius : 0),
          middle_(scenes::At(fit.CentreX, fit.CentreY))
    {
    }

    // The point at distance s from the cut along the bent orbit, moved by
    // `offset` along the normal (away from the ring's centre positive).
    PointF At(double s, double offset) const
    {
        const double d = s - half_;
        // The chord from the middle: 2·sin(κd/2)/κ long, along the tangent
        // turned by κd/2 (angles grow clockwise on the picture, as θ does).
        const double half = curvature_ * d / 2;
        const double chord = half == 0 ? d : 2 * std::sin(half) / curvature_;
        const double tangent = 2 * half;
        // The outward normal is the tangent turned back a quarter.
        return scenes::At(middle_.X + chord * std::cos(half) + offset * std::sin(tangent),
                          middle_.Y + chord * std::sin(half) - offset * std::cos(tangent));
    }

    // The outward normal at s.
    PointF Normal(double s) const
    {
        const double tangent = curvature_ * (s - half_);
        return scenes::At(std::sin(tangent), -std::cos(tangent));
    }

    // Moves the bent orbit so that the box of its points is centred on (x, y).
    void CentreOn(double x, double y, double circumference)
    {
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (int i = 0; i <= SceneSegments; ++i) {
            const PointF p = At(circumference * i / SceneSegments, 0);
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        middle_.X += x - (left + right) / 2;
        middle_.Y += y - (top + bottom) / 2;
    }

private:
    double half_;       // C/2
    double curvature_;  // κ
    PointF middle_;
};

// λ brackets under the straight baseline: 1..⌊n⌋ whole, then the part left over.
void AddBrackets(Frame& f, const Bend& bend)
{
    const double n = f.Settings.QuantumNumber, c = f.Figures.Circumference, lambda = f.Figures.Wavelength;
    const double size = f.FontSize;
    const double offset = -(f.Fit.Amplitude + 0.6 * size);
    const int whole = f.Figures.WholeWavelengths;
    for (int j = 1; j <= whole + 1; ++j) {
        const double from = (j - 1) * lambda;
        const double to = j <= whole ? j * lambda : c;
        if (j > whole && f.Figures.Whole)
            break;
        Bracket bracket;
        bracket.Index = j;
        bracket.Stroke = {f.Ink.Note, ScaledLine(f.Settings.Look, 1), false};
        bracket.From = bend.At(from, offset);
        bracket.To = bend.At(to, offset);
        bracket.Side = bend.Normal((from + to) / 2);
        bracket.Depth = 0.4 * size;
        f.Add(bracket);
        const PointF label = bend.At((from + to) / 2, offset - 0.3 * size);
        if (j <= whole)
            f.Add(Text(TextId::WavelengthNumber, label, HorizontalAlign::Centre, VerticalAlign::Top, 0.85 * size,
                       f.Ink.Note, {{double(j), 0}}));
        else
            f.Add(Text(TextId::WavelengthPart, label, HorizontalAlign::Centre, VerticalAlign::Top, 0.85 * size,
                       f.Ink.Note, {{n - whole, 2}}));
    }
}

// Both ends alike: a tick across the baseline.
void AddEndTicks(Frame& f, const Bend& bend)
{
    const double tick = f.Fit.Amplitude + 0.3 * f.FontSize;
    for (const double s : {0.0, f.Figures.Circumference}) {
        Polyline mark;
        mark.Role = Role::End;
        mark.Stroke = {f.Ink.Text, f.Line, false};
        mark.Points = {bend.At(s, -tick), bend.At(s, tick)};
        f.Add(std::move(mark));
    }
}

// The ghost: the wave's start again after the end, where a wave that
// joined itself would go on; for whole n it would continue the end. No
// orbit (a picture too small for one), no ghost.
void AddGhostLine(Frame& f, const Bend& bend)
{
    const double n = f.Settings.QuantumNumber, c = f.Figures.Circumference;
    if (f.Figures.Whole || !(c > 0))
        return;
    const double length = std::min(f.Figures.Wavelength / 2, 1.5 * f.FontSize + f.Fit.Amplitude);
    const int segments = std::max(2, static_cast<int>(std::ceil(SceneSegments * length / c)));
    const SceneColours& colours = f.Settings.Look.Colours;
    Polyline ghost;
    ghost.Role = Role::Ghost;
    ghost.Stroke = {MixColours(colours.Wave, colours.Background, 0.5), f.Line, true};
    for (int i = 0; i <= segments; ++i) {
        const double s = length * i / segments;
        ghost.Points.push_back(bend.At(c + s, f.Fit.Amplitude * WaveShape(n, s / c) * f.CosPhase));
    }
    f.Add(std::move(ghost));
}

// The wave on the baseline (the ring's offsets r − R at the same angles),
// then its nodes, its ends and the ghost's start as dots.
void AddUnrolledWave(Frame& f, const Bend& bend)
{
    const double n = f.Settings.QuantumNumber, c = f.Figures.Circumference;
    const SceneColours& colours = f.Settings.Look.Colours;
    Polyline wave;
    wave.Role = Role::Wave;
    wave.Index = 1;
    wave.Stroke = {colours.Wave, f.Line, false};
    for (int i = 0; i <= SceneSegments; ++i)
        wave.Points.push_back(
            bend.At(c * i / SceneSegments, f.Fit.Amplitude * WaveShape(n, double(i) / SceneSegments) * f.CosPhase));
    const PointF start = wave.Points.front(), end = wave.Points.back();
    f.Add(std::move(wave));

    auto dot = [&](Role role, Colour colour, PointF centre, double radius, bool filled) {
        Dot d;
        d.Role = role;
        d.Colour = colour;
        d.Centre = centre;
        d.Radius = radius;
        d.Filled = filled;
        d.Width = f.Line;
        f.Add(d);
    };
    for (const double s : NodePositions(n, c))
        dot(Role::Node, f.Ink.Text, bend.At(s, 0), 1.5 * f.Line, true);
    for (const PointF p : {start, end})
        dot(Role::End, colours.Wave, p, 2 * f.Line, true);
    if (!f.Figures.Whole)
        dot(Role::Ghost, MixColours(colours.Wave, colours.Background, 0.5), bend.At(c, f.Fit.Amplitude * f.CosPhase),
            2 * f.Line, false);
}

void AddUnrolledCaptions(Frame& f, const Bend& bend)
{
    const double n = f.Settings.QuantumNumber, c = f.Figures.Circumference, size = f.FontSize, margin = f.Margin;
    const double width = f.Out.Width, height = f.Out.Height;
    // The ends' names outside the wave.
    const double above = f.Fit.Amplitude + 0.5 * size;
    f.Add(Text(TextId::Start, bend.At(0, above), HorizontalAlign::Centre, VerticalAlign::Bottom, 0.85 * size,
               f.Ink.Text));
    f.Add(Text(TextId::End, bend.At(c, above), HorizontalAlign::Centre, VerticalAlign::Bottom, 0.85 * size,
               f.Ink.Text));
    f.Add(Text(TextId::Circumference, At(width / 2, margin), HorizontalAlign::Centre, VerticalAlign::Top, size,
               f.Ink.Text, {{c, 0}, {n, 2}, {f.Figures.Wavelength, 1}}));
    f.Add(StepCaption(n, At(width / 2, margin + 1.3 * size), HorizontalAlign::Centre, VerticalAlign::Top, size,
                      f.Ink.Text));
    f.Add(OrbitCaption(n, At(margin, height - margin - 1.2 * size), HorizontalAlign::Left, VerticalAlign::Bottom, size,
                       f.Ink.Text));
    f.Add(Text(TextId::NotToScale, At(margin, height - margin), HorizontalAlign::Left, VerticalAlign::Bottom,
               0.85 * size, f.Ink.Note));
}

}  // namespace

Scene UnrolledScene(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    Frame f(width, height, settings, UnrolledFit(width, height), 1);
    const double c = f.Figures.Circumference;
    const double unroll = std::clamp(settings.Unroll, 0.0, 1.0);

    // The bent orbit, its box centred on the picture.
    Bend bend(f.Fit, unroll);
    bend.CentreOn(f.Fit.CentreX, f.Fit.CentreY, c);

    // The baseline, C = 2πR long at every unroll; dashed exactly when n is not whole.
    Polyline baseline;
    baseline.Role = Role::Orbit;
    baseline.Stroke = {settings.Look.Colours.Orbit, f.Line, !f.Figures.Whole};
    for (int i = 0; i <= SceneSegments; ++i)
        baseline.Points.push_back(bend.At(c * i / SceneSegments, 0));
    f.Add(std::move(baseline));

    if (unroll == 1)
        AddBrackets(f, bend);
    AddEndTicks(f, bend);
    AddGhostLine(f, bend);
    AddUnrolledWave(f, bend);
    AddUnrolledCaptions(f, bend);
    return std::move(f.Out);
}

std::vector<UnrolledSample> UnrolledSamples(double quantumNumber, double phase, const SceneFit& fit)
{
    const double cosPhase = std::cos(phase);
    const double c = 2 * Pi * fit.Radius;
    std::vector<UnrolledSample> samples;
    for (int i = 0; i <= ClassicSegments; ++i)
        samples.push_back({i, c * i / ClassicSegments,
                           fit.Amplitude * WaveShape(quantumNumber, double(i) / ClassicSegments) * cosPhase});
    return samples;
}

}  // namespace zelbrin::scenes

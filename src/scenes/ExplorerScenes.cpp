// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplorerScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "Atom.h"
#include "Orbit.h"
#include "SceneLayout.h"
#include "WaveModel.h"

namespace zelbrin::scenes {

namespace {

constexpr double Pi = std::numbers::pi;
// The to-scale ring is the fit's at this n, smaller as n² below it.
constexpr double ScaleReferenceN = 10;
// The unrolled wave's nodes and ends, in line widths: small dots and larger rings.
constexpr double NodeRadius = 1.5;
constexpr double EndRadius = 2.5;
// Room the break's label wants inside the ring, in font heights.
constexpr double BreakLabelRoom = 4;
// The unrolled view: room at each side for the ends' labels and the ghost.
constexpr double SideMarginShare = 0.08;
constexpr double SideMarginFonts = 2;

PointF At(double x, double y) { return {x, y}; }

Label Text(TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
           std::vector<TextArg> args = {})
{
    return MakeLabel(Role::Caption, id, anchor, h, v, size, colour, std::move(args));
}

// The labels' font: the explorer's rule times the look's text scale. A
// caption too long for the picture is made smaller on its own (FitToWidth),
// so that one long line never holds every other text back.
double FontOf(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return FontSize(FontRule::Explorer, width, height, settings.Look);
}

// The words on how the wave comes back to the cut.
Label StepCaption(double n, double size, Colour colour)
{
    const double f = std::fabs(OutOfStep(n));
    if (f == 0)
        return Text(TextId::InStep, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour);
    if (f == 0.5)
        return Text(TextId::HalfOutOfStep, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour);
    return Text(TextId::OutOfStep, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour, {{f, 2}});
}

Label OrbitCaption(double n, double size, Colour colour)
{
    return Text(IsWhole(n) ? TextId::AllowedOrbit : TextId::NotAllowedOrbit, {}, HorizontalAlign::Left,
                VerticalAlign::Top, size, colour);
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

    Frame(int32_t width, int32_t height, const ExplorerSettings& settings, const SceneFit& fit, int laps, double font)
        : Settings(settings), Fit(fit), Figures(Numbers(settings.QuantumNumber, laps, fit, settings.NuclearCharge)),
          Ink(InksFor(settings.Look.Colours)), CosPhase(std::cos(settings.Phase)), FontSize(font), Margin(FontSize / 2),
          Line(ScaledLine(settings.Look, LineWidth))
    {
        Out.Width = width;
        Out.Height = height;
        Out.Background = settings.Look.Colours.Background;
    }

    template <typename T>
    void Add(T item) { Out.Items.emplace_back(std::move(item)); }
    double Note() const { return SmallerFont(Settings.Look, FontSize, NoteSize); }
};

// The orbit's size as drawn: to scale, or (the radius and the wave's height alike) not.
Label ScaleNote(const ExplorerSettings& settings, double size, const Inks& ink)
{
    return Text(settings.ToScale ? TextId::OrbitToScale : TextId::NotToScale, {}, HorizontalAlign::Left,
                VerticalAlign::Top, SmallerFont(settings.Look, size, NoteSize), ink.Note);
}

// The captions' words, and n (and the laps) before them, as the picture's
// description: what it shows, not its key.
void DescribeState(Scene& scene, const ExplorerSettings& settings, const Captions& c, std::vector<Worded> more)
{
    Describe(scene, TextId::LevelNumber, {{settings.QuantumNumber, 2}});
    for (const Worded& words : more)
        Describe(scene, words.Text, words.Args);
    for (const std::vector<Label>* rows : {&c.Top, &c.Bottom})
        for (const Label& row : *rows)
            Describe(scene, row.Text, row.Args);
}

// The ring's captions and key, before they are placed.
Captions RingCaptions(const ExplorerSettings& settings, double size, const Inks& ink, double laps)
{
    const double n = settings.QuantumNumber, line = ScaledLine(settings.Look, LineWidth);
    const SceneColours& colours = settings.Look.Colours;
    const bool whole = IsWhole(n);
    Captions c;
    c.Least = LeastFont(settings.Look);
    c.Top.push_back(OrbitCaption(n, size, ink.Text));
    if (whole)
        c.Top.push_back(Text(TextId::JoinsAnywhere, {}, HorizontalAlign::Left, VerticalAlign::Top,
                             SmallerFont(settings.Look, size, NoteSize), ink.JoinBar));
    if (settings.SumLaps)
        c.Top.push_back(Text(TextId::LapsMean, {}, HorizontalAlign::Left, VerticalAlign::Top, size, ink.Sum,
                             {{double(settings.Laps), 0}, {LapsFactor(n, settings.Laps), 2}}));
    c.Bottom.push_back(StepCaption(n, size, ink.Text));
    c.Bottom.push_back(ScaleNote(settings, size, ink));
    using Kind = KeyEntry::Kind;
    c.Key.push_back({Kind::Line, {colours.Wave, line, false}, 0, TextId::KeyWave});
    c.Key.push_back({Kind::Line, {colours.Orbit, line, !whole}, 0, whole ? TextId::KeyOrbit : TextId::KeyOrbitDashed});
    if (settings.Laps > 1)
        c.Key.push_back({Kind::Line, {MixColours(colours.Wave, colours.Background, 0.8 * (laps - 1) / laps), line, false},
                         0, TextId::KeyLaps});
    if (settings.SumLaps)
        c.Key.push_back({Kind::Line, {ink.Sum, line, false}, 0, TextId::KeyMean});
    c.Key.push_back({Kind::Line, {ink.JoinBar, 2 * line, false}, 0, whole ? TextId::KeyCut : TextId::KeyBreak});
    return c;
}

// To scale, the radius is n²/100 of the one the picture gives at n = 10
// (its labels laid out for that n), so that it follows n² exactly however
// the labels of this n lie; no larger than its own room allows.
template <typename LayoutOf>
std::pair<SceneFit, Layout> ScaledToN(std::pair<SceneFit, Layout> own, const ExplorerSettings& settings,
                                      LayoutOf layoutOf)
{
    if (!settings.ToScale)
        return own;
    ExplorerSettings reference = settings;
    reference.QuantumNumber = ScaleReferenceN;
    const double share = settings.QuantumNumber / ScaleReferenceN;
    own.first.Radius = std::min(own.first.Radius, layoutOf(reference).first.Radius * share * share);
    own.first.Amplitude = own.first.Radius / 4;
    return own;
}

double RingFont(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return FontOf(width, height, settings);
}

// The ring's captions as a picture of this width shows them.
Captions FittedRingCaptions(int32_t width, const ExplorerSettings& settings, double size, const Inks& ink)
{
    return FitToWidth(RingCaptions(settings, size, ink, settings.Laps), width, size);
}

// The ring's fit and where its labels go, at a font of f.
std::pair<SceneFit, Layout> RingLayoutAt(int32_t width, int32_t height, const ExplorerSettings& settings, double f,
                                         int lean)
{
    const Captions c = Leaner(FittedRingCaptions(width, settings, f, InksFor(settings.Look.Colours)), lean);
    std::pair<SceneFit, Layout> best{{}, {}};
    std::vector<Layout> layouts = Layouts(width, height, f / 2, c);
    if (const auto between = BetweenTheLabels(width, height, f / 2, c, false, 1))
        layouts.push_back(*between);
    for (const Layout& layout : layouts) {
        const SceneFit fit = FitIn(layout.Box);
        if (layout.Box.Width > 0 && layout.Box.Height > 0 && fit.Radius > best.first.Radius)
            best = {fit, layout};
    }
    // Nowhere clear of the labels: the stacked layout's room, however small,
    // so that the texts give way further.
    if (best.first.Radius == 0) {
        Layout stacked = Layouts(width, height, f / 2, c).back();
        stacked.Box.Height = std::max(1.0, stacked.Box.Height);
        best = {FitIn(stacked.Box), stacked};
    }
    return best;
}

std::pair<SceneFit, Layout> UnscaledRingLayout(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    const double wanted = RingFont(width, height, settings);
    return settings.Labels ? MakeRoom(RingFit(width, height).Radius, wanted, LeastFont(settings.Look),
                                      [&](double f, int lean) { return RingLayoutAt(width, height, settings, f, lean); })
                           : std::pair{RingFit(width, height), Layout{{0, 0, double(width), double(height)}, {}, wanted}};
}

std::pair<SceneFit, Layout> RingLayout(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return ScaledToN(UnscaledRingLayout(width, height, settings), settings,
                     [&](const ExplorerSettings& s) { return UnscaledRingLayout(width, height, s); });
}

// The ring's point at `turns` of the orbit from the cut, `radius` from the centre.
PointF RingPoint(const SceneFit& fit, double cutTurns, double turns, double radius)
{
    const double angle = cutTurns + turns;
    return At(fit.CentreX + radius * CosTurns(angle), fit.CentreY + radius * SinTurns(angle));
}

// What the ring's waves take from n, the laps and the cut alone, not from
// the phase: each lap's shape at every point, and the directions of the
// points from the centre. A view animating asks for a new frame every tick
// with only the phase changed, so these are kept from one frame to the next;
// the points come out exactly as if worked out afresh.
struct RingSamples {
    double QuantumNumber = -1;
    int Laps = 0;
    double CutTurns = -1;
    std::vector<double> Shape;  // lap k (from 1) at point i: Shape[(k - 1) * (SceneSegments + 1) + i]
    std::vector<double> Cos, Sin;

    double At(int lap, int i) const { return Shape[static_cast<size_t>(lap - 1) * (SceneSegments + 1) + i]; }
};

const RingSamples& SamplesFor(double n, int laps, double cutTurns)
{
    thread_local RingSamples kept;
    if (kept.QuantumNumber == n && kept.Laps == laps && kept.CutTurns == cutTurns)
        return kept;
    kept.Shape.clear();
    // Lap k: the shape for θ − θ0 from 2π(k − 1) to 2πk.
    for (int k = 1; k <= laps; ++k)
        for (int i = 0; i <= SceneSegments; ++i)
            kept.Shape.push_back(WaveShape(n, (k - 1) + double(i) / SceneSegments));
    kept.Cos.clear();
    kept.Sin.clear();
    // The points' angles repeat every lap (index i mod N), so the last
    // point of a lap lies exactly on the ray of its first.
    for (int i = 0; i <= SceneSegments; ++i) {
        const double angle = cutTurns + double(i % SceneSegments) / SceneSegments;
        kept.Cos.push_back(CosTurns(angle));
        kept.Sin.push_back(SinTurns(angle));
    }
    kept.QuantumNumber = n;
    kept.Laps = laps;
    kept.CutTurns = cutTurns;
    return kept;
}

PointF RingPoint(const Frame& f, const RingSamples& samples, int i, double radius)
{
    return At(f.Fit.CentreX + radius * samples.Cos[i], f.Fit.CentreY + radius * samples.Sin[i]);
}

// Lap k of the wave: r(θ) = R + A·cos(n(θ − θ0))·cos φ for θ − θ0 from
// 2π(k − 1) to 2πk.
std::vector<PointF> LapPoints(const Frame& f, const RingSamples& samples, int k)
{
    std::vector<PointF> points;
    points.reserve(SceneSegments + 1);
    for (int i = 0; i <= SceneSegments; ++i)
        points.push_back(RingPoint(f, samples, i, f.Fit.Radius + f.Fit.Amplitude * samples.At(k, i) * f.CosPhase));
    return points;
}

// The mean of the laps' offsets r − R, point by point; its size is
// LapsFactor times one lap's.
std::vector<PointF> SumPoints(const Frame& f, const RingSamples& samples)
{
    const int laps = f.Settings.Laps;
    std::vector<PointF> points;
    points.reserve(SceneSegments + 1);
    for (int i = 0; i <= SceneSegments; ++i) {
        double offset = 0;
        for (int k = 1; k <= laps; ++k)
            offset += samples.At(k, i);
        points.push_back(RingPoint(f, samples, i, f.Fit.Radius + f.Fit.Amplitude * f.CosPhase * offset / laps));
    }
    return points;
}

void AddRingWaves(Frame& f)
{
    const SceneColours& colours = f.Settings.Look.Colours;
    const RingSamples& samples = SamplesFor(f.Settings.QuantumNumber, f.Settings.Laps, f.Settings.CutDegrees / 360);
    // Further laps beneath the first, fading towards the background.
    for (int k = f.Settings.Laps; k >= 2; --k) {
        Polyline more;
        more.Role = Role::Lap;
        more.Index = k;
        more.Stroke = {MixColours(colours.Wave, colours.Background, 0.8 * (k - 1) / f.Settings.Laps), f.Line, false};
        more.Points = LapPoints(f, samples, k);
        f.Add(std::move(more));
    }
    Polyline wave;
    wave.Role = Role::Wave;
    wave.Index = 1;
    wave.Stroke = {colours.Wave, f.Line, false};
    wave.Points = LapPoints(f, samples, 1);
    f.Add(std::move(wave));
    if (f.Settings.SumLaps) {
        Polyline sum;
        sum.Role = Role::Sum;
        sum.Stroke = {f.Ink.Sum, f.Line, false};
        sum.Points = SumPoints(f, samples);
        f.Add(std::move(sum));
    }
}

// A label inside the ring near the cut's ray, reaching towards the centre.
Label InsideNearCut(const Frame& f, double cutTurns, TextId id, Colour colour)
{
    const double r = f.Fit.Radius - f.Fit.Amplitude - 0.6 * f.FontSize;
    const double c = CosTurns(cutTurns), s = SinTurns(cutTurns);
    const auto h = c > 0.38 ? HorizontalAlign::Right : c < -0.38 ? HorizontalAlign::Left : HorizontalAlign::Centre;
    const auto v = s > 0.38 ? VerticalAlign::Bottom : s < -0.38 ? VerticalAlign::Top : VerticalAlign::Middle;
    Label label = MakeLabel(Role::JoinBar, id, RingPoint(f.Fit, cutTurns, 0, r), h, v, f.Note(), colour);
    return label;
}

// The join. For a non-whole n: on the cut's ray, the bar from where the wave
// starts (R + A·cos φ) to where it comes back (R + A·cos 2πn·cos φ), so it
// is as long as the break is at this phase, over a faint mark of the
// break's full size (R + A to R + A·cos 2πn), with its short label. For a
// whole n: the cut marked across the wave, where it joins as anywhere.
void AddJoin(Frame& f)
{
    const double n = f.Settings.QuantumNumber, cutTurns = f.Settings.CutDegrees / 360;
    const double R = f.Fit.Radius, A = f.Fit.Amplitude;
    const Colour faint = MixColours(f.Ink.JoinBar, f.Settings.Look.Colours.Background, 0.6);
    auto ray = [&](Role role, Stroke stroke, double from, double to) {
        Polyline line;
        line.Role = role;
        line.Stroke = stroke;
        line.Points = {RingPoint(f.Fit, cutTurns, 0, from), RingPoint(f.Fit, cutTurns, 0, to)};
        f.Add(std::move(line));
    };
    if (f.Figures.Whole) {
        ray(Role::CutMark, {f.Ink.JoinBar, f.Line, false}, R - A - 0.3 * f.FontSize, R + A + 0.3 * f.FontSize);
        return;
    }
    ray(Role::JoinMark, {faint, f.Line, false}, R + A, R + A * CosTurns(n));
    // Under a quarter pixel the wave lies on the orbit: nothing to bridge.
    if (JoinBreakAtPhase(f.Figures, f.Settings.Phase) >= 0.25)
        ray(Role::JoinBar, {f.Ink.JoinBar, 2 * f.Line, false}, R + A * f.CosPhase, R + A * CosTurns(n) * f.CosPhase);
    if (R - A >= BreakLabelRoom * f.FontSize)
        f.Add(InsideNearCut(f, cutTurns, TextId::Break, f.Ink.JoinBar));
}

}  // namespace

SceneFit RingFit(int32_t width, int32_t height)
{
    return FitIn({0, 0, double(width), double(height)});
}

SceneFit ExplorerRingFit(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return RingLayout(width, height, settings).first;
}

double JoinBreakAtPhase(const ExplorerNumbers& numbers, double phase)
{
    return numbers.JoinBarLength * std::fabs(std::cos(phase));
}

ExplorerNumbers Numbers(double quantumNumber, int laps, const SceneFit& fit, int32_t nuclearCharge)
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
    // Bohr's orbit for this n as the formulas give it, whole or not.
    const double a0Nm = atom::BohrRadius * 1e9, z = std::max<int32_t>(1, nuclearCharge);
    numbers.CircumferenceNm = 2 * Pi * n * n * a0Nm / z;
    numbers.WavelengthNm = 2 * Pi * a0Nm * n / z;
    return numbers;
}

Scene ExploreScene(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    const auto [fit, layout] = RingLayout(width, height, settings);
    Frame f(width, height, settings, fit, settings.Laps, layout.Font);
    // The orbit, dashed exactly when n is not whole.
    Circle orbit;
    orbit.Stroke = {settings.Look.Colours.Orbit, f.Line, !f.Figures.Whole};
    orbit.Centre = At(f.Fit.CentreX, f.Fit.CentreY);
    orbit.Radius = f.Fit.Radius;
    f.Add(orbit);
    AddRingWaves(f);
    AddJoin(f);
    if (settings.Labels) {
        const Captions c = FittedRingCaptions(width, settings, f.FontSize, f.Ink);
        std::vector<Worded> laps;
        if (settings.Laps > 1)
            laps.push_back({TextId::DescribeLaps, {{double(settings.Laps), 0}}});
        DescribeState(f.Out, settings, c, laps);
        PlaceCaptions(f.Out, Leaner(c, layout.Lean), layout, f.Margin, f.Ink.Text, false);
    }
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

// The unrolled view's captions and key, before they are placed.
Captions UnrolledCaptions(const ExplorerSettings& settings, double size, const Inks& ink)
{
    const double n = settings.QuantumNumber, line = ScaledLine(settings.Look, LineWidth);
    const SceneColours& colours = settings.Look.Colours;
    const bool whole = IsWhole(n);
    const ExplorerNumbers numbers = Numbers(n, 1, {}, settings.NuclearCharge);
    const bool alone = !settings.Paired;
    Captions c;
    c.Least = LeastFont(settings.Look);
    // Bohr's orbit in nm where there is one; a non-whole n has none, so no size.
    if (whole)
        c.Top.push_back(Text(TextId::Circumference, {}, HorizontalAlign::Centre, VerticalAlign::Top, size, ink.Text,
                             {{numbers.CircumferenceNm, 3}, {n, 2}, {numbers.WavelengthNm, 3}}));
    else
        c.Top.push_back(Text(TextId::CircumferenceNotWhole, {}, HorizontalAlign::Centre, VerticalAlign::Top, size,
                             ink.Text, {{n, 2}}));
    // What the ring beside it says already, only when it stands alone.
    if (alone) {
        c.Top.push_back(StepCaption(n, size, ink.Text));
        c.Bottom.push_back(OrbitCaption(n, size, ink.Text));
        if (whole)
            c.Bottom.push_back(Text(TextId::JoinsAnywhere, {}, HorizontalAlign::Left, VerticalAlign::Top,
                                    SmallerFont(settings.Look, size, NoteSize), ink.JoinBar));
        c.Bottom.push_back(ScaleNote(settings, size, ink));
    }
    using Kind = KeyEntry::Kind;
    if (alone) {
        c.Key.push_back({Kind::Line, {colours.Wave, line, false}, 0, TextId::KeyWave});
        c.Key.push_back({Kind::Line, {colours.Orbit, line, !whole}, 0, whole ? TextId::KeyOrbit : TextId::KeyOrbitDashed});
    }
    c.Key.push_back({Kind::Dot, {ink.Text, line, false}, NodeRadius * line, TextId::KeyNodes});
    c.Key.push_back({Kind::Dot, {colours.Wave, line, false}, EndRadius * line, TextId::KeyEnds, false});
    if (!whole)
        c.Key.push_back({Kind::Line, {MixColours(colours.Wave, colours.Background, 0.5), line, true}, 0, TextId::KeyTail});
    if (whole && alone)
        c.Key.push_back({Kind::Line, {ink.JoinBar, line, false}, 0, TextId::KeyCut});
    if (std::clamp(settings.Unroll, 0.0, 1.0) == 1)
        c.Key.push_back({Kind::Bracket, {ink.Note, ScaledLine(settings.Look, 1), false}, 0, TextId::KeyWavelength});
    return c;
}

// A fit for the unrolled orbit in the room: the ring with its wave, the
// ends' names outside it, and the baseline 2πR with room at its sides.
SceneFit UnrolledFitIn(const Room& room, double f)
{
    SceneFit fit = FitIn(room);
    // At unroll 0 the ends' names stand outside the wave at the cut.
    const double ringRoom = (std::min(room.Width, room.Height) / 2 - 1.6 * f) / 1.25;
    double radius = std::min(fit.Radius, std::max(1.0, ringRoom));
    const double margin = std::max(SideMarginShare * room.Width, SideMarginFonts * f);
    const double across = std::max(1.0, room.Width - 2 * margin);
    radius = std::min(radius, across / (2 * Pi));
    const double scale = fit.Radius > 0 ? radius / fit.Radius : 0;
    fit.Radius *= scale;
    fit.Amplitude *= scale;
    return fit;
}

// The unrolled view's captions as the layout takes them: at every unroll
// with the λ brackets' entry, so that the fit does not jump as it unrolls.
Captions UnrolledLayoutCaptions(int32_t width, const ExplorerSettings& settings, double size)
{
    ExplorerSettings straight = settings;
    straight.Unroll = 1;
    return FitToWidth(UnrolledCaptions(straight, size, InksFor(settings.Look.Colours)), width, size);
}

double UnrolledFont(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return FontOf(width, height, settings);
}

// Whether the unrolled drawing of this fit keeps clear of the bottom rows
// (at the left of the picture's foot) though they share its height: the ring
// (unroll 0) beside them, the straight line's brackets (unroll 1) above them.
bool ClearOfBottomRows(const SceneFit& fit, double height, double f, const Captions& c, const Layout& l)
{
    const double rowsTop = height - f / 2 - RowsHeight(c.Bottom) -
                           (l.Key == KeyPlace::Bottom ? RowsHeight(c.Corner) + KeyHeight(c.Key, c.KeySize) : 0);
    const double rowsRight = f + WidestOf(c.Bottom);
    const bool ringBeside = fit.CentreX - (fit.Radius + fit.Amplitude + 1.6 * f) >= rowsRight;
    const bool lineAbove = fit.CentreY + fit.Amplitude + 2.4 * f <= rowsTop;
    return (ringBeside || fit.CentreY + fit.Radius + fit.Amplitude + 1.6 * f <= rowsTop) && lineAbove;
}

std::pair<SceneFit, Layout> UnrolledLayoutAt(int32_t width, int32_t height, const ExplorerSettings& settings, double f,
                                             int lean)
{
    const Captions c = Leaner(UnrolledLayoutCaptions(width, settings, f), lean);
    std::pair<SceneFit, Layout> best{{}, {}};
    for (const Layout& layout : Layouts(width, height, f / 2, c)) {
        // The top rows are centred over the drawing, so they lie in its band;
        // the bottom rows keep a band of their own unless the drawing clears them.
        const double above = f / 2 + RowsHeight(c.Top) + f / 4, below = f / 2 + RowsHeight(c.Bottom) + f / 4;
        for (const bool shareBottom : {true, false}) {
            Layout banded = layout;
            banded.Box.Top = std::max(banded.Box.Top, above);
            const double foot = shareBottom ? layout.Box.Top + layout.Box.Height : height - below;
            banded.Box.Height = std::min(layout.Box.Top + layout.Box.Height, foot) - banded.Box.Top;
            if (banded.Box.Width <= 0 || banded.Box.Height <= 0)
                continue;
            const SceneFit fit = UnrolledFitIn(banded.Box, f);
            if (shareBottom && !ClearOfBottomRows(fit, height, f, c, layout))
                continue;
            if (fit.Radius > best.first.Radius)
                best = {fit, banded};
        }
    }
    // Between the labels, in rooms from as wide as the straight line wants
    // (2πR across, the ring's 2.5R high at unroll 0) to square.
    // Its top rows centred over it, or at the left where they do not fit so.
    for (const bool centred : {true, false}) {
        for (const double aspect : {2.4, 1.6, 1.0}) {
            if (const auto between = BetweenTheLabels(width, height, f / 2, c, centred, aspect)) {
                const SceneFit fit = UnrolledFitIn(between->Box, f);
                if (fit.Radius > best.first.Radius)
                    best = {fit, *between};
            }
        }
    }
    if (best.first.Radius == 0) {
        Layout stacked = Layouts(width, height, f / 2, c).back();
        stacked.Box.Height = std::max(1.0, stacked.Box.Height);
        best = {UnrolledFitIn(stacked.Box, f), stacked};
    }
    return best;
}

std::pair<SceneFit, Layout> UnscaledUnrolledLayout(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    const double wanted = UnrolledFont(width, height, settings);
    std::pair<SceneFit, Layout> best{UnrolledFitIn({0, 0, double(width), double(height)}, wanted),
                                     Layout{{0, 0, double(width), double(height)}, {}, wanted}};
    if (settings.Labels)
        best = MakeRoom(best.first.Radius, wanted, LeastFont(settings.Look),
                        [&](double f, int lean) { return UnrolledLayoutAt(width, height, settings, f, lean); });
    return best;
}

std::pair<SceneFit, Layout> UnrolledLayout(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return ScaledToN(UnscaledUnrolledLayout(width, height, settings), settings,
                     [&](const ExplorerSettings& s) { return UnscaledUnrolledLayout(width, height, s); });
}

// λ brackets under the straight baseline: 1..⌊n⌋ whole, then the part left over.
void AddBrackets(Frame& f, const Bend& bend)
{
    const double n = f.Settings.QuantumNumber, c = f.Figures.Circumference, lambda = f.Figures.Wavelength;
    const double size = f.FontSize;
    const double offset = -(f.Fit.Amplitude + 0.6 * size);
    const int whole = f.Figures.WholeWavelengths;
    double labelled = -INFINITY;  // the right edge of the last number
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
        // Numbered where the number has room from the last one (every bracket
        // but on a drawing small against its font).
        const PointF at = bend.At((from + to) / 2, offset - 0.3 * size);
        const Label label = j <= whole ? Text(TextId::WavelengthNumber, at, HorizontalAlign::Centre, VerticalAlign::Top,
                                              f.Note(), f.Ink.Note, {{double(j), 0}})
                                       : Text(TextId::WavelengthPart, at, HorizontalAlign::Centre, VerticalAlign::Top,
                                              f.Note(), f.Ink.Note, {{n - whole, 2}});
        const double half = EstimatedWidth(label) / 2;
        if (at.X - half >= labelled + 0.3 * size) {
            f.Add(label);
            labelled = at.X + half;
        }
    }
}

// Both ends alike: a tick across the baseline, in the join's ink where a
// whole wave joins there as anywhere.
void AddEndTicks(Frame& f, const Bend& bend)
{
    const double tick = f.Fit.Amplitude + 0.3 * f.FontSize;
    for (const double s : {0.0, f.Figures.Circumference}) {
        Polyline mark;
        mark.Role = f.Figures.Whole ? Role::CutMark : Role::End;
        mark.Stroke = {f.Figures.Whole ? f.Ink.JoinBar : f.Ink.Text, f.Line, false};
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
        dot(Role::Node, f.Ink.Text, bend.At(s, 0), NodeRadius * f.Line, true);
    // Rings, so that an end never passes for a node where the wave and the
    // text are one ink (the projector's and the paper's black).
    for (const PointF p : {start, end})
        dot(Role::End, colours.Wave, p, EndRadius * f.Line, false);
    if (!f.Figures.Whole)
        // Filled and faint: unlike the ends' rings beside it.
        dot(Role::Ghost, MixColours(colours.Wave, colours.Background, 0.5), bend.At(c, f.Fit.Amplitude * f.CosPhase),
            2 * f.Line, true);
}

// The ends' names outside the wave, on the side the normal points to; where
// the ends come close (the orbit bent back into a ring), pushed apart along
// the baseline, the start's before the end's.
void AddEndNames(Frame& f, const Bend& bend)
{
    const double c = f.Figures.Circumference, size = f.Note();
    const double above = f.Fit.Amplitude + 0.5 * f.FontSize;
    const PointF a = bend.At(0, above), b = bend.At(c, above);
    const bool close = std::hypot(a.X - b.X, a.Y - b.Y) < 8 * size;
    for (const auto& [s, id, side] : {std::tuple{0.0, TextId::Start, -1.0}, std::tuple{c, TextId::End, 1.0}}) {
        const PointF normal = bend.Normal(s);
        PointF anchor = bend.At(s, above);
        auto h = HorizontalAlign::Centre;
        auto v = normal.Y < -0.38 ? VerticalAlign::Bottom : normal.Y > 0.38 ? VerticalAlign::Top : VerticalAlign::Middle;
        if (close) {
            anchor.X += side * 0.4 * size;
            h = side < 0 ? HorizontalAlign::Right : HorizontalAlign::Left;
        } else if (v == VerticalAlign::Middle) {
            h = normal.X < 0 ? HorizontalAlign::Right : HorizontalAlign::Left;
        }
        // Inside the picture, however near its edge the end lies.
        Label name = Text(id, anchor, h, v, size, f.Ink.Text);
        const double wide = EstimatedWidth(name), left = h == HorizontalAlign::Left     ? anchor.X
                                                         : h == HorizontalAlign::Centre ? anchor.X - wide / 2
                                                                                        : anchor.X - wide;
        name.Anchor.X += std::clamp(left, 0.0, std::max(0.0, f.Out.Width - wide)) - left;
        f.Add(name);
    }
}

}  // namespace

SceneFit UnrolledFit(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    return UnrolledLayout(width, height, settings).first;
}

Scene UnrolledScene(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    const auto [fit, layout] = UnrolledLayout(width, height, settings);
    Frame f(width, height, settings, fit, 1, layout.Font);
    const double c = f.Figures.Circumference;
    const double unroll = std::clamp(settings.Unroll, 0.0, 1.0);

    // The bent orbit, its box centred on the drawing's.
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
    AddEndNames(f, bend);
    if (settings.Labels) {
        // The key no larger than the layout made room for.
        Captions c = FitToWidth(UnrolledCaptions(settings, f.FontSize, f.Ink), width, f.FontSize);
        c.KeySize = std::min(c.KeySize, UnrolledLayoutCaptions(width, settings, f.FontSize).KeySize);
        std::vector<Worded> state;
        if (unroll < 1)
            state.push_back({TextId::DescribeUnroll, {{100 * unroll, 0}}});
        state.push_back({TextId::DescribeNodes, {{double(f.Figures.Nodes), 0}}});
        // The pair's unrolled orbit says how it comes back and its scale too, for a screen reader.
        Captions described = c;
        if (settings.Paired)
            described.Top.insert(described.Top.end(), {StepCaption(settings.QuantumNumber, f.FontSize, f.Ink.Text),
                                                        ScaleNote(settings, f.FontSize, f.Ink)});
        DescribeState(f.Out, settings, described, state);
        PlaceCaptions(f.Out, Leaner(c, layout.Lean), layout, f.Margin, f.Ink.Text, true);
    }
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

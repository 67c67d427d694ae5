// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplorerScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Orbit.h"

// Marks a text for the translation tools; the same definition as Qt's.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zelbrin::explorer {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double LineWidth = 2;

// cos 2πt and sin 2πt, with t first reduced by whole turns so that whole and
// half turns give exactly 1, −1 and 0.
double CosTurns(double t)
{
    t -= std::round(t);
    if (t == 0)
        return 1;
    if (std::fabs(t) == 0.5)
        return -1;
    if (std::fabs(t) == 0.25)
        return 0;
    return std::cos(2 * Pi * t);
}

double SinTurns(double t)
{
    t -= std::round(t);
    if (t == 0 || std::fabs(t) == 0.5)
        return 0;
    if (std::fabs(t) == 0.25)
        return t > 0 ? 1 : -1;
    return std::sin(2 * Pi * t);
}

uint32_t Channel(Colour c, int shift) { return (c >> shift) & 0xFFu; }

Colour Mix(Colour a, Colour b, double t) { return MixColours(a, b, t); }

// The colours a scene derives from the chosen three, so that its marks stand
// out on a dark background and on a light one (the projector's white).
struct Palette {
    Colour Text, JoinBar, Sum, Mark;
};

Palette PaletteFor(const ExplorerColours& colours)
{
    const bool light = IsLightColour(colours.Background);
    Palette p;
    p.Text = light ? clBlack : clWhite;
    p.JoinBar = light ? 0x00C000C0 : 0x00FFFF00;  // purple on light, cyan on dark
    p.Sum = light ? 0x00008000 : 0x0000FF00;      // green
    p.Mark = Mix(p.Text, colours.Background, 0.25);
    return p;
}

double FontSize(int32_t width, int32_t height) { return std::max(10.0, std::min(width, height) / 26.0); }

PointF At(double x, double y) { return {x, y}; }

Label Text(TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
           std::vector<TextArg> args = {})
{
    return MakeLabel(Role::Caption, id, anchor, h, v, size, colour, std::move(args));
}

bool IsWhole(double n) { return n == std::floor(n); }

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

}  // namespace

Colour MixColours(Colour a, Colour b, double t)
{
    Colour mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double v = Channel(a, shift) * (1 - t) + Channel(b, shift) * t;
        mixed |= static_cast<Colour>(std::lround(v)) << shift;
    }
    return mixed;
}

bool IsLightColour(Colour c)
{
    // Rec. 709 luma of 0x00BBGGRR.
    return 0.2126 * Channel(c, 0) + 0.7152 * Channel(c, 8) + 0.0722 * Channel(c, 16) > 127.5;
}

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
    const double margin = std::max(0.08 * width, 2 * FontSize(width, height));
    const double room = std::max(1.0, width - 2 * margin);
    const double circumference = 2 * Pi * fit.Radius;
    if (circumference > room) {
        const double scale = room / circumference;
        fit.Radius *= scale;
        fit.Amplitude *= scale;
    }
    return fit;
}

double OutOfStep(double quantumNumber)
{
    return quantumNumber - std::round(quantumNumber);
}

double LapsFactor(double quantumNumber, int laps)
{
    // The mean of cos(2πn(k + x)) over k = 0..K−1 is
    // cos(2πnx + πn(K−1)) · sin(πnK) / (K·sin πn).
    const double denominator = laps * SinTurns(quantumNumber / 2);
    if (denominator == 0)
        return 1;
    return std::fabs(SinTurns(quantumNumber * laps / 2) / denominator);
}

double WaveShape(double quantumNumber, double turns)
{
    return CosTurns(quantumNumber * turns);
}

std::vector<double> NodePositions(double quantumNumber, double circumference)
{
    // n(θ − θ0) = π/2 + kπ: s_k = C·(2k + 1) / 4n, for 2k + 1 < 4n.
    std::vector<double> nodes;
    for (int k = 0; 2.0 * k + 1 < 4 * quantumNumber; ++k)
        nodes.push_back(circumference * (2 * k + 1) / (4 * quantumNumber));
    return nodes;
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
    const double n = settings.QuantumNumber;
    const SceneFit fit = RingFit(width, height);
    const ExplorerNumbers numbers = Numbers(n, settings.Laps, fit);
    const Palette palette = PaletteFor(settings.Colours);
    const double cosPhase = std::cos(settings.Phase);
    const double cutTurns = settings.CutDegrees / 360;
    const double fontSize = FontSize(width, height);
    const double margin = fontSize / 2;

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = settings.Colours.Background;

    // The orbit, dashed exactly when n is not whole.
    Circle orbit;
    orbit.Stroke = {settings.Colours.Orbit, LineWidth, !numbers.Whole};
    orbit.Centre = At(fit.CentreX, fit.CentreY);
    orbit.Radius = fit.Radius;
    scene.Items.emplace_back(orbit);

    // Lap k of the wave: r(θ) = R + A·cos(n(θ − θ0))·cos φ for θ − θ0 from
    // 2π(k − 1) to 2πk. The points' angles repeat every lap (index i mod N),
    // so the last point of a lap lies exactly on the ray of its first.
    auto lap = [&](int k) {
        std::vector<PointF> points;
        points.reserve(SceneSegments + 1);
        for (int i = 0; i <= SceneSegments; ++i) {
            const double r = fit.Radius + fit.Amplitude * WaveShape(n, (k - 1) + double(i) / SceneSegments) * cosPhase;
            const double angle = cutTurns + double(i % SceneSegments) / SceneSegments;
            points.push_back(At(fit.CentreX + r * CosTurns(angle), fit.CentreY + r * SinTurns(angle)));
        }
        return points;
    };
    // Further laps beneath the first, fading towards the background.
    for (int k = settings.Laps; k >= 2; --k) {
        Polyline more;
        more.Role = Role::Lap;
        more.Index = k;
        more.Stroke = {Mix(settings.Colours.Wave, settings.Colours.Background, 0.8 * (k - 1) / settings.Laps),
                       LineWidth, false};
        more.Points = lap(k);
        scene.Items.emplace_back(std::move(more));
    }
    Polyline wave;
    wave.Role = Role::Wave;
    wave.Index = 1;
    wave.Stroke = {settings.Colours.Wave, LineWidth, false};
    wave.Points = lap(1);
    scene.Items.emplace_back(wave);

    if (settings.SumLaps) {
        // The mean of the laps' offsets r − R, point by point; its size is
        // LapsFactor times one lap's.
        Polyline sum;
        sum.Role = Role::Sum;
        sum.Stroke = {palette.Sum, LineWidth, false};
        for (int i = 0; i <= SceneSegments; ++i) {
            double offset = 0;
            for (int k = 0; k < settings.Laps; ++k)
                offset += WaveShape(n, k + double(i) / SceneSegments);
            const double r = fit.Radius + fit.Amplitude * cosPhase * offset / settings.Laps;
            const double angle = cutTurns + double(i % SceneSegments) / SceneSegments;
            sum.Points.push_back(At(fit.CentreX + r * CosTurns(angle), fit.CentreY + r * SinTurns(angle)));
        }
        scene.Items.emplace_back(std::move(sum));
    }

    // The join bar on the cut's ray, from the envelope where the wave starts
    // (R + A) to where it comes back (R + A·cos 2πn): A·|1 − cos 2πn| long,
    // so the break shows at every phase, even where cos φ = 0.
    if (!numbers.Whole) {
        Polyline bar;
        bar.Role = Role::JoinBar;
        bar.Stroke = {palette.JoinBar, 2 * LineWidth, false};
        const double c = CosTurns(cutTurns), s = SinTurns(cutTurns);
        for (const double r : {fit.Radius + fit.Amplitude, fit.Radius + fit.Amplitude * CosTurns(n)})
            bar.Points.push_back(At(fit.CentreX + r * c, fit.CentreY + r * s));
        scene.Items.emplace_back(std::move(bar));
    }

    scene.Items.emplace_back(OrbitCaption(n, At(margin, margin), HorizontalAlign::Left, VerticalAlign::Top, fontSize,
                                          palette.Text));
    scene.Items.emplace_back(
        Text(TextId::Model, At(width - margin, margin), HorizontalAlign::Right, VerticalAlign::Top, fontSize, palette.Mark));
    if (settings.SumLaps)
        scene.Items.emplace_back(Text(TextId::LapsMean, At(margin, margin + 1.3 * fontSize), HorizontalAlign::Left,
                                      VerticalAlign::Top, fontSize, palette.Sum,
                                      {{double(settings.Laps), 0}, {numbers.LapsFactor, 2}}));
    scene.Items.emplace_back(StepCaption(n, At(margin, height - margin - 1.2 * fontSize), HorizontalAlign::Left,
                                         VerticalAlign::Bottom, fontSize, palette.Text));
    scene.Items.emplace_back(Text(TextId::NotToScale, At(margin, height - margin), HorizontalAlign::Left,
                                  VerticalAlign::Bottom, 0.85 * fontSize, palette.Mark));
    return scene;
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
        : half_(Pi * fit.Radius), curvature_(fit.Radius > 0 ? (1 - unroll) / fit.Radius : 0), middle_(explorer::At(fit.CentreX, fit.CentreY))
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
        return explorer::At(middle_.X + chord * std::cos(half) + offset * std::sin(tangent),
                            middle_.Y + chord * std::sin(half) - offset * std::cos(tangent));
    }

    // The outward normal at s.
    PointF Normal(double s) const
    {
        const double tangent = curvature_ * (s - half_);
        return explorer::At(std::sin(tangent), -std::cos(tangent));
    }

    void Shift(double dx, double dy)
    {
        middle_.X += dx;
        middle_.Y += dy;
    }

private:
    double half_;       // C/2
    double curvature_;  // κ
    PointF middle_;
};

}  // namespace

Scene UnrolledScene(int32_t width, int32_t height, const ExplorerSettings& settings)
{
    const double n = settings.QuantumNumber;
    const SceneFit fit = UnrolledFit(width, height);
    const ExplorerNumbers numbers = Numbers(n, 1, fit);
    const Palette palette = PaletteFor(settings.Colours);
    const double cosPhase = std::cos(settings.Phase);
    const double c = numbers.Circumference;
    const double lambda = numbers.Wavelength;
    const double fontSize = FontSize(width, height);
    const double margin = fontSize / 2;
    const double unroll = std::clamp(settings.Unroll, 0.0, 1.0);

    // The bent orbit, its box centred on the picture.
    Bend bend(fit, unroll);
    {
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (int i = 0; i <= SceneSegments; ++i) {
            const PointF p = bend.At(c * i / SceneSegments, 0);
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        bend.Shift(fit.CentreX - (left + right) / 2, fit.CentreY - (top + bottom) / 2);
    }

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = settings.Colours.Background;

    // The baseline, C = 2πR long at every unroll; dashed exactly when n is not whole.
    Polyline baseline;
    baseline.Role = Role::Orbit;
    baseline.Stroke = {settings.Colours.Orbit, LineWidth, !numbers.Whole};
    for (int i = 0; i <= SceneSegments; ++i)
        baseline.Points.push_back(bend.At(c * i / SceneSegments, 0));
    scene.Items.emplace_back(std::move(baseline));

    // λ brackets under the straight baseline: 1..⌊n⌋ whole, then the part
    // left over.
    const double bracketOffset = -(fit.Amplitude + 0.6 * fontSize);
    const int whole = numbers.WholeWavelengths;
    for (int j = 1; unroll == 1 && j <= whole + 1; ++j) {
        const double from = (j - 1) * lambda;
        const double to = j <= whole ? j * lambda : c;
        if (j > whole && numbers.Whole)
            break;
        Bracket bracket;
        bracket.Index = j;
        bracket.Stroke = {palette.Mark, 1, false};
        bracket.From = bend.At(from, bracketOffset);
        bracket.To = bend.At(to, bracketOffset);
        bracket.Side = bend.Normal((from + to) / 2);
        bracket.Depth = 0.4 * fontSize;
        scene.Items.emplace_back(bracket);
        const PointF label = bend.At((from + to) / 2, bracketOffset - 0.3 * fontSize);
        if (j <= whole)
            scene.Items.emplace_back(Text(TextId::WavelengthNumber, label, HorizontalAlign::Centre, VerticalAlign::Top,
                                          0.85 * fontSize, palette.Mark, {{double(j), 0}}));
        else
            scene.Items.emplace_back(Text(TextId::WavelengthPart, label, HorizontalAlign::Centre, VerticalAlign::Top,
                                          0.85 * fontSize, palette.Mark, {{n - whole, 2}}));
    }

    // Both ends alike: a tick across the baseline and a dot on the wave.
    const double tick = fit.Amplitude + 0.3 * fontSize;
    for (const double s : {0.0, c}) {
        Polyline mark;
        mark.Role = Role::End;
        mark.Stroke = {palette.Text, LineWidth, false};
        mark.Points = {bend.At(s, -tick), bend.At(s, tick)};
        scene.Items.emplace_back(std::move(mark));
    }

    // The ghost: the wave's start again after the end, where a wave that
    // joined itself would go on; for whole n it would continue the end. No
    // orbit (a picture too small for one), no ghost.
    if (!numbers.Whole && c > 0) {
        const double length = std::min(lambda / 2, 1.5 * fontSize + fit.Amplitude);
        const int segments = std::max(2, static_cast<int>(std::ceil(SceneSegments * length / c)));
        Polyline ghost;
        ghost.Role = Role::Ghost;
        ghost.Stroke = {Mix(settings.Colours.Wave, settings.Colours.Background, 0.5), LineWidth, true};
        for (int i = 0; i <= segments; ++i) {
            const double s = length * i / segments;
            ghost.Points.push_back(bend.At(c + s, fit.Amplitude * WaveShape(n, s / c) * cosPhase));
        }
        scene.Items.emplace_back(std::move(ghost));
    }

    // The wave on the baseline: the ring's offsets r − R at the same angles.
    Polyline wave;
    wave.Role = Role::Wave;
    wave.Index = 1;
    wave.Stroke = {settings.Colours.Wave, LineWidth, false};
    for (int i = 0; i <= SceneSegments; ++i)
        wave.Points.push_back(
            bend.At(c * i / SceneSegments, fit.Amplitude * WaveShape(n, double(i) / SceneSegments) * cosPhase));
    const PointF start = wave.Points.front(), end = wave.Points.back();
    scene.Items.emplace_back(std::move(wave));

    for (const double s : NodePositions(n, c)) {
        Dot node;
        node.Role = Role::Node;
        node.Colour = palette.Text;
        node.Centre = bend.At(s, 0);
        node.Radius = 1.5 * LineWidth;
        scene.Items.emplace_back(node);
    }
    for (const PointF p : {start, end}) {
        Dot dot;
        dot.Role = Role::End;
        dot.Colour = settings.Colours.Wave;
        dot.Centre = p;
        dot.Radius = 2 * LineWidth;
        scene.Items.emplace_back(dot);
    }
    if (!numbers.Whole) {
        Dot ghost;
        ghost.Role = Role::Ghost;
        ghost.Colour = Mix(settings.Colours.Wave, settings.Colours.Background, 0.5);
        ghost.Centre = bend.At(c, fit.Amplitude * cosPhase);
        ghost.Radius = 2 * LineWidth;
        ghost.Filled = false;
        scene.Items.emplace_back(ghost);
    }

    // The ends' names outside the wave.
    const double above = fit.Amplitude + 0.5 * fontSize;
    scene.Items.emplace_back(Text(TextId::Start, bend.At(0, above), HorizontalAlign::Centre, VerticalAlign::Bottom,
                                  0.85 * fontSize, palette.Text));
    scene.Items.emplace_back(Text(TextId::End, bend.At(c, above), HorizontalAlign::Centre, VerticalAlign::Bottom,
                                  0.85 * fontSize, palette.Text));

    scene.Items.emplace_back(Text(TextId::Circumference, At(width / 2.0, margin), HorizontalAlign::Centre,
                                  VerticalAlign::Top, fontSize, palette.Text,
                                  {{numbers.Circumference, 0}, {n, 2}, {lambda, 1}}));
    scene.Items.emplace_back(StepCaption(n, At(width / 2.0, margin + 1.3 * fontSize), HorizontalAlign::Centre,
                                         VerticalAlign::Top, fontSize, palette.Text));
    scene.Items.emplace_back(OrbitCaption(n, At(margin, height - margin - 1.2 * fontSize), HorizontalAlign::Left,
                                          VerticalAlign::Bottom, fontSize, palette.Text));
    scene.Items.emplace_back(Text(TextId::NotToScale, At(margin, height - margin), HorizontalAlign::Left,
                                  VerticalAlign::Bottom, 0.85 * fontSize, palette.Mark));
    return scene;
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

std::string_view TextPattern(TextId text)
{
    // Every text the explorer shows, in English; the front ends translate these.
    static constexpr std::array<const char*, TextIdCount> Patterns = {
        QT_TRANSLATE_NOOP("zelbrin-explorer", "allowed orbit"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "not an allowed orbit"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "comes back in step: the wave joins itself"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "comes back half a wavelength out of step"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "comes back %1 of a wavelength out of step"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "radius and height of the wave not to scale"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "model"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "mean of %1 laps: %2 × one lap"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "2πr = n·λ: %1 = %2 × %3"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "%1"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "%1 λ"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "start"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "end"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "hydrogen H (Z = 1)"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "helium ion He⁺ (Z = 2)"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "lithium ion Li²⁺ (Z = 3)"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "n = %1"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "n = ∞"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "%1 eV"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "H"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "the top, magnified %1×"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "n = %1 → %2: gives off a photon of %3 eV"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "n = %1 → %2: takes in a photon of %3 eV"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "λ = %1 nm in vacuum"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "λ = %1 nm in air"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Lyman series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Balmer series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Paschen series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Brackett series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Pfund series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "Humphreys series"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "ultraviolet"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "visible"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "infrared"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "%1 nm"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "pick two levels to see the light of a jump"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "the ring is not to scale; this is"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "n = %1: r = %2 nm, λ = 2πr/n = %3 nm"),
        QT_TRANSLATE_NOOP("zelbrin-explorer", "%1"),
    };
    return Patterns[static_cast<size_t>(text)];
}

std::string FormatNumber(TextArg arg)
{
    // In whole units of the last decimal, so that no locale (and no library's
    // floating-point formatting, which not every target has) is involved.
    const int decimals = std::clamp(arg.Decimals, 0, 6);
    int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const double scaled = arg.Value * static_cast<double>(scale);
    int64_t units = std::fabs(scaled) < 1e15 ? std::llround(scaled) : 0;
    const bool negative = units < 0;
    units = negative ? -units : units;
    std::string text = std::to_string(units / scale);
    std::string fraction = std::to_string(units % scale + scale).substr(1);  // zero-padded to `decimals`
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    return negative && text != "0" ? '-' + text : text;
}

std::string EnglishText(const Label& label)
{
    const std::string_view pattern = TextPattern(label.Text);
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t k = static_cast<size_t>(pattern[++i] - '1');
            if (k < label.Args.size())
                text += FormatNumber(label.Args[k]);
            continue;
        }
        text += ch;
    }
    return text;
}

Label MakeLabel(Role role, TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
                std::vector<TextArg> args)
{
    Label label;
    label.Role = role;
    label.Colour = colour;
    label.Anchor = anchor;
    label.Horizontal = h;
    label.Vertical = v;
    label.Size = size;
    label.Text = id;
    label.Args = std::move(args);
    return label;
}

}  // namespace zelbrin::explorer

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpectrumScenes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "SceneLayout.h"

namespace zelbrin::scenes {

namespace {

// The guide under a dark strip (the visible band's colours and the hatch
// beyond), in font heights.
constexpr double GuideFonts = 0.45;
// Stops of the visible band's colours: one a nanometre and a half.
constexpr int VisibleStops = 270;
// At most one axis label this many font heights wide.
constexpr double TickLabelFonts = 6;

Label Caption(TextId id, PointF at, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
              std::vector<TextArg> args = {})
{
    return MakeLabel(Role::Caption, id, at, h, v, size, colour, std::move(args));
}

TextId GasText(atom::Gas gas)
{
    switch (gas) {
    case atom::Gas::Deuterium:
        return TextId::Deuterium;
    case atom::Gas::HeliumIon:
        return TextId::HeliumIon;
    case atom::Gas::LithiumIon:
        return TextId::LithiumIon;
    default:
        return TextId::Hydrogen;
    }
}

double ShownNm(const atom::Transition& light, bool air)
{
    return (air && light.HasAirWavelength ? light.AirWavelengthM : light.VacuumWavelengthM) * 1e9;
}

// The visible band's place: shown in air where asked, so 380 and 780 nm air
// are the band's ends; in vacuum they lie a little further out.
double VisibleEdgeNm(double airM, bool air)
{
    if (air)
        return airM * 1e9;
    // The vacuum wavelength whose air wavelength this is: one step of the
    // index is enough, as n − 1 changes little over 0.2 nm.
    return airM * (airM / atom::AirWavelength(airM)) * 1e9;
}

struct Strip {
    const SpectrumSettings& Settings;
    SpectrumLayout L;
    Inks Ink;
    Scene Out;

    template <typename T>
    void Add(T item) { Out.Items.emplace_back(std::move(item)); }

    // The part of [fromNm, toNm] on the strip, as x; false when none is.
    bool Span(double fromNm, double toNm, double& left, double& right) const
    {
        left = L.XOf(std::max(fromNm, L.FromNm));
        right = L.XOf(std::min(toNm, L.ToNm));
        return right > left;
    }
};

FilledRect Rect(Role role, Colour colour, double left, double top, double width, double height)
{
    return FilledRect{.Role = role, .Colour = colour, .Left = left, .Top = top, .Width = width, .Height = height};
}

// The band of colours from `top`, `height` high: the visible band as one
// gradient, the ultraviolet and infrared hatched; `behindLines`, the
// continuous spectrum that dark lines are drawn on.
void AddColours(Strip& s, double top, double height, bool behindLines)
{
    const bool air = s.Settings.Air;
    const double visibleFrom = VisibleEdgeNm(atom::VisibleFromM, air), visibleTo = VisibleEdgeNm(atom::VisibleToM, air);
    double left = 0, right = 0;
    const Colour background = s.Settings.Look.Colours.Background;
    if (s.Span(s.L.FromNm, visibleFrom, left, right)) {
        FilledRect hatch = Rect(Role::Spectrum, background, left, top, right - left, height);
        hatch.Hatched = true;
        hatch.HatchColour = s.Ink.Rule;
        s.Add(hatch);
    }
    if (s.Span(visibleTo, s.L.ToNm, left, right)) {
        FilledRect hatch = Rect(Role::Spectrum, background, left, top, right - left, height);
        hatch.Hatched = true;
        hatch.HatchColour = s.Ink.Rule;
        s.Add(hatch);
    }
    if (!s.Span(visibleFrom, visibleTo, left, right))
        return;
    ColourBand band;
    band.Role = Role::Spectrum;
    band.Straight = true;
    band.From = {left, top + height / 2};
    band.To = {right, top + height / 2};
    band.Width = height;
    const double fromNm = s.L.NmAt(left), toNm = s.L.NmAt(right);
    for (int i = 0; i <= VisibleStops; ++i) {
        const double t = double(i) / VisibleStops, nm = fromNm + t * (toNm - fromNm);
        // The colour of light of this wavelength as the eye sees it, in air;
        // behind dark lines no dimmer than lets them stand out (the violet
        // end and the deep red fade almost to black).
        const double airM = air ? nm * 1e-9 : atom::AirWavelength(nm * 1e-9);
        const Colour colour = atom::ColourOfWavelength(std::clamp(airM, atom::VisibleFromM, atom::VisibleToM)).Rgb;
        band.Stops.emplace_back(t, behindLines ? StandingOut(colour, clBlack) : colour);
    }
    s.Add(std::move(band));
}

// A label's box by the estimated width, its height LineSpacing fonts.
struct Box {
    double Left, Top, Right, Bottom;
    bool Meets(const Box& b) const { return Left < b.Right && b.Left < Right && Top < b.Bottom && b.Top < Bottom; }
};

Box BoxOf(const Label& label)
{
    const double w = EstimatedWidth(label), h = LineSpacing * label.Size;
    const double left = label.Horizontal == HorizontalAlign::Left     ? label.Anchor.X
                        : label.Horizontal == HorizontalAlign::Centre ? label.Anchor.X - w / 2
                                                                      : label.Anchor.X - w;
    const double top = label.Vertical == VerticalAlign::Top      ? label.Anchor.Y
                       : label.Vertical == VerticalAlign::Middle ? label.Anchor.Y - h / 2
                                                                 : label.Anchor.Y - h;
    return {left, top, left + w, top + h};
}

// The regions' names over the strip, each where it has room and clear of
// the picked line's wavelength (`kept`, none if nothing is picked).
void AddRegionNames(Strip& s, double baseline, const std::optional<Label>& kept)
{
    const bool air = s.Settings.Air;
    const double visibleFrom = VisibleEdgeNm(atom::VisibleFromM, air), visibleTo = VisibleEdgeNm(atom::VisibleToM, air);
    const double f = s.L.FontSize;
    const struct {
        TextId Id;
        double From, To;
    } regions[] = {{TextId::Ultraviolet, s.L.FromNm, visibleFrom}, {TextId::Visible, visibleFrom, visibleTo},
                   {TextId::Infrared, visibleTo, s.L.ToNm}};
    for (const auto& region : regions) {
        double left = 0, right = 0;
        if (!s.Span(region.From, region.To, left, right))
            continue;
        Label name = MakeLabel(Role::Spectrum, region.Id, {(left + right) / 2, baseline}, HorizontalAlign::Centre,
                               VerticalAlign::Bottom, f, s.Ink.Note);
        if (EstimatedWidth(name) <= right - left && !(kept && BoxOf(name).Meets(BoxOf(*kept))))
            s.Add(name);
    }
}

void AddLines(Strip& s, const std::vector<SpectrumLine>& lines)
{
    const bool dark = s.Settings.Mode == SpectrumMode::Absorption;
    // Whole pixels wide on whole columns, so that each line is crisp and in its own colour.
    const double width = std::max(2.0, std::round(ScaledLine(s.Settings.Look, 2)));
    for (const SpectrumLine& line : lines) {
        if (line.ShownNm < s.L.FromNm || line.ShownNm > s.L.ToNm)
            continue;
        const bool visible = line.Light.Look.Region == atom::SpectralRegion::Visible;
        // A bright line in its colour, yet never too faint to see against the strip.
        const Colour colour = dark      ? clBlack
                              : visible ? StandingOut(line.Light.Look.Rgb, s.Settings.Look.Colours.Background)
                                        : s.Ink.Text;
        const double column = std::round(s.L.XOf(line.ShownNm) - (width - 1) / 2);
        FilledRect mark = Rect(Role::LineMark, colour, column - 0.5, s.L.Top, width, s.L.Bottom - s.L.Top);
        mark.Index = 100 * line.Light.Upper + line.Light.Lower;
        s.Add(mark);
    }
}

const SpectrumLine* PickedLine(const Strip& s, const std::vector<SpectrumLine>& lines)
{
    const auto picked = std::find_if(lines.begin(), lines.end(), [&](const SpectrumLine& line) {
        return line.Light.Upper == s.Settings.PickedUpper && line.Light.Lower == s.Settings.PickedLower;
    });
    if (picked == lines.end() || picked->ShownNm < s.L.FromNm || picked->ShownNm > s.L.ToNm)
        return nullptr;
    return &*picked;
}

// The picked line's wavelength just over the strip, in the regions' row
// (clear of the captions above it): beside its tick, towards the middle.
Label PickedLabel(const Strip& s, const SpectrumLine& picked)
{
    const double x = s.L.XOf(picked.ShownNm), f = s.L.FontSize, beside = 0.5 * f;
    const bool left = x < (s.L.Left + s.L.Right) / 2;
    return MakeLabel(Role::Jump, TextId::Nanometres, {left ? x + beside : x - beside, s.L.Top - 0.1 * f},
                     left ? HorizontalAlign::Left : HorizontalAlign::Right, VerticalAlign::Bottom, f, s.Ink.JoinBar,
                     {{picked.ShownNm, 2}});
}

// The picked line: ticks above and below the strip, and its wavelength.
void AddPicked(Strip& s, const std::vector<SpectrumLine>& lines)
{
    const SpectrumLine* picked = PickedLine(s, lines);
    if (!picked)
        return;
    const double x = s.L.XOf(picked->ShownNm), f = s.L.FontSize, reach = 0.6 * f;
    const Stroke stroke{s.Ink.JoinBar, ScaledLine(s.Settings.Look, 2), false};
    Polyline above;
    above.Role = Role::Jump;
    above.Stroke = stroke;
    above.Points = {{x - reach / 2, s.L.Top - reach}, {x, s.L.Top - 2}, {x + reach / 2, s.L.Top - reach}};
    Polyline below = above;
    below.Points = {{x - reach / 2, s.L.Bottom + reach}, {x, s.L.Bottom + 2}, {x + reach / 2, s.L.Bottom + reach}};
    s.Add(above);
    s.Add(below);
    s.Add(PickedLabel(s, *picked));
}

// Ticks and their wavelengths under the strip (or under its guide).
void AddAxis(Strip& s, double top)
{
    const double f = s.L.FontSize, span = s.L.ToNm - s.L.FromNm;
    const int fit = std::max(2, static_cast<int>((s.L.Right - s.L.Left) / (TickLabelFonts * f)));
    const double step = SpectrumTickStep(span, fit);
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    const Stroke tick{s.Ink.Rule, ScaledLine(s.Settings.Look, 1), false};
    for (double nm = std::ceil(s.L.FromNm / step - 1e-9) * step; nm <= s.L.ToNm + 1e-9 * span; nm += step) {
        const double x = s.L.XOf(nm);
        Polyline mark;
        mark.Role = Role::ScaleBar;
        mark.Stroke = tick;
        mark.Points = {{x, top}, {x, top + 0.4 * f}};
        s.Add(mark);
        // Centred under its tick, yet inside the picture at its ends.
        Label label = MakeLabel(Role::ScaleBar, TextId::Nanometres, {x, top + 0.5 * f}, HorizontalAlign::Centre,
                                VerticalAlign::Top, f, s.Ink.Text, {{nm, decimals}});
        const double half = EstimatedWidth(label) / 2, edge = 0.25 * f;
        label.Anchor.X = std::clamp(x, std::min(half + edge, s.Out.Width / 2.0), std::max(s.Out.Width - half - edge, s.Out.Width / 2.0));
        s.Add(label);
    }
}

// The captions over the strip: the gas (or the unknown sample), the source
// and the units. A hot gas's strip is the background's colour: dark, or the
// projector's and paper's white.
Label GasCaption(const SpectrumSettings& settings, double f, Colour ink)
{
    return Caption(settings.Named ? GasText(settings.Gas) : TextId::UnknownSample, {}, HorizontalAlign::Left,
                   VerticalAlign::Top, f, ink);
}

Label SourceCaption(const SpectrumSettings& settings, double f, Colour ink)
{
    const bool onLight = IsLightColour(settings.Look.Colours.Background);
    switch (settings.Mode) {
    case SpectrumMode::Emission:
        return Caption(onLight ? TextId::SourceHotGasOnLight : TextId::SourceHotGas, {}, HorizontalAlign::Left,
                       VerticalAlign::Top, f, ink);
    case SpectrumMode::Absorption:
        return Caption(TextId::SourceCoolGas, {}, HorizontalAlign::Left, VerticalAlign::Top, f, ink,
                       {{double(settings.Lower), 0}});
    default:
        return Caption(TextId::SourceHotSolid, {}, HorizontalAlign::Left, VerticalAlign::Top, f, ink);
    }
}

Label UnitsCaption(const SpectrumSettings& settings, double f, Colour ink)
{
    return Caption(settings.Air ? TextId::UnitsAir : TextId::UnitsVacuum, {}, HorizontalAlign::Right,
                   VerticalAlign::Top, SmallerFont(settings.Look, f, NoteSize), ink);
}

Label NoteCaption(const SpectrumSettings& settings, double f, Colour ink)
{
    return Caption(TextId::LinesAlike, {}, HorizontalAlign::Left, VerticalAlign::Bottom,
                   SmallerFont(settings.Look, f, NoteSize), ink);
}

// A caption wrapped into rows no wider than `room` where it is wider.
Label Within(Label label, double room)
{
    if (EstimatedWidth(label) > room)
        label.WrapWidth = std::max(1.0, room);
    return label;
}

double RowsOf(const Label& label) { return LineSpacing * label.Size * EstimatedRows(label); }

// The captions over the strip placed: the gas, the source under it, the
// units at the right of the source's row, else of the gas's, else on rows of
// their own under the source where they would meet either; and the height
// they take.
struct Header {
    std::vector<Label> Rows;
    double Height = 0;
};

Header HeaderFor(int32_t width, const SpectrumSettings& settings, double f, const Inks& ink, int lean)
{
    const double margin = f / 2, room = width - 2 * margin;
    Label gas = Within(GasCaption(settings, f, ink.Text), room), source = Within(SourceCaption(settings, f, ink.Text), room);
    Label units = Within(UnitsCaption(settings, f, ink.Note), room);
    gas.Anchor = {margin, margin};
    source.Anchor = {margin, margin + RowsOf(gas)};
    double under = source.Anchor.Y + RowsOf(source);
    const auto fits = [&](const Label& beside) { return BlockWidth(beside) + BlockWidth(units) + f <= room; };
    units.Anchor = {width - margin, fits(source) ? source.Anchor.Y : fits(gas) ? gas.Anchor.Y : under};
    if (lean >= 3)
        return {{gas}, RowsOf(gas)};
    if (lean >= 2)
        return {{gas, source}, under - margin};
    if (units.Anchor.Y == under)
        under += RowsOf(units);
    return {{gas, source, units}, under - margin};
}

// The strip's least height, in font heights, before the words give way.
constexpr double LeastStripFonts = 2;

}  // namespace

double SpectrumTickStep(double span, int ticks)
{
    for (double decade = 1e-3;; decade *= 10)
        for (const double unit : {1.0, 2.0, 5.0})
            if (span / (unit * decade) <= ticks || decade > 1e6)
                return unit * decade;
}

std::vector<SpectrumLine> SpectrumLines(const SpectrumSettings& settings)
{
    std::vector<SpectrumLine> lines;
    if (settings.Mode == SpectrumMode::Continuous)
        return lines;
    for (int32_t lower = atom::MinLevel; lower < atom::MaxLevel; ++lower) {
        if (settings.Mode == SpectrumMode::Absorption && lower != settings.Lower)
            continue;
        for (int32_t upper = lower + 1; upper <= atom::MaxLevel; ++upper) {
            const atom::Transition light = atom::TransitionOf(settings.Gas, upper, lower);
            lines.push_back({light, ShownNm(light, settings.Air)});
        }
    }
    std::sort(lines.begin(), lines.end(), [](const SpectrumLine& a, const SpectrumLine& b) { return a.ShownNm < b.ShownNm; });
    return lines;
}

SpectrumLayout SpectrumLayoutFor(int32_t width, int32_t height, const SpectrumSettings& settings)
{
    SpectrumLayout l;
    l.FontSize = std::max(LeastFont(settings.Look), std::min(FontSize(FontRule::Ladder, width, height, settings.Look),
                                                             height / 16.0 * settings.Look.TextScale));
    const double f = l.FontSize;
    l.Left = 2.5 * f;
    l.Right = std::max(l.Left + 1, width - 2.5 * f);
    const double guide = settings.Mode == SpectrumMode::Emission ? (0.3 + GuideFonts) * f : 0;
    for (l.Lean = 0; l.Lean <= 3; ++l.Lean) {
        // Captions above: the gas and the source, the units; the regions' names.
        l.Top = 0.5 * f + HeaderFor(width, settings, f, {}, l.Lean).Height + LineSpacing * f + 0.3 * f;
        // Below: the guide (under a dark strip), the axis and the note (on rows
        // of its own where it is wider than the picture).
        const bool note = settings.Mode != SpectrumMode::Continuous && l.Lean < 1;
        const double below =
            guide + 0.2 * f + 1.9 * f + (note ? RowsOf(Within(NoteCaption(settings, f, 0), width - f)) : 0) + 0.5 * f;
        l.Bottom = std::max(l.Top + std::min(4.0, double(height)), height - below);
        if (l.Bottom - l.Top >= LeastStripFonts * f || l.Lean == 3)
            break;
    }
    l.FromNm = std::clamp(settings.FromNm, SpectrumMinNm, SpectrumMaxNm - SpectrumNarrowestNm);
    l.ToNm = std::clamp(settings.ToNm, l.FromNm + SpectrumNarrowestNm, SpectrumMaxNm);
    return l;
}

Scene SpectrumScene(int32_t width, int32_t height, const SpectrumSettings& settings)
{
    Strip s{settings, SpectrumLayoutFor(width, height, settings), InksFor(settings.Look.Colours), {}};
    s.Out.Width = width;
    s.Out.Height = height;
    s.Out.Background = settings.Look.Colours.Background;
    const SpectrumLayout& l = s.L;
    const double f = l.FontSize, margin = f / 2;
    // The gas and the source; the units. A counted strip (the live atom's)
    // writes its own words in the source's row.
    const TextId source = SourceCaption(settings, f, 0).Text;
    for (const Label& row : HeaderFor(width, settings, f, s.Ink, l.Lean).Rows)
        if (!settings.Counted || row.Text != source)
            s.Add(row);
    // The strip: dark for the hot gas, the colours behind the others; the
    // guide under a dark strip shows where the colours lie.
    const std::vector<SpectrumLine> lines = settings.Counted ? std::vector<SpectrumLine>{} : SpectrumLines(settings);
    const SpectrumLine* picked = PickedLine(s, lines);
    AddRegionNames(s, l.Top - 0.25 * f, picked ? std::optional<Label>(PickedLabel(s, *picked)) : std::nullopt);
    double axisTop = l.Bottom + 0.2 * f;
    if (settings.Mode == SpectrumMode::Emission) {
        s.Add(Rect(Role::Spectrum, settings.Look.Colours.Background, l.Left, l.Top, l.Right - l.Left, l.Bottom - l.Top));
        AddColours(s, l.Bottom + 0.3 * f, GuideFonts * f, false);
        axisTop = l.Bottom + (0.5 + GuideFonts) * f;
    } else {
        AddColours(s, l.Top, l.Bottom - l.Top, true);
    }
    AddLines(s, lines);
    Polyline frame;
    frame.Role = Role::Spectrum;
    frame.Stroke = {s.Ink.Rule, ScaledLine(settings.Look, 1), false};
    frame.Points = {{l.Left, l.Top}, {l.Right, l.Top}, {l.Right, l.Bottom}, {l.Left, l.Bottom}, {l.Left, l.Top}};
    s.Add(frame);
    AddPicked(s, lines);
    AddAxis(s, axisTop);
    if (settings.Mode != SpectrumMode::Continuous && !settings.Counted && l.Lean < 1) {
        Label note = Within(NoteCaption(settings, f, s.Ink.Note), width - f);
        note.Anchor = {margin, height - margin};
        s.Add(note);
    }
    return std::move(s.Out);
}

int32_t SpectrumLineAt(int32_t width, int32_t height, const SpectrumSettings& settings, double x)
{
    const SpectrumLayout l = SpectrumLayoutFor(width, height, settings);
    const std::vector<SpectrumLine> lines = settings.Counted ? std::vector<SpectrumLine>{} : SpectrumLines(settings);
    int32_t nearest = -1;
    double best = l.FontSize / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].ShownNm < l.FromNm || lines[i].ShownNm > l.ToNm)
            continue;
        const double distance = std::fabs(l.XOf(lines[i].ShownNm) - x);
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

}  // namespace zelbrin::scenes

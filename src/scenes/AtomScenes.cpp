// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "SceneLayout.h"

namespace zelbrin::scenes {

namespace {

constexpr double Pi = std::numbers::pi;

// The ladder's layout, in font heights unless said otherwise.
constexpr double TitleRoom = 2.2;          // above the axis: the ion's name
constexpr double ReferenceNameRoom = 1.5;  // below it: hydrogen's symbol under its column
constexpr double ReferenceWidth = 1.5;     // hydrogen's short lines beside a heavier ion's
constexpr double LinesFromMargin = 7.5;    // hydrogen's levels (1.5), "n = 10" (5.5) and a gap
constexpr double MinLineLength = 4;
constexpr double LineShareOfWidth = 0.22;  // of the picture's width
constexpr double InsetFromLines = 10;      // "−122.449 eV" (7 f) and the inset's range bracket
constexpr double RangeBracketFromLines = 8;
constexpr double InsetNumbersRoom = 6;     // inside the inset, left of its lines
constexpr double InsetEnergiesRoom = 7.5;  // and right of them
constexpr double InsetShareOfAxis = 0.45;  // the inset's height against the axis's
constexpr double InsetMagnification = 3;   // the least it magnifies before the words under it give way
constexpr double KeySize = 0.85;           // the key's font
constexpr double InfoFromInset = 2.2;
constexpr double LabelFromLine = 0.5;      // a level's labels from its line's ends
constexpr double WordsStep = 1.4;          // from one of the jump's lines of words to the next
constexpr double SwatchWidth = 3, SwatchHeight = 1.2;
constexpr double StripHatchWidth = 2.5;    // the hatch for ultraviolet and infrared beside the strip
constexpr double StripHeight = 1.2;
constexpr double StripRoom = 0.4 + StripHeight + 0.3 + LineSpacing;  // the strip and its ends' wavelengths
constexpr double FootRoom = 0.5;           // under the key

// The ladder's columns across, in font heights: wide as above; narrow (a
// phone, large text), as tight as the labels' estimated widths allow:
// "n = 10" 4, "−0.136 eV" 6 and "−13.606 eV" 6.6 with their gaps.
struct Columns {
    double Numbers;        // from the margin to the lines, hydrogen's column included
    double Lines;          // the least line length
    double ToInset;        // from the lines to the inset: their energies and the range bracket
    double InsetNumbers;   // inside the inset, left of its lines
    double InsetEnergies;  // and right of them
};
constexpr Columns WideColumns{LinesFromMargin, MinLineLength, InsetFromLines, InsetNumbersRoom, InsetEnergiesRoom};
Columns NarrowColumns(int32_t z) { return {(z > 1 ? ReferenceWidth : 0) + 5.5, 3, 9, 4.5, 6.5}; }

Label Text(Role role, TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
           std::vector<TextArg> args = {})
{
    return MakeLabel(role, id, anchor, h, v, size, colour, std::move(args));
}

Polyline Line(Role role, int index, Stroke stroke, std::vector<PointF> points)
{
    Polyline line;
    line.Role = role;
    line.Index = index;
    line.Stroke = stroke;
    line.Points = std::move(points);
    return line;
}

// A closed frame round a box.
Polyline Frame(Role role, Stroke stroke, double left, double top, double right, double bottom)
{
    return Line(role, 0, stroke, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

FilledRect Rect(Role role, Colour colour, double left, double top, double width, double height)
{
    return FilledRect{.Role = role, .Colour = colour, .Left = left, .Top = top, .Width = width, .Height = height};
}

FilledRect Hatch(Role role, const SceneColours& colours, Colour ink, double left, double top, double width,
                 double height)
{
    FilledRect rect = Rect(role, colours.Background, left, top, width, height);
    rect.Hatched = true;
    rect.HatchColour = ink;
    return rect;
}

TextId IonName(int32_t z)
{
    return z == 1 ? TextId::Hydrogen : z == 2 ? TextId::HeliumIon : TextId::LithiumIon;
}

// The gas's name: deuterium shares hydrogen's charge, not its name.
TextId GasName(const LadderSettings& settings)
{
    return settings.Deuterium && settings.NuclearCharge == 1 ? TextId::Deuterium : IonName(settings.NuclearCharge);
}

bool HasJumpOf(const LadderSettings& settings);

// The rows of the key: the current level, the keyboard's, the jump.
int KeyRows(const LadderSettings& settings);

// The jump's light, with the deuteron's mass for deuterium.
atom::Transition LightOf(const LadderSettings& settings)
{
    const int32_t upper = std::max(settings.From, settings.To), lower = std::min(settings.From, settings.To);
    return settings.Deuterium && settings.NuclearCharge == 1 ? atom::TransitionOf(atom::Gas::Deuterium, upper, lower)
                                                             : atom::TransitionOf(settings.NuclearCharge, upper, lower);
}

TextId SeriesText(int32_t lower);

// The words under the inset, a line each: the hint to pick a jump, or the
// jump with its photon's energy, its wavelengths (in µm from 1000 nm on:
// "38.8699 µm", not "38869.91 nm") and its series.
std::vector<Worded> InfoWords(const LadderSettings& settings, int lean = 0)
{
    if (lean >= 4 || !settings.JumpWords)
        return {};
    if (!HasJumpOf(settings))
        return {{TextId::PickTwoLevels, {}}};
    const atom::Transition light = LightOf(settings);
    std::vector<Worded> words{{settings.From > settings.To ? TextId::JumpDown : TextId::JumpUp,
                               {{double(settings.From), 0}, {double(settings.To), 0}, {light.EnergyEv, 3}}}};
    auto wavelength = [&](TextId nm, TextId um, double metres) {
        words.push_back(metres >= 1e-6 ? Worded{um, {{metres * 1e6, 4}}} : Worded{nm, {{metres * 1e9, 2}}});
    };
    wavelength(TextId::VacuumWavelength, TextId::VacuumWavelengthMicrometres, light.VacuumWavelengthM);
    if (light.HasAirWavelength)
        wavelength(TextId::AirWavelength, TextId::AirWavelengthMicrometres, light.AirWavelengthM);
    if (!light.Series.empty())
        words.push_back({SeriesText(light.Lower), {}});
    // Leanest: the jump and its photon, and the wavelength it is seen at (in air where there is one).
    if (lean >= 3)
        return {words[0], words[light.HasAirWavelength ? 2 : 1]};
    return words;
}

// One of those words as a label at font f, wrapped to `room` where it is wider.
Label InfoLabel(const Worded& words, double f, double room)
{
    Label label = MakeLabel(Role::Jump, words.Text, {}, HorizontalAlign::Left, VerticalAlign::Top, f, 0, words.Args);
    if (EstimatedWidth(label) > room)
        label.WrapWidth = std::max(1.0, room);
    return label;
}

// The widest of those words at font f.
double InfoWidth(const LadderSettings& settings, double f)
{
    double widest = 0;
    for (const Worded& w : InfoWords(settings))
        widest = std::max(widest, EstimatedWidth(InfoLabel(w, f, 0)));
    return widest;
}

// The height the jump's words (or the hint, each wrapped to `room`),
// swatch, strip and key take under the inset, in font heights (the key's
// rows in the key's font).
double InfoHeight(const LadderSettings& settings, double keyShare, double f, double room, int lean)
{
    // A lesson's own words there keep the room they ask for, however lean the rest.
    if (!settings.JumpWords)
        return InfoFromInset + settings.InfoFonts + FootRoom;
    double words = 0;
    for (const Worded& w : InfoWords(settings, lean))
        words += WordsStep * EstimatedRows(InfoLabel(w, f, room));
    const double swatch = HasJumpOf(settings) && lean < 3 ? SwatchHeight + 0.6 : 0;
    return lean >= 4 ? InfoFromInset + FootRoom  // the inset's magnification under its frame
                     : InfoFromInset + words + swatch + (lean < 1 ? StripRoom : 0) +
                           (lean < 2 ? KeyRows(settings) * LineSpacing * keyShare : 0) + FootRoom;
}

TextId SeriesText(int32_t lower)
{
    static constexpr TextId Names[] = {TextId::LymanSeries,    TextId::BalmerSeries, TextId::PaschenSeries,
                                       TextId::BrackettSeries, TextId::PfundSeries,  TextId::HumphreysSeries};
    return Names[lower - 1];
}

TextId RegionText(atom::SpectralRegion region)
{
    switch (region) {
    case atom::SpectralRegion::Ultraviolet: return TextId::Ultraviolet;
    case atom::SpectralRegion::Infrared: return TextId::Infrared;
    default: return TextId::Visible;
    }
}

bool IsLevel(int32_t n) { return n >= atom::MinLevel && n <= atom::MaxLevel; }

bool HasJumpOf(const LadderSettings& settings)
{
    return IsLevel(settings.From) && IsLevel(settings.To) && settings.From != settings.To;
}

// Room for the current level's and the keyboard's rows whether or not they
// are shown, so that the layout, and so the level a point picks, does not
// change as they come and go; the jump's with the jump.
int KeyRows(const LadderSettings& settings) { return 2 + (HasJumpOf(settings) ? 1 : 0); }

double EnergyOf(int32_t z, int32_t n) { return atom::LevelOf(z, n).EnergyEv; }

// An arrow from `from` to `to` with its head at `to`.
Polyline Arrow(Stroke stroke, PointF from, PointF to, double head)
{
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return Line(Role::Jump, 0, stroke, {from, to});
    const double ux = dx / length, uy = dy / length;
    const double h = std::min(head, length / 2);
    // The head's two barbs, 30° either side of the shaft.
    const PointF left{to.X - h * (ux * 0.866 - uy * 0.5), to.Y - h * (uy * 0.866 + ux * 0.5)};
    const PointF right{to.X - h * (ux * 0.866 + uy * 0.5), to.Y - h * (uy * 0.866 - ux * 0.5)};
    return Line(Role::Jump, 0, stroke, {from, to, left, to, right});
}

// What the parts of one ladder share.
struct Ladder {
    const LadderSettings& Settings;
    LadderLayout Layout;
    Inks Ink;
    double LabelSize = 12;
    Stroke LevelStroke, CurrentStroke, LimitStroke, Thin, CursorStroke;
    bool HasJump = false;
    atom::Transition Light;  // the jump's, when there is one
    Colour LightInk = 0;     // the line's colour where it is visible, else the text's
    Scene Out;

    Ladder(int32_t width, int32_t height, const LadderSettings& settings)
        : Settings(settings), Layout(LadderLayoutFor(width, height, settings)),
          Ink(InksFor(settings.Look.Colours))
    {
        const SceneLook& look = settings.Look;
        LabelSize = std::min(Layout.FontSize, Layout.LabelGap / 1.2);
        LevelStroke = {look.Colours.Orbit, ScaledLine(look, 2), false};
        CurrentStroke = {look.Colours.Wave, ScaledLine(look, 3), false};
        LimitStroke = {Ink.Rule, ScaledLine(look, 1), true};
        Thin = {Ink.Rule, ScaledLine(look, 1), false};
        CursorStroke = {Ink.JoinBar, ScaledLine(look, 1.5), true};
        HasJump = IsLevel(settings.From) && IsLevel(settings.To) && settings.From != settings.To;
        LightInk = Ink.Text;
        if (HasJump) {
            Light = LightOf(settings);
            if (Light.Look.Region == atom::SpectralRegion::Visible)
                LightInk = Light.Look.Rgb;
        }
        Out.Width = width;
        Out.Height = height;
        Out.Background = look.Colours.Background;
    }

    template <typename T>
    void Add(T item) { Out.Items.emplace_back(std::move(item)); }
};

// The ion's name, and hydrogen's levels beside a heavier ion's: level Z·k of
// the ion lies on hydrogen's level k.
void AddTitleAndReference(Ladder& d)
{
    const LadderLayout& l = d.Layout;
    const double f = l.FontSize, margin = f;
    const int32_t z = d.Settings.NuclearCharge;
    d.Add(Text(Role::Caption, GasName(d.Settings), {margin, margin}, HorizontalAlign::Left, VerticalAlign::Top,
               1.1 * f, d.Ink.Text));
    if (z == 1)
        return;
    for (int32_t k = atom::MinLevel; k <= atom::MaxLevel; ++k) {
        const double y = l.Axis.Y(EnergyOf(1, k));
        d.Add(Line(Role::Reference, k, {d.Ink.Rule, ScaledLine(d.Settings.Look, 1.5), false},
                   {{margin, y}, {margin + ReferenceWidth * f, y}}));
    }
    // Named just under the lowest of them, hydrogen's ground level, in the
    // gap below the ion's level that shares it (level Z), where the eye finds
    // the ticks; where that gap is too small for a row clear of the next
    // level's labels, under the axis.
    const double size = d.LabelSize, ground = l.Axis.Y(EnergyOf(1, 1)), next = l.Axis.Y(EnergyOf(z, z - 1));
    const double under = ground + 0.7 * size;
    const double y = under + LineSpacing * size <= next - 0.6 * size ? under : l.Axis.BottomY + 0.7 * size;
    d.Add(Text(Role::Reference, TextId::HydrogenLevels, {margin, y}, HorizontalAlign::Left, VerticalAlign::Top, size,
               d.Ink.Note));
}

// The current level's mark: a dot at its line's start, beside the thick line.
void AddCurrentMark(Ladder& d, double left, double y)
{
    Dot mark;
    mark.Role = Role::Highlight;
    mark.Colour = d.Settings.Look.Colours.Wave;
    mark.Centre = {left, y};
    mark.Radius = 0.3 * d.Layout.FontSize + d.CurrentStroke.Width / 2;
    d.Add(mark);
}

// The keyboard's level: a dashed frame round its line, inside the lines'
// ends, so that it covers no label.
void AddCursor(Ladder& d, double left, double right, double y)
{
    const double half = 0.3 * d.Layout.LabelGap;
    d.Add(Frame(Role::Cursor, d.CursorStroke, left, y - half, right, y + half));
}

// One column of levels: the lines, the limit, and the labels where they
// have room. Main axis: levels 1 to 10; inset: from its bottom level up.
void AddLevelColumn(Ladder& d, const atom::EnergyLadder& axis, int32_t lowest, double left, double right, Role role)
{
    const int32_t z = d.Settings.NuclearCharge, current = d.Settings.Current;
    const double f = d.Layout.FontSize, size = d.LabelSize;
    const Role labelRole = role == Role::Level ? Role::Level : Role::InsetLevel;
    d.Add(Line(Role::Limit, 0, d.LimitStroke, {{left, axis.TopY}, {right, axis.TopY}}));
    std::vector<double> ys;
    for (int32_t n = lowest; n <= atom::MaxLevel; ++n) {
        const double y = axis.Y(EnergyOf(z, n));
        ys.push_back(y);
        const bool isCurrent = n == current;
        d.Add(Line(isCurrent && role == Role::Level ? Role::Highlight : role, n,
                   isCurrent ? d.CurrentStroke : d.LevelStroke, {{left, y}, {right, y}}));
        if (isCurrent && role == Role::Level)
            AddCurrentMark(d, left, y);
        if (n == d.Settings.Cursor)
            AddCursor(d, left, right, y);
    }
    const PointF numbersAt{left - LabelFromLine * f, 0}, energiesAt{right + LabelFromLine * f, 0};
    d.Add(Text(labelRole, TextId::LevelAtLimit, {numbersAt.X, axis.TopY}, HorizontalAlign::Right,
               VerticalAlign::Middle, size, d.Ink.Text));
    d.Add(Text(labelRole, TextId::LevelEnergy, {energiesAt.X, axis.TopY}, HorizontalAlign::Left,
               VerticalAlign::Middle, size, d.Ink.Text, {{0, 0}}));
    // Labelled from the bottom up to the first that has no room, so that no
    // label stands beside a crowd of lines it might name.
    const std::vector<size_t> spaced = SpacedLabels(ys, d.Layout.LabelGap, {axis.TopY});
    for (size_t i = 0; i < spaced.size() && spaced[i] == i; ++i) {
        const int32_t n = lowest + static_cast<int32_t>(i);
        const Colour colour = n == current ? d.Settings.Look.Colours.Wave : d.Ink.Text;
        d.Add(Text(labelRole, TextId::LevelNumber, {numbersAt.X, ys[i]}, HorizontalAlign::Right,
                   VerticalAlign::Middle, size, colour, {{double(n), 0}}));
        d.Add(Text(labelRole, TextId::LevelEnergy, {energiesAt.X, ys[i]}, HorizontalAlign::Left,
                   VerticalAlign::Middle, size, colour, {{EnergyOf(z, n), 3}}));
    }
}

void AddJumpArrow(Ladder& d, const atom::EnergyLadder& axis, double left, double right)
{
    const int32_t z = d.Settings.NuclearCharge;
    const double x = left + 0.6 * (right - left);
    d.Add(Arrow({d.LightInk, ScaledLine(d.Settings.Look, 3), false}, {x, axis.Y(EnergyOf(z, d.Settings.From))},
                {x, axis.Y(EnergyOf(z, d.Settings.To))}, 0.7 * d.Layout.FontSize));
}

// The magnified top: its range bracketed beside the main axis, lines leading
// to the inset's frame, its levels, and the jump again where it lies there.
void AddInset(Ladder& d)
{
    const LadderLayout& l = d.Layout;
    const double f = l.FontSize;
    const double lowY = l.Axis.Y(l.InsetAxis.LowestEnergyEv);
    const double bracketX = l.LineRight + RangeBracketFromLines * f;
    Bracket range;
    range.Role = Role::Inset;
    range.Stroke = d.Thin;
    range.From = {bracketX, l.Axis.TopY};
    range.To = {bracketX, lowY};
    range.Side = {-1, 0};
    range.Depth = 0.4 * f;
    d.Add(range);
    const double frameTop = l.InsetAxis.TopY - l.LabelGap / 2 - 2;
    const double frameBottom = l.InsetAxis.BottomY + l.LabelGap / 2 + 2;
    d.Add(Line(Role::Inset, 0, d.Thin, {{bracketX, l.Axis.TopY}, {l.InsetLeft, frameTop}}));
    d.Add(Line(Role::Inset, 0, d.Thin, {{bracketX, lowY}, {l.InsetLeft, frameBottom}}));
    d.Add(Frame(Role::Inset, d.Thin, l.InsetLeft, frameTop, l.InsetRight, frameBottom));
    AddLevelColumn(d, l.InsetAxis, l.InsetLowest, l.InsetLineLeft, l.InsetLineRight, Role::InsetLevel);
    if (d.HasJump && std::min(d.Settings.From, d.Settings.To) >= l.InsetLowest)
        AddJumpArrow(d, l.InsetAxis, l.InsetLineLeft, l.InsetLineRight);
    const double magnification = (l.InsetAxis.BottomY - l.InsetAxis.TopY) / (lowY - l.Axis.TopY);
    if (std::isfinite(magnification)) {
        // Under the frame from its left, or where it is wider than the frame, ending at its right.
        Label note = Text(Role::Inset, TextId::Magnified, {l.InsetLeft, frameBottom + 0.3 * f}, HorizontalAlign::Left,
                          VerticalAlign::Top, d.LabelSize, d.Ink.Rule, {{magnification, magnification < 10 ? 1 : 0}});
        if (EstimatedWidth(note) > l.InsetRight - l.InsetLeft) {
            note.Anchor.X = l.InsetRight;
            note.Horizontal = HorizontalAlign::Right;
        }
        d.Add(note);
    }
}

// The jump's words and swatch under the inset; the height below them.
double AddJumpWords(Ladder& d)
{
    const LadderLayout& l = d.Layout;
    const double f = l.FontSize;
    double y = l.InfoTop;
    for (const Worded& words : InfoWords(d.Settings, l.Lean)) {
        Label said = InfoLabel(words, f, l.InfoRight - l.InfoLeft);
        said.Anchor = {l.InfoLeft, y};
        said.Colour = d.Ink.Text;
        d.Add(said);
        y += WordsStep * f * EstimatedRows(said);
    }
    if (!d.HasJump || l.Lean >= 3)
        return y;
    const atom::Transition& line = d.Light;
    const double w = SwatchWidth * f, h = SwatchHeight * f;
    if (line.Look.Region == atom::SpectralRegion::Visible)
        d.Add(Rect(Role::Swatch, line.Look.Rgb, l.InfoLeft, y, w, h));
    else
        d.Add(Hatch(Role::Swatch, d.Settings.Look.Colours, d.Ink.Text, l.InfoLeft, y, w, h));
    d.Add(Frame(Role::Swatch, d.Thin, l.InfoLeft, y, l.InfoLeft + w, y + h));
    d.Add(Text(Role::Swatch, RegionText(line.Look.Region), {l.InfoLeft + w + 0.5 * f, y + h / 2},
               HorizontalAlign::Left, VerticalAlign::Middle, f, d.Ink.Text));
    return y + h + 0.6 * f;
}

// The strip: 380 to 780 nm one pixel column at a time, the hatch beyond
// either end, the line marked where it falls; the height below it.
double AddStrip(Ladder& d, double y)
{
    const LadderLayout& l = d.Layout;
    const double f = l.FontSize;
    const SceneColours& colours = d.Settings.Look.Colours;
    const double hatchWidth = StripHatchWidth * f;
    const double stripTop = std::round(y + 0.4 * f) - 0.5;
    const double stripHeight = std::round(StripHeight * f);
    const int64_t first = static_cast<int64_t>(std::ceil(l.InfoLeft + hatchWidth));
    const int64_t last = std::max(first + 1, static_cast<int64_t>(std::floor(l.InfoRight - hatchWidth)));
    const double stripLeft = first - 0.5, stripRight = last - 0.5;
    auto stripX = [&](double nm) { return stripLeft + (stripRight - stripLeft) * (nm - 380) / 400; };
    d.Add(Hatch(Role::Spectrum, colours, d.Ink.Rule, l.InfoLeft, stripTop, stripLeft - l.InfoLeft - 2, stripHeight));
    d.Add(Hatch(Role::Spectrum, colours, d.Ink.Rule, stripRight + 2, stripTop, l.InfoRight - stripRight - 2,
                stripHeight));
    auto colourAt = [&](int64_t column) {
        const double nm = 380 + 400 * (double(column - first) + 0.5) / double(last - first);
        return atom::ColourOfWavelength(nm * 1e-9).Rgb;
    };
    for (int64_t x = first; x < last;) {
        // Columns of one colour make one band.
        const Colour colour = colourAt(x);
        int64_t end = x + 1;
        while (end < last && colourAt(end) == colour)
            ++end;
        d.Add(Rect(Role::Spectrum, colour, x - 0.5, stripTop, double(end - x), stripHeight));
        x = end;
    }
    const double below = stripTop + stripHeight + 0.3 * f;
    d.Add(Text(Role::Spectrum, TextId::Nanometres, {stripLeft, below}, HorizontalAlign::Centre, VerticalAlign::Top,
               d.LabelSize, d.Ink.Text, {{380, 0}}));
    d.Add(Text(Role::Spectrum, TextId::Nanometres, {stripRight, below}, HorizontalAlign::Centre, VerticalAlign::Top,
               d.LabelSize, d.Ink.Text, {{780, 0}}));
    const double after = below + LineSpacing * d.LabelSize;
    if (!d.HasJump)
        return after;
    double x = 0;
    switch (d.Light.Look.Region) {
    case atom::SpectralRegion::Ultraviolet: x = (l.InfoLeft + stripLeft - 2) / 2; break;
    case atom::SpectralRegion::Infrared: x = (stripRight + 2 + l.InfoRight) / 2; break;
    default: x = stripX(d.Light.AirWavelengthM * 1e9); break;
    }
    d.Add(Line(Role::LineMark, 0, {d.Ink.Text, ScaledLine(d.Settings.Look, 2), false},
               {{x, stripTop - 0.4 * f}, {x, stripTop + stripHeight + 0.2 * f}}));
    return after;
}

// The key to the three marks: the current level, the keyboard's, the photon's jump.
void AddLadderKey(Ladder& d, double y)
{
    using Kind = KeyEntry::Kind;
    std::vector<KeyEntry> entries;
    if (IsLevel(d.Settings.Current))
        entries.push_back({Kind::Line, d.CurrentStroke, 0, TextId::KeyCurrentLevel});
    if (IsLevel(d.Settings.Cursor))
        entries.push_back({Kind::Line, d.CursorStroke, 0, TextId::KeyCursor});
    // An arrow, as the jump is drawn: never the current level's line, even in one red.
    if (d.HasJump)
        entries.push_back({Kind::Arrow, {d.LightInk, ScaledLine(d.Settings.Look, 3), false}, 0, TextId::KeyPhoton});
    const double size = SmallerFont(d.Settings.Look, d.Layout.FontSize, KeySize);
    AddKey(d.Out, entries, {d.Layout.InfoLeft + KeyWidth(entries, size), y}, size, d.Ink.Text);
}

}  // namespace

std::vector<size_t> SpacedLabels(const std::vector<double>& ys, double gap, const std::vector<double>& kept)
{
    std::vector<size_t> labelled;
    for (size_t i = 0; i < ys.size(); ++i) {
        bool room = labelled.empty() || std::fabs(ys[i] - ys[labelled.back()]) >= gap;
        for (const double k : kept)
            room = room && std::fabs(ys[i] - k) >= gap;
        if (room)
            labelled.push_back(i);
    }
    return labelled;
}

namespace {

// The ladder laid out leaving out `lean` of its parts (LadderLayout::Lean).
LadderLayout LadderLayoutAt(int32_t width, int32_t height, const LadderSettings& settings, int lean)
{
    const int32_t z = settings.NuclearCharge;
    const double ground = EnergyOf(z, 1);  // throws outside Z 1 to 3
    LadderLayout l;
    l.Lean = lean;
    const double f = FontSize(FontRule::Ladder, width, height, settings.Look);
    l.FontSize = f;
    l.LabelGap = std::max(MinLabelGap, 1.2 * f);
    const double margin = f;
    const double keyShare = SmallerFont(settings.Look, f, KeySize) / f;
    // Wide, the jump's words go under the inset; where they would not fit
    // there (a phone, large text), under both the axis and the inset, across
    // the picture, and the columns are narrow.
    const double wideLines = std::max(MinLineLength * f, LineShareOfWidth * width);
    const double wideInset = margin + (WideColumns.Numbers + WideColumns.ToInset) * f + wideLines;
    const double insetLeast = (InsetNumbersRoom + MinLineLength + InsetEnergiesRoom) * f;
    const bool wide = width - margin - wideInset >= std::max(insetLeast, InfoWidth(settings, f));
    const Columns columns = wide ? WideColumns : NarrowColumns(z);
    const double info = InfoHeight(settings, keyShare, f, wide ? width - margin - wideInset : width - 2 * margin, lean) * f;
    l.LineLeft = margin + columns.Numbers * f;
    // Narrow, the lines as long as the wide ones where the inset keeps its least width.
    const double narrowLines = std::clamp(width - 2 * margin - (columns.Numbers + columns.ToInset) * f - insetLeast,
                                          columns.Lines * f, std::max(columns.Lines * f, wideLines));
    l.LineRight = l.LineLeft + (wide ? wideLines : narrowLines);
    // Room for the title above, the reference column's name (or the jump's
    // words) below, and half a label at either end.
    const double top = margin + TitleRoom * f + l.LabelGap / 2;
    const double foot = wide ? margin + ReferenceNameRoom * f : info;
    const double bottom = std::max(top + 1, height - foot - l.LabelGap / 2);
    l.Axis = {ground, top, bottom};
    std::vector<double> ys;
    for (int32_t n = atom::MinLevel; n <= atom::MaxLevel; ++n)
        ys.push_back(l.Axis.Y(EnergyOf(z, n)));
    const std::vector<size_t> labelled = SpacedLabels(ys, l.LabelGap, {top});
    size_t run = 0;
    while (run < labelled.size() && labelled[run] == run)
        ++run;
    l.LastLabelled = std::max<int32_t>(1, static_cast<int32_t>(run));
    // An inset only where its numbers, lines and energies have room beside the axis.
    const double insetRoom = width - margin - (l.LineRight + columns.ToInset * f);
    l.HasInset = l.LastLabelled < atom::MaxLevel &&
                 insetRoom >= (columns.InsetNumbers + 1 + columns.InsetEnergies) * f;
    // A jump among the crowded levels: the inset reaches down to its lower level only.
    const int32_t lower = std::min(settings.From, settings.To);
    const bool jumpAbove = IsLevel(settings.From) && IsLevel(settings.To) && settings.From != settings.To;
    l.InsetLowest = jumpAbove && lower > l.LastLabelled ? lower : l.LastLabelled;
    l.InsetLeft = l.LineRight + columns.ToInset * f;
    l.InsetRight = std::max(l.InsetLeft + 1, width - margin);
    l.InsetLineLeft = l.InsetLeft + columns.InsetNumbers * f;
    l.InsetLineRight = std::max(l.InsetLineLeft + f, l.InsetRight - columns.InsetEnergies * f);
    const double frameTop = top - l.LabelGap / 2;
    // The inset takes under half the axis's height, less where the jump's
    // words, swatch, strip and key would not fit under it; with the words
    // under both, as tall as the axis beside it.
    const double frameBottom =
        wide ? std::max(frameTop + 3 * l.LabelGap,
                        std::min(frameTop + InsetShareOfAxis * (bottom - top) + l.LabelGap, height - info))
             : std::max(frameTop + 3 * l.LabelGap, bottom + l.LabelGap / 2);
    l.InsetAxis = {EnergyOf(z, l.InsetLowest), frameTop + l.LabelGap / 2 + 2, frameBottom - l.LabelGap / 2 - 2};
    l.InfoLeft = wide ? l.InsetLeft : margin;
    l.InfoRight = wide ? l.InsetRight : std::max(margin + 1, width - margin);
    l.InfoTop = (wide && l.HasInset ? frameBottom : wide ? frameTop : bottom + l.LabelGap / 2) + InfoFromInset * f;
    return l;
}

// How many times the inset magnifies the top of the axis it shows.
double Magnification(const LadderLayout& l)
{
    return (l.InsetAxis.BottomY - l.InsetAxis.TopY) / (l.Axis.Y(l.InsetAxis.LowestEnergyEv) - l.Axis.TopY);
}

// Whether the layout's words, swatch, strip and key end inside the picture,
// and a narrow one keeps an axis of three labels' height.
bool Fits(const LadderLayout& l, int32_t height, const LadderSettings& settings)
{
    const double f = l.FontSize, keyShare = SmallerFont(settings.Look, f, KeySize) / f;
    const double info = InfoHeight(settings, keyShare, f, l.InfoRight - l.InfoLeft, l.Lean) * f;
    return l.InfoTop - InfoFromInset * f + info <= height + 1e-9 && l.Axis.BottomY - l.Axis.TopY >= 3 * l.LabelGap;
}

}  // namespace

LadderLayout LadderLayoutFor(int32_t width, int32_t height, const LadderSettings& settings)
{
    // The least that fits, keeping the inset's magnification (where a
    // projector's large text and a jump's words would squeeze it into a bar);
    // else, of those that fit, the one that magnifies most.
    std::optional<LadderLayout> best;
    for (int lean = 0; lean <= LadderLeanest; ++lean) {
        const LadderLayout l = LadderLayoutAt(width, height, settings, lean);
        if (!Fits(l, height, settings))
            continue;
        if (!l.HasInset || Magnification(l) >= InsetMagnification)
            return l;
        if (!best || Magnification(l) > Magnification(*best))
            best = l;
    }
    return best ? *best : LadderLayoutAt(width, height, settings, LadderLeanest);
}

namespace {

// What the ladder shows, for a screen reader: the gas, each level's energy
// once, the current level, the jump and its light (all its words, whatever
// the picture has room for); not the inset again, nor the keyboard's level,
// which the control says itself.
void DescribeLadder(Ladder& d)
{
    const LadderSettings& settings = d.Settings;
    Describe(d.Out, GasName(settings));
    for (int32_t n = atom::MinLevel; n <= atom::MaxLevel; ++n) {
        Describe(d.Out, TextId::LevelNumber, {{double(n), 0}});
        Describe(d.Out, TextId::LevelEnergy, {{EnergyOf(settings.NuclearCharge, n), 3}});
    }
    if (settings.NuclearCharge > 1)
        Describe(d.Out, TextId::HydrogenLevels);
    if (IsLevel(settings.Current)) {
        Describe(d.Out, TextId::KeyCurrentLevel);
        Describe(d.Out, TextId::LevelNumber, {{double(settings.Current), 0}});
    }
    for (const Worded& words : InfoWords(settings))
        Describe(d.Out, words.Text, words.Args);
    if (d.HasJump)
        Describe(d.Out, RegionText(d.Light.Look.Region));
}

}  // namespace

Scene LadderScene(int32_t width, int32_t height, const LadderSettings& settings)
{
    Ladder d(width, height, settings);
    const LadderLayout& l = d.Layout;
    DescribeLadder(d);
    AddTitleAndReference(d);
    AddLevelColumn(d, l.Axis, atom::MinLevel, l.LineLeft, l.LineRight, Role::Level);
    if (d.HasJump)
        AddJumpArrow(d, l.Axis, l.LineLeft, l.LineRight);
    if (l.HasInset)
        AddInset(d);
    if (settings.JumpWords) {
        const double words = AddJumpWords(d);
        const double strip = l.Lean < 1 ? AddStrip(d, words) : words;
        if (l.Lean < 2)
            AddLadderKey(d, strip);
    }
    return std::move(d.Out);
}

int32_t LadderLevelAt(int32_t width, int32_t height, const LadderSettings& settings, PointF point)
{
    const LadderLayout l = LadderLayoutFor(width, height, settings);
    auto nearest = [&](const atom::EnergyLadder& axis, int32_t lowest) {
        int32_t best = 0;
        double bestDistance = l.LabelGap / 2;
        for (int32_t n = lowest; n <= atom::MaxLevel; ++n) {
            const double d = std::fabs(point.Y - axis.Y(EnergyOf(settings.NuclearCharge, n)));
            if (d <= bestDistance)
                best = n, bestDistance = d;
        }
        return best;
    };
    if (point.X >= l.LineLeft && point.X <= l.LineRight)
        return nearest(l.Axis, atom::MinLevel);
    if (l.HasInset && point.X >= l.InsetLineLeft && point.X <= l.InsetLineRight)
        return nearest(l.InsetAxis, l.InsetLowest);
    return 0;
}

ScaleLength ScaleBarLength(double maxNm)
{
    if (!(maxNm > 0) || !std::isfinite(maxNm))
        return {};
    int exponent = static_cast<int>(std::floor(std::log10(maxNm)));
    double unit = std::pow(10.0, exponent);
    // log10 may land a hair off a power of ten.
    if (unit > maxNm)
        unit /= 10, --exponent;
    double best = unit;
    for (const double m : {2.0, 5.0, 10.0})
        if (m * unit <= maxNm)
            best = m * unit;
    const int decimals = best >= 1 ? 0 : static_cast<int>(std::lround(-std::floor(std::log10(best) + 1e-9)));
    return {best, decimals};
}

Scene ScaleScene(int32_t width, int32_t height, const ScaleSettings& settings)
{
    const int32_t z = settings.NuclearCharge;
    const int32_t n = settings.QuantumNumber;
    const atom::Level orbit = atom::LevelOf(z, n);  // throws outside the ranges
    const SceneLook& look = settings.Look;
    const SceneColours& colours = look.Colours;
    const Inks ink = InksFor(colours);
    const double f = FontSize(FontRule::Scale, width, height, look);
    const double margin = f;
    // The notes' and numbers' sizes, no smaller than the least font.
    const double note = SmallerFont(look, f, 0.9), number = SmallerFont(look, f, 0.8);
    const double gap = std::max(MinLabelGap, number * 1.2);

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = colours.Background;
    auto add = [&scene](auto item) { scene.Items.emplace_back(std::move(item)); };

    // The captions, wrapped where a narrow picture has no room for them in a
    // row: the title and the ion above, the orbit's numbers below.
    const auto wrapped = [&](Label label) {
        if (EstimatedWidth(label) > width - 2 * margin)
            label.WrapWidth = std::max(1.0, width - 2 * margin);
        return label;
    };
    const auto rows = [](const Label& label) { return static_cast<double>(EstimatedRows(label)); };
    const Label title = wrapped(Text(Role::Caption, TextId::OrbitsToScale, {margin, margin}, HorizontalAlign::Left,
                                     VerticalAlign::Top, f, ink.Text, {{double(n), 0}}));
    const Label ion = wrapped(Text(Role::Caption, IonName(z), {margin, margin + 1.4 * f * rows(title)},
                                   HorizontalAlign::Left, VerticalAlign::Top, note, ink.Rule));
    const Label numbers =
        wrapped(Text(Role::Caption, TextId::OrbitAtScale, {margin, height - margin}, HorizontalAlign::Left,
                     VerticalAlign::Bottom, note, ink.Text,
                     {{double(n), 0}, {orbit.RadiusM * 1e9, 4}, {orbit.WavelengthM * 1e9, 4}}));
    // Where they leave the orbits too little room (a small picture, large
    // text), the ion's name goes, then the orbit's numbers (which the
    // picture's neighbours give too).
    int lean = 0;
    double top = 0, bottom = 0;
    for (;; ++lean) {
        const double below = lean >= 2 ? -1.2 * f : LineSpacing * note * (rows(numbers) - 1);
        top = lean >= 1 ? title.Anchor.Y + 1.4 * f * rows(title) : ion.Anchor.Y + 1.4 * f * rows(ion);
        bottom = height - margin - 3.2 * f - below;
        if (bottom - top >= 4 * f || lean == 2)
            break;
    }
    add(title);
    if (lean < 1)
        add(ion);
    const double below = bottom - (height - margin - 3.2 * f);

    // Orbit n fills the room between the captions, less the brackets' ring.
    const double cx = (width - 1) / 2.0, cy = (top + bottom) / 2;
    const double radius = std::max(1.0, std::min(width - 2 * margin, bottom - top) / 2 - 1.2 * f);
    const double pixelsPerNm = radius / (orbit.RadiusM * 1e9);

    std::vector<double> radii;
    for (int32_t k = atom::MinLevel; k <= n; ++k) {
        const double r = atom::LevelOf(z, k).RadiusM * 1e9 * pixelsPerNm;
        radii.push_back(r);
        Circle circle;
        circle.Role = k == n ? Role::Highlight : Role::Orbit;
        circle.Stroke = k == n ? Stroke{colours.Wave, ScaledLine(look, 2.5), false}
                               : Stroke{colours.Orbit, ScaledLine(look, 1.5), false};
        circle.Centre = {cx, cy};
        circle.Radius = r;
        add(circle);
    }
    // Each orbit's number inside its top, where there is room from the one inside.
    for (const size_t i : SpacedLabels(radii, gap, {0}))
        add(Text(Role::Orbit, TextId::OrbitNumber, {cx, cy - radii[i] + 0.15 * f}, HorizontalAlign::Centre,
                 VerticalAlign::Top, number, ink.Text, {{double(i + 1), 0}}));

    // n brackets round orbit n, from the top clockwise, each a 1/n of the
    // orbit: one wavelength 2πr/n at the picture's scale, just outside it.
    const double arc = radius + 0.45 * f, tick = radius + 0.1 * f;
    const int segments = std::max(8, 240 / n);
    for (int32_t j = 1; j <= n; ++j) {
        std::vector<PointF> points;
        const double from = -Pi / 2 + 2 * Pi * (j - 1) / n;
        points.push_back({cx + tick * std::cos(from), cy + tick * std::sin(from)});
        for (int i = 0; i <= segments; ++i) {
            const double a = from + 2 * Pi / n * i / segments;
            points.push_back({cx + arc * std::cos(a), cy + arc * std::sin(a)});
        }
        const double to = from + 2 * Pi / n;
        points.push_back({cx + tick * std::cos(to), cy + tick * std::sin(to)});
        add(Line(Role::LambdaBracket, j, {ink.Text, ScaledLine(look, 1.5), false}, std::move(points)));
    }

    // The scale bar, a round number of nm at most 45% of the picture's width.
    const ScaleLength length = ScaleBarLength(0.45 * (width - 2 * margin) / pixelsPerNm);
    const double barY = height - margin - 2.2 * f + below;
    Bracket bar;
    bar.Role = Role::ScaleBar;
    bar.Stroke = {ink.Text, ScaledLine(look, 2), false};
    bar.From = {margin, barY};
    bar.To = {margin + length.Nm * pixelsPerNm, barY};
    bar.Side = {0, -1};
    bar.Depth = 0.4 * f;
    add(bar);
    add(Text(Role::ScaleBar, TextId::Nanometres, {bar.To.X + 0.5 * f, barY}, HorizontalAlign::Left,
             VerticalAlign::Middle, note, ink.Text, {{length.Nm, length.Decimals}}));
    if (lean < 2)
        add(numbers);
    return scene;
}

}  // namespace zelbrin::scenes

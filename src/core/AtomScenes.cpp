// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zelbrin::explorer {

namespace {

// Turns an ion's levels and orbits into scenes: lists of lines, rectangles, circles, brackets and
// labels placed in pixels, for something else to paint. LadderScene draws the energy levels with a
// chosen jump and its spectrum, ScaleScene the orbits with a scale bar. LadderLayoutFor fixes the
// ladder's geometry for both LadderScene and LadderLevelAt, so a point is matched to the lines as
// drawn, provided both get the same width, height and charge. Energies and radii come from the
// atom functions, whose std::out_of_range passes through to the caller. Nothing is kept between
// calls.
constexpr double Pi = std::numbers::pi;

struct Ink {
    Colour Text, Mark;
};

Ink InkFor(const ExplorerColours& colours)
{
    // Black on a light background, white on a dark one, so that text stands out whatever
    // background is chosen.
    const Colour text = IsLightColour(colours.Background) ? clBlack : clWhite;
    return {text, MixColours(text, colours.Background, 0.35)};
}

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

FilledRect Rect(Role role, Colour colour, double left, double top, double width, double height)
{
    return FilledRect{.Role = role, .Colour = colour, .Left = left, .Top = top, .Width = width, .Height = height};
}

FilledRect Hatch(Role role, const ExplorerColours& colours, Colour ink, double left, double top, double width,
                 double height)
{
    // The rectangle's own colour is the background, so only the hatching shows.
    FilledRect rect = Rect(role, colours.Background, left, top, width, height);
    rect.Hatched = true;
    rect.HatchColour = ink;
    return rect;
}

TextId IonName(int32_t z)
{
    return z == 1 ? TextId::Hydrogen : z == 2 ? TextId::HeliumIon : TextId::LithiumIon;
}

TextId SeriesText(int32_t lower)
{
    static constexpr TextId Names[] = {TextId::LymanSeries,    TextId::BalmerSeries, TextId::PaschenSeries,
                                       TextId::BrackettSeries, TextId::PfundSeries,  TextId::HumphreysSeries};
    // No range check: lower must be 1 to 6. LadderScene calls this only when the transition has a
    // series name, which ensures it.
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

// From and To in the settings may hold other values, such as 0 for no choice; LadderScene then
// draws no jump instead of letting TransitionOf throw.
bool IsLevel(int32_t n) { return n >= atom::MinLevel && n <= atom::MaxLevel; }

double EnergyOf(int32_t z, int32_t n) { return atom::LevelOf(z, n).EnergyEv; }

// An arrow from `from` to `to` with its head at `to`.
Polyline Arrow(Stroke stroke, PointF from, PointF to, double head)
{
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction to divide out, so the arrow is left as a bare line.
    if (!(length > 0))
        return Line(Role::Jump, 0, stroke, {from, to});
    const double ux = dx / length, uy = dy / length;
    // At most half the shaft, so that a jump between close levels does not become all head.
    const double h = std::min(head, length / 2);
    // The head's two barbs, 30° either side of the shaft.
    const PointF left{to.X - h * (ux * 0.866 - uy * 0.5), to.Y - h * (uy * 0.866 + ux * 0.5)};
    const PointF right{to.X - h * (ux * 0.866 + uy * 0.5), to.Y - h * (uy * 0.866 - ux * 0.5)};
    // One polyline draws the shaft and both barbs by passing through the tip twice. For an arrow
    // straight down with h = 10, the barbs end 5 pixels either side of the tip and 8.66 above it.
    return Line(Role::Jump, 0, stroke, {from, to, left, to, right});
}

}  // namespace

// Picks labels greedily in the order given and returns their indices, ascending. Each y is
// compared with the last one accepted, which is enough only while ys runs in one direction, and
// with every fixed position in kept. For ys 0, 5, 12, 30 and gap 10 the result is 0, 2, 3; with 25
// in kept, 30 is dropped too.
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

LadderLayout LadderLayoutFor(int32_t width, int32_t height, int32_t nuclearCharge)
{
    const int32_t z = nuclearCharge;
    const double ground = EnergyOf(z, 1);  // throws outside Z 1 to 3
    LadderLayout l;
    // The unit of nearly all distances below, one fortieth of the shorter side but at least 10: an
    // 800 by 600 picture gives 15.
    const double f = std::max(10.0, std::min(width, height) / 40.0);
    l.FontSize = f;
    l.LabelGap = std::max(MinLabelGap, 1.2 * f);
    const double margin = f;
    // Room for the title above, the reference column's name below, and half
    // a label at either end.
    const double top = margin + 2.2 * f + l.LabelGap / 2;
    // At least one pixel below top, so the axis keeps a height above zero and does not turn over
    // in a very low picture.
    const double bottom = std::max(top + 1, height - margin - 1.5 * f - l.LabelGap / 2);
    l.Axis = {ground, top, bottom};
    // Left to right: hydrogen's levels (1.5 f), "n = 10" (5.5 f), the lines,
    // "−122.449 eV" (7 f), the bracket of the inset's range, the inset.
    l.LineLeft = margin + 7.5 * f;
    l.LineRight = l.LineLeft + std::max(4 * f, 0.22 * width);
    std::vector<double> ys;
    for (int32_t n = atom::MinLevel; n <= atom::MaxLevel; ++n)
        ys.push_back(l.Axis.Y(EnergyOf(z, n)));
    // top is kept free for the label of the limit, which stands there.
    const std::vector<size_t> labelled = SpacedLabels(ys, l.LabelGap, {top});
    // Counts the labels from level 1 up to the first gap; index i is level i + 1, so the count is
    // also the last level in the unbroken run. In an 800 by 600 picture of hydrogen with a
    // LabelGap of 18, levels 1 to 4 have room, but 5 lies 11 pixels from 4: LastLabelled is 4. The
    // floor of 1 covers a picture where even level 1 has no room.
    size_t run = 0;
    while (run < labelled.size() && labelled[run] == run)
        ++run;
    l.LastLabelled = std::max<int32_t>(1, static_cast<int32_t>(run));
    l.HasInset = l.LastLabelled < atom::MaxLevel;
    // The 10 f hold the energy labels and, at 8 f, the bracket that LadderScene draws. In a narrow
    // picture the minimum widths below win, and the inset runs past the right edge.
    l.InsetLeft = l.LineRight + 10 * f;
    l.InsetRight = std::max(l.InsetLeft + 1, width - margin);
    l.InsetLineLeft = l.InsetLeft + 6 * f;
    l.InsetLineRight = std::max(l.InsetLineLeft + f, l.InsetRight - 7.5 * f);
    const double frameTop = top - l.LabelGap / 2;
    // The inset takes under half the axis's height, less where the jump's
    // words, swatch and strip (about 12.5 f) would not fit under it.
    const double frameBottom = std::max(frameTop + 3 * l.LabelGap,
                                        std::min(frameTop + 0.45 * (bottom - top) + l.LabelGap, height - 14.7 * f));
    // Spans from the last labelled level to the limit, the part that is crowded on the main axis.
    // Half a label and 2 pixels are kept inside the frame at either end; LadderScene adds the same
    // amounts back to find the frame, so the two must change together. The axis is filled in even
    // when HasInset is false.
    l.InsetAxis = {EnergyOf(z, l.LastLabelled), frameTop + l.LabelGap / 2 + 2, frameBottom - l.LabelGap / 2 - 2};
    l.InfoLeft = l.InsetLeft;
    l.InfoRight = l.InsetRight;
    // Without an inset the words move up into its place.
    l.InfoTop = (l.HasInset ? frameBottom : frameTop) + 2.2 * f;
    return l;
}

Scene LadderScene(int32_t width, int32_t height, const LadderSettings& settings)
{
    const int32_t z = settings.NuclearCharge;
    const LadderLayout l = LadderLayoutFor(width, height, z);
    const ExplorerColours& colours = settings.Colours;
    const Ink ink = InkFor(colours);
    const double f = l.FontSize;
    const double margin = f;
    const double labelSize = std::min(f, l.LabelGap / 1.2);
    const Stroke levelStroke{colours.Orbit, 2, false};
    const Stroke currentStroke{colours.Wave, 3, false};
    const Stroke limitStroke{ink.Mark, 1, true};
    const Stroke thin{ink.Mark, 1, false};

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = colours.Background;
    auto add = [&scene](auto item) { scene.Items.emplace_back(std::move(item)); };

    // The name of the ion heads the picture; its size, 1.1 f, fits the 2.2 f that the layout
    // leaves above the axis.
    add(Text(Role::Caption, IonName(z), {margin, margin}, HorizontalAlign::Left, VerticalAlign::Top, 1.1 * f,
             ink.Text));

    // Hydrogen's levels beside a heavier ion's: level Z·k of the ion lies on
    // hydrogen's level k.
    if (z > 1) {
        for (int32_t k = atom::MinLevel; k <= atom::MaxLevel; ++k) {
            // Hydrogen's energy on the ion's axis: for Z = 3 the axis ends at -122.45 eV, so
            // hydrogen's ground level at -13.61 eV lies one ninth of the way down.
            const double y = l.Axis.Y(EnergyOf(1, k));
            add(Line(Role::Reference, k, {ink.Mark, 1.5, false}, {{margin, y}, {margin + 1.5 * f, y}}));
        }
        add(Text(Role::Reference, TextId::HydrogenSymbol, {margin + 0.75 * f, l.Axis.BottomY + l.LabelGap / 2 + 2},
                 HorizontalAlign::Centre, VerticalAlign::Top, labelSize, ink.Mark));
    }

    // One column of levels: the lines, the limit, and the labels where they
    // have room. Main axis: levels 1 to 10; inset: from its bottom level up.
    auto levels = [&](const atom::EnergyLadder& axis, int32_t lowest, double left, double right, Role role) {
        const Role labelRole = role == Role::Level ? Role::Level : Role::InsetLevel;
        add(Line(Role::Limit, 0, limitStroke, {{left, axis.TopY}, {right, axis.TopY}}));
        std::vector<double> ys;
        for (int32_t n = lowest; n <= atom::MaxLevel; ++n) {
            const double y = axis.Y(EnergyOf(z, n));
            ys.push_back(y);
            const bool current = n == settings.Current;
            // The current level has the Highlight role on the main axis alone; in the inset it
            // keeps InsetLevel and differs by its stroke.
            add(Line(current && role == Role::Level ? Role::Highlight : role, n, current ? currentStroke : levelStroke,
                     {{left, y}, {right, y}}));
        }
        add(Text(labelRole, TextId::LevelAtLimit, {left - 0.5 * f, axis.TopY}, HorizontalAlign::Right,
                 VerticalAlign::Middle, labelSize, ink.Text));
        add(Text(labelRole, TextId::LevelEnergy, {right + 0.5 * f, axis.TopY}, HorizontalAlign::Left,
                 VerticalAlign::Middle, labelSize, ink.Text, {{0, 0}}));
        // Labelled from the bottom up to the first that has no room, so that
        // no label stands beside a crowd of lines it might name.
        const std::vector<size_t> spaced = SpacedLabels(ys, l.LabelGap, {axis.TopY});
        // The same run as in LadderLayoutFor: on the main axis ys, gap and kept are equal to those
        // used there, so the labels end at the level where the inset begins. Changing the rule in
        // one place would leave levels without a label or name them twice.
        for (size_t i = 0; i < spaced.size() && spaced[i] == i; ++i) {
            const int32_t n = lowest + static_cast<int32_t>(i);
            const Colour colour = n == settings.Current ? colours.Wave : ink.Text;
            add(Text(labelRole, TextId::LevelNumber, {left - 0.5 * f, ys[i]}, HorizontalAlign::Right,
                     VerticalAlign::Middle, labelSize, colour, {{double(n), 0}}));
            add(Text(labelRole, TextId::LevelEnergy, {right + 0.5 * f, ys[i]}, HorizontalAlign::Left,
                     VerticalAlign::Middle, labelSize, colour, {{EnergyOf(z, n), 3}}));
        }
    };
    levels(l.Axis, atom::MinLevel, l.LineLeft, l.LineRight, Role::Level);

    // The jump, when both levels are given and differ.
    const bool jump = IsLevel(settings.From) && IsLevel(settings.To) && settings.From != settings.To;
    // Filled in only for a jump; until then it holds default values, and the later uses are all
    // under the same condition.
    atom::Transition line;
    Colour lineInk = ink.Text;
    if (jump) {
        // TransitionOf demands lower < upper, so the levels are sorted here. The direction stays
        // in settings, which the arrow and the words read.
        line = atom::TransitionOf(z, std::max(settings.From, settings.To), std::min(settings.From, settings.To));
        // An ultraviolet or infrared line has black as its Rgb, which would vanish on a dark
        // background; its arrow keeps the text colour.
        if (line.Look.Region == atom::SpectralRegion::Visible)
            lineInk = line.Look.Rgb;
    }
    auto jumpArrow = [&](const atom::EnergyLadder& axis, double left, double right) {
        // Right of the middle of the level lines, by a tenth of their length.
        const double x = left + 0.6 * (right - left);
        add(Arrow({lineInk, 3, false}, {x, axis.Y(EnergyOf(z, settings.From))}, {x, axis.Y(EnergyOf(z, settings.To))},
                  0.7 * f));
    };
    if (jump)
        jumpArrow(l.Axis, l.LineLeft, l.LineRight);

    // The magnified top: its range bracketed beside the main axis, lines
    // leading to the inset's frame.
    if (l.HasInset) {
        // The inset's lowest level as it lies on the main axis: the lower end of the range to be
        // bracketed.
        const double lowY = l.Axis.Y(l.InsetAxis.LowestEnergyEv);
        const double bracketX = l.LineRight + 8 * f;
        Bracket range;
        range.Role = Role::Inset;
        range.Stroke = thin;
        range.From = {bracketX, l.Axis.TopY};
        range.To = {bracketX, lowY};
        range.Side = {-1, 0};
        range.Depth = 0.4 * f;
        add(range);
        // Undoes the insets of LadderLayoutFor to get back to the frame's edges.
        const double frameTop = l.InsetAxis.TopY - l.LabelGap / 2 - 2;
        const double frameBottom = l.InsetAxis.BottomY + l.LabelGap / 2 + 2;
        add(Line(Role::Inset, 0, thin, {{bracketX, l.Axis.TopY}, {l.InsetLeft, frameTop}}));
        add(Line(Role::Inset, 0, thin, {{bracketX, lowY}, {l.InsetLeft, frameBottom}}));
        add(Line(Role::Inset, 0, thin,
                 {{l.InsetLeft, frameTop},
                  {l.InsetRight, frameTop},
                  {l.InsetRight, frameBottom},
                  {l.InsetLeft, frameBottom},
                  {l.InsetLeft, frameTop}}));
        levels(l.InsetAxis, l.LastLabelled, l.InsetLineLeft, l.InsetLineRight, Role::InsetLevel);
        // A jump whose lower level is below the inset's range would run out of the frame. With
        // LastLabelled 4, 6 to 5 is drawn on both axes, 3 to 2 on the main one alone.
        if (jump && std::min(settings.From, settings.To) >= l.LastLabelled)
            jumpArrow(l.InsetAxis, l.InsetLineLeft, l.InsetLineRight);
        // The heights of one energy range on the two axes, divided. In the 800 by 600 example
        // 219.4 / 31.0 gives 7.1, shown with one decimal because it is below 10. The check for a
        // finite value drops the label should the range have no height on the main axis.
        const double magnification = (l.InsetAxis.BottomY - l.InsetAxis.TopY) / (lowY - l.Axis.TopY);
        if (std::isfinite(magnification))
            add(Text(Role::Inset, TextId::Magnified, {l.InsetLeft, frameBottom + 0.3 * f}, HorizontalAlign::Left,
                     VerticalAlign::Top, labelSize, ink.Mark, {{magnification, magnification < 10 ? 1 : 0}}));
    }

    // The jump's words, swatch and spectrum, under the inset.
    const double step = 1.4 * f;
    // say moves y down after each line, so a missing air wavelength or series leaves no blank row
    // and the swatch and strip follow directly.
    double y = l.InfoTop;
    auto say = [&](TextId id, std::vector<TextArg> args) {
        add(Text(Role::Jump, id, {l.InfoLeft, y}, HorizontalAlign::Left, VerticalAlign::Top, f, ink.Text,
                 std::move(args)));
        y += step;
    };
    if (!jump) {
        say(TextId::PickTwoLevels, {});
    } else {
        say(settings.From > settings.To ? TextId::JumpDown : TextId::JumpUp,
            {{double(settings.From), 0}, {double(settings.To), 0}, {line.EnergyEv, 3}});
        say(TextId::VacuumWavelength, {{line.VacuumWavelengthM * 1e9, 2}});
        if (line.HasAirWavelength)
            say(TextId::AirWavelength, {{line.AirWavelengthM * 1e9, 2}});
        // The test also keeps SeriesText within its table: He+ and Li2+ have no series name here,
        // and neither has hydrogen above level 6.
        if (!line.Series.empty())
            say(SeriesText(line.Lower), {});
        const double swatchWidth = 3 * f, swatchHeight = 1.2 * f;
        if (line.Look.Region == atom::SpectralRegion::Visible)
            add(Rect(Role::Swatch, line.Look.Rgb, l.InfoLeft, y, swatchWidth, swatchHeight));
        else
            add(Hatch(Role::Swatch, colours, ink.Text, l.InfoLeft, y, swatchWidth, swatchHeight));
        add(Line(Role::Swatch, 0, thin,
                 {{l.InfoLeft, y},
                  {l.InfoLeft + swatchWidth, y},
                  {l.InfoLeft + swatchWidth, y + swatchHeight},
                  {l.InfoLeft, y + swatchHeight},
                  {l.InfoLeft, y}}));
        add(Text(Role::Swatch, RegionText(line.Look.Region), {l.InfoLeft + swatchWidth + 0.5 * f, y + swatchHeight / 2},
                 HorizontalAlign::Left, VerticalAlign::Middle, f, ink.Text));
        y += swatchHeight + 0.6 * f;
    }

    // The strip: 380 to 780 nm one pixel column at a time, the hatch beyond
    // either end, the line marked where it falls.
    const double hatchWidth = 2.5 * f;
    // Pixel centres lie at whole coordinates, so edges at a half cover whole pixels and the bands
    // meet without blurred seams: 403.2 becomes 402.5.
    const double stripTop = std::round(y + 0.4 * f) - 0.5;
    const double stripHeight = std::round(1.2 * f);
    const int64_t first = static_cast<int64_t>(std::ceil(l.InfoLeft + hatchWidth));
    // One past the last column, and at least one column after first, so the divisions by last -
    // first below cannot be by zero.
    const int64_t last = std::max(first + 1, static_cast<int64_t>(std::floor(l.InfoRight - hatchWidth)));
    const double stripLeft = first - 0.5, stripRight = last - 0.5;
    // Linear from 380 nm at the left edge to 780 nm at the right; 580 nm falls in the middle.
    auto stripX = [&](double nm) { return stripLeft + (stripRight - stripLeft) * (nm - 380) / 400; };
    add(Hatch(Role::Spectrum, colours, ink.Mark, l.InfoLeft, stripTop, stripLeft - l.InfoLeft - 2, stripHeight));
    add(Hatch(Role::Spectrum, colours, ink.Mark, stripRight + 2, stripTop, l.InfoRight - stripRight - 2, stripHeight));
    for (int64_t x = first; x < last;) {
        // Columns of one colour make one band.
        auto colourAt = [&](int64_t column) {
            // Taken at the column's centre, so no column falls outside the visible range: with 400
            // columns the first stands for 380.5 nm and the last for 779.5.
            const double nm = 380 + 400 * (double(column - first) + 0.5) / double(last - first);
            return atom::ColourOfWavelength(nm * 1e-9).Rgb;
        };
        const Colour colour = colourAt(x);
        // Starts one past x, so each band is at least one column wide and the outer loop always
        // advances.
        int64_t end = x + 1;
        while (end < last && colourAt(end) == colour)
            ++end;
        add(Rect(Role::Spectrum, colour, x - 0.5, stripTop, double(end - x), stripHeight));
        x = end;
    }
    const double below = stripTop + stripHeight + 0.3 * f;
    add(Text(Role::Spectrum, TextId::Nanometres, {stripLeft, below}, HorizontalAlign::Centre, VerticalAlign::Top,
             labelSize, ink.Text, {{380, 0}}));
    add(Text(Role::Spectrum, TextId::Nanometres, {stripRight, below}, HorizontalAlign::Centre, VerticalAlign::Top,
             labelSize, ink.Text, {{780, 0}}));
    if (jump) {
        // An invisible line is marked in the middle of the hatch on its side, not at its true
        // distance. A visible one has an air wavelength, since only ColourOfWavelength yields that
        // region: 656.29 nm lies 69 % along the strip.
        double x = 0;
        switch (line.Look.Region) {
        case atom::SpectralRegion::Ultraviolet: x = (l.InfoLeft + stripLeft - 2) / 2; break;
        case atom::SpectralRegion::Infrared: x = (stripRight + 2 + l.InfoRight) / 2; break;
        default: x = stripX(line.AirWavelengthM * 1e9); break;
        }
        add(Line(Role::LineMark, 0, {ink.Text, 2, false},
                 {{x, stripTop - 0.4 * f}, {x, stripTop + stripHeight + 0.2 * f}}));
    }
    return scene;
}

// The level whose line lies under a point, or 0 when there is none.
int32_t LadderLevelAt(int32_t width, int32_t height, int32_t nuclearCharge, PointF point)
{
    const LadderLayout l = LadderLayoutFor(width, height, nuclearCharge);
    auto nearest = [&](const atom::EnergyLadder& axis, int32_t lowest) {
        int32_t best = 0;
        // The reach on either side, half a label's gap. Where several levels lie within it the
        // nearest wins, and a tie goes to the higher level, because <= lets the later one replace
        // the earlier.
        double bestDistance = l.LabelGap / 2;
        for (int32_t n = lowest; n <= atom::MaxLevel; ++n) {
            const double d = std::fabs(point.Y - axis.Y(EnergyOf(nuclearCharge, n)));
            if (d <= bestDistance)
                best = n, bestDistance = d;
        }
        return best;
    };
    if (point.X >= l.LineLeft && point.X <= l.LineRight)
        return nearest(l.Axis, atom::MinLevel);
    // Searched from the inset's bottom level up, as the lower ones are not drawn there. Points
    // between the two columns, over the labels, give 0.
    if (l.HasInset && point.X >= l.InsetLineLeft && point.X <= l.InsetLineRight)
        return nearest(l.InsetAxis, l.LastLabelled);
    return 0;
}

// The largest length of the form 1, 2 or 5 times a power of ten that is not above maxNm, with the
// decimals needed to print it. For 0.37 the unit is 0.1, 2 units fit and 5 do not: 0.2 with one
// decimal. Zero, negative, infinite and NaN input gives a default ScaleLength.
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
    // The factor 10 covers a logarithm that lands just below a whole number and so makes unit ten
    // times too small.
    for (const double m : {2.0, 5.0, 10.0})
        if (m * unit <= maxNm)
            best = m * unit;
    // The 1e-9 keeps a power of ten such as 0.01 from being floored one step too low and gaining a
    // decimal. 0.05 gives 2.
    const int decimals = best >= 1 ? 0 : static_cast<int>(std::lround(-std::floor(std::log10(best) + 1e-9)));
    return {best, decimals};
}

Scene ScaleScene(int32_t width, int32_t height, const ScaleSettings& settings)
{
    const int32_t z = settings.NuclearCharge;
    const int32_t n = settings.QuantumNumber;
    const atom::Level orbit = atom::LevelOf(z, n);  // throws outside the ranges
    const ExplorerColours& colours = settings.Colours;
    const Ink ink = InkFor(colours);
    const double f = std::max(10.0, std::min(width, height) / 30.0);
    const double margin = f;
    const double gap = std::max(MinLabelGap, 0.8 * f * 1.2);

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = colours.Background;
    auto add = [&scene](auto item) { scene.Items.emplace_back(std::move(item)); };

    add(Text(Role::Caption, TextId::ToScale, {margin, margin}, HorizontalAlign::Left, VerticalAlign::Top, f,
             ink.Text));
    add(Text(Role::Caption, IonName(z), {margin, margin + 1.4 * f}, HorizontalAlign::Left, VerticalAlign::Top,
             0.9 * f, ink.Mark));

    // Orbit n fills the room between the captions, less the brackets' ring.
    const double top = margin + 2.8 * f, bottom = height - margin - 3.2 * f;
    const double cx = (width - 1) / 2.0, cy = (top + bottom) / 2;
    // The 1.2 f leave room for the ring of wavelength brackets, which reaches 0.45 f beyond the
    // orbit; the floor of 1 keeps the scale above zero in a tiny picture.
    const double radius = std::max(1.0, std::min(width - 2 * margin, bottom - top) / 2 - 1.2 * f);
    // The one scale for orbits, brackets and bar. Hydrogen's orbit 2 has a radius of 0.2117 nm;
    // drawn at 200 pixels it gives 945 pixels per nm, and orbit 1 comes out at 50.
    const double pixelsPerNm = radius / (orbit.RadiusM * 1e9);

    // Radii in pixels, growing with k; index i is orbit i + 1. Labels may skip orbits here, unlike
    // on the ladder: with n = 10, a radius of 200 and a gap of 20, orbits 4 and 6 to 10 get
    // numbers. The 0 passed as kept stands for the centre, where the innermost orbits crowd.
    std::vector<double> radii;
    for (int32_t k = atom::MinLevel; k <= n; ++k) {
        const double r = atom::LevelOf(z, k).RadiusM * 1e9 * pixelsPerNm;
        radii.push_back(r);
        Circle circle;
        circle.Role = k == n ? Role::Highlight : Role::Orbit;
        circle.Stroke = k == n ? Stroke{colours.Wave, 2.5, false} : Stroke{colours.Orbit, 1.5, false};
        circle.Centre = {cx, cy};
        circle.Radius = r;
        add(circle);
    }
    // Each orbit's number inside its top, where there is room from the one inside.
    for (const size_t i : SpacedLabels(radii, gap, {0}))
        add(Text(Role::Orbit, TextId::OrbitNumber, {cx, cy - radii[i] + 0.15 * f}, HorizontalAlign::Centre,
                 VerticalAlign::Top, 0.8 * f, ink.Text, {{double(i + 1), 0}}));

    // n brackets round orbit n, from the top clockwise, each a 1/n of the
    // orbit: one wavelength 2πr/n at the picture's scale, just outside it.
    const double arc = radius + 0.45 * f, tick = radius + 0.1 * f;
    // Keeps about 240 steps round the whole ring whatever n is: 80 in each bracket for n = 3.
    const int segments = std::max(8, 240 / n);
    for (int32_t j = 1; j <= n; ++j) {
        std::vector<PointF> points;
        // y grows downwards, so -Pi / 2 is the top and a growing angle runs clockwise. For n = 4
        // the second bracket starts at 0, on the right. Each bracket ends at the angle where the
        // next one starts.
        const double from = -Pi / 2 + 2 * Pi * (j - 1) / n;
        // The first and last points lie nearer the orbit than the arc does, which turns the ends
        // into ticks pointing inwards.
        points.push_back({cx + tick * std::cos(from), cy + tick * std::sin(from)});
        for (int i = 0; i <= segments; ++i) {
            const double a = from + 2 * Pi / n * i / segments;
            points.push_back({cx + arc * std::cos(a), cy + arc * std::sin(a)});
        }
        const double to = from + 2 * Pi / n;
        points.push_back({cx + tick * std::cos(to), cy + tick * std::sin(to)});
        add(Line(Role::LambdaBracket, j, {ink.Text, 1.5, false}, std::move(points)));
    }

    // The scale bar, a round number of nm at most 45% of the picture's width.
    const ScaleLength length = ScaleBarLength(0.45 * (width - 2 * margin) / pixelsPerNm);
    const double barY = height - margin - 2.2 * f;
    Bracket bar;
    bar.Role = Role::ScaleBar;
    bar.Stroke = {ink.Text, 2, false};
    bar.From = {margin, barY};
    // Uses the orbits' own scale, so the bar can be held against them; its length is the rounded
    // value the label shows, not the 45 % limit.
    bar.To = {margin + length.Nm * pixelsPerNm, barY};
    bar.Side = {0, -1};
    bar.Depth = 0.4 * f;
    add(bar);
    add(Text(Role::ScaleBar, TextId::Nanometres, {bar.To.X + 0.5 * f, barY}, HorizontalAlign::Left,
             VerticalAlign::Middle, 0.9 * f, ink.Text, {{length.Nm, length.Decimals}}));
    // The true values, independent of the picture's size: hydrogen's n = 2 reads 0.2117 nm for the
    // radius and 0.6650 nm for the wavelength.
    add(Text(Role::Caption, TextId::OrbitAtScale, {margin, height - margin}, HorizontalAlign::Left,
             VerticalAlign::Bottom, 0.9 * f, ink.Text,
             {{double(n), 0}, {orbit.RadiusM * 1e9, 4}, {orbit.WavelengthM * 1e9, 4}}));
    return scene;
}

}  // namespace zelbrin::explorer

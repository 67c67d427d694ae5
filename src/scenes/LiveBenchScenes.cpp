// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's source and detectors, and the strip filling with counts.
#include <algorithm>
#include <cmath>

#include "LiveSceneParts.h"
#include "LiveScenes.h"
#include "SceneLayout.h"

namespace zelbrin::scenes {

namespace {

using live::Line;
using live::Shrunk;

// The setup's parts, in pixels: the beam's height, the boxes and the atom.
struct Setup {
    double Font = 12, Margin = 12;
    double BeamY = 0;
    double BoxWidth = 0, BoxHeight = 0;
    double SourceRight = 0, DetectorLeft = 0;
    double AtomX = 0, AtomRadius = 0;
    double SideLeft = 0, SideTop = 0, SideWidth = 0, SideHeight = 0;

    // Order matters here: the box sizes need Font, and the edges, atom and side detector need the
    // box sizes. At 800 × 400 with a font of 12, BeamY is 240, the boxes are 80 × 64, SourceRight
    // is 92, DetectorLeft 708, AtomX 399.5 and AtomRadius 20. The max() calls keep the parts in
    // proportion to the text when the picture is small.
    Setup(int32_t width, int32_t height, const SceneLook& look)
    {
        Font = FontSize(FontRule::Scale, width, height, look);
        Margin = Font;
        BeamY = 0.6 * height;
        BoxWidth = std::max(3 * Font, 0.1 * width);
        BoxHeight = std::max(2 * Font, 0.16 * height);
        SourceRight = Margin + BoxWidth;
        DetectorLeft = width - Margin - BoxWidth;
        // Dividing by 2.0 keeps the half pixel: a width of 800 gives 399.5, where whole-number
        // division would give 399.
        AtomX = (width - 1) / 2.0;
        AtomRadius = std::max(0.6 * Font, 0.05 * std::min(width, height));
        SideWidth = 1.6 * BoxWidth;
        SideHeight = 0.6 * BoxHeight;
        SideLeft = AtomX - SideWidth / 2;
        SideTop = Margin;
    }

    // Where a particle is on its way.
    PointF Along(const LiveFlight& flight) const
    {
        // Progress outside 0 to 1 is held at the ends, so a particle never leaves its path.
        const double t = std::clamp(flight.Along, 0.0, 1.0);
        auto between = [t](PointF a, PointF b) { return PointF{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}; };
        // The three paths have the same end points as the dashed lines AddApparatus draws, so a
        // change to one needs the same change in the other. They stop at the atom's rim, not its
        // centre. Any way but Through and Side runs from the source to the atom.
        switch (flight.Way) {
        case LiveFlight::Path::Through: return between({AtomX + AtomRadius, BeamY}, {DetectorLeft, BeamY});
        case LiveFlight::Path::Side: return between({AtomX, BeamY - AtomRadius}, {AtomX, SideTop + SideHeight});
        default: return between({SourceRight, BeamY}, {AtomX - AtomRadius, BeamY});
        }
    }
};

FilledRect Box(Role role, int index, Colour colour, double left, double top, double width, double height)
{
    return FilledRect{.Role = role, .Index = index, .Colour = colour, .Left = left, .Top = top, .Width = width, .Height = height};
}

Polyline Frame(Role role, int index, Stroke stroke, double left, double top, double width, double height)
{
    // The first corner is repeated at the end, as that is what closes the outline.
    return Line(role, index, stroke,
                {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}, {left, top}});
}

// Only the photon wording depends on the air setting; white light gives its two limits and
// electrons their energy. Any source other than those two is worded as photons.
Label SourceWords(const atom::LiveSettings& a, PointF at, double size, Colour colour)
{
    auto words = [&](TextId id, std::vector<TextArg> args) {
        return MakeLabel(Role::Source, id, at, HorizontalAlign::Left, VerticalAlign::Top, size, colour, std::move(args));
    };
    switch (a.Source) {
    case atom::LiveSource::WhiteLight: return words(TextId::LiveSourceWhite, {{a.WhiteFromNm, 0}, {a.WhiteToNm, 0}});
    case atom::LiveSource::Electrons: return words(TextId::LiveSourceElectrons, {{a.ElectronEv, 2}});
    default:
        return words(a.Air ? TextId::LiveSourcePhotonsAir : TextId::LiveSourcePhotonsVacuum, {{a.Nm, 3}});
    }
}

TextId GasName(atom::Gas gas)
{
    // The default would also name an unknown value hydrogen; LiveSetupScene calls ChargeOf before
    // drawing, so such a value is stopped there first.
    switch (gas) {
    case atom::Gas::Deuterium: return TextId::Deuterium;
    case atom::Gas::HeliumIon: return TextId::HeliumIon;
    case atom::Gas::LithiumIon: return TextId::LithiumIon;
    default: return TextId::Hydrogen;
    }
}

// Items are drawn over those added before them, so the order is paths, then each box's fill
// followed by its frame, then the atom. Index 0 is the detector in the beam and index 1 the one at
// the side, for lines, fills and frames alike.
void AddApparatus(Scene& scene, const Setup& p, const LiveSetupSettings& s, const Inks& ink)
{
    const SceneLook& look = s.Look;
    const Stroke frame{ink.Text, ScaledLine(look, 1.5), false}, path{ink.Rule, ScaledLine(look, 1), true};
    const Colour fill = MixColours(ink.Rule, look.Colours.Background, 0.6);
    const double boxTop = p.BeamY - p.BoxHeight / 2;
    scene.Items.emplace_back(Line(Role::Source, 0, path, {{p.SourceRight, p.BeamY}, {p.AtomX - p.AtomRadius, p.BeamY}}));
    scene.Items.emplace_back(Line(Role::Detector, 0, path, {{p.AtomX + p.AtomRadius, p.BeamY}, {p.DetectorLeft, p.BeamY}}));
    scene.Items.emplace_back(
        Line(Role::Detector, 1, path, {{p.AtomX, p.BeamY - p.AtomRadius}, {p.AtomX, p.SideTop + p.SideHeight}}));
    scene.Items.emplace_back(Box(Role::Source, 0, fill, p.Margin, boxTop, p.BoxWidth, p.BoxHeight));
    scene.Items.emplace_back(Frame(Role::Source, 0, frame, p.Margin, boxTop, p.BoxWidth, p.BoxHeight));
    scene.Items.emplace_back(Box(Role::Detector, 0, fill, p.DetectorLeft, boxTop, p.BoxWidth, p.BoxHeight));
    scene.Items.emplace_back(Frame(Role::Detector, 0, frame, p.DetectorLeft, boxTop, p.BoxWidth, p.BoxHeight));
    scene.Items.emplace_back(Box(Role::Detector, 1, fill, p.SideLeft, p.SideTop, p.SideWidth, p.SideHeight));
    scene.Items.emplace_back(Frame(Role::Detector, 1, frame, p.SideLeft, p.SideTop, p.SideWidth, p.SideHeight));
    Circle atom;
    atom.Role = Role::Orbit;
    atom.Stroke = {look.Colours.Orbit, ScaledLine(look, 2), false};
    atom.Centre = {p.AtomX, p.BeamY};
    atom.Radius = p.AtomRadius;
    scene.Items.emplace_back(atom);
    Dot nucleus;
    nucleus.Role = Role::Orbit;
    nucleus.Colour = ink.Text;
    nucleus.Centre = atom.Centre;
    // The floor of 1.5 pixels holds for fonts up to 12.5; at 20 the radius is 2.4.
    nucleus.Radius = std::max(1.5, 0.12 * p.Font);
    scene.Items.emplace_back(nucleus);
}

void AddSetupWords(Scene& scene, const Setup& p, const LiveSetupSettings& s, const Inks& ink, int32_t width)
{
    const double f = p.Font, below = p.BeamY + p.BoxHeight / 2 + 0.4 * f;
    // The source's words on the left and the through detector's on the right get 30% of the width
    // each, so the two cannot meet in the middle while they fit their columns.
    const double column = 0.3 * width;
    const double least = LeastFont(s.Look);
    scene.Items.emplace_back(Shrunk(SourceWords(s.Atom, {p.Margin, below}, f, ink.Text), column, least));
    scene.Items.emplace_back(Shrunk(MakeLabel(Role::Detector, TextId::LiveDetectorThrough, {width - p.Margin, below},
                                              HorizontalAlign::Right, VerticalAlign::Top, f, ink.Text,
                                              {{double(s.Passed), 0}}),
                                    column, least));
    // This label starts half a font right of the side box, so its room is what remains up to the
    // right margin, not the column used above.
    scene.Items.emplace_back(Shrunk(MakeLabel(Role::Detector, TextId::LiveDetectorSide,
                                              {p.SideLeft + p.SideWidth + 0.5 * f, p.SideTop + p.SideHeight / 2},
                                              HorizontalAlign::Left, VerticalAlign::Middle, f, ink.Text,
                                              {{double(s.GivenOff), 0}}),
                                    width - p.Margin - (p.SideLeft + p.SideWidth + 0.5 * f), least));
    const double under = p.BeamY + p.AtomRadius + 0.4 * f;
    // The gas name may fill the gap between the two boxes less one font size: 708 - 92 - 12 = 604
    // pixels in an 800 pixel picture with a font of 12.
    const Label gas = Shrunk(MakeLabel(Role::Caption, GasName(s.Atom.Gas), {p.AtomX, under}, HorizontalAlign::Centre,
                                       VerticalAlign::Top, SmallerFont(s.Look, f, NoteSize), ink.Text),
                             p.DetectorLeft - p.SourceRight - f, least);
    scene.Items.emplace_back(gas);
    // Placed by the gas label's size after shrinking, so the state stays one line below the name
    // even when the name had to be made smaller.
    scene.Items.emplace_back(live::StateLabel(s.State, {p.AtomX, under + LineSpacing * gas.Size},
                                              HorizontalAlign::Centre, VerticalAlign::Top, 1.2 * f,
                                              s.Look.Colours.Wave));
}

// The radii (0.22 and 0.3 of the font) and the colours for electrons and unseen photons are
// repeated in AddSetupKey; change them together or the key no longer matches the dots.
void AddFlights(Scene& scene, const Setup& p, const LiveSetupSettings& s, const Inks& ink)
{
    for (const LiveFlight& flight : s.Flights) {
        Dot dot;
        dot.Role = Role::Particle;
        dot.Colour = flight.Electron ? ink.JoinBar : live::PhotonColour(flight.VacuumNm, ink.Note);
        dot.Centre = p.Along(flight);
        dot.Radius = (flight.Electron ? 0.22 : 0.3) * p.Font;
        scene.Items.emplace_back(dot);
    }
}

void AddSetupKey(Scene& scene, const Setup& p, const Inks& ink, const SceneLook& look, int32_t width, int32_t height)
{
    using Kind = KeyEntry::Kind;
    const double size = SmallerFont(look, p.Font, NoteSize);
    // A green photon for "in its colour".
    const std::vector<KeyEntry> entries = {
        {Kind::Dot, {live::PhotonColour(520, ink.Text), 1, false}, 0.3 * p.Font, TextId::LiveKeyPhoton},
        {Kind::Dot, {ink.Note, 1, false}, 0.3 * p.Font, TextId::LiveKeyUnseen},
        {Kind::Dot, {ink.JoinBar, 1, false}, 0.22 * p.Font, TextId::LiveKeyElectron}};
    // Measured up from the bottom margin, so the key grows upwards as entries are added.
    const double keyTop = height - p.Margin - KeyHeight(entries, size);
    AddKey(scene, entries, {p.Margin + KeyWidth(entries, size), keyTop}, size, ink.Text);
    // The note shares the bottom of the picture with the key: its room leaves out the key's width,
    // both side margins and one more margin as a gap between them.
    scene.Items.emplace_back(Shrunk(MakeLabel(Role::Caption, TextId::LiveSlowed, {width - p.Margin, height - p.Margin},
                                              HorizontalAlign::Right, VerticalAlign::Bottom, size, ink.Note),
                                    width - 3 * p.Margin - KeyWidth(entries, size), LeastFont(look)));
}

}  // namespace

// The flights are added after the apparatus so that the dots lie over the paths and boxes, and
// before the words so that the text stays on top of them.
Scene LiveSetupScene(int32_t width, int32_t height, const LiveSetupSettings& settings)
{
    atom::ChargeOf(settings.Atom.Gas);  // throws for no gas
    const Setup p(width, height, settings.Look);
    const Inks ink = InksFor(settings.Look.Colours);
    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = settings.Look.Colours.Background;
    AddApparatus(scene, p, settings, ink);
    AddFlights(scene, p, settings, ink);
    AddSetupWords(scene, p, settings, ink, width);
    AddSetupKey(scene, p, ink, settings.Look, width, height);
    return scene;
}

// Rounds up to the next 1, 2 or 5 times a power of ten: 37 passes 10 and 20 and gives 50, while
// 100 stays 100 and its bar fills the strip.
double CountScaleTop(double largest)
{
    // Written as a negation so that NaN also gives 1, as do zero and negative counts; the result
    // is therefore never below 1 and Bar can divide by it.
    if (!(largest > 1))
        return 1;
    for (double decade = 1;; decade *= 10)
        for (const double unit : {1.0, 2.0, 5.0})
            if (unit * decade >= largest)
                return unit * decade;
}

// LiveStripScene passes this one result to both SpectrumScene and SpectrumLayoutFor, which keeps
// the bars in line with the axis beneath them. The mode is emission for either detector.
SpectrumSettings LiveStripBench(const LiveStripSettings& s)
{
    SpectrumSettings bench;
    bench.Gas = s.Gas;
    bench.Mode = SpectrumMode::Emission;
    bench.Air = s.Air;
    bench.FromNm = s.FromNm;
    bench.ToNm = s.ToNm;
    bench.Look = s.Look;
    bench.Counted = true;
    return bench;
}

namespace {

// The strip's counts, one pixel column at a time.
struct Columns {
    // The four vectors run in parallel, one entry a column. Line borrows entries of the tally's
    // list, so a Columns must not outlive them; null means no line fell in that column.
    std::vector<double> Lines, Continuum;
    std::vector<const atom::LineCount*> Line;  // the column's largest line
    std::vector<double> LineNm;

    explicit Columns(size_t count) : Lines(count, 0), Continuum(count, 0), Line(count, nullptr), LineNm(count, 0) {}
};

// Takes and returns nanometres, though the atom functions work in metres. At or below
// AirWavelengthFromM the vacuum wavelength is kept even when air is on.
double Shown(double vacuumNm, bool air)
{
    return air && vacuumNm * 1e-9 > atom::AirWavelengthFromM ? atom::AirWavelength(vacuumNm * 1e-9) * 1e9 : vacuumNm;
}

Columns Count(const SpectrumLayout& l, const LiveStripSettings& s, const atom::LiveTally& counts)
{
    // Rounded up so that a part pixel at the right edge has its own column: 640.4 pixels make 641.
    // There is at least one column, which columnOf needs for its n - 1.
    const size_t n = static_cast<size_t>(std::max(1.0, std::ceil(l.Right - l.Left)));
    Columns c(n);
    // A position exactly on the right edge would fall one past the end, so it is held to the last
    // column.
    auto columnOf = [&](double x) { return static_cast<size_t>(std::clamp(std::floor(x - l.Left), 0.0, double(n - 1))); };
    // Separate lines are counted for the side detector only; the light that passed through is kept
    // in bins alone.
    if (!s.Through)
        for (const atom::LineCount& line : counts.Lines()) {
            if (line.Count == 0)
                continue;
            const atom::Transition t = atom::TransitionOf(s.Gas, line.Upper, line.Lower);
            const double nm = Shown(t.VacuumWavelengthM * 1e9, s.Air);
            // Compared after the change to air, since the strip's limits are in the wavelengths
            // shown. Both ends are included.
            if (nm < l.FromNm || nm > l.ToNm)
                continue;
            const size_t k = columnOf(l.XOf(nm));
            c.Lines[k] += double(line.Count);
            // Lines in one column add up, but the strongest single line names and colours the bar:
            // counts of 30 and 12 give a bar of 42 marked as the line with 30. On a tie the first
            // stays.
            if (!c.Line[k] || c.Line[k]->Count < line.Count) {
                c.Line[k] = &line;
                // The vacuum wavelength is kept, not the one shown, because the colour is worked
                // out from it.
                c.LineNm[k] = t.VacuumWavelengthM * 1e9;
            }
        }
    // Each bin of the grid spread over the columns it covers.
    const std::vector<uint32_t>& bins = s.Through ? counts.PassedLight() : counts.Continuum();
    for (int32_t b = 0; b < atom::LiveBins; ++b) {
        if (bins[static_cast<size_t>(b)] == 0)
            continue;
        const double x0 = l.XOf(Shown(atom::LiveBinEdgeNm(b), s.Air)), x1 = l.XOf(Shown(atom::LiveBinEdgeNm(b + 1), s.Air));
        const double from = std::max(x0, l.Left), to = std::min(x1, l.Right);
        // Skips bins outside the strip, and also a bin of no width, which would make the division
        // below one by zero.
        if (!(to > from))
            continue;
        // Divided by the bin's full width, not the clipped one, so the counts beyond the strip's
        // edge are dropped instead of squeezed in. With Left at 0, 12 counts from 10.5 to 13.5 are
        // 4 a pixel, and columns 10 to 13 get 2, 4, 4 and 2.
        const double perPixel = bins[static_cast<size_t>(b)] / (x1 - x0);
        // The small step back keeps a bin that ends exactly on a column's edge from reaching into
        // the next column.
        for (size_t k = columnOf(from); k <= columnOf(to - 1e-9); ++k) {
            const double left = l.Left + double(k), overlap = std::min(to, left + 1) - std::max(from, left);
            if (overlap > 0)
                c.Continuum[k] += perPixel * overlap;
        }
    }
    return c;
}

// A bar up from the strip's foot, count/top of its height and at least a
// pixel, so that a single count shows.
FilledRect Bar(Role role, int index, Colour colour, double left, double width, double count, double top,
               const SpectrumLayout& l)
{
    // With a strip 200 pixels high and a top of 500, 3 counts stand 1.2 pixels high, and 1 count
    // is raised from 0.4 to 1.
    const double height = std::max(1.0, (l.Bottom - l.Top) * count / top);
    return FilledRect{.Role = role, .Index = index, .Colour = colour, .Left = left, .Top = l.Bottom - height,
                      .Width = width, .Height = height};
}

}  // namespace

// Draws the empty spectrum first, then adds bars and words to the same scene. The counts are
// sorted into columns before anything is drawn, because the scale depends on the largest of them.
Scene LiveStripScene(int32_t width, int32_t height, const LiveStripSettings& settings, const atom::LiveTally& counts)
{
    const SpectrumSettings bench = LiveStripBench(settings);
    Scene scene = SpectrumScene(width, height, bench);
    const SpectrumLayout l = SpectrumLayoutFor(width, height, bench);
    const Inks ink = InksFor(settings.Look.Colours);
    const Columns c = Count(l, settings, counts);
    double largest = 0;
    for (size_t k = 0; k < c.Lines.size(); ++k)
        largest = std::max({largest, c.Lines[k], c.Continuum[k]});
    // Lines and continua share one scale, set by the largest single value and not by the sum of
    // the two in a column.
    const double top = CountScaleTop(largest);
    // The continua first, runs of equal columns as one bar; the lines over them.
    const Colour faint = MixColours(ink.Text, settings.Look.Colours.Background, 0.45);
    for (size_t k = 0; k < c.Continuum.size();) {
        size_t end = k + 1;
        // Exact equality is enough: neighbours that differ only by rounding just become separate
        // bars. Columns holding 0, 0, 2, 2, 2, 5 give one bar three pixels wide and one a single
        // pixel wide.
        while (end < c.Continuum.size() && c.Continuum[end] == c.Continuum[k])
            ++end;
        if (c.Continuum[k] > 0)
            scene.Items.emplace_back(Bar(Role::Continuum, 0, faint, l.Left + double(k), double(end - k), c.Continuum[k], top, l));
        k = end;
    }
    // A whole number of pixels, and at least 2, so that with the rounded left edge below both
    // sides of a bar fall on half-pixel positions.
    const double lineWidth = std::max(2.0, std::round(ScaledLine(settings.Look, 2)));
    for (size_t k = 0; k < c.Lines.size(); ++k) {
        if (!c.Line[k])
            continue;
        // Packs both levels into one number: 3 to 2 becomes 302. It stays unambiguous while the
        // lower level is below 100.
        const int index = 100 * c.Line[k]->Upper + c.Line[k]->Lower;
        const double left = l.Left + double(k) + 0.5 - lineWidth / 2;
        scene.Items.emplace_back(Bar(Role::LineMark, index, live::PhotonColour(c.LineNm[k], ink.Text), std::round(left) - 0.5,
                                     lineWidth, c.Lines[k], top, l));
    }
    // The words: which detector and how many, the scale, the resolution.
    const double f = l.FontSize, margin = f / 2, note = SmallerFont(settings.Look, f, NoteSize);
    // Summed in 64 bits, as many 32-bit bins together could overflow one. The sum for the through
    // detector takes in every bin, also those outside the wavelengths shown, so it can exceed what
    // the bars add up to.
    int64_t photons = settings.Through ? 0 : counts.GivenOff();
    if (settings.Through)
        for (const uint32_t n : counts.PassedLight())
            photons += n;
    scene.Items.emplace_back(MakeLabel(Role::Detector, settings.Through ? TextId::LiveStripThrough : TextId::LiveStripSide,
                                       {margin, margin + LineSpacing * f}, HorizontalAlign::Left, VerticalAlign::Top, f,
                                       ink.Text, {{double(photons), 0}}));
    // Gives the count that a bar of the strip's full height stands for, without which the bars
    // could not be read as numbers.
    scene.Items.emplace_back(MakeLabel(Role::ScaleBar, TextId::LiveStripScale, {margin, height - margin},
                                       HorizontalAlign::Left, VerticalAlign::Bottom, note, ink.Note, {{top, 0}}));
    scene.Items.emplace_back(MakeLabel(Role::Detector, TextId::LiveStripResolution, {width - margin, height - margin},
                                       HorizontalAlign::Right, VerticalAlign::Bottom, note, ink.Note,
                                       {{settings.ResolutionNm, 3}}));
    return scene;
}

}  // namespace zelbrin::scenes

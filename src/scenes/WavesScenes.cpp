// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavesScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "WaveModel.h"

namespace zelbrin::scenes {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int WaveSegments = 480;
// The brightness rings: the sum's on the orbit, the clockwise wave's outside
// it and the anticlockwise one's inside, each this many A wide and apart.
constexpr double BandWidth = 0.5;
constexpr double BandOffset = 0.7;
// The trace: a share of the picture at its bottom right, left out of a
// picture smaller than this a side.
constexpr double TraceWidthShare = 0.36;
constexpr double TraceHeightShare = 0.22;
constexpr int32_t TraceLeastSide = 400;
// The unrolled orbit: room at each side, and the waves' height at most this
// share of its room's height.
constexpr double UnrolledSideShare = 0.06;
constexpr double UnrolledHeightShare = 0.28;
// The nodes' dots and the marker's, in line widths.
constexpr double NodeRadius = 1.5;
constexpr double MarkerDotRadius = 2.5;

enum class Which { Sum, Clockwise, Anticlockwise };

double ValueOf(const WavesValues& v, Which which)
{
    return which == Which::Sum ? v.Sum : which == Which::Clockwise ? v.Clockwise : v.Anticlockwise;
}

Role RoleOf(Which which)
{
    return which == Which::Sum ? Role::Wave : which == Which::Clockwise ? Role::Clockwise : Role::Anticlockwise;
}

// The shown waves, drawn back to front: the sum last, over its parts.
std::vector<Which> Shown(const WavesShown& show)
{
    std::vector<Which> shown;
    if (show.Anticlockwise)
        shown.push_back(Which::Anticlockwise);
    if (show.Clockwise)
        shown.push_back(Which::Clockwise);
    if (show.Sum)
        shown.push_back(Which::Sum);
    return shown;
}

// What one scene of the lesson shares.
struct Frame {
    const WavesSettings& Settings;
    Inks Ink;
    double Font;
    double Line;
    double PhaseTurns;
    Scene Out;

    Frame(int32_t width, int32_t height, const WavesSettings& settings, double font)
        : Settings(settings), Ink(InksFor(settings.Look.Colours)), Font(font),
          Line(ScaledLine(settings.Look, LineWidth)), PhaseTurns(settings.Phase / (2 * Pi))
    {
        Out.Width = width;
        Out.Height = height;
        Out.Background = settings.Look.Colours.Background;
    }

    template <typename T>
    void Add(T item) { Out.Items.emplace_back(std::move(item)); }

    WavesValues At(double turns) const { return WavesAt(Settings.QuantumNumber, Settings.Phase, turns); }

    Stroke StrokeOf(Which which) const
    {
        switch (which) {
        case Which::Clockwise:
            return {Ink.Clockwise, Line, false};
        case Which::Anticlockwise:
            return {Ink.Anticlockwise, Line, true};
        default:
            return {Settings.Look.Colours.Wave, 1.5 * Line, false};
        }
    }

    // A brightness ring's colour where the wave has value v (in A).
    Colour BandColour(Which which, const WavesValues& v) const
    {
        const Colour background = Settings.Look.Colours.Background;
        if (Settings.Drawing == WavesDrawing::Average) {
            const double meanSquare = which == Which::Sum ? v.MeanSquare : TravellingMeanSquare;
            return MixColours(background, Settings.Look.Colours.Wave, std::min(1.0, meanSquare / 0.5));
        }
        const double value = ValueOf(v, which);
        return MixColours(background, value >= 0 ? Settings.Look.Colours.Wave : Ink.Inward, std::min(1.0, std::fabs(value)));
    }
};

Label Caption(TextId id, double size, Colour colour)
{
    return MakeLabel(Role::Caption, id, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour);
}

// Which picture's captions: the ring's or the unrolled orbit's, of a pair;
// or either standing alone, which says everything.
enum class Part { Ring, Unrolled, Alone };

// The waves shown and how they are drawn: the ring's words of a pair.
void AddWhatIsDrawn(Captions& c, const WavesSettings& settings, double size, const Inks& ink)
{
    const bool whole = IsWhole(settings.QuantumNumber);
    const WavesShown& show = settings.Show;
    const TextId drawing = settings.Drawing == WavesDrawing::Displacement ? TextId::WavesDisplacement
                           : settings.Drawing == WavesDrawing::Brightness ? TextId::WavesSigned
                                                                          : TextId::WavesAverage;
    c.Top.push_back(Caption(drawing, size, ink.Text));
    const bool oneWay = !show.Sum && show.Clockwise != show.Anticlockwise;
    c.Top.push_back(Caption(oneWay ? TextId::WavesOneWay : whole ? TextId::WavesStands : TextId::WavesCannotStand,
                            size, ink.Text));
}

// The scale and, for the mean square, what it pictures: the unrolled orbit's notes of a pair.
void AddNotes(Captions& c, const WavesSettings& settings, double size, const Inks& ink)
{
    const double note = SmallerFont(settings.Look, size, NoteSize);
    if (settings.Drawing == WavesDrawing::Average)
        c.Bottom.push_back(Caption(TextId::WavesRealWave, note, ink.Note));
    c.Bottom.push_back(Caption(TextId::NotToScale, note, ink.Note));
}

// The key's entries for the waves themselves (their lines, or their rings and colours).
void AddWavesKey(Captions& c, const WavesSettings& settings, const Inks& ink)
{
    const SceneColours& colours = settings.Look.Colours;
    const double line = ScaledLine(settings.Look, LineWidth);
    const bool whole = IsWhole(settings.QuantumNumber);
    const WavesShown& show = settings.Show;
    using Kind = KeyEntry::Kind;
    if (settings.Drawing == WavesDrawing::Displacement) {
        if (show.Clockwise)
            c.Key.push_back({Kind::Line, {ink.Clockwise, line, false}, 0, TextId::KeyClockwise});
        if (show.Anticlockwise)
            c.Key.push_back({Kind::Line, {ink.Anticlockwise, line, true}, 0, TextId::KeyAnticlockwise});
        if (show.Sum)
            c.Key.push_back({Kind::Line, {colours.Wave, 1.5 * line, false}, 0, TextId::KeyStanding});
        if (show.Sum && !whole)
            c.Key.push_back({Kind::Line, {ink.JoinBar, 2 * line, false}, 0, TextId::KeyBreak});
    } else {
        if (settings.Drawing == WavesDrawing::Brightness) {
            c.Key.push_back({Kind::Line, {colours.Wave, 3 * line, false}, 0, TextId::KeyOutwards});
            c.Key.push_back({Kind::Line, {ink.Inward, 3 * line, false}, 0, TextId::KeyInwards});
        } else {
            c.Key.push_back({Kind::Line, {colours.Wave, 3 * line, false}, 0, TextId::KeyOften});
        }
        if (show.Clockwise)
            c.Key.push_back({Kind::Line, {ink.Rule, line, false}, 0, TextId::KeyOuterBand});
        if (show.Sum)
            c.Key.push_back({Kind::Line, {ink.Rule, line, false}, 0, TextId::KeyMiddleBand});
        if (show.Anticlockwise)
            c.Key.push_back({Kind::Line, {ink.Rule, line, false}, 0, TextId::KeyInnerBand});
    }
}

// The key's entries for the marks on the waves: the nodes, the marker and its dots.
void AddMarksKey(Captions& c, const WavesSettings& settings, const Inks& ink)
{
    const double line = ScaledLine(settings.Look, LineWidth);
    using Kind = KeyEntry::Kind;
    if (ShowsNodes(settings.Show))
        c.Key.push_back({Kind::Dot, {ink.Text, line, false}, NodeRadius * line, TextId::KeyNodes});
    c.Key.push_back({Kind::Line, {ink.Text, line, false}, 0, TextId::KeyMarker});
    // The dots sit where the marker crosses each wave drawn as a line.
    if (settings.Drawing == WavesDrawing::Displacement) {
        const Colour dot = settings.Show.Sum ? settings.Look.Colours.Wave
                           : settings.Show.Clockwise ? ink.Clockwise : ink.Anticlockwise;
        c.Key.push_back({Kind::Dot, {dot, line, false}, MarkerDotRadius * line, TextId::KeyMarkerHeights});
    }
}

// The captions and key of a picture: all of them alone; split between the two of a pair.
Captions WavesCaptions(const WavesSettings& settings, double size, Part part)
{
    const Inks ink = InksFor(settings.Look.Colours);
    Captions c;
    c.Least = LeastFont(settings.Look);
    if (part != Part::Unrolled) {
        AddWhatIsDrawn(c, settings, size, ink);
        AddWavesKey(c, settings, ink);
    }
    if (part != Part::Ring) {
        AddNotes(c, settings, size, ink);
        AddMarksKey(c, settings, ink);
    }
    return c;
}

Part RingPart(const WavesSettings& settings) { return settings.Paired ? Part::Ring : Part::Alone; }
Part UnrolledPart(const WavesSettings& settings) { return settings.Paired ? Part::Unrolled : Part::Alone; }

// What the picture shows, for a screen reader: n, the marker, how the waves
// are drawn and whether they stand, the nodes, and the notes.
void DescribeWaves(Scene& scene, const WavesSettings& settings, double size)
{
    Describe(scene, TextId::LevelNumber, {{settings.QuantumNumber, 2}});
    const Captions all = WavesCaptions(settings, size, Part::Alone);
    for (const Label& row : all.Top)
        Describe(scene, row.Text, row.Args);
    if (ShowsNodes(settings.Show))
        Describe(scene, TextId::DescribeNodes,
                 {{double(NodePositions(settings.QuantumNumber, 1).size()), 0}});
    Describe(scene, TextId::DescribeMarker, {{settings.MarkerDegrees, 0}});
    for (const Label& row : all.Bottom)
        Describe(scene, row.Text, row.Args);
}

double WavesFont(int32_t width, int32_t height, const WavesSettings& settings)
{
    return FontSize(FontRule::Explorer, width, height, settings.Look);
}

// The trace's box (its title above its frame) at the bottom right, raised
// over the captions at the foot where they reach under it; none on a small
// picture.
std::optional<Room> TraceRoom(int32_t width, int32_t height, double font, const Captions& c, KeyPlace key)
{
    if (std::min(width, height) < TraceLeastSide)
        return std::nullopt;
    // A share of the picture, yet wide enough for its title and tall enough
    // for its two rows of words round a frame three rows high.
    const double note = std::max(c.Least, NoteSize * font), margin = font / 2;
    const Label title = MakeLabel(Role::Trace, TextId::TraceTitle, {}, HorizontalAlign::Left, VerticalAlign::Top, note, 0);
    const double w = std::min(width - 2 * margin, std::max(TraceWidthShare * width, EstimatedWidth(title)));
    const double h = std::max(TraceHeightShare * height, (2 * LineSpacing + 3) * note);
    double foot = height - margin;
    const bool keyBelow = key == KeyPlace::Bottom;
    const double footWidth = std::max(WidestOf(c.Bottom), keyBelow ? KeyWidth(c.Key, c.KeySize) : 0) + 2 * margin;
    if (footWidth > width - margin - w)
        foot -= RowsHeight(c.Bottom) + (keyBelow ? RowsHeight(c.Corner) + KeyHeight(c.Key, c.KeySize) : 0) + margin;
    return Room{width - margin - w, foot - h, w, h};
}

struct RingLayoutResult {
    SceneFit Fit;
    Layout Place;
    std::optional<Room> Trace;
};

RingLayoutResult WavesRingLayout(int32_t width, int32_t height, const WavesSettings& settings)
{
    const Room whole{0, 0, double(width), double(height)};
    const double wanted = WavesFont(width, height, settings);
    if (!settings.Labels)
        return {FitIn(whole), Layout{whole, KeyPlace::TopRight, wanted}, std::nullopt};
    std::optional<Room> trace;
    auto layoutAt = [&](double f, int lean) {
        const Captions c = Leaner(FitToWidth(WavesCaptions(settings, f, RingPart(settings)), width, f), lean);
        // The key at the top right, or under the notes at the foot's left.
        std::optional<std::pair<SceneFit, Layout>> best;
        for (const KeyPlace key : {KeyPlace::TopRight, KeyPlace::Bottom}) {
            const std::optional<Room> room = TraceRoom(width, height, f, c, key);
            std::vector<Room> others;
            if (room)
                others.push_back(*room);
            const auto between = BetweenTheLabels(width, height, f / 2, c, false, 1, others, key);
            if (between && (!best || FitIn(between->Box).Radius > best->first.Radius)) {
                best = std::pair{FitIn(between->Box), *between};
                trace = room;
            }
        }
        if (best)
            return *best;
        // Stacked, the trace left out: the rows and the key above and below.
        trace.reset();
        const Layout stacked = Layouts(width, height, f / 2, c).back();
        return std::pair{FitIn(stacked.Box), stacked};
    };
    const auto [fit, place] = MakeRoom(FitIn(whole).Radius, wanted, LeastFont(settings.Look), layoutAt);
    // layoutAt's last call was for the font GiveWay returned.
    return {fit, place, trace};
}

PointF RingPoint(const SceneFit& fit, double turns, double radius)
{
    return {fit.CentreX + radius * CosTurns(turns), fit.CentreY + radius * SinTurns(turns)};
}

// The colours of a brightness ring, at BandPieces + 1 stops round it.
ColourBand BandOf(const Frame& f, Which which, double width)
{
    ColourBand band;
    band.Index = static_cast<int>(which);
    band.Width = width;
    for (int i = 0; i <= BandPieces; ++i) {
        const double t = double(i) / BandPieces;
        band.Stops.emplace_back(t, f.BandColour(which, f.At(t)));
    }
    return band;
}

// Where each wave's ring lies: the sum's on the orbit, the clockwise one's
// outside it, the anticlockwise one's inside, in A.
double BandShift(Which which)
{
    return which == Which::Clockwise ? BandOffset : which == Which::Anticlockwise ? -BandOffset : 0;
}

void AddRingWaves(Frame& f, const SceneFit& fit)
{
    const double A = fit.Amplitude, R = fit.Radius;
    if (f.Settings.Drawing == WavesDrawing::Displacement) {
        for (const Which which : Shown(f.Settings.Show)) {
            Polyline wave;
            wave.Role = RoleOf(which);
            wave.Stroke = f.StrokeOf(which);
            for (int i = 0; i <= WaveSegments; ++i) {
                const double t = double(i) / WaveSegments;
                wave.Points.push_back(RingPoint(fit, t, R + A * ValueOf(f.At(t), which)));
            }
            f.Add(std::move(wave));
        }
        return;
    }
    for (const Which which : Shown(f.Settings.Show)) {
        ColourBand band = BandOf(f, which, BandWidth * A);
        band.Centre = {fit.CentreX, fit.CentreY};
        band.Radius = R + BandShift(which) * A;
        f.Add(std::move(band));
    }
}

// For a non-whole n, the sum's break at the cut: the bar as long as it is
// at this phase, over a faint mark of its full size (as in the explorer).
void AddRingJoin(Frame& f, const SceneFit& fit)
{
    if (IsWhole(f.Settings.QuantumNumber) || !f.Settings.Show.Sum || f.Settings.Drawing != WavesDrawing::Displacement)
        return;
    const double A = fit.Amplitude, R = fit.Radius, n = f.Settings.QuantumNumber;
    Polyline mark;
    mark.Role = Role::JoinMark;
    mark.Stroke = {MixColours(f.Ink.JoinBar, f.Settings.Look.Colours.Background, 0.6), f.Line, false};
    mark.Points = {RingPoint(fit, 0, R + A), RingPoint(fit, 0, R + A * CosTurns(n))};
    f.Add(mark);
    const double start = f.At(0).Sum, end = f.At(1).Sum;
    if (A * std::fabs(start - end) >= 0.25) {
        Polyline bar;
        bar.Role = Role::JoinBar;
        bar.Stroke = {f.Ink.JoinBar, 2 * f.Line, false};
        bar.Points = {RingPoint(fit, 0, R + A * start), RingPoint(fit, 0, R + A * end)};
        f.Add(bar);
    }
}

Dot NodeDot(const Frame& f, PointF at)
{
    Dot node;
    node.Role = Role::Node;
    node.Colour = f.Ink.Text;
    node.Centre = at;
    node.Radius = NodeRadius * f.Line;
    return node;
}

// The marker's line across the waves, and where each shown wave is on it.
void AddMarker(Frame& f, PointF from, PointF to, const std::vector<std::pair<Which, PointF>>& heights)
{
    Polyline marker;
    marker.Role = Role::Marker;
    marker.Stroke = {f.Ink.Text, f.Line, false};
    marker.Points = {from, to};
    f.Add(marker);
    for (const auto& [which, at] : heights) {
        Dot dot;
        dot.Role = Role::Marker;
        dot.Colour = f.StrokeOf(which).Colour;
        dot.Centre = at;
        dot.Radius = MarkerDotRadius * f.Line;
        f.Add(dot);
    }
}

// The marker's height over one period, φ from 0 to 2π left to right, in
// its room: the frame, the zero line, a curve a wave, and a line at now.
void AddTrace(Frame& f, const Room& room)
{
    const double note = SmallerFont(f.Settings.Look, f.Font, NoteSize), row = LineSpacing * note;
    const double left = room.Left, right = room.Left + room.Width, top = room.Top + row,
                 bottom = room.Top + room.Height - row, middle = (top + bottom) / 2, half = 0.42 * (bottom - top);
    // Its words: the title over it, the zero on its middle line, the time
    // under its ends; each no wider than its share of the trace (made
    // smaller where it would be), and left out where even the least font is
    // too wide. The two times in one size.
    const double least = LeastFont(f.Settings.Look);
    const auto label = [&](TextId id, PointF at, HorizontalAlign h, VerticalAlign v, std::vector<TextArg> args = {}) {
        return MakeLabel(Role::Trace, id, at, h, v, note, f.Ink.Note, std::move(args));
    };
    const auto fitted = [&](std::vector<Label> labels, double room) {
        double wide = 0;
        for (const Label& l : labels)
            wide += EstimatedWidth(l) + (wide > 0 ? note : 0);
        const double size = wide > room ? note * room / wide : note;
        if (size < least - 1e-9)
            return;
        for (Label& l : labels) {
            l.Size = size;
            f.Add(l);
        }
    };
    fitted({label(TextId::TraceTitle, {left, room.Top}, HorizontalAlign::Left, VerticalAlign::Top)}, room.Width);
    const PointF under{0, bottom + 0.15 * note};
    fitted({label(TextId::TraceTimeStart, {left, under.Y}, HorizontalAlign::Left, VerticalAlign::Top),
            label(TextId::TraceTimeEnd, {right, under.Y}, HorizontalAlign::Right, VerticalAlign::Top)},
           room.Width);
    fitted({label(TextId::WavelengthNumber, {left + 0.3 * note, (top + bottom) / 2 - 0.1 * note}, HorizontalAlign::Left,
                  VerticalAlign::Bottom, {{0, 0}})},
           room.Width);
    Polyline frame;
    frame.Role = Role::Trace;
    frame.Stroke = {f.Ink.Rule, ScaledLine(f.Settings.Look, 1), false};
    frame.Points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    f.Add(frame);
    Polyline zero = frame;
    zero.Stroke.Dashed = true;
    zero.Points = {{left, middle}, {right, middle}};
    f.Add(zero);
    const double n = f.Settings.QuantumNumber, marker = f.Settings.MarkerDegrees / 360;
    for (const Which which : Shown(f.Settings.Show)) {
        Polyline curve;
        curve.Role = Role::Trace;
        curve.Index = static_cast<int>(which) + 1;
        curve.Stroke = f.StrokeOf(which);
        constexpr int Samples = 120;
        for (int i = 0; i <= Samples; ++i) {
            const double s = double(i) / Samples;
            curve.Points.push_back({left + s * room.Width, middle - half * ValueOf(WavesAt(n, 2 * Pi * s, marker), which)});
        }
        f.Add(std::move(curve));
    }
    const double now = f.PhaseTurns - std::floor(f.PhaseTurns);
    Polyline line;
    line.Role = Role::Trace;
    line.Stroke = {f.Ink.Text, f.Line, false};
    line.Points = {{left + now * room.Width, top}, {left + now * room.Width, bottom}};
    f.Add(line);
}

}  // namespace

bool ShowsNodes(const WavesShown& show) { return show.Sum || (show.Clockwise && show.Anticlockwise); }

WavesValues WavesAt(double quantumNumber, double phase, double turns)
{
    const double phaseTurns = phase / (2 * Pi), along = quantumNumber * turns;
    const double standing = CosTurns(along);
    WavesValues v;
    v.Clockwise = 0.5 * CosTurns(along - phaseTurns);
    v.Anticlockwise = 0.5 * CosTurns(along + phaseTurns);
    v.Sum = standing * CosTurns(phaseTurns);
    v.MeanSquare = 0.5 * standing * standing;
    return v;
}

SceneFit WavesRingFit(int32_t width, int32_t height, const WavesSettings& settings)
{
    return WavesRingLayout(width, height, settings).Fit;
}

Scene WavesScene(int32_t width, int32_t height, const WavesSettings& settings)
{
    const RingLayoutResult layout = WavesRingLayout(width, height, settings);
    const SceneFit& fit = layout.Fit;
    Frame f(width, height, settings, layout.Place.Font);
    Circle orbit;
    orbit.Stroke = {settings.Look.Colours.Orbit, f.Line, !IsWhole(settings.QuantumNumber)};
    orbit.Centre = {fit.CentreX, fit.CentreY};
    orbit.Radius = fit.Radius;
    f.Add(orbit);
    AddRingWaves(f, fit);
    AddRingJoin(f, fit);
    if (ShowsNodes(settings.Show))
        for (const double node : NodePositions(settings.QuantumNumber, 1))
            f.Add(NodeDot(f, RingPoint(fit, node, fit.Radius)));
    const double marker = settings.MarkerDegrees / 360, A = fit.Amplitude, R = fit.Radius;
    std::vector<std::pair<Which, PointF>> heights;
    if (settings.Drawing == WavesDrawing::Displacement)
        for (const Which which : Shown(settings.Show))
            heights.emplace_back(which, RingPoint(fit, marker, R + A * ValueOf(f.At(marker), which)));
    AddMarker(f, RingPoint(fit, marker, R - 1.3 * A), RingPoint(fit, marker, R + 1.3 * A), heights);
    if (settings.Labels) {
        DescribeWaves(f.Out, settings, f.Font);
        if (layout.Trace)
            AddTrace(f, *layout.Trace);
        PlaceCaptions(f.Out,
                      Leaner(FitToWidth(WavesCaptions(settings, f.Font, RingPart(settings)), width, f.Font),
                             layout.Place.Lean),
                      layout.Place, f.Font / 2, f.Ink.Text, false);
    }
    return std::move(f.Out);
}

namespace {

// The unrolled orbit's line: from x0, C long, at y; the waves A high.
struct Strip {
    double X0 = 0, Length = 0, Y = 0, A = 0;
    double XAt(double turns) const { return X0 + Length * turns; }
};

Strip StripIn(const Room& room)
{
    const double side = UnrolledSideShare * room.Width;
    const double length = std::max(1.0, room.Width - 2 * side);
    const double a = std::min(length / (8 * Pi) * 2, UnrolledHeightShare * room.Height);
    return {room.Left + side, length, room.Top + room.Height / 2, std::max(1.0, a)};
}

std::pair<Strip, Layout> UnrolledLayoutAt(int32_t width, int32_t height, const WavesSettings& settings, double f,
                                          int lean)
{
    const Captions c = Leaner(FitToWidth(WavesCaptions(settings, f, UnrolledPart(settings)), width, f), lean);
    std::vector<Layout> layouts = Layouts(width, height, f / 2, c);
    if (const auto between = BetweenTheLabels(width, height, f / 2, c, true, 3))
        layouts.push_back(*between);
    std::pair<Strip, Layout> best{StripIn(layouts.back().Box), layouts.back()};
    for (const Layout& layout : layouts) {
        const double above = f / 2 + RowsHeight(c.Top) + f / 4;
        Layout banded = layout;
        banded.Box.Top = std::max(banded.Box.Top, above);
        banded.Box.Height = layout.Box.Top + layout.Box.Height - banded.Box.Top;
        if (banded.Box.Width <= 0 || banded.Box.Height <= 0)
            continue;
        const Strip strip = StripIn(banded.Box);
        if (strip.A > best.first.A)
            best = {strip, banded};
    }
    best.second.Font = f;
    best.second.Lean = lean;
    return best;
}

}  // namespace

Scene WavesUnrolledScene(int32_t width, int32_t height, const WavesSettings& settings)
{
    const Room whole{0, 0, double(width), double(height)};
    const double bare = StripIn(whole).A;
    double font = WavesFont(width, height, settings);
    std::pair<Strip, Layout> layout{StripIn(whole), Layout{whole, KeyPlace::TopRight, font}};
    // The texts give way to the drawing, then the notes and the key, as round the ring.
    const double least = LeastFont(settings.Look);
    const double wanted = font;
    for (int lean = 0; settings.Labels && lean <= LeanestLevel; ++lean) {
        for (font = std::max(wanted, least);; font = std::max(least, font * FontGiveWay)) {
            layout = UnrolledLayoutAt(width, height, settings, font, lean);
            if (layout.first.A >= KeptRadiusShare * bare || font <= least)
                break;
        }
        if (layout.first.A >= KeptRadiusShare * bare)
            break;
    }
    const Strip& s = layout.first;
    Frame f(width, height, settings, layout.second.Font);
    Polyline baseline;
    baseline.Role = Role::Orbit;
    baseline.Stroke = {settings.Look.Colours.Orbit, f.Line, !IsWhole(settings.QuantumNumber)};
    baseline.Points = {{s.X0, s.Y}, {s.X0 + s.Length, s.Y}};
    f.Add(baseline);
    if (settings.Drawing == WavesDrawing::Displacement) {
        for (const Which which : Shown(settings.Show)) {
            Polyline wave;
            wave.Role = RoleOf(which);
            wave.Stroke = f.StrokeOf(which);
            for (int i = 0; i <= WaveSegments; ++i) {
                const double t = double(i) / WaveSegments;
                wave.Points.push_back({s.XAt(t), s.Y - s.A * ValueOf(f.At(t), which)});
            }
            f.Add(std::move(wave));
        }
    } else {
        for (const Which which : Shown(settings.Show)) {
            ColourBand band = BandOf(f, which, BandWidth * s.A);
            band.Straight = true;
            const double y = s.Y - BandShift(which) * s.A;
            band.From = {s.X0, y};
            band.To = {s.X0 + s.Length, y};
            f.Add(std::move(band));
        }
    }
    // For a non-whole n, at the end: the bar from where the sum ends to where it started.
    if (!IsWhole(settings.QuantumNumber) && settings.Show.Sum && settings.Drawing == WavesDrawing::Displacement) {
        const double end = s.XAt(1), from = f.At(1).Sum, to = f.At(0).Sum;
        Polyline mark;
        mark.Role = Role::JoinMark;
        mark.Stroke = {MixColours(f.Ink.JoinBar, settings.Look.Colours.Background, 0.6), f.Line, false};
        mark.Points = {{end, s.Y - s.A * CosTurns(settings.QuantumNumber)}, {end, s.Y - s.A}};
        f.Add(mark);
        if (s.A * std::fabs(from - to) >= 0.25) {
            Polyline bar;
            bar.Role = Role::JoinBar;
            bar.Stroke = {f.Ink.JoinBar, 2 * f.Line, false};
            bar.Points = {{end, s.Y - s.A * from}, {end, s.Y - s.A * to}};
            f.Add(bar);
        }
    }
    if (ShowsNodes(settings.Show))
        for (const double node : NodePositions(settings.QuantumNumber, 1))
            f.Add(NodeDot(f, {s.XAt(node), s.Y}));
    const double marker = settings.MarkerDegrees / 360;
    std::vector<std::pair<Which, PointF>> heights;
    if (settings.Drawing == WavesDrawing::Displacement)
        for (const Which which : Shown(settings.Show))
            heights.emplace_back(which, PointF{s.XAt(marker), s.Y - s.A * ValueOf(f.At(marker), which)});
    AddMarker(f, {s.XAt(marker), s.Y - 1.3 * s.A}, {s.XAt(marker), s.Y + 1.3 * s.A}, heights);
    if (settings.Labels) {
        DescribeWaves(f.Out, settings, f.Font);
        PlaceCaptions(f.Out,
                      Leaner(FitToWidth(WavesCaptions(settings, f.Font, UnrolledPart(settings)), width, f.Font),
                             layout.second.Lean),
                      layout.second, f.Font / 2, f.Ink.Text, true);
    }
    return std::move(f.Out);
}

}  // namespace zelbrin::scenes

// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's ring and ladder; the source, detectors and strip are in
// LiveBenchScenes.cpp.
#include "LiveScenes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "AtomScenes.h"
#include "ExplorerScenes.h"
#include "LiveSceneParts.h"
#include "SceneLayout.h"

namespace zelbrin::scenes {

// StateText and LetterText reach a text by adding l to the first id, so these ids must stay
// consecutive and in order of l. The checks compare the two ends alone; a swap between them would
// compile.
static_assert(static_cast<int>(TextId::LiveStateM) - static_cast<int>(TextId::LiveStateS) == atom::MaxLevel - 1,
              "one state text for each l, in order");
static_assert(static_cast<int>(TextId::LiveLetterM) - static_cast<int>(TextId::LiveLetterS) == atom::MaxLevel - 1,
              "one letter text for each l, in order");

TextId StateText(atom::State state)
{
    if (!atom::IsBound(state))
        return TextId::LiveFree;
    // The level number is not part of the id; StateLabel passes it as an argument. L is not
    // clamped here, unlike in LetterText, so it must lie from 0 to MaxLevel − 1.
    return static_cast<TextId>(static_cast<int>(TextId::LiveStateS) + state.L);
}

TextId LetterText(int32_t l)
{
    return static_cast<TextId>(static_cast<int>(TextId::LiveLetterS) + std::clamp(l, 0, atom::MaxLevel - 1));
}

namespace live {

Label StateLabel(atom::State state, PointF at, HorizontalAlign h, VerticalAlign v, double size, Colour colour)
{
    std::vector<TextArg> args;
    // A free electron has no level number, so its text gets no argument.
    if (atom::IsBound(state))
        args.push_back({double(state.N), 0});
    return MakeLabel(Role::State, StateText(state), at, h, v, size, colour, std::move(args));
}

Label Shrunk(Label label, double room, double least)
{
    const double wide = EstimatedWidth(label);
    // One proportional step, which relies on the width growing in line with the size: size 12 at
    // 200 wide in a room of 150 becomes 9. At `least` the label may still be too wide. A room of
    // zero or less leaves it as it was.
    if (wide > room && room > 0)
        label.Size = std::max(least, label.Size * room / wide);
    return label;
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

Polyline Arrow(Role role, int index, Stroke stroke, PointF from, PointF to, double head)
{
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction to divide out, so a jump between equal points stays a
    // plain line with no head.
    if (!(length > 0))
        return Line(role, index, stroke, {from, to});
    // The head takes at most half the shaft: a length of 10 with a head of 8 gives 5, so short
    // jumps still show some shaft.
    const double ux = dx / length, uy = dy / length, h = std::min(head, length / 2);
    // The head's barbs 30° either side of the shaft.
    const PointF left{to.X - h * (ux * 0.866 - uy * 0.5), to.Y - h * (uy * 0.866 + ux * 0.5)};
    // 0.866 and 0.5 are the cosine and sine of 30°. For an arrow pointing right with h = 10, the
    // barbs end 8.66 behind the tip and 5 above and below it.
    const PointF right{to.X - h * (ux * 0.866 + uy * 0.5), to.Y - h * (uy * 0.866 - ux * 0.5)};
    // The path returns to the tip between the barbs, so shaft and head are one unbroken polyline
    // and share one stroke and index.
    return Line(role, index, stroke, {from, to, left, to, right});
}

Colour PhotonColour(double vacuumNm, Colour otherwise)
{
    // The wavelength comes in nanometres while the atom functions take metres. Up to the limit the
    // vacuum value is used unchanged.
    const double shownM = vacuumNm * 1e-9 > atom::AirWavelengthFromM ? atom::AirWavelength(vacuumNm * 1e-9) : vacuumNm * 1e-9;
    const atom::LineColour look = atom::ColourOfWavelength(shownM);
    return look.Region == atom::SpectralRegion::Visible ? look.Rgb : otherwise;
}

void Translate(Scene& scene, double dx, double dy)
{
    const auto move = [&](PointF& p) { p.X += dx, p.Y += dy; };
    for (Primitive& item : scene.Items)
        std::visit(
            [&](auto& p) {
                using T = std::decay_t<decltype(p)>;
                // The primitives keep their place in different members, so each type has its own
                // branch. The last branch takes whatever is left and needs Centre, From and To; a
                // new primitive without them fails to compile here until it gets a branch.
                if constexpr (std::is_same_v<T, Polyline>) {
                    for (PointF& point : p.Points)
                        move(point);
                } else if constexpr (std::is_same_v<T, Circle> || std::is_same_v<T, Dot>) {
                    move(p.Centre);
                } else if constexpr (std::is_same_v<T, Bracket>) {
                    move(p.From), move(p.To);
                } else if constexpr (std::is_same_v<T, Label>) {
                    move(p.Anchor);
                } else if constexpr (std::is_same_v<T, FilledRect>) {
                    p.Left += dx, p.Top += dy;
                } else {
                    move(p.Centre), move(p.From), move(p.To);
                }
            },
            item);
}

}  // namespace live

namespace {

using live::Line;
using live::Shrunk;
using live::StateLabel;

// The lifetime in the unit that reads best, to four figures.
Label LifetimeLabel(double seconds, double size, Colour colour)
{
    struct Unit {
        double Scale;
        TextId Text;
    };
    // Ordered from the finest unit to the coarsest, as the loop takes the first one that brings
    // the value under 1000. So 1.6e-9 s reads as 1.6 ns, while 2.5e-6 s is 2500 ns, too many, and
    // reads as 2.5 µs.
    const Unit units[] = {{1e9, TextId::LiveLivesNs}, {1e6, TextId::LiveLivesUs}, {1e3, TextId::LiveLivesMs},
                          {1, TextId::LiveLivesS}};
    // Seconds are the fallback too, for a lifetime of 1000 s or more, or an infinite one, where no
    // unit passes the test.
    Unit unit = units[3];
    for (const Unit& u : units)
        if (seconds * u.Scale < 1000) {
            unit = u;
            break;
        }
    const double value = seconds * unit.Scale;
    // 1.596 gets three decimals, 15.96 two and 159.6 one, which keeps four figures for values from
    // 1 to below 1000.
    const int decimals = value < 10 ? 3 : value < 100 ? 2 : 1;
    return MakeLabel(Role::Caption, unit.Text, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour,
                     {{value, decimals}});
}

Captions RingCaptions(const LiveRingSettings& s, double f, const Inks& ink)
{
    const SceneColours& colours = s.Look.Colours;
    auto row = [&](TextId id, double size, Colour colour, std::vector<TextArg> args = {}) {
        return MakeLabel(Role::Caption, id, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour, std::move(args));
    };
    Captions c;
    c.Least = LeastFont(s.Look);
    c.Top.push_back(StateLabel(s.State, {}, HorizontalAlign::Left, VerticalAlign::Top, 1.3 * f, colours.Wave));
    if (!atom::IsBound(s.State)) {
        c.Top.push_back(row(TextId::LiveElectronLeft, f, ink.Text));
    } else {
        c.Top.push_back(row(TextId::LiveRingWhole, f, ink.Text, {{double(s.State.N), 0}}));
        // The ground state has nothing lower to fall to, so it gets a row of its own and Lifetime
        // is not asked about it.
        if (s.State == atom::GroundState)
            c.Bottom.push_back(row(TextId::LiveGroundStays, f, ink.Text));
        else
            c.Bottom.push_back(LifetimeLabel(atom::Lifetime(s.Gas, s.State), f, ink.Text));
        // The 2s state has this row in addition to its lifetime, not in place of it.
        if (s.State == atom::State{2, 0})
            c.Bottom.push_back(row(TextId::LiveWaitsForTwo, SmallerFont(s.Look, f, NoteSize), ink.Text));
    }
    c.Bottom.push_back(row(TextId::LiveSlowed, SmallerFont(s.Look, f, NoteSize), ink.Note));
    return c;
}

}  // namespace

Scene LiveRingScene(int32_t width, int32_t height, const LiveRingSettings& settings)
{
    const int32_t z = atom::ChargeOf(settings.Gas);  // throws for no gas
    const SceneLook& look = settings.Look;
    const Inks ink = InksFor(look.Colours);
    const double f = FontSize(FontRule::Explorer, width, height, look), margin = f / 2;
    // The captions are fitted to the width first, because the heights taken from them next decide
    // how much room the ring gets.
    const Captions c = FitToWidth(RingCaptions(settings, f, ink), width, f);
    const double top = margin + RowsHeight(c.Top) + margin / 2;
    const double bottom = margin + RowsHeight(c.Bottom) + margin / 2;
    // Held at one pixel or more, so that captions taller than the picture do not hand the ring a
    // zero or negative height.
    const double ringHeight = std::max(1.0, height - top - bottom);

    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = look.Colours.Background;
    if (atom::IsBound(settings.State)) {
        ExplorerSettings wave;
        wave.QuantumNumber = settings.State.N;
        wave.Phase = settings.Phase;
        wave.Labels = false;
        wave.NuclearCharge = z;
        wave.Look = look;
        // The height is cut to whole pixels, and the nucleus below uses the same cut height in
        // RingFit, so that both are centred alike.
        Scene ring = ExploreScene(width, static_cast<int32_t>(std::floor(ringHeight)), wave);
        // The wave and its orbit alone: where the cut is means nothing here.
        std::erase_if(ring.Items, [](const Primitive& item) {
            // get_if gives null for items that are not polylines, and those are kept.
            const Polyline* line = std::get_if<Polyline>(&item);
            return line && line->Role == Role::CutMark;
        });
        // The ring was laid out from its own top edge, so it is moved down under the top captions.
        // The nucleus adds `top` itself and must not be moved again.
        live::Translate(ring, 0, top);
        // This replaces the scene's items outright, so it has to come before anything else is
        // added.
        scene.Items = std::move(ring.Items);
    }
    // Placed outside the test above, so the nucleus is drawn for an ionised atom too, with no wave
    // round it.
    Dot nucleus;
    nucleus.Role = Role::Orbit;
    nucleus.Colour = ink.Text;
    nucleus.Centre = {RingFit(width, static_cast<int32_t>(std::floor(ringHeight))).CentreX,
                      top + RingFit(width, static_cast<int32_t>(std::floor(ringHeight))).CentreY};
    nucleus.Radius = std::max(1.5, 0.15 * f);
    scene.Items.emplace_back(nucleus);
    PlaceCaptions(scene, c, Layout{{0, top, double(width), ringHeight}, KeyPlace::TopRight, f}, margin, ink.Text, false);
    return scene;
}

// Turns the event list into jumps to draw. Events that merely passed are dropped, and two
// neighbouring two-photon events become one jump: Emitted, TwoPhotons, TwoPhotons gives two jumps,
// not three. The order of the events is kept, and callers rely on it, since the last jump is
// treated as the latest.
std::vector<LiveJump> LiveJumps(std::span<const atom::LiveEvent> events)
{
    std::vector<LiveJump> jumps;
    for (size_t i = 0; i < events.size(); ++i) {
        const atom::LiveEvent& e = events[i];
        if (e.Kind == atom::LiveEventKind::Passed)
            continue;
        LiveJump jump{e, 0};
        // The pair must be adjacent in the events; a two-photon event without its partner keeps a
        // second energy of 0. The increment inside the index skips the partner, which would
        // otherwise become a jump of its own.
        if (e.Kind == atom::LiveEventKind::TwoPhotons && i + 1 < events.size() &&
            events[i + 1].Kind == atom::LiveEventKind::TwoPhotons) {
            jump.SecondPhotonEv = events[++i].Photon.EnergyEv;
        }
        jumps.push_back(jump);
    }
    return jumps;
}

namespace {

// A jump's stroke and the key's words for it.
struct JumpInk {
    Stroke Ink;
    TextId Key;
};

JumpInk InkOf(const LiveJump& jump, const SceneLook& look, const Inks& ink)
{
    const atom::LiveEvent& e = jump.Step;
    // The text ink stands in when the event has no photon, and PhotonColour falls back on it for
    // light outside the visible band.
    const Colour photon = e.HasPhoton ? live::PhotonColour(e.Photon.VacuumNm, ink.Text) : ink.Text;
    const double bold = ScaledLine(look, 3), thin = ScaledLine(look, 2.5);
    switch (e.Kind) {
    case atom::LiveEventKind::Absorbed: return {{photon, bold, false}, TextId::LiveKeyTakenIn};
    case atom::LiveEventKind::Excited: return {{ink.JoinBar, thin, true}, TextId::LiveKeyLifted};
    case atom::LiveEventKind::TwoPhotons: return {{ink.Note, thin, true}, TextId::LiveKeyTwoPhotons};
    case atom::LiveEventKind::Ionised:
        // Ionising by an electron is drawn like an excitation, by light in the photon's colour.
        // Both share one key text.
        return {{e.Source == atom::LiveSource::Electrons ? ink.JoinBar : photon, thin, e.Source == atom::LiveSource::Electrons},
                TextId::LiveKeyFreed};
    case atom::LiveEventKind::Recombined: return {{photon, thin, false}, TextId::LiveKeyCaught};
    default: return {{photon, bold, false}, TextId::LiveKeyGivenOff};
    }
}

// The last jump's words: what happened, with its energies, and a photon's
// wavelengths (in µm from 1000 nm), a row each; none before a jump.
std::vector<Worded> LastJumpWords(const LiveLadderSettings& settings)
{
    std::vector<Worded> words;
    // back() below needs at least one jump.
    if (settings.Jumps.empty())
        return words;
    const LiveJump& jump = settings.Jumps.back();
    const atom::LiveEvent& e = jump.Step;
    // Used by the absorbed and emitted rows alone, where both ends are levels; a free electron has
    // no level to print.
    const double from = e.Before.N, to = e.After.N;
    auto say = [&](TextId id, std::vector<TextArg> args) { words.push_back({id, std::move(args)}); };
    switch (e.Kind) {
    case atom::LiveEventKind::Absorbed: say(TextId::JumpUp, {{from, 0}, {to, 0}, {e.Photon.EnergyEv, 4}}); break;
    case atom::LiveEventKind::Emitted: say(TextId::JumpDown, {{from, 0}, {to, 0}, {e.Photon.EnergyEv, 4}}); break;
    case atom::LiveEventKind::Excited:
        // The arriving electron's energy, the part the atom took, and what the electron left with:
        // 12.5 eV in and 2.3 eV out gives 10.2 eV taken.
        say(TextId::LiveLifted, {{e.SourceEv, 2}, {e.SourceEv - e.ElectronEv, 4}, {e.ElectronEv, 4}});
        break;
    case atom::LiveEventKind::TwoPhotons:
        say(TextId::LiveTwoPhotons, {{e.Photon.EnergyEv, 3}, {jump.SecondPhotonEv, 3}});
        break;
    case atom::LiveEventKind::Ionised:
        if (e.Source == atom::LiveSource::Electrons)
            say(TextId::LiveFreedByElectron, {{e.SourceEv, 2}, {e.ElectronEv, 4}});
        else
            say(TextId::LiveFreedByPhoton, {{e.SourceEv, 4}, {e.ElectronEv, 4}});
        break;
    case atom::LiveEventKind::Recombined: say(TextId::LiveCaught, {{e.ElectronEv, 4}, {e.Photon.EnergyEv, 4}}); break;
    default: break;
    }
    // A two-photon jump and an ionisation get their energies but no wavelength rows, even when
    // light took part.
    const bool line = e.Kind == atom::LiveEventKind::Absorbed || e.Kind == atom::LiveEventKind::Emitted ||
                      e.Kind == atom::LiveEventKind::Recombined;
    if (line && e.HasPhoton) {
        auto wavelength = [&](TextId nm, TextId um, double valueNm) {
            // The unit is chosen for each value by itself, so a line just over 1000 nm in vacuum
            // may read in µm there and in nm in air. 1875.1 nm becomes 1.87510 µm.
            if (valueNm >= 1000)
                say(um, {{valueNm / 1000, 5}});
            else
                say(nm, {{valueNm, 4}});
        };
        wavelength(TextId::VacuumWavelength, TextId::VacuumWavelengthMicrometres, e.Photon.VacuumNm);
        if (settings.Air && e.Photon.AirNm > 0)
            wavelength(TextId::AirWavelength, TextId::AirWavelengthMicrometres, e.Photon.AirNm);
    }
    return words;
}

// The key under them: the atom's state, then each kind of jump drawn, once.
std::vector<KeyEntry> LiveKeyEntries(const LiveLadderSettings& settings, const Inks& ink, double f)
{
    using Kind = KeyEntry::Kind;
    const SceneLook& look = settings.Look;
    std::vector<KeyEntry> entries;
    entries.push_back({Kind::Dot, {look.Colours.Wave, ScaledLine(look, 2), false}, 0.3 * f, TextId::LiveKeyState});
    const std::vector<LiveJump>& jumps = settings.Jumps;
    // The same window as in AddJumps, so the key lists just the jumps drawn. The sizes are
    // unsigned, hence the test before subtracting: with 8 jumps and a limit of 5 it would start at
    // 3, with 2 jumps at 0.
    for (size_t i = jumps.size() > LiveLadderJumps ? jumps.size() - LiveLadderJumps : 0; i < jumps.size(); ++i) {
        const JumpInk jumpInk = InkOf(jumps[i], look, ink);
        // Entries are matched by text, so the oldest jump drawn of a kind lends the key its
        // stroke. For ionisation that may be the electron's or the photon's.
        if (std::none_of(entries.begin(), entries.end(), [&](const KeyEntry& k) { return k.Text == jumpInk.Key; }))
            entries.push_back({Kind::Line, jumpInk.Ink, 0, jumpInk.Key});
    }
    return entries;
}

// The gap between the words and the key, in font heights.
constexpr double WordsGap = 0.4;

// The room the words and the key take under the inset, in font heights of
// the ladder's font f, which the bench's ladder leaves for them.
double InfoFontsOf(const LiveLadderSettings& settings, double f)
{
    const std::vector<Worded> words = LastJumpWords(settings);
    // Must count rows as AddWords and AddLiveKey lay them out, the gap included and left out when
    // there are no words; otherwise the key would not fit the room the ladder keeps.
    const double wordRows = words.empty() ? 0 : LineSpacing * double(words.size()) + WordsGap;
    const double keyRows = double(LiveKeyEntries(settings, InksFor(settings.Look.Colours), f).size());
    // Key rows are set in the smaller note font, so their height is scaled by its ratio to f to
    // stay in units of f.
    return wordRows + keyRows * LineSpacing * SmallerFont(settings.Look, f, NoteSize) / f;
}

// The ladder's parts shared by its drawing: its layout and where states lie.
struct LiveLadder {
    // A reference, so the settings must outlive this object.
    const LiveLadderSettings& Settings;
    // Members are initialised in the order declared: Layout is computed from Bench, so Bench has
    // to stay above it.
    LadderSettings Bench;
    LadderLayout Layout;
    Inks Ink;
    int32_t Z = 1;

    LiveLadder(int32_t width, int32_t height, const LiveLadderSettings& settings)
        : Settings(settings), Bench(BenchOf(settings, width, height)), Layout(LadderLayoutFor(width, height, Bench)),
          Ink(InksFor(settings.Look.Colours)), Z(atom::ChargeOf(settings.Gas))
    {
    }

    static LadderSettings BenchOf(const LiveLadderSettings& s, int32_t width, int32_t height)
    {
        LadderSettings bench;
        bench.NuclearCharge = atom::ChargeOf(s.Gas);
        // Zero stands for no level, as a free electron is on none of them.
        bench.Current = atom::IsBound(s.State) ? s.State.N : 0;
        bench.Deuterium = s.Gas == atom::Gas::Deuterium;
        bench.Look = s.Look;
        // The ladder's own jump words are turned off because AddWords writes them, in the room
        // that InfoFonts reserves.
        bench.JumpWords = false;
        bench.InfoFonts = InfoFontsOf(s, FontSize(FontRule::Ladder, width, height, s.Look));
        return bench;
    }

    // A free electron belongs to both axes, provided there is an inset at all. Bound levels may
    // also lie on both if the two ranges overlap.
    bool InInset(atom::State state) const { return Layout.HasInset && (!atom::IsBound(state) || state.N >= Layout.InsetLowest); }
    bool OnMain(atom::State state) const { return !atom::IsBound(state) || state.N <= Layout.LastLabelled; }

    // A state's point on the main axis (inset false) or in the inset; the
    // free electron just above the limit, over `near`'s column.
    PointF At(atom::State state, bool inset, atom::State near = atom::GroundState) const
    {
        const atom::EnergyLadder& axis = inset ? Layout.InsetAxis : Layout.Axis;
        const double left = inset ? Layout.InsetLineLeft : Layout.LineLeft;
        const double right = inset ? Layout.InsetLineRight : Layout.LineRight;
        const atom::State column = atom::IsBound(state) ? state : near;
        // The middle of the state's column: ten columns across 500 pixels would put l = 2 at 125
        // from the left.
        const double x = left + (right - left) * (column.L + 0.5) / atom::MaxLevel;
        // Half a label gap above the axis top keeps the free electron clear of the bound levels,
        // whatever its own energy.
        if (!atom::IsBound(state))
            return {x, axis.TopY - 0.5 * Layout.LabelGap};
        // The height depends on the charge and N alone, so states of one level lie side by side.
        return {x, axis.Y(atom::LevelOf(Z, state.N).EnergyEv)};
    }
};

void AddJumps(Scene& scene, const LiveLadder& d)
{
    const SceneLook& look = d.Settings.Look;
    const size_t count = d.Settings.Jumps.size();
    for (size_t i = count > LiveLadderJumps ? count - LiveLadderJumps : 0; i < count; ++i) {
        const LiveJump& jump = d.Settings.Jumps[i];
        Stroke stroke = InkOf(jump, look, d.Ink).Ink;
        if (i + 1 < count) {
            // Earlier steps of the run faded, the last one bold.
            stroke.Colour = MixColours(stroke.Colour, look.Colours.Background, 0.55);
            // With the fading above, an earlier step of width 3 is drawn 2.1 wide. InkOf is left
            // untouched, so the key shows the full stroke.
            stroke.Width *= 0.7;
        }
        const int index = static_cast<int>(i);
        const double head = 0.6 * d.Layout.FontSize;
        const atom::State from = jump.Step.Before, to = jump.Step.After;
        // Each jump goes on the main axis, and a second time in the inset if both its ends lie
        // there. Each end is passed as the other's `near`, so a free electron sits over the bound
        // state's column and the arrow runs straight up or down.
        for (const bool inset : {false, true})
            if (!inset || (d.InInset(from) && d.InInset(to)))
                scene.Items.emplace_back(
                    live::Arrow(Role::Jump, index, stroke, d.At(from, inset, to), d.At(to, inset, from), head));
    }
}

// The columns' letters under the main axis, and a small mark where each
// state of a labelled level (or of the inset) lies.
void AddColumns(Scene& scene, const LiveLadder& d)
{
    const LadderLayout& l = d.Layout;
    const double column = (l.LineRight - l.LineLeft) / atom::MaxLevel;
    // Only where a letter of the least font fits its column.
    const double fit = column / (EmPerCharacter * TranslationSlack), least = LeastFont(d.Settings.Look);
    // Raising the size to the least font cannot make letters overflow, since the test below leaves
    // them out when the fitting size is under it.
    const double size = std::max(least, std::min(0.8 * l.FontSize, fit));
    if (fit >= least)
        for (int32_t k = 0; k < atom::MaxLevel; ++k)
            scene.Items.emplace_back(MakeLabel(Role::State, LetterText(k),
                                               {l.LineLeft + column * (k + 0.5), l.Axis.BottomY + 0.35 * l.FontSize},
                                               HorizontalAlign::Centre, VerticalAlign::Top, size, d.Ink.Rule));
    for (int32_t index = 0; index < atom::StateCount; ++index) {
        const atom::State state = atom::StateAt(index);
        for (const bool inset : {false, true}) {
            // The same limits as InInset and OnMain, written for bound states. A level within both
            // ranges is marked twice, one in neither not at all.
            if (inset ? !(l.HasInset && state.N >= l.InsetLowest) : state.N > l.LastLabelled)
                continue;
            Dot mark;
            mark.Role = Role::State;
            mark.Colour = d.Ink.Rule;
            mark.Centre = d.At(state, inset);
            mark.Radius = std::max(1.0, 0.12 * l.FontSize);
            scene.Items.emplace_back(mark);
        }
    }
}

// The atom's state: a ring round its place, with its name above; the last
// jump's start named too.
void AddState(Scene& scene, const LiveLadder& d)
{
    const LadderLayout& l = d.Layout;
    const SceneColours& colours = d.Settings.Look.Colours;
    // The names stand in the gap between level labels, so the gap limits their size as well as the
    // font does.
    const double size = std::min(l.FontSize, l.LabelGap / 1.2);
    auto name = [&](atom::State state, Colour colour) {
        // The main axis is preferred and the inset serves levels the main axis does not label.
        // With neither, the name still goes on the main axis. The point is returned so that the
        // ring lands where the name was put.
        const bool inset = !d.OnMain(state) && d.InInset(state);
        const PointF at = d.At(state, inset);
        scene.Items.emplace_back(StateLabel(state, {at.X, at.Y - 0.3 * l.FontSize}, HorizontalAlign::Centre,
                                            VerticalAlign::Bottom, size, colour));
        return at;
    };
    if (!d.Settings.Jumps.empty()) {
        const atom::State from = d.Settings.Jumps.back().Step.Before;
        // Skipped when the jump started in the present state, which would write the same name
        // twice in one spot.
        if (from != d.Settings.State)
            name(from, d.Ink.Text);
    }
    const PointF at = name(d.Settings.State, colours.Wave);
    Dot mark;
    mark.Role = Role::State;
    mark.Colour = colours.Wave;
    mark.Centre = at;
    mark.Radius = 0.3 * l.FontSize;
    // Left open, so the small mark that AddColumns put there shows through.
    mark.Filled = false;
    mark.Width = ScaledLine(d.Settings.Look, 2);
    scene.Items.emplace_back(mark);
}

// The last jump's words under the inset, as rows from `y`; the height below them.
double AddWords(Scene& scene, const LiveLadder& d, double y)
{
    const LadderLayout& l = d.Layout;
    const double f = l.FontSize, room = l.InfoRight - l.InfoLeft;
    const std::vector<Worded> words = LastJumpWords(d.Settings);
    // No words means no gap either, so the key moves up to the top of the info column, as
    // InfoFontsOf counts it.
    if (words.empty())
        return y;
    for (const Worded& w : words) {
        const Label label = Shrunk(MakeLabel(Role::Jump, w.Text, {l.InfoLeft, y}, HorizontalAlign::Left,
                                             VerticalAlign::Top, f, d.Ink.Text, w.Args),
                                   room, LeastFont(d.Settings.Look));
        scene.Items.emplace_back(label);
        // Advances by the size after shrinking, so a narrowed row leaves no hole below it.
        y += LineSpacing * label.Size;
    }
    return y + WordsGap * f;
}

void AddLiveKey(Scene& scene, const LiveLadder& d, double y)
{
    const double size = SmallerFont(d.Settings.Look, d.Layout.FontSize, NoteSize);
    const std::vector<KeyEntry> entries = LiveKeyEntries(d.Settings, d.Ink, d.Layout.FontSize);
    // Adding the key's width to the column's left edge gives the x of its right side, so the key
    // lines up with the words above.
    AddKey(scene, entries, {d.Layout.InfoLeft + KeyWidth(entries, size), y}, size, d.Ink.Text);
}

}  // namespace

PointF LiveLadderPoint(int32_t width, int32_t height, const LiveLadderSettings& settings, atom::State state)
{
    // Builds the same layout as the scene does, so the point agrees with the drawing if size and
    // settings are the same. It answers for the main axis, even for a level that is named in the
    // inset; a free electron is placed over the s column.
    return LiveLadder(width, height, settings).At(state, false);
}

Scene LiveLadderScene(int32_t width, int32_t height, const LiveLadderSettings& settings)
{
    const LiveLadder d(width, height, settings);
    // The scene starts as the plain ladder drawn from d.Bench, the settings d's layout was
    // computed from; the columns, jumps and state added below fit it for that reason.
    Scene scene = LadderScene(width, height, d.Bench);
    // The bench's description (its gas, levels and the atom's level) is
    // the picture's text alternative: the atom's state and what it last did too.
    const Label state = StateLabel(settings.State, {}, HorizontalAlign::Left, VerticalAlign::Top, 1, 0);
    // The label was made just for its text and arguments; its size of 1 and colour of 0 are not
    // drawn.
    Describe(scene, state.Text, state.Args);
    for (const Worded& words : LastJumpWords(settings))
        Describe(scene, words.Text, words.Args);
    AddColumns(scene, d);
    AddJumps(scene, d);
    AddState(scene, d);
    // AddWords runs first, as an argument, and returns the height at which the key begins.
    AddLiveKey(scene, d, AddWords(scene, d, d.Layout.InfoTop));
    return scene;
}

}  // namespace zelbrin::scenes

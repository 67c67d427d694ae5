// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's scenes by what they show: the ring's whole wavelengths and
// the state's lifetime (from Wiese & Fuhr's rates, 1/ΣA, worked out here),
// the ladder's states by l and its jumps up and down with their energies
// (Rydberg's formula with the proton's recoil, CODATA 2018) and wavelengths
// (the teaching notes' reference lines), the source and detectors with their
// counts, and the strip's bars as tall as their counts, where the linear
// scale puts their lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "LiveScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;
using atom::State;

namespace {

// The electron's reduced mass with the proton, in electron masses: 1 / (1 + 1/1836.15) = 0.999456.
// It lowers the Rydberg energy on the next line from 13.605693 to 13.598287 eV, the figure behind
// the hydrogen energies below. Both are typed here, so the expected energies don't lean on the
// library's own constants.
constexpr double MuH = 1 / (1 + 1 / 1836.15267343);
constexpr double RydbergH = 13.605693122994 * MuH;  // eV

// Gathers the words of a scene's labels for seven roles only: the captions first, then the others
// role by role, not in the order they are drawn. Labels of other roles, such as the levels' names
// or the screen reader's description, are left out, so a text found only there counts as not
// shown.
std::vector<std::string> Texts(const Scene& scene)
{
    std::vector<std::string> texts;
    for (const Label& label : ItemsOf<Label>(scene, Role::Caption))
        texts.push_back(EnglishText(label));
    for (const Role role : {Role::State, Role::Jump, Role::Source, Role::Detector, Role::ScaleBar, Role::Key})
        for (const Label& label : ItemsOf<Label>(scene, role))
            texts.push_back(EnglishText(label));
    return texts;
}

// Compares whole labels, not parts of them: "2p" is found only where a label says just that, and a
// sentence must match to its last digit and unit. It sees only the roles Texts gathers.
bool Shows(const Scene& scene, const std::string& text)
{
    const std::vector<std::string> texts = Texts(scene);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Looks for a text by its id, whatever numbers are filled into it and whatever role its label has,
// the description included. A false result therefore means that the text is nowhere in the scene,
// which is more than Shows can tell.
bool HasText(const Scene& scene, TextId id)
{
    return std::any_of(scene.Items.begin(), scene.Items.end(), [&](const Primitive& item) {
        const Label* label = std::get_if<Label>(&item);
        return label && label->Text == id;
    });
}

// A step of the log, as the simulation writes it.
atom::LiveEvent Step(atom::LiveEventKind kind, State before, State after, double photonEv = 0, double vacuumNm = 0,
                     double airNm = 0)
{
    // The photon is there only when an energy above 0 is given, so a step without one needs no
    // flag. The recorded wavelength is set to the true one, as if the detector spread nothing. The
    // source's and the electron's fields keep their defaults; a test that needs them sets them
    // afterwards.
    atom::LiveEvent e;
    e.Kind = kind;
    e.Before = before;
    e.After = after;
    e.HasPhoton = photonEv > 0;
    e.Photon.EnergyEv = photonEv;
    e.Photon.VacuumNm = vacuumNm;
    e.Photon.AirNm = airNm;
    e.Photon.RecordedVacuumNm = vacuumNm;
    return e;
}

// --- The ring ---------------------------------------------------------------

struct RingCase {
    const char* Name;
    State Of;
    const char* Lifetime;  // its words: 1/ΣA of Wiese & Fuhr's rates
};

// The cases run under the suite name Hydrogen/Ring, from the prefix given at their instantiation,
// so the plain TEST(Ring, ...) further down is a suite of its own and doesn't clash with this
// fixture.
class Ring : public testing::TestWithParam<RingCase> {};

// n whole wavelengths round the orbit: the wave crosses its orbit 2n times.
TEST_P(Ring, WholeWavelengthsAndTheLifetime)
{
    const RingCase& c = GetParam();
    const Scene scene = LiveRingScene(800, 500, {atom::Gas::Hydrogen, c.Of, 0.3, {}});
    const std::vector<Polyline> waves = ItemsOf<Polyline>(scene, Role::Wave);
    const std::vector<Circle> orbits = ItemsOf<Circle>(scene, Role::Orbit);
    ASSERT_EQ(waves.size(), 1u);
    ASSERT_EQ(orbits.size(), 1u);
    const Circle& orbit = orbits.front();
    // Once round: the last point is the first again.
    std::vector<double> offsets;
    // Each offset is the wave's distance from the orbit's line, measured from the centre: above 0
    // outside the orbit, below 0 inside it.
    for (const PointF& p : waves.front().Points)
        offsets.push_back(std::hypot(p.X - orbit.Centre.X, p.Y - orbit.Centre.Y) - orbit.Radius);
    // The repeated end point goes, and the modulo in the loop below closes the ring instead, so
    // the step from the last distinct point back to the first is compared once.
    offsets.pop_back();
    int crossings = 0;
    // Counts the changes of side between neighbours; a point exactly on the orbit counts as
    // inside. Each whole wavelength goes out once and in once, so n = 2 gives 4 crossings and n =
    // 4 gives 8. Round a closed loop the count can only be even.
    for (size_t i = 0; i < offsets.size(); ++i)
        crossings += (offsets[i] > 0) != (offsets[(i + 1) % offsets.size()] > 0);
    EXPECT_EQ(crossings, 2 * c.Of.N);
    EXPECT_FALSE(orbit.Stroke.Dashed) << "an allowed orbit";
    EXPECT_TRUE(ItemsOf<Polyline>(scene, Role::CutMark).empty()) << "no cut on the live ring";
    EXPECT_TRUE(Shows(scene, atom::StateName(c.Of)));
    EXPECT_TRUE(Shows(scene, c.Lifetime)) << c.Lifetime;
    // The words above and below the ring, clear of it.
    for (const Label& label : ItemsOf<Label>(scene, Role::Caption)) {
        // A caption aligned at its top hangs down from its anchor, and the others are taken to
        // stand on theirs, so the edge nearest the ring is 1.3 text sizes from the anchor,
        // downwards or upwards. With the centre at y = 250 and a radius of 100, a caption above
        // must end by 125 and one below must not begin before 375.
        const bool above = label.Vertical == VerticalAlign::Top;
        const double edge = above ? label.Anchor.Y + label.Size * 1.3 : label.Anchor.Y - label.Size * 1.3;
        if (above)
            EXPECT_LE(edge, orbit.Centre.Y - orbit.Radius * 1.25) << EnglishText(label);
        else
            EXPECT_GE(edge, orbit.Centre.Y + orbit.Radius * 1.25) << EnglishText(label);
    }
}

// 2p and 2s have the same ring, with four crossings each, but lifetimes some 76 million times
// apart (121.6 ms against 1.596 ns), so the words can't come from n alone. The cases also take in
// both units, ns and ms, and the ground state, which has no lifetime to give.
INSTANTIATE_TEST_SUITE_P(
    Hydrogen, Ring,
    testing::Values(RingCase{"Ground", atom::GroundState, "the ground state: it stays until something strikes it"},
                    RingCase{"TwoP", {2, 1}, "lives 1.596 ns on average"},  // 1/6.2649e8 s
                    RingCase{"ThreeS", {3, 0}, "lives 158.4 ns on average"},  // 1/6.3143e6 s
                    RingCase{"FourF", {4, 3}, "lives 72.53 ns on average"},   // 1/1.3788e7 s
                    RingCase{"TwoS", {2, 0}, "lives 121.6 ms on average"}),   // 1/8.22458 s
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Ring, MetastableAndFree)
{
    // The two calls differ in l alone, so the note that 2s waits for two photons has to hang on
    // the state and not on the level: 2p, on the same n = 2, must not carry it.
    EXPECT_TRUE(HasText(LiveRingScene(800, 500, {atom::Gas::Hydrogen, {2, 0}, 0, {}}), TextId::LiveWaitsForTwo));
    EXPECT_FALSE(HasText(LiveRingScene(800, 500, {atom::Gas::Hydrogen, {2, 1}, 0, {}}), TextId::LiveWaitsForTwo));
    // A freed electron has no n, so there is no number of wavelengths to draw: the wave must be
    // gone altogether, and words take its place.
    const Scene free = LiveRingScene(800, 500, {atom::Gas::Hydrogen, atom::FreeState, 0, {}});
    EXPECT_TRUE(ItemsOf<Polyline>(free, Role::Wave).empty());
    EXPECT_TRUE(Shows(free, "free"));
    EXPECT_TRUE(HasText(free, TextId::LiveElectronLeft));
    // He⁺'s 2s lives 1/(8.22458 · 2⁶ · μ_He/μ_H) s = 1.899 ms.
    EXPECT_TRUE(Shows(LiveRingScene(800, 500, {atom::Gas::HeliumIon, {2, 0}, 0, {}}), "lives 1.899 ms on average"));
}

// --- The ladder --------------------------------------------------------------

LiveLadderSettings Ladder(State state, std::vector<atom::LiveEvent> steps, bool air = false)
{
    // The steps go through LiveJumps first, as the ladder draws jumps and not the raw log: steps
    // that leave the atom's state alone drop out there, and a pair of photons from one decay
    // becomes one jump. The gas and the look stay at their defaults.
    LiveLadderSettings s;
    s.State = state;
    s.Jumps = LiveJumps(steps);
    s.Air = air;
    return s;
}

// Hα from 3d to 2p: 13.598287 × (1/4 − 1/9) = 1.8887 eV, 656.4696 nm in
// vacuum, 656.2883 nm in air.
const atom::LiveEvent HAlpha =
    Step(atom::LiveEventKind::Emitted, {3, 2}, {2, 1}, RydbergH * (0.25 - 1.0 / 9), 656.4696063, 656.2883061);

// The four states tell the two directions apart: 1s, 2p and 3d change level and column together,
// while 3d and 3s share a level and must differ in their column only.
TEST(Ladder, TheStateInItsColumnOnItsLevel)
{
    for (const State state : {State{1, 0}, State{2, 1}, State{3, 2}, State{3, 0}}) {
        const Scene scene = LiveLadderScene(1200, 800, Ladder(state, {}));
        std::vector<Dot> marks;
        // Only an open dot is taken as the atom's own mark; filled dots of the same role are
        // passed over. Exactly one open dot may remain, or the picture would show the atom in two
        // states at once.
        for (const Dot& dot : ItemsOf<Dot>(scene, Role::State))
            if (!dot.Filled)
                marks.push_back(dot);
        ASSERT_EQ(marks.size(), 1u);
        // On the highlighted level's line, l + ½ tenths along it.
        const std::vector<Polyline> highlight = ItemsOf<Polyline>(scene, Role::Highlight);
        ASSERT_EQ(highlight.size(), 1u);
        const Polyline& line = highlight.front();
        // The highlighted line carries its level's n as its Index, so this ties the line to the
        // state before the mark is measured against it.
        EXPECT_EQ(line.Index, state.N);
        EXPECT_DOUBLE_EQ(marks.front().Centre.Y, line.Points.front().Y);
        const double share = (marks.front().Centre.X - line.Points.front().X) / (line.Points.back().X - line.Points.front().X);
        // The share is measured along the line itself, so it holds at any picture width: 0.05 for
        // an s state (l = 0), 0.15 for p and 0.25 for d.
        EXPECT_NEAR(share, (state.L + 0.5) / 10, 1e-9);
        EXPECT_TRUE(Shows(scene, atom::StateName(state)));
    }
}

// The same two states joined twice, first upwards by a photon taken in and then down again, so the
// arrows differ only in direction and in age.
TEST(Ladder, JumpsUpAndDownTheLastBoldest)
{
    const atom::LiveEvent up = Step(atom::LiveEventKind::Absorbed, {2, 1}, {3, 2}, RydbergH * (0.25 - 1.0 / 9), 656.4696, 656.2883);
    const Scene scene = LiveLadderScene(1200, 800, Ladder({2, 1}, {up, HAlpha}));
    std::vector<Polyline> arrows = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_GE(arrows.size(), 2u);
    const Polyline& first = arrows.front();
    // An arrow's Index is the place of its jump in the list, the oldest being 0, so 1 is the later
    // of these two. The role may hold more polylines than jumps, so the last arrow is looked up by
    // Index and not taken from the back.
    const Polyline& last = *std::find_if(arrows.begin(), arrows.end(), [](const Polyline& p) { return p.Index == 1; });
    // In an arrow, point 0 is where the jump starts and point 1 where it ends. The picture's y
    // grows downwards, so a jump to a higher level ends at a smaller y.
    EXPECT_LT(first.Points[1].Y, first.Points[0].Y) << "taken in: up";
    EXPECT_GT(last.Points[1].Y, last.Points[0].Y) << "given off: down";
    EXPECT_EQ(first.Points[0].X, last.Points[1].X) << "back to the column it left";
    EXPECT_GT(last.Stroke.Width, first.Stroke.Width);
    // Hα is red in both, the older faded towards the background.
    EXPECT_NE(first.Stroke.Colour, last.Stroke.Colour);
    // Colours are 0x00BBGGRR, so the lowest byte is the red: full red means that the newest jump
    // isn't faded at all.
    EXPECT_EQ(last.Stroke.Colour & 0xFFu, 255u);
}

TEST(Ladder, TheLastJumpsWords)
{
    // The one step carries both wavelengths; the Air setting alone picks which of them is put into
    // words. The vacuum picture must not mention the air's value, and the picture built with Air
    // set gives 656.2883 nm from the same step.
    const Scene vacuum = LiveLadderScene(1200, 800, Ladder({2, 1}, {HAlpha}));
    EXPECT_TRUE(Shows(vacuum, "n = 3 → 2: gives off a photon of 1.8887 eV"));
    EXPECT_TRUE(Shows(vacuum, "λ = 656.4696 nm in vacuum"));
    EXPECT_FALSE(Shows(vacuum, "λ = 656.2883 nm in air"));
    EXPECT_TRUE(Shows(LiveLadderScene(1200, 800, Ladder({2, 1}, {HAlpha}, true)), "λ = 656.2883 nm in air"));
    // Not drawn, nor said to a screen reader, which hears the atom's state and its last jump.
    EXPECT_FALSE(HasText(vacuum, TextId::PickTwoLevels)) << "the bench's own words left out";
    // The description is read apart from the drawn labels, because Texts doesn't gather its role:
    // finding these words with Shows would not prove that a screen reader gets them.
    std::vector<std::string> described;
    for (const Label& l : DescriptionOf(vacuum))
        described.push_back(EnglishText(l));
    for (const char* said : {"2p", "n = 3 → 2: gives off a photon of 1.8887 eV", "λ = 656.4696 nm in vacuum"})
        EXPECT_NE(std::find(described.begin(), described.end(), said), described.end()) << said;
    EXPECT_TRUE(Shows(vacuum, "a photon given off"));
    EXPECT_TRUE(Shows(vacuum, "the atom's state"));

    // 11 eV electron to 2p keeps 11 − ¾·13.598287 = 0.8013 eV.
    atom::LiveEvent lift = Step(atom::LiveEventKind::Excited, atom::GroundState, {2, 1});
    // Step was given no photon energy, so this lift has no photon; what the electron brought and
    // what it kept are filled in by hand. The two must agree with the levels: 10.1987 eV for the
    // lift and 0.8013 eV kept make up the 11 eV fired.
    lift.Source = atom::LiveSource::Electrons;
    lift.HasSource = lift.HasElectron = true;
    lift.SourceEv = 11;
    lift.ElectronEv = 11 - 0.75 * RydbergH;
    const Scene lifted = LiveLadderScene(1200, 800, Ladder({2, 1}, {lift}));
    EXPECT_TRUE(Shows(lifted, "an electron of 11 eV lifts it by 10.1987 eV and keeps 0.8013 eV"));
    // The dashes tell an electron's lift from a photon's, which matters because both can join the
    // same two levels.
    EXPECT_TRUE(ItemsOf<Polyline>(lifted, Role::Jump).front().Stroke.Dashed) << "an electron's lift, not a photon";
}

// Two photons of one decay are one jump, their energies together the 2s–1s gap.
TEST(Ladder, TwoPhotonsAreOneJumpAndPassesNone)
{
    // The 2s–1s gap, ¾ · 13.598287 = 10.1987 eV. The two photons below take 0.3 and 0.7 of it, so
    // their sum must come back to the gap whatever the split.
    const double gap = 0.75 * RydbergH;
    atom::LiveEvent passed = Step(atom::LiveEventKind::Passed, {2, 0}, {2, 0}, 1, 1239.84);
    const std::vector<atom::LiveEvent> steps = {
        passed, Step(atom::LiveEventKind::TwoPhotons, {2, 0}, atom::GroundState, 0.3 * gap, 1000),
        Step(atom::LiveEventKind::TwoPhotons, {2, 0}, atom::GroundState, 0.7 * gap, 200)};
    // Three steps go in and one jump comes out: the particle that passed changed nothing, and the
    // two photons belong to a single decay. The first photon stays in the jump's step and the
    // other's energy goes to SecondPhotonEv; drawn as two jumps, the atom would seem to fall from
    // 2s twice.
    const std::vector<LiveJump> jumps = LiveJumps(steps);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NEAR(jumps[0].Step.Photon.EnergyEv + jumps[0].SecondPhotonEv, gap, 1e-12);
    const Scene scene = LiveLadderScene(1200, 800, Ladder(atom::GroundState, steps));
    // The energies are said to four figures with a closing zero dropped: 0.3 · 10.1987 = 3.0596
    // becomes 3.06, and 0.7 · 10.1987 = 7.1391 becomes 7.139.
    EXPECT_TRUE(Shows(scene, "gives off two photons, 3.06 eV and 7.139 eV: a continuum, not a line"));
}

// Freed: up past the limit in the column it left; caught: down into its own.
TEST(Ladder, FreedAndCaughtThroughTheLimit)
{
    // A photon of 50 nm brings 1239.84 / 50 = 24.7968 eV. Freeing the electron from 1s takes
    // 13.5983 eV, which leaves it about 11.2 eV.
    atom::LiveEvent freed = Step(atom::LiveEventKind::Ionised, atom::GroundState, atom::FreeState, 24.7968, 50);
    // Caught into 3d, the electron gives up the energy it was left with and the depth of its new
    // level: 11.1986 + 13.598287 / 9 = 12.7095 eV, all in one photon.
    atom::LiveEvent caught = Step(atom::LiveEventKind::Recombined, atom::FreeState, {3, 2}, 11.1986 + RydbergH / 9, 98.0);
    const Scene scene = LiveLadderScene(1200, 800, Ladder({3, 2}, {freed, caught}));
    const std::vector<Polyline> limits = ItemsOf<Polyline>(scene, Role::Limit);
    ASSERT_FALSE(limits.empty());
    // The limit's height on the picture. A free electron belongs above it, at a smaller y, so the
    // freed arrow must end there and the caught one must start there and come down across the
    // line.
    const double limitY = limits.front().Points.front().Y;
    const std::vector<Polyline> arrows = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_GE(arrows.size(), 2u);
    EXPECT_LT(arrows[0].Points[1].Y, limitY);
    // The freed arrow goes straight up: a free electron has no l, so there is no other column for
    // it to lean towards.
    EXPECT_EQ(arrows[0].Points[0].X, arrows[0].Points[1].X);
    const Polyline& caughtArrow = *std::find_if(arrows.begin(), arrows.end(), [](const Polyline& p) { return p.Index == 1; });
    EXPECT_LT(caughtArrow.Points[0].Y, limitY);
    EXPECT_GT(caughtArrow.Points[1].Y, limitY);
    EXPECT_TRUE(Shows(scene, "freed: the electron leaves"));
    EXPECT_TRUE(Shows(scene, "caught again: a photon given off"));
}

// --- The source and the detectors ----------------------------------------------

TEST(Setup, TheSourceSaysWhatItFires)
{
    struct Case {
        atom::LiveSource Source;
        bool Air;
        const char* Words;
    };
    // The first two cases have the same wavelength and differ in Air alone. The number stays as it
    // was set and only the medium's name changes: the setting is already a wavelength in that
    // medium, so it is not converted.
    for (const Case& c : {Case{atom::LiveSource::Photons, false, "photons, λ = 121.568 nm in vacuum"},
                          Case{atom::LiveSource::Photons, true, "photons, λ = 121.568 nm in air"},
                          Case{atom::LiveSource::WhiteLight, false, "white light, 10 to 2000 nm"},
                          Case{atom::LiveSource::Electrons, false, "electrons of 11 eV"}}) {
        LiveSetupSettings s;
        s.Atom.Source = c.Source;
        s.Atom.Nm = 121.568;
        s.Atom.Air = c.Air;
        // One particle through and 42 to the side try both the singular and the plural of the
        // counts' words.
        s.Passed = 1;
        s.GivenOff = 42;
        const Scene scene = LiveSetupScene(1200, 700, s);
        EXPECT_TRUE(Shows(scene, c.Words)) << c.Words;
        EXPECT_TRUE(Shows(scene, "straight through: 1 particle"));
        EXPECT_TRUE(Shows(scene, "to the side: 42 photons"));
        // The gas and the state aren't set in this test, so these two lines also hold the
        // settings' defaults to hydrogen in its ground state.
        EXPECT_TRUE(Shows(scene, "hydrogen H (Z = 1)"));
        EXPECT_TRUE(Shows(scene, "1s"));
    }
}

// A particle halfway in lies halfway between the source and the atom; a red
// photon in its colour, an ultraviolet one in the unseen ink, an electron apart.
TEST(Setup, ParticlesOnTheirWay)
{
    LiveSetupSettings s;
    // Each flight gives its path, how far along it the particle is (0 at the start, 1 at the end),
    // whether it is an electron, and its wavelength in nm. The dots are read back below in this
    // same order.
    s.Flights = {{LiveFlight::Path::In, 0.5, false, 656.4696}, {LiveFlight::Path::Side, 1, false, 121.5684},
                 {LiveFlight::Path::Through, 0, true, 0}};
    const Scene scene = LiveSetupScene(1200, 700, s);
    const std::vector<Dot> particles = ItemsOf<Dot>(scene, Role::Particle);
    ASSERT_EQ(particles.size(), 3u);
    const std::vector<Circle> atoms = ItemsOf<Circle>(scene, Role::Orbit);
    ASSERT_EQ(atoms.size(), 1u);
    const Circle& atom = atoms.front();
    const std::vector<FilledRect> sources = ItemsOf<FilledRect>(scene, Role::Source);
    ASSERT_EQ(sources.size(), 1u);
    const double sourceRight = sources.front().Left + sources.front().Width;
    // The way in runs from the source's right edge to the atom's left edge, not to its centre, so
    // halfway is the mean of the two: edges at x = 200 and x = 600 would put the dot at 400.
    EXPECT_NEAR(particles[0].Centre.X, (sourceRight + atom.Centre.X - atom.Radius) / 2, 1e-9);
    EXPECT_EQ(particles[0].Centre.Y, atom.Centre.Y);
    EXPECT_EQ(particles[0].Colour, 0x000000FFu) << "656 nm is red, 0x00BBGGRR";
    EXPECT_EQ(particles[1].Centre.X, atom.Centre.X);
    EXPECT_LT(particles[1].Centre.Y, atom.Centre.Y - atom.Radius) << "to the side, above";
    EXPECT_EQ(particles[1].Colour, InksFor({}).Note);
    // An electron has no wavelength here (its nm is 0), so its ink can't come from the spectrum;
    // it has a fixed ink and a smaller dot to set it apart from the photons.
    EXPECT_EQ(particles[2].Colour, InksFor({}).JoinBar);
    EXPECT_LT(particles[2].Radius, particles[0].Radius);
}

// --- The strip -----------------------------------------------------------------

TEST(Strip, ScaleTopsAreRound)
{
    // The top is the smallest of 1, 2, 5, 10, 20, 50 and so on that is not below the largest
    // count: 3 goes to 5, 7 to 10 and 11 to 20, while a count already round, such as 10, stays. It
    // never falls under 1, even for 0 or NaN, so a strip with nothing counted still has a scale to
    // divide by.
    for (const auto& [largest, top] : {std::pair{0.0, 1.0}, std::pair{1.0, 1.0}, std::pair{1.5, 2.0}, std::pair{3.0, 5.0},
                                       std::pair{7.0, 10.0}, std::pair{10.0, 10.0}, std::pair{11.0, 20.0},
                                       std::pair{4999.0, 5000.0}, std::pair{double(NAN), 1.0}})
        EXPECT_EQ(CountScaleTop(largest), top) << largest;
}

// Makes a tally of hydrogen's light from (upper n, lower n, count) for lines and (nm, count) for
// the two-photon continuum. Every count is added as a step of its own, as a run would add it, so
// {3, 2, 20} is twenty photons.
atom::LiveTally Counted(std::vector<std::tuple<int, int, int>> lines, std::vector<std::pair<double, int>> continuum = {})
{
    atom::LiveTally tally(atom::Gas::Hydrogen);
    for (const auto& [upper, lower, count] : lines) {
        // The wavelength comes from the two n alone, in metres, hence the 1e9 to get nm. The p and
        // s states in the step only give it an allowed change of l. Where the line has no
        // wavelength in air, 0 is passed for it.
        const atom::Transition t = atom::TransitionOf(atom::Gas::Hydrogen, upper, lower);
        for (int i = 0; i < count; ++i)
            tally.Add(Step(atom::LiveEventKind::Emitted, {upper, 1}, {lower, 0}, t.EnergyEv, t.VacuumWavelengthM * 1e9,
                           t.HasAirWavelength ? t.AirWavelengthM * 1e9 : 0));
    }
    // Here a count is single photons, not pairs: {300, 4} adds four steps of 1239.84 / 300 = 4.13
    // eV each.
    for (const auto& [nm, count] : continuum)
        for (int i = 0; i < count; ++i)
            tally.Add(Step(atom::LiveEventKind::TwoPhotons, {2, 0}, atom::GroundState, 1239.84 / nm, nm));
    return tally;
}

// Hα counted 20 times fills the strip's height at a scale of 20; Lyα's 5 a
// quarter of it; each where the linear scale puts 656.4696 and 121.5684 nm.
TEST(Strip, BarsAsTallAsTheirCounts)
{
    LiveStripSettings s;
    const atom::LiveTally tally = Counted({{3, 2, 20}, {2, 1, 5}});
    const Scene scene = LiveStripScene(1000, 320, s, tally);
    // The layout is worked out from the same size and settings as the scene, so its edges and its
    // XOf can be compared with the bars drawn. Another size or other settings here would measure
    // them against the wrong scale.
    const SpectrumLayout l = SpectrumLayoutFor(1000, 320, LiveStripBench(s));
    const std::vector<FilledRect> bars = ItemsOf<FilledRect>(scene, Role::LineMark);
    ASSERT_EQ(bars.size(), 2u) << "the counted lines only, not every line of the gas";
    const double full = l.Bottom - l.Top;
    for (const FilledRect& bar : bars) {
        // A bar's Index names its line by both levels: 302 is the line from 3 to 2, so the other
        // bar in this scene is the one from 2 to 1.
        const bool alpha = bar.Index == 302;
        // The largest count, 20, is itself a round top, so its bar fills the strip exactly. With a
        // largest count of 11 the top would still be 20, and the tallest bar would stop at 11/20
        // of the height.
        EXPECT_NEAR(bar.Height, alpha ? full : full / 4, 1e-9) << bar.Index;
        EXPECT_NEAR(bar.Top + bar.Height, l.Bottom, 1e-9);
        const double nm = alpha ? 656.4696 : 121.5684;
        EXPECT_NEAR(bar.Left + bar.Width / 2, l.XOf(nm), 1.5) << bar.Index;
    }
    EXPECT_TRUE(Shows(scene, "line heights are counts: 20 at the top of the strip"));
    EXPECT_TRUE(Shows(scene, "what the atom gives off, counted: 25 photons"));
    EXPECT_TRUE(Shows(scene, "the detector's resolution: 0.05 nm"));
    // The strip is laid out like the lessons' spectrum, but that picture's words about a hot gas
    // and about lines drawn alike don't hold for counted photons, so they must not come along.
    EXPECT_FALSE(HasText(scene, TextId::SourceHotGas));
    EXPECT_FALSE(HasText(scene, TextId::LinesAlike));
}

// In air the bar stands at Hα's air wavelength, 656.2883 nm.
TEST(Strip, InAirAtTheAirWavelength)
{
    LiveStripSettings s;
    s.Air = true;
    // One nanometre across the whole strip: the vacuum and air wavelengths of Hα lie 0.1813 nm
    // apart, so a bar at the wrong one would be out by 18% of the strip's width, far beyond the
    // 1.5 pixels allowed.
    s.FromNm = 656;
    s.ToNm = 657;
    const Scene scene = LiveStripScene(1000, 320, s, Counted({{3, 2, 3}}));
    const SpectrumLayout l = SpectrumLayoutFor(1000, 320, LiveStripBench(s));
    const std::vector<FilledRect> bars = ItemsOf<FilledRect>(scene, Role::LineMark);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].Left + bars[0].Width / 2, l.XOf(656.2883), 1.5);
}

// The two-photon continuum spreads over the columns its grid bins cover, on
// the lines' scale; straight through, only what passed.
TEST(Strip, ContinuaBesideTheLinesAndWhatPassed)
{
    LiveStripSettings s;
    const atom::LiveTally tally = Counted({{2, 1, 10}}, {{300, 4}, {700, 4}});
    const Scene side = LiveStripScene(1000, 320, s, tally);
    const std::vector<FilledRect> continuum = ItemsOf<FilledRect>(side, Role::Continuum);
    ASSERT_FALSE(continuum.empty());
    const SpectrumLayout l = SpectrumLayoutFor(1000, 320, LiveStripBench(s));
    for (const FilledRect& bar : continuum) {
        // Goes the other way from the lines' tests: each column's middle is turned back into a
        // wavelength, since how many columns a bin covers depends on the picture's width. The 3 nm
        // leave room for the bin's own width.
        const double nm = l.NmAt(bar.Left + bar.Width / 2);
        EXPECT_TRUE(std::fabs(nm - 300) < 3 || std::fabs(nm - 700) < 3) << nm;
        // The ten photons of the line put the scale's top at 10, so even all 4 counts in one
        // column would reach only 0.4 of the height.
        EXPECT_LT(bar.Height, (l.Bottom - l.Top) / 2) << "4 counts spread, against 10 in one line";
    }
    // Set only after the first scene is built, so the picture to the side above keeps its own
    // setting and the same range serves both.
    s.Through = true;
    atom::LiveTally passed(atom::Gas::Hydrogen);
    for (int i = 0; i < 7; ++i)
        passed.Add(Step(atom::LiveEventKind::Passed, atom::GroundState, atom::GroundState, 1239.84 / 500, 500));
    // The particles that passed belong to no line of the gas, though all seven have one
    // wavelength: they must show as continuum columns, with no line's mark among them.
    const Scene through = LiveStripScene(1000, 320, s, passed);
    EXPECT_TRUE(ItemsOf<FilledRect>(through, Role::LineMark).empty());
    EXPECT_FALSE(ItemsOf<FilledRect>(through, Role::Continuum).empty());
    EXPECT_TRUE(Shows(through, "what passes straight through, counted: 7 photons"));
}

// --- Every scene, every gas, every size ---------------------------------------------

class EveryScene : public testing::TestWithParam<std::tuple<atom::Gas, std::pair<int, int>>> {};

// Finite coordinates everywhere, every label's anchor on the picture, at sizes
// down to a pixel; a run's real events on every gas.
TEST_P(EveryScene, BuildsInsideThePicture)
{
    const auto [gas, size] = GetParam();
    // Plain names: a lambda may not capture a structured binding in C++20.
    const int32_t w = size.first, h = size.second;
    atom::LiveSettings run;
    run.Gas = gas;
    run.Source = atom::LiveSource::Electrons;
    // Electrons at the highest energy the gas allows leave the widest choice of states to reach,
    // so the scenes below get a real run's mixture of steps.
    run.ElectronEv = atom::LiveElectronMaxEv(gas);
    atom::LiveAtom atom(run, 9);
    atom::LiveTally tally(gas);
    std::vector<atom::LiveEvent> events;
    // The tally adds up all fifty shots, while events keeps only the last one's. The ladder
    // therefore shows the jumps of that last shot, which fit the state read from the atom after
    // the loop.
    for (int i = 0; i < 50; ++i) {
        events = atom.Fire();
        tally.Add(events);
    }
    LiveLadderSettings ladder;
    ladder.Gas = gas;
    ladder.Jumps = LiveJumps(events);
    ladder.State = atom.Now();
    LiveSetupSettings setup;
    setup.Atom = run;
    setup.Flights = {{LiveFlight::Path::Side, 0.5, false, 121}};
    LiveStripSettings strip;
    strip.Gas = gas;
    for (const Scene& scene : {LiveRingScene(w, h, {gas, {3, 1}, 1, {}}), LiveLadderScene(w, h, ladder),
                               LiveSetupScene(w, h, setup), LiveStripScene(w, h, strip, tally),
                               LiveFitScene(w, h, {gas, true, 0.05, {}}, tally)}) {
        for (const Primitive& item : scene.Items)
            std::visit(
                [&](const auto& p) {
                    using T = std::decay_t<decltype(p)>;
                    // The size is checked for every label, even at one pixel. The return after it
                    // leaves the visitor for this one label only, and the scene's next item is
                    // still checked.
                    if constexpr (std::is_same_v<T, Label>) {
                        EXPECT_TRUE(std::isfinite(p.Size));
                        // No room for words on a pixel; the bench's ladder lays out its own.
                        if (w < 100 || p.Role == Role::Level || p.Role == Role::InsetLevel || p.Role == Role::Inset ||
                            p.Role == Role::Reference)
                            return;
                        // Half a pixel is allowed past the left and top edges. The anchor alone is
                        // held to the picture, not the full extent of the words.
                        EXPECT_GE(p.Anchor.X, -0.5) << EnglishText(p);
                        EXPECT_LE(p.Anchor.X, w) << EnglishText(p);
                        EXPECT_GE(p.Anchor.Y, -0.5) << EnglishText(p);
                        EXPECT_LE(p.Anchor.Y, h) << EnglishText(p);
                    } else if constexpr (std::is_same_v<T, Polyline>) {
                        for (const PointF& q : p.Points)
                            EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
                    } else if constexpr (std::is_same_v<T, FilledRect>) {
                        // One sum checks all four numbers: a NaN or an infinity in any of them
                        // leaves the sum not finite, even where two infinities of opposite sign
                        // meet.
                        EXPECT_TRUE(std::isfinite(p.Left + p.Top + p.Width + p.Height));
                    }
                },
                item);
    }
}

// Every gas is tried at every size. At 1 × 1 there is no room for margins or axes, which is where
// a width of zero or less would turn into a division that isn't finite.
INSTANTIATE_TEST_SUITE_P(Table, EveryScene,
                         testing::Combine(testing::ValuesIn(atom::Gases),
                                          testing::Values(std::pair{1920, 1080}, std::pair{800, 500}, std::pair{320, 240},
                                                          std::pair{1, 1})));

// No text of a live picture under 12 CSS pixels (times the look's text
// scale), as the lessons' pictures: at a laptop's and a phone's sizes in
// CSS pixels, built for pixel ratios 1 to 3, at the desk and the projector.
TEST(EveryLiveScene, NoTextUnderTheLeast)
{
    // One run feeds all the looks and sizes below, so a label that comes out too small in only one
    // of them does so because of its layout and not because of other events.
    atom::LiveSettings run;
    run.Source = atom::LiveSource::Electrons;
    run.ElectronEv = atom::LiveElectronMaxEv(run.Gas);
    atom::LiveAtom atom(run, 9);
    atom::LiveTally tally(run.Gas);
    std::vector<atom::LiveEvent> events;
    for (int i = 0; i < 50; ++i) {
        events = atom.Fire();
        tally.Add(events);
    }
    for (const bool projector : {false, true})
        for (const double ratio : {1.0, 2.0, 3.0})
            for (const auto& [cssW, cssH] : {std::pair{800, 500}, std::pair{360, 300}}) {
                SceneLook look = projector ? ProjectorLook() : SceneLook{};
                // Set after the look is chosen, so the projector keeps its own text scale and only
                // the display's ratio changes.
                look.PixelRatio = ratio;
                // A scene is built in device pixels: 360 × 300 CSS pixels at a ratio of 3 is a
                // picture of 1080 × 900.
                const auto w = static_cast<int32_t>(cssW * ratio), h = static_cast<int32_t>(cssH * ratio);
                LiveLadderSettings ladder;
                ladder.Jumps = LiveJumps(events);
                ladder.State = atom.Now();
                ladder.Look = look;
                LiveSetupSettings setup;
                setup.Atom = run;
                setup.Flights = {{LiveFlight::Path::Side, 0.5, false, 121}};
                setup.Look = look;
                LiveStripSettings strip;
                strip.Look = look;
                // The least size has to grow with the ratio, or the text would shrink on a fine
                // display: at a text scale of 1, 12 CSS pixels are 12 device pixels at a ratio of
                // 1 and 36 at a ratio of 3.
                const double least = 12 * look.TextScale * ratio;
                for (const Scene& scene : {LiveRingScene(w, h, {run.Gas, {3, 1}, 1, look}), LiveLadderScene(w, h, ladder),
                                           LiveSetupScene(w, h, setup), LiveStripScene(w, h, strip, tally),
                                           LiveFitScene(w, h, {run.Gas, true, 0.05, look}, tally)})
                    for (const Primitive& item : scene.Items) {
                        const Label* label = std::get_if<Label>(&item);
                        // The description's labels are for a screen reader and aren't drawn, so
                        // their size has no least to keep.
                        if (!label || label->Role == Role::Description)
                            continue;
                        EXPECT_GE(label->Size, least - 1e-9) << EnglishText(*label) << " at " << cssW << " × " << cssH
                                                              << ", ratio " << ratio << (projector ? ", projector" : "");
                    }
            }
}

}  // namespace

// --- Measure and fit -----------------------------------------------------------

namespace {

// The axes' corner and ends, from the axis line (up the y axis, then along x).
struct Axes {
    // The plot's edges in picture pixels. As y grows downwards, Bottom is the largest y of the
    // plot, and the origin of the graph is at (Left, Bottom).
    double Left, Bottom, Right;
};
Axes AxesOf(const Scene& scene)
{
    // The axes are read from the first polyline of this role, so the scene has to draw them before
    // any other rule that shares it. Its point 1 is the corner and point 2 the right end of the x
    // axis.
    const std::vector<Polyline> rules = ItemsOf<Polyline>(scene, Role::ScaleBar);
    EXPECT_FALSE(rules.empty());
    const std::vector<PointF>& p = rules.front().Points;
    return {p[1].X, p[1].Y, p[2].X};
}

// Without a spread: Hα and Lyα each at 1/n₁² − 1/n₂² along the x axis, both
// on the fitted line through the origin, and R = R∞ μ/mₑ = 10967758 m⁻¹
// (CODATA 2018 with the proton's mass ratio) to the metre.
TEST(Fit, PointsOnTheLineAndRWithItsUncertainty)
{
    LiveFitSettings s;
    // With no resolution to spread them, the photons stand at their exact wavelengths, so the
    // points can be held to the line closely and the uncertainty of R comes out as 0.
    s.ResolutionNm = 0;
    const Scene scene = LiveFitScene(900, 600, s, Counted({{3, 2, 4}, {2, 1, 9}}));
    const Axes a = AxesOf(scene);
    std::vector<Dot> points = ItemsOf<Dot>(scene, Role::LineMark);
    ASSERT_EQ(points.size(), 2u);
    // Sorted from left to right, so that the checks don't rest on the order in which the scene
    // draws its lines: Hα is then first and Lyα second.
    std::sort(points.begin(), points.end(), [](const Dot& p, const Dot& q) { return p.Centre.X < q.Centre.X; });
    // The x axis runs from 0 to 1, the most that 1/n₁² − 1/n₂² can approach (n₁ = 1 with n₂
    // without end), so the value is also the share of the axis: 5/36 = 0.139 for Hα and 0.75 for
    // Lyα.
    EXPECT_NEAR(points[0].Centre.X, a.Left + (a.Right - a.Left) * (0.25 - 1.0 / 9), 1e-9);
    EXPECT_NEAR(points[1].Centre.X, a.Left + (a.Right - a.Left) * 0.75, 1e-9);
    const std::vector<Polyline> fitted = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_EQ(fitted.size(), 1u);
    const PointF o = fitted[0].Points.front(), e = fitted[0].Points.back();
    EXPECT_NEAR(o.X, a.Left, 1e-9);
    EXPECT_NEAR(o.Y, a.Bottom, 1e-9);
    for (const Dot& p : points) {
        // The cross product of the line with the way from its start to the point, divided by the
        // line's length below, is the point's distance from the line in pixels. It needs no slope
        // and works for a line at any angle.
        const double cross = (e.X - o.X) * (p.Centre.Y - o.Y) - (e.Y - o.Y) * (p.Centre.X - o.X);
        EXPECT_NEAR(cross / std::hypot(e.X - o.X, e.Y - o.Y), 0, 1e-6) << "off the line";
    }
    EXPECT_TRUE(Shows(scene, "from 2 lines: R = 10967758 ± 0 m⁻¹"));
    EXPECT_TRUE(Shows(scene, "the model's R for this gas, R∞·μ/mₑ: 10967758 m⁻¹"));
    // Two lines are enough for a result, so the request for more must be gone. The note about air
    // is tied to the Air setting, which the last check turns on.
    EXPECT_FALSE(HasText(scene, TextId::LiveFitMore));
    EXPECT_FALSE(HasText(scene, TextId::LiveFitAir));
    EXPECT_TRUE(HasText(LiveFitScene(900, 600, {atom::Gas::Hydrogen, true, 0, {}}, Counted({{3, 2, 4}})), TextId::LiveFitAir));
}

// With an empty tally there is no slope to work out, so the scene must ask for more lines and give
// no value of R, rather than show one made from nothing.
TEST(Fit, NothingCountedNothingFitted)
{
    const Scene scene = LiveFitScene(900, 600, {}, atom::LiveTally(atom::Gas::Hydrogen));
    EXPECT_TRUE(ItemsOf<Dot>(scene, Role::LineMark).empty());
    EXPECT_TRUE(ItemsOf<Polyline>(scene, Role::Jump).empty());
    EXPECT_TRUE(HasText(scene, TextId::LiveFitMore));
    EXPECT_FALSE(HasText(scene, TextId::LiveFitResult));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder and the to-scale orbits by their numbers: where the scenes put
// levels, labels, orbits and marks, against the physics worked out here
// (1/n² for the levels, n²/Z for the radii) rather than through Atom.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "AtomScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BohrRadiusNm = 5.29177210903e-2;

// The painted labels of a text (not the description's words).
std::vector<Label> LabelsWith(const Scene& scene, TextId text)
{
    std::vector<Label> found;
    for (const Primitive& item : scene.Items)
        if (const Label* p = std::get_if<Label>(&item); p && p->Text == text && p->Role != Role::Description)
            found.push_back(*p);
    return found;
}

// The height of each level line of a role, by its n.
std::map<int, double> LevelHeights(const Scene& scene, Role role)
{
    std::map<int, double> ys;
    for (const Polyline& line : ItemsOf<Polyline>(scene, role)) {
        EXPECT_EQ(line.Points.size(), 2u);
        EXPECT_EQ(line.Points.front().Y, line.Points.back().Y) << "level " << line.Index << " not level";
        ys[line.Index] = line.Points.front().Y;
    }
    return ys;
}

std::map<int, double> MainLevels(const Scene& scene)
{
    std::map<int, double> ys = LevelHeights(scene, Role::Level);
    for (const auto& [n, y] : LevelHeights(scene, Role::Highlight))
        ys[n] = y;
    return ys;
}

LadderSettings Ladder(int z, int current = 4, int from = 0, int to = 0)
{
    LadderSettings settings;
    settings.NuclearCharge = z;
    settings.Current = current;
    settings.From = from;
    settings.To = to;
    return settings;
}

struct Size {
    int32_t Width, Height;
};

std::string SizeName(Size s) { return std::to_string(s.Width) + "x" + std::to_string(s.Height); }

class LadderAxis : public testing::TestWithParam<std::tuple<int, Size>> {};

// Level n lies (1/n²) of the way from 0 eV down to the ground level, on the
// main axis and, from its lowest level up, in the inset: a linear energy axis.
TEST_P(LadderAxis, HeightIsLinearInTheLevelsEnergy)
{
    const auto [z, size] = GetParam();
    const Scene scene = LadderScene(size.Width, size.Height, Ladder(z));
    const std::vector<Polyline> limits = ItemsOf<Polyline>(scene, Role::Limit);
    ASSERT_FALSE(limits.empty());
    const double top = limits.front().Points.front().Y;
    const std::map<int, double> ys = MainLevels(scene);
    ASSERT_EQ(ys.size(), 10u);
    for (const auto& [n, y] : ys)
        EXPECT_NEAR((y - top) / (ys.at(1) - top), 1.0 / (n * n), 1e-12) << "n = " << n;
    EXPECT_GT(ys.at(1), ys.at(2));  // the ground level lowest on the picture

    const std::map<int, double> inset = LevelHeights(scene, Role::InsetLevel);
    const LadderLayout layout = LadderLayoutFor(size.Width, size.Height, Ladder(z));
    ASSERT_EQ(inset.empty(), !layout.HasInset);
    if (inset.empty())
        return;
    // The inset holds every level from the last one labelled on the main axis up.
    const int lowest = inset.begin()->first;
    EXPECT_EQ(lowest, layout.LastLabelled);
    EXPECT_EQ(inset.rbegin()->first, 10);
    EXPECT_EQ(inset.size(), size_t(11 - lowest));
    ASSERT_EQ(limits.size(), 2u);
    const double insetTop = limits.back().Points.front().Y;
    for (const auto& [n, y] : inset)
        EXPECT_NEAR((y - insetTop) / (inset.at(lowest) - insetTop), double(lowest * lowest) / (n * n), 1e-12)
            << "inset n = " << n;
    // Magnified: the inset's levels further apart than the main axis's.
    EXPECT_GT(inset.at(lowest) - inset.at(10), 2 * (ys.at(lowest) - ys.at(10)));
}

INSTANTIATE_TEST_SUITE_P(Table, LadderAxis,
                         testing::Combine(testing::Values(1, 2, 3),
                                          testing::Values(Size{800, 500}, Size{640, 480}, Size{400, 900},
                                                          Size{1920, 1080})),
                         [](const auto& info) {
                             return "Z" + std::to_string(std::get<0>(info.param)) + "_" +
                                    SizeName(std::get<1>(info.param));
                         });

// The ions' ladders share hydrogen's scale in the reference column: level
// Z·k of the ion lies on hydrogen's level k (He⁺ n = 2 on H n = 1).
TEST(LadderReference, HeavierIonsLevelsLieOnHydrogens)
{
    EXPECT_TRUE(ItemsOf<Polyline>(LadderScene(800, 500, Ladder(1)), Role::Reference).empty());
    for (const int z : {2, 3}) {
        const Scene scene = LadderScene(800, 500, Ladder(z));
        const std::map<int, double> ion = MainLevels(scene);
        const std::map<int, double> hydrogen = LevelHeights(scene, Role::Reference);
        ASSERT_EQ(hydrogen.size(), 10u);
        for (int k = 1; z * k <= 10; ++k)
            EXPECT_NEAR(ion.at(z * k), hydrogen.at(k), 1e-9) << "Z = " << z << ", k = " << k;
        // Where the levels do not coincide, they differ.
        EXPECT_GT(std::fabs(ion.at(z + 1) - hydrogen.at(1)), 1);
    }
}

// Hydrogen's ticks are named where they are: just under the lowest of them
// (hydrogen's ground level, on the ion's level Z), at their column's left,
// in a text as large as the levels', not a far small "H" under the axis.
TEST(LadderReference, NamedBesideItsTicks)
{
    for (const int z : {2, 3}) {
        for (const auto& [w, h] : {std::pair{800, 500}, std::pair{1089, 375}, std::pair{1643, 531}}) {
            const Scene scene = LadderScene(w, h, Ladder(z));
            const std::map<int, double> hydrogen = LevelHeights(scene, Role::Reference);
            const auto names = LabelsWith(scene, TextId::HydrogenLevels);
            ASSERT_EQ(names.size(), 1u) << "Z = " << z;
            const Label& name = names[0];
            const double tickLeft = ItemsOf<Polyline>(scene, Role::Reference).at(0).Points.front().X;
            EXPECT_NEAR(name.Anchor.X, tickLeft, 1e-9);
            EXPECT_GT(name.Anchor.Y, hydrogen.at(1)) << "under the ground tick";
            EXPECT_LT(name.Anchor.Y - hydrogen.at(1), 1.5 * name.Size) << "just under it, Z = " << z << " " << w << "x" << h;
            const auto level = LabelsWith(scene, TextId::LevelNumber);
            ASSERT_FALSE(level.empty());
            EXPECT_GE(name.Size, level.front().Size);
        }
        EXPECT_TRUE(LabelsWith(LadderScene(800, 500, Ladder(z)), TextId::HydrogenSymbol).empty());
    }
}

// The words a screen reader gets: the gas, each level's energy once (not
// the inset's again), the current level, the jump's words; the keyboard's
// level, which the control says itself, never.
TEST(LadderDescription, EachLevelOnceAndTheJump)
{
    LadderSettings settings = Ladder(2, 4, 6, 4);
    settings.Cursor = 7;
    const std::vector<Label> words = DescriptionOf(LadderScene(1089, 375, settings));
    std::vector<std::string> said;
    for (const Label& w : words)
        said.push_back(EnglishText(w));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "helium ion He⁺ (Z = 2)");
    // E = −13.605693 eV × Z²/n² (CODATA 2018's Rydberg energy; He⁺'s reduced mass is not in the levels).
    for (int n = 1; n <= 10; ++n) {
        const std::string energy = FormatNumber({-13.605693122994 * 4 / (n * n), 3}) + " eV";
        EXPECT_EQ(std::count(said.begin(), said.end(), energy), 1) << energy;
    }
    // The photon: hcR∞·Z²(1/4² − 1/6²) with He⁺'s reduced mass (alpha particle 7294.29954142 mₑ, CODATA 2018).
    const double photon = 13.605693122994 * 4 * (1.0 / 16 - 1.0 / 36) / (1 + 1 / 7294.29954142);
    EXPECT_NE(std::find(said.begin(), said.end(), "n = 6 → 4: gives off a photon of " + FormatNumber({photon, 3}) + " eV"),
              said.end());
    for (const Label& w : words)
        EXPECT_NE(w.Text, TextId::KeyCursor);
}

// The inset keeps its magnification in the projector's large text, with a
// jump's words under it too (audit H4: "magnified 1.1×", levels 4 to 10 one
// bar), measured from the lines: a level's depth under the limit in the
// inset against its depth on the main axis.
TEST(LadderInset, KeepsItsMagnificationInTheProjectorsLook)
{
    for (const auto& [w, h] : {std::pair{1089, 375}, std::pair{1643, 531}, std::pair{800, 500}})
        for (const auto& [from, to] : {std::pair{0, 0}, std::pair{3, 2}})
            for (const bool projector : {false, true}) {
                LadderSettings settings = Ladder(1, 4, from, to);
                if (projector)
                    settings.Look = zelbrin::scenes::ProjectorLook();
                const Scene scene = LadderScene(w, h, settings);
                const auto limits = ItemsOf<Polyline>(scene, Role::Limit);
                const std::map<int, double> main = MainLevels(scene), inset = LevelHeights(scene, Role::InsetLevel);
                ASSERT_EQ(limits.size(), 2u);
                ASSERT_FALSE(inset.empty());
                const int k = inset.begin()->first;
                const double magnified = (inset.at(k) - limits[1].Points[0].Y) / (main.at(k) - limits[0].Points[0].Y);
                EXPECT_GE(magnified, 3) << w << "x" << h << (projector ? " projector" : "") << " jump " << from;
            }
}

// The bench's ladder is titled by its gas: deuterium shares hydrogen's Z, not its name.
TEST(LadderTitle, NamesTheGasDeuteriumToo)
{
    for (const auto& [z, deuterium, title] : {std::tuple{1, false, TextId::Hydrogen}, std::tuple{1, true, TextId::Deuterium},
                                              std::tuple{2, false, TextId::HeliumIon}, std::tuple{3, false, TextId::LithiumIon}}) {
        LadderSettings settings = Ladder(z, 0, 3, 2);
        settings.Deuterium = deuterium;
        const Scene scene = LadderScene(1089, 438, settings);
        EXPECT_EQ(LabelsWith(scene, title).size(), 1u) << TextPattern(title);
        if (deuterium) {
            EXPECT_TRUE(LabelsWith(scene, TextId::Hydrogen).empty());
        }
    }
}

class LadderLabels : public testing::TestWithParam<std::tuple<int, Size>> {};

// Within each column (level numbers, energies; main axis, inset) labels
// stand at least 12 px apart, from level 1 up without a gap; the limit is
// always named.
TEST_P(LadderLabels, AtLeastTwelvePixelsApartFromTheBottomUp)
{
    const auto [z, size] = GetParam();
    const Scene scene = LadderScene(size.Width, size.Height, Ladder(z, 0));
    for (const Role role : {Role::Level, Role::InsetLevel}) {
        std::map<double, std::vector<const Label*>> columns;  // by anchor x
        const std::vector<Label> labels = ItemsOf<Label>(scene, role);
        for (const Label& label : labels)
            columns[label.Anchor.X].push_back(&label);
        for (auto& [x, column] : columns) {
            std::sort(column.begin(), column.end(), [](auto a, auto b) { return a->Anchor.Y < b->Anchor.Y; });
            for (size_t i = 1; i < column.size(); ++i)
                EXPECT_GE(column[i]->Anchor.Y - column[i - 1]->Anchor.Y, MinLabelGap)
                    << "column at x = " << x << ", label " << i;
        }
        std::vector<int> numbers;
        for (const Label& label : labels)
            if (label.Text == TextId::LevelNumber)
                numbers.push_back(static_cast<int>(label.Args.at(0).Value));
        if (numbers.empty()) {
            // Only a picture too low for one label has none on its main axis.
            EXPECT_TRUE(role == Role::InsetLevel || size.Height < 100) << SizeName(size);
            continue;
        }
        for (size_t i = 1; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], numbers[0] + int(i));
        if (role == Role::Level) {
            EXPECT_EQ(numbers.front(), 1);
            EXPECT_EQ(numbers.back(), LadderLayoutFor(size.Width, size.Height, Ladder(z, 0)).LastLabelled);
        }
    }
    EXPECT_EQ(LabelsWith(scene, TextId::LevelAtLimit).size(), ItemsOf<Polyline>(scene, Role::Limit).size());
}

INSTANTIATE_TEST_SUITE_P(Table, LadderLabels,
                         testing::Combine(testing::Values(1, 2, 3),
                                          testing::Values(Size{800, 500}, Size{294, 281}, Size{300, 2000},
                                                          Size{1920, 1080}, Size{40, 30})),
                         [](const auto& info) {
                             return "Z" + std::to_string(std::get<0>(info.param)) + "_" +
                                    SizeName(std::get<1>(info.param));
                         });

TEST(LadderHighlight, MarksTheCurrentLevelOnly)
{
    for (int n = 1; n <= 10; ++n) {
        const Scene scene = LadderScene(800, 500, Ladder(1, n));
        const std::vector<Polyline> lit = ItemsOf<Polyline>(scene, Role::Highlight);
        ASSERT_EQ(lit.size(), 1u) << n;
        EXPECT_EQ(lit[0].Index, n);
        EXPECT_EQ(lit[0].Stroke.Colour, SceneColours{}.Wave);
        for (const Polyline& level : ItemsOf<Polyline>(scene, Role::Level))
            EXPECT_NE(level.Index, n);
    }
    EXPECT_TRUE(ItemsOf<Polyline>(LadderScene(800, 500, Ladder(1, 0)), Role::Highlight).empty());
}

struct JumpCase {
    const char* Name;
    int Z, From, To;
    TextId Words;
    int Lines;  // of words under the inset: jump, vacuum, air, series
    bool Hatched;
    double MarkNm;  // where the mark lies on the strip; 0 left of it, 1000 right of it
};

class LadderJump : public testing::TestWithParam<JumpCase> {};

// The arrow runs from one level to the other, the words name the photon, the
// swatch is hatched outside the visible range, and the strip's mark sits at
// the line's air wavelength or in the hatch on its side.
TEST_P(LadderJump, ArrowWordsSwatchAndMark)
{
    const JumpCase& c = GetParam();
    const Scene scene = LadderScene(800, 500, Ladder(c.Z, 4, c.From, c.To));
    const std::map<int, double> ys = MainLevels(scene);
    const std::vector<Polyline> arrows = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_FALSE(arrows.empty());
    EXPECT_DOUBLE_EQ(arrows[0].Points.at(0).Y, ys.at(c.From));
    EXPECT_DOUBLE_EQ(arrows[0].Points.at(1).Y, ys.at(c.To));

    const std::vector<Label> words = ItemsOf<Label>(scene, Role::Jump);
    ASSERT_EQ(words.size(), size_t(c.Lines));
    EXPECT_EQ(words[0].Text, c.Words);
    EXPECT_EQ(words[0].Args.at(0).Value, c.From);
    EXPECT_EQ(words[0].Args.at(1).Value, c.To);

    const std::vector<FilledRect> swatch = ItemsOf<FilledRect>(scene, Role::Swatch);
    ASSERT_EQ(swatch.size(), 1u);
    EXPECT_EQ(swatch[0].Hatched, c.Hatched);

    // The strip: the visible bands between two hatches.
    std::vector<FilledRect> bands, hatches;
    for (const FilledRect& rect : ItemsOf<FilledRect>(scene, Role::Spectrum))
        (rect.Hatched ? hatches : bands).push_back(rect);
    ASSERT_EQ(hatches.size(), 2u);
    ASSERT_FALSE(bands.empty());
    const double left = bands.front().Left, right = bands.back().Left + bands.back().Width;
    const std::vector<Polyline> mark = ItemsOf<Polyline>(scene, Role::LineMark);
    ASSERT_EQ(mark.size(), 1u);
    const double x = mark[0].Points[0].X;
    if (c.MarkNm == 0) {
        EXPECT_GT(x, hatches[0].Left);
        EXPECT_LT(x, hatches[0].Left + hatches[0].Width);
    } else if (c.MarkNm == 1000) {
        EXPECT_GT(x, hatches[1].Left);
        EXPECT_LT(x, hatches[1].Left + hatches[1].Width);
    } else {
        EXPECT_NEAR(left + (right - left) * (c.MarkNm - 380) / 400, x, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LadderJump,
    testing::Values(JumpCase{"BalmerAlpha", 1, 3, 2, TextId::JumpDown, 4, false, 656.2883},
                    JumpCase{"BalmerBetaTakenIn", 1, 2, 4, TextId::JumpUp, 4, false, 486.1380},
                    JumpCase{"LymanAlpha", 1, 2, 1, TextId::JumpDown, 3, true, 0},
                    JumpCase{"PaschenAlpha", 1, 4, 3, TextId::JumpDown, 4, true, 1000},
                    JumpCase{"HeliumIon4To3", 2, 4, 3, TextId::JumpDown, 3, false, 468.5847},
                    JumpCase{"LithiumIonFarUltraviolet", 3, 10, 1, TextId::JumpDown, 2, true, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LadderJump, NoneWithoutTwoDifferentLevels)
{
    for (const auto& [from, to] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{3, 0}, std::pair{0, 2}, std::pair{11, 2}}) {
        const Scene scene = LadderScene(800, 500, Ladder(1, 4, from, to));
        EXPECT_TRUE(ItemsOf<Polyline>(scene, Role::Jump).empty()) << from << "->" << to;
        EXPECT_TRUE(ItemsOf<Polyline>(scene, Role::LineMark).empty());
        EXPECT_EQ(LabelsWith(scene, TextId::PickTwoLevels).size(), 1u);
    }
}

// A jump among the crowded top levels is drawn in the inset too.
TEST(LadderJump, CrowdedJumpShowsInTheInset)
{
    const Scene scene = LadderScene(800, 500, Ladder(1, 4, 10, 7));
    const std::map<int, double> inset = LevelHeights(scene, Role::InsetLevel);
    const std::vector<Polyline> arrows = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_DOUBLE_EQ(arrows[1].Points.at(0).Y, inset.at(10));
    EXPECT_DOUBLE_EQ(arrows[1].Points.at(1).Y, inset.at(7));
}

// A jump between two of the crowded top's levels narrows the inset to them,
// so that it shows as an arrow, not a dot.
TEST(LadderJump, InsetNarrowsToATopJump)
{
    const Scene scene = LadderScene(800, 500, Ladder(1, 4, 10, 9));
    const LadderLayout layout = LadderLayoutFor(800, 500, Ladder(1, 4, 10, 9));
    EXPECT_EQ(layout.InsetLowest, 9);
    const std::map<int, double> inset = LevelHeights(scene, Role::InsetLevel);
    EXPECT_EQ(inset.begin()->first, 9);
    const std::vector<Polyline> arrows = ItemsOf<Polyline>(scene, Role::Jump);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_GT(std::fabs(arrows[1].Points.at(1).Y - arrows[1].Points.at(0).Y), 2 * layout.FontSize);
    // Without the jump the inset starts where the main axis's labels stop.
    EXPECT_EQ(LadderLayoutFor(800, 500, Ladder(1)).InsetLowest, LadderLayoutFor(800, 500, Ladder(1)).LastLabelled);
}

// Wavelengths of 1000 nm and more are written in µm: hydrogen's 10 → 9 with
// the proton's recoil, 1/λ = R∞·μ/mₑ·(1/81 − 1/100), R∞ = 10973731.568160 /m,
// mₚ/mₑ = 1836.15267343 (CODATA 2018), in vacuum and (IAU, Morton 2000) in air.
TEST(LadderJump, LongWavelengthsInMicrometres)
{
    const double reduced = 1 / (1 + 1 / 1836.15267343);
    const double vacuumUm = 1e6 / (10973731.568160 * reduced * (1.0 / 81 - 1.0 / 100));
    const double sigma2 = std::pow(1 / vacuumUm, 2);
    const double airUm = vacuumUm / (1 + 8.34254e-5 + 2.406147e-2 / (130 - sigma2) + 1.5998e-4 / (38.9 - sigma2));
    const Scene scene = LadderScene(800, 500, Ladder(1, 4, 10, 9));
    const std::vector<Label> vacuum = LabelsWith(scene, TextId::VacuumWavelengthMicrometres);
    const std::vector<Label> air = LabelsWith(scene, TextId::AirWavelengthMicrometres);
    ASSERT_EQ(vacuum.size(), 1u);
    ASSERT_EQ(air.size(), 1u);
    EXPECT_NEAR(vacuum[0].Args.at(0).Value, vacuumUm, 1e-9 * vacuumUm);
    EXPECT_NEAR(air[0].Args.at(0).Value, airUm, 1e-9 * airUm);
    EXPECT_TRUE(LabelsWith(scene, TextId::VacuumWavelength).empty());
    // Below 1000 nm still in nm: Balmer α.
    EXPECT_EQ(LabelsWith(LadderScene(800, 500, Ladder(1, 4, 3, 2)), TextId::VacuumWavelength).size(), 1u);
}

// Three marks apart: the current level (its thick line and a dot), the
// keyboard's (a dashed frame inside the lines' ends, so it covers no label)
// and the photon's jump (the arrow); each named in the key when shown.
TEST(LadderMarks, CurrentCursorAndPhotonApart)
{
    LadderSettings settings = Ladder(1, 4, 3, 2);
    settings.Cursor = 6;
    const Scene scene = LadderScene(800, 500, settings);
    const LadderLayout layout = LadderLayoutFor(800, 500, settings);
    const std::vector<Polyline> cursor = ItemsOf<Polyline>(scene, Role::Cursor);
    ASSERT_FALSE(cursor.empty());
    const std::map<int, double> main = MainLevels(scene);
    for (const PointF p : cursor[0].Points) {
        EXPECT_GE(p.X, layout.LineLeft);
        EXPECT_LE(p.X, layout.LineRight);
        EXPECT_LE(std::fabs(p.Y - main.at(6)), layout.LabelGap / 2);
    }
    EXPECT_TRUE(cursor[0].Stroke.Dashed);
    const Colour current = ItemsOf<Polyline>(scene, Role::Highlight).at(0).Stroke.Colour;
    const Colour photon = ItemsOf<Polyline>(scene, Role::Jump).at(0).Stroke.Colour;
    EXPECT_NE(cursor[0].Stroke.Colour, current);
    EXPECT_NE(cursor[0].Stroke.Colour, photon);
    EXPECT_EQ(ItemsOf<Dot>(scene, Role::Highlight).size(), 1u);
    std::vector<TextId> key;
    for (const Label& label : ItemsOf<Label>(scene, Role::Key))
        key.push_back(label.Text);
    EXPECT_EQ(key, (std::vector<TextId>{TextId::KeyCurrentLevel, TextId::KeyCursor, TextId::KeyPhoton}));
    // Hα's jump and the current level are both red by default: the key's
    // sample of the jump is an arrow (a head of two barbs), the level's a line.
    const auto samples = ItemsOf<Polyline>(scene, Role::Key);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].Points.size(), 2u) << "the level n: a line";
    EXPECT_EQ(samples[2].Points.size(), 5u) << "the jump: an arrow";
    // Without a cursor there is none, and the key leaves it out.
    const Scene plain = LadderScene(800, 500, Ladder(1, 4));
    EXPECT_TRUE(ItemsOf<Polyline>(plain, Role::Cursor).empty());
    EXPECT_EQ(ItemsOf<Label>(plain, Role::Key).size(), 1u);
}

// Pointing at a level's line picks that level, on the main axis and in the
// inset; pointing beside the lines picks none.
TEST(LadderPick, PointingAtALinePicksItsLevel)
{
    for (const auto& [w, h] : {std::pair{800, 500}, std::pair{640, 900}})
        for (const int z : {1, 2, 3}) {
            const Scene scene = LadderScene(w, h, Ladder(z));
            const LadderLayout layout = LadderLayoutFor(w, h, Ladder(z));
            const std::map<int, double> main = MainLevels(scene);
            const double middle = (layout.LineLeft + layout.LineRight) / 2;
            for (int n = 1; n <= layout.LastLabelled; ++n) {
                EXPECT_EQ(LadderLevelAt(w, h, Ladder(z), {middle, main.at(n) + 3}), n) << z << ' ' << n;
            }
            EXPECT_EQ(LadderLevelAt(w, h, Ladder(z), {layout.LineLeft - 20, main.at(1)}), 0);
            for (const auto& [n, y] : LevelHeights(scene, Role::InsetLevel))
                EXPECT_EQ(LadderLevelAt(w, h, Ladder(z), {(layout.InsetLineLeft + layout.InsetLineRight) / 2, y - 2}), n)
                    << z << " inset " << n;
        }
}

class ScaleOrbits : public testing::TestWithParam<std::tuple<int, int>> {};

// Radii in the scale bar's nm are n²a₀/Z; orbit n is highlighted and carries
// n brackets, each 1/n of it.
TEST_P(ScaleOrbits, RadiiAreTrueToTheScaleBar)
{
    const auto [z, n] = GetParam();
    ScaleSettings settings;
    settings.NuclearCharge = z;
    settings.QuantumNumber = n;
    const Scene scene = ScaleScene(400, 400, settings);

    const std::vector<Bracket> bars = ItemsOf<Bracket>(scene, Role::ScaleBar);
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<Label> barLabels = ItemsOf<Label>(scene, Role::ScaleBar);
    ASSERT_EQ(barLabels.size(), 1u);
    const double pixelsPerNm = std::hypot(bars[0].To.X - bars[0].From.X, bars[0].To.Y - bars[0].From.Y) /
                               barLabels[0].Args.at(0).Value;

    std::vector<Circle> orbits = ItemsOf<Circle>(scene, Role::Orbit);
    const std::vector<Circle> lit = ItemsOf<Circle>(scene, Role::Highlight);
    ASSERT_EQ(lit.size(), 1u);
    orbits.push_back(lit[0]);
    ASSERT_EQ(orbits.size(), size_t(n));
    for (int k = 1; k <= n; ++k) {
        const double expected = k * k * BohrRadiusNm / z * pixelsPerNm;
        EXPECT_NEAR(orbits[k - 1].Radius, expected, 1e-9 * expected) << "orbit " << k;
    }

    const std::vector<Polyline> brackets = ItemsOf<Polyline>(scene, Role::LambdaBracket);
    ASSERT_EQ(brackets.size(), size_t(n));
    const PointF centre = lit[0].Centre;
    double covered = 0;
    for (const Polyline& bracket : brackets) {
        // Its ticks' ends lie on rays 2π/n apart, clockwise.
        const PointF a = bracket.Points.front(), b = bracket.Points.back();
        double turn = std::atan2(b.Y - centre.Y, b.X - centre.X) - std::atan2(a.Y - centre.Y, a.X - centre.X);
        turn = std::remainder(turn - 2 * Pi / n, 2 * Pi) + 2 * Pi / n;
        if (n == 1)
            turn = 2 * Pi;
        EXPECT_NEAR(turn, 2 * Pi / n, 1e-9) << "bracket " << bracket.Index;
        covered += turn;
    }
    // n of them round the orbit: its circumference, n wavelengths.
    EXPECT_NEAR(covered * lit[0].Radius, 2 * Pi * n * n * BohrRadiusNm / z * pixelsPerNm, 1e-6);

    // The bar is a round length and at most 45% of the width.
    const double nm = barLabels[0].Args.at(0).Value;
    const double mantissa = nm / std::pow(10, std::floor(std::log10(nm) + 1e-9));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
        << nm;
    EXPECT_LE(nm * pixelsPerNm, 0.45 * 400);
    const auto title = LabelsWith(scene, TextId::OrbitsToScale);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].Args.at(0).Value, n);
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleOrbits, testing::Combine(testing::Values(1, 2, 3), testing::Values(1, 2, 4, 7, 10)),
                         [](const auto& info) {
                             return "Z" + std::to_string(std::get<0>(info.param)) + "_n" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(ScaleOrbits, NumbersStandTwelvePixelsApart)
{
    for (int n = 1; n <= 10; ++n) {
        ScaleSettings settings;
        settings.QuantumNumber = n;
        const Scene scene = ScaleScene(400, 400, settings);
        const std::vector<Label> numbers = ItemsOf<Label>(scene, Role::Orbit);
        ASSERT_FALSE(numbers.empty()) << n;
        EXPECT_EQ(numbers.back().Args.at(0).Value, n);  // the current orbit always named
        for (size_t i = 1; i < numbers.size(); ++i)
            EXPECT_GE(numbers[i - 1].Anchor.Y - numbers[i].Anchor.Y, MinLabelGap) << n;
    }
}

struct BarCase {
    double MaxNm, Nm;
    int Decimals;
};

TEST(ScaleBar, LongestRoundLengthThatFits)
{
    for (const BarCase& c : {BarCase{0.0635, 0.05, 2}, BarCase{1, 1, 0}, BarCase{0.999, 0.5, 1}, BarCase{7, 5, 0},
                             BarCase{25, 20, 0}, BarCase{0.1, 0.1, 1}, BarCase{0.0212, 0.02, 2},
                             BarCase{0.3, 0.2, 1}, BarCase{1000, 1000, 0}, BarCase{0, 1, 0}}) {
        const ScaleLength length = ScaleBarLength(c.MaxNm);
        EXPECT_NEAR(length.Nm, c.Nm, 1e-12) << c.MaxNm;
        EXPECT_EQ(length.Decimals, c.Decimals) << c.MaxNm;
    }
}

// Every size, down to a pixel, gives finite geometry and whole labels.
TEST(AtomScenes, AnySizeGivesFiniteItemsAndFilledTexts)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 50}, std::pair{50, 2}, std::pair{294, 281}, std::pair{8192, 8192}}) {
        std::vector<Scene> scenes;
        for (int z = 1; z <= 3; ++z) {
            scenes.push_back(LadderScene(w, h, Ladder(z, 10, 10, 1)));
            ScaleSettings settings;
            settings.NuclearCharge = z;
            settings.QuantumNumber = 10;
            scenes.push_back(ScaleScene(w, h, settings));
        }
        for (const Scene& scene : scenes)
            for (const Primitive& item : scene.Items) {
                if (const Polyline* line = std::get_if<Polyline>(&item)) {
                    for (const PointF p : line->Points) {
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << w << "x" << h;
                    }
                }
                if (const Circle* circle = std::get_if<Circle>(&item)) {
                    ASSERT_TRUE(std::isfinite(circle->Radius) && circle->Radius > 0) << w << "x" << h;
                }
                if (const FilledRect* rect = std::get_if<FilledRect>(&item)) {
                    ASSERT_TRUE(std::isfinite(rect->Left + rect->Top + rect->Width + rect->Height)) << w << "x" << h;
                }
                // That each label fills its pattern is checked with the explorer's texts.
                if (const Label* label = std::get_if<Label>(&item)) {
                    for (const TextArg& arg : label->Args)
                        ASSERT_TRUE(std::isfinite(arg.Value)) << TextPattern(label->Text);
                }
            }
    }
}

TEST(AtomScenes, OutOfRangeIsRefused)
{
    EXPECT_THROW(LadderScene(800, 500, Ladder(4)), std::out_of_range);
    ScaleSettings settings;
    settings.QuantumNumber = 11;
    EXPECT_THROW(ScaleScene(400, 400, settings), std::out_of_range);
    settings.QuantumNumber = 4;
    settings.NuclearCharge = 0;
    EXPECT_THROW(ScaleScene(400, 400, settings), std::out_of_range);
}

}  // namespace

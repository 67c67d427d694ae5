// SPDX-License-Identifier: GPL-3.0-or-later
// The projector's look against the desk's, scene by scene: every role's
// lines at least twice as thick, the texts' font at least half as large
// again, and no text smaller than at the desk (a caption too long for the
// picture is made smaller on its own, in either look), on the pictures of a
// classroom's 1366 × 657 screen; on a phone's, texts never smaller.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "AtomScenes.h"
#include "ExplorerScenes.h"

using namespace zelbrin::scenes;

namespace {

// The pictures of a 1366 × 657 screen as the page lays them out (the
// explorer's two side by side, the ladder across under them), and one of a
// phone's.
constexpr int32_t NarrowW = 360;
constexpr int32_t NarrowH = 300;

struct Sizes {
    std::map<Role, double> Thinnest;                    // the thinnest line of each role
    std::map<std::pair<Role, TextId>, double> Smallest;  // the smallest of each text
    double Font = 0;                                     // the largest text: the scene's font
};

template <typename Key>
void Keep(std::map<Key, double>& least, Key key, double value)
{
    auto [at, added] = least.emplace(key, value);
    if (!added && value < at->second)
        at->second = value;
}

Sizes SizesOf(const Scene& scene)
{
    Sizes sizes;
    for (const Primitive& item : scene.Items) {
        std::visit(
            [&](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, Label>) {
                    if (p.Role == Role::Description)
                        return;  // for a screen reader, never painted
                    Keep(sizes.Smallest, std::pair(p.Role, p.Text), p.Size);
                    sizes.Font = std::max(sizes.Font, p.Size);
                } else if constexpr (std::is_same_v<T, Dot>) {
                    if (!p.Filled)
                        Keep(sizes.Thinnest, p.Role, p.Width);
                } else if constexpr (!std::is_same_v<T, FilledRect> && !std::is_same_v<T, ColourBand>)
                    Keep(sizes.Thinnest, p.Role, p.Stroke.Width);
            },
            item);
    }
    return sizes;
}

struct LookCase {
    std::string Name;
    int32_t Width, Height;
    Scene (*Build)(int32_t width, int32_t height, const SceneLook& look);
    // Crowded: so many texts that the font gives way to keep the drawing
    // large, and is less than half as large again.
    bool Crowded = false;
    // Small for the projector's larger font: the ladder's strip, swatch, key
    // and the jump's later words may give way to its levels, the orbits to
    // scale their ion's name and numbers to the orbits.
    bool Leans = false;
};

// What a small picture leaves out for its drawing (LadderLayout::Lean, the
// orbits to scale).
bool LeftOutOfALowLadder(Role role)
{
    return role == Role::Spectrum || role == Role::LineMark || role == Role::Swatch || role == Role::Jump ||
           role == Role::Key;
}
bool LeftOutWhenSmall(const std::pair<Role, TextId>& text)
{
    static const std::set<TextId> words{TextId::Hydrogen, TextId::HeliumIon, TextId::LithiumIon, TextId::OrbitAtScale};
    return LeftOutOfALowLadder(text.first) || words.count(text.second);
}

ExplorerSettings Explorer(double n, double unroll, const SceneLook& look, int laps = 1)
{
    ExplorerSettings settings;
    settings.QuantumNumber = n;
    settings.Laps = laps;
    settings.SumLaps = laps > 1;
    settings.Unroll = unroll;
    settings.Look = look;
    return settings;
}

std::vector<LookCase> LookCases()
{
    return {
        {"ring_broken", 544, 639, [](int32_t w, int32_t h, const SceneLook& look) { return ExploreScene(w, h, Explorer(3.25, 1, look)); }},
        {"ring_whole", 544, 639, [](int32_t w, int32_t h, const SceneLook& look) { return ExploreScene(w, h, Explorer(4, 1, look)); }},
        {"unrolled", 544, 639, [](int32_t w, int32_t h, const SceneLook& look) { return UnrolledScene(w, h, Explorer(3.5, 1, look)); }},
        {"half_unrolled", 544, 639, [](int32_t w, int32_t h, const SceneLook& look) { return UnrolledScene(w, h, Explorer(4, 0.5, look)); }},
        {"ring_with_laps_and_mean", 544, 639,
         [](int32_t w, int32_t h, const SceneLook& look) { return ExploreScene(w, h, Explorer(3.25, 1, look, 3)); }, true},
        {"ring_full_screen", 821, 1062,
         [](int32_t w, int32_t h, const SceneLook& look) { return ExploreScene(w, h, Explorer(4.5, 1, look, 5)); }, true},
        {"ladder_with_a_jump", 1090, 320,
         [](int32_t w, int32_t h, const SceneLook& look) {
             LadderSettings settings;
             settings.From = 3;
             settings.To = 2;
             settings.Cursor = 5;
             settings.Look = look;
             return LadderScene(w, h, settings);
         }, false, true},
        {"ladder_top_jump", 1090, 320,
         [](int32_t w, int32_t h, const SceneLook& look) {
             LadderSettings settings;
             settings.From = 10;
             settings.To = 9;
             settings.Look = look;
             return LadderScene(w, h, settings);
         }, false, true},
        {"scale", 260, 260,
         [](int32_t w, int32_t h, const SceneLook& look) {
             ScaleSettings settings;
             settings.NuclearCharge = 2;
             settings.QuantumNumber = 5;
             settings.Look = look;
             return ScaleScene(w, h, settings);
         }, false, true},
    };
}

class ProjectorLook : public testing::TestWithParam<LookCase> {};

const SceneLook Desk{{0x000000, 0x0000FF, 0x00FFFF}};

TEST_P(ProjectorLook, ThickerLinesAndLargerTextsInEveryRole)
{
    const LookCase& c = GetParam();
    const Sizes atDesk = SizesOf(c.Build(c.Width, c.Height, Desk));
    const Sizes projected = SizesOf(c.Build(c.Width, c.Height, zelbrin::scenes::ProjectorLook()));
    ASSERT_FALSE(atDesk.Thinnest.empty());
    ASSERT_FALSE(atDesk.Smallest.empty());
    for (const auto& [role, width] : atDesk.Thinnest) {
        if (c.Leans && LeftOutOfALowLadder(role) && !projected.Thinnest.count(role))
            continue;
        ASSERT_TRUE(projected.Thinnest.count(role)) << RoleName(role) << " lost its lines";
        EXPECT_GE(projected.Thinnest.at(role), 2 * width - 1e-9) << RoleName(role);
    }
    for (const auto& [text, size] : atDesk.Smallest) {
        // "the break" stands inside the ring only where it has room, the key names it too; the
        // inner orbits' numbers where they are far enough apart for the larger font.
        if ((text.second == TextId::Break || text.first == Role::Orbit || (c.Leans && LeftOutWhenSmall(text))) &&
            !projected.Smallest.count(text))
            continue;
        ASSERT_TRUE(projected.Smallest.count(text)) << RoleName(text.first) << " lost a text";
        // A caption made smaller to fit keeps a margin of half the font: the projector's is a little wider.
        EXPECT_GE(projected.Smallest.at(text), 0.97 * size) << RoleName(text.first) << " " << TextPattern(text.second);
    }
    if (!c.Crowded) {
        EXPECT_GE(projected.Font, 1.5 * atDesk.Font - 1e-9);
    }
}

// On a phone's picture the projector's texts are never smaller than the
// desk's; to keep its drawing large it may leave out only what a crowded
// picture can do without: the notes and the key, and the numbers of levels
// and of wavelengths too close for its larger font.
bool MayGoWhenCrowded(const std::pair<Role, TextId>& text)
{
    static const std::set<TextId> notes{TextId::NotToScale, TextId::OrbitToScale, TextId::JoinsAnywhere,
                                        TextId::WavesRealWave, TextId::Break, TextId::WavelengthNumber,
                                        TextId::WavelengthPart};
    return notes.count(text.second) || text.first == Role::Key || text.first == Role::Level ||
           text.first == Role::InsetLevel;
}

TEST_P(ProjectorLook, NarrowPicturesHoldTextsBackOnlyToFit)
{
    const Sizes atDesk = SizesOf(GetParam().Build(NarrowW, NarrowH, Desk));
    const Sizes projected = SizesOf(GetParam().Build(NarrowW, NarrowH, zelbrin::scenes::ProjectorLook()));
    for (const auto& [text, size] : atDesk.Smallest) {
        if (!projected.Smallest.count(text)) {
            EXPECT_TRUE(MayGoWhenCrowded(text) || (GetParam().Leans && LeftOutWhenSmall(text)))
                << RoleName(text.first) << " lost " << TextPattern(text.second);
            continue;
        }
        EXPECT_GE(projected.Smallest.at(text), size - 1e-9) << RoleName(text.first) << " " << TextPattern(text.second);
    }
}

class PixelRatio : public testing::TestWithParam<LookCase> {};

// A picture built for a pixel ratio (a browser zoomed to 200 %, a phone's
// 3) is sized in CSS pixels: on a canvas as many times larger, every role's
// lines are that many times as wide, and no text is under 12 CSS pixels,
// however small the picture is in CSS pixels.
TEST_P(PixelRatio, LinesAndTheLeastTextInCssPixels)
{
    const LookCase& c = GetParam();
    const Sizes one = SizesOf(c.Build(c.Width, c.Height, Desk));
    for (const double ratio : {1.5, 2.0, 3.0}) {
        SceneLook look = Desk;
        look.PixelRatio = ratio;
        const Sizes scaled = SizesOf(c.Build(static_cast<int32_t>(c.Width * ratio), static_cast<int32_t>(c.Height * ratio), look));
        for (const auto& [role, width] : one.Thinnest)
            if (scaled.Thinnest.count(role)) {
                EXPECT_NEAR(scaled.Thinnest.at(role), ratio * width, 1e-9) << RoleName(role) << " at " << ratio;
            }
        for (const auto& [text, size] : scaled.Smallest)
            EXPECT_GE(size, 12 * ratio - 1e-9) << TextPattern(text.second) << " at " << ratio;
        // Its CSS size a phone's narrow picture: still no text under 12 CSS pixels.
        for (const auto& [text, size] : SizesOf(c.Build(static_cast<int32_t>(NarrowW * ratio), static_cast<int32_t>(NarrowH * ratio), look)).Smallest)
            EXPECT_GE(size, 12 * ratio - 1e-9) << TextPattern(text.second) << " narrow at " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PixelRatio, testing::ValuesIn(LookCases()),
                         [](const auto& info) { return info.param.Name; });

INSTANTIATE_TEST_SUITE_P(Table, ProjectorLook, testing::ValuesIn(LookCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace

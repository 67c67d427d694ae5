// SPDX-License-Identifier: GPL-3.0-or-later
// The flattened scene read back by a reader written here from the layout
// the page relies on: every item of every kind comes back whole, and the
// real scenes flatten to exactly their items; the vocabulary names what the
// page reads them by.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "AtomScenes.h"
#include "ExplorerScenes.h"
#include "WavesScenes.h"
#include "WireFormat.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

// One item as the page reads it: its head and the doubles after it.
struct ReadItem {
    // -1 is a kind the reader has no case for, so an item that was never filled in cannot pass for
    // a polyline, which is kind 0.
    int Kind = -1;
    int RoleIndex = -1;
    // Width depends on the kind: a stroke's or band's thickness, or a label's font height. Colour
    // is 0xRRGGBB, the reverse of the scene's byte order.
    double Index = 0, Colour = 0, Width = 0, Flags = 0;
    // Kept raw, with any point, argument or stop count still in its place among the doubles.
    std::vector<double> Body;
};

// The buffer read by the layout: header, then each item by its kind; an
// empty list when the buffer does not hold exactly the items it counts.
std::vector<ReadItem> Read(const std::vector<double>& b)
{
    // The size test comes first so that b[0] may be read. b[0] is the length of the whole scene,
    // header included, so a truncated or over-long buffer is refused before its items are walked.
    if (b.size() < HeaderLength || b[0] != static_cast<double>(b.size()))
        return {};
    std::vector<ReadItem> items;
    size_t at = HeaderLength;
    for (int64_t i = 0; i < static_cast<int64_t>(b[4]); ++i) {
        if (at + ItemHeadLength > b.size())
            return {};
        ReadItem item{static_cast<int>(b[at]), static_cast<int>(b[at + 1]), b[at + 2], b[at + 3], b[at + 4], b[at + 5], {}};
        at += ItemHeadLength;
        size_t length = 0;
        // The body length follows from the kind alone for circles, dots, brackets and rectangles.
        // Polylines, labels and bands carry a count inside the body, at offset 0, 5 and 7, and
        // each counted entry adds two doubles. A label with three arguments takes 7 + 2 * 3 = 13.
        switch (item.Kind) {
        case 0: length = 1 + 2 * static_cast<size_t>(b[at]); break;
        case 1: case 2: length = 3; break;
        case 3: length = 7; break;
        case 4: length = 7 + 2 * static_cast<size_t>(b[at + 5]); break;
        case 5: length = 5; break;
        case 6: length = 8 + 2 * static_cast<size_t>(b[at + 7]); break;
        // An unknown kind has no known length, so the start of the next item could not be found
        // either.
        default: return {};
        }
        if (at + length > b.size())
            return {};
        item.Body.assign(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        items.push_back(item);
    }
    // Doubles left over after the last counted item make the whole read fail. A scene without
    // items also gives an empty list, so callers must compare the size with what they expect.
    return at == b.size() ? items : std::vector<ReadItem>{};
}

// Starts from an empty buffer, because Flatten appends and Read expects the header at index 0.
std::vector<double> Flattened(const Scene& scene)
{
    std::vector<double> out;
    Flatten(scene, out);
    return out;
}

TEST(WireFormat, EveryKindComesBackWhole)
{
    // Scene colours hold red in the lowest byte: 0x00332211 is red 0x11, green 0x22, blue 0x33,
    // and is expected back as 0x112233.
    Scene scene{300, 200, 0x00332211, {}};
    Polyline line;
    line.Role = Role::Lap;
    line.Index = 3;
    line.Stroke = {0x000000FF, 2.5, true};
    line.Points = {{1, 2}, {3, 4}, {5.25, -6}};
    Dot ring;
    ring.Role = Role::Ghost;
    ring.Colour = 0x00FF0000;
    ring.Centre = {7, 8};
    ring.Radius = 4;
    ring.Filled = false;
    ring.Width = 3;
    Label label = MakeLabel(Role::Jump, TextId::JumpUp, {9, 10}, HorizontalAlign::Right, VerticalAlign::Middle, 14,
                            0x00FFFFFF, {{2, 0}, {3, 0}, {1.889, 3}});
    label.WrapWidth = 120;
    FilledRect hatch{.Role = Role::Swatch, .Index = 1, .Colour = 0x00010203, .Left = 0.5, .Top = 1.5, .Width = 30,
                     .Height = 12, .Hatched = true, .HatchColour = 0x000A0B0C};
    Bracket bracket;
    bracket.Index = 2;
    bracket.Stroke = {0x00808080, 1, false};
    bracket.From = {1, 1};
    bracket.To = {20, 1};
    bracket.Side = {0, -1};
    bracket.Depth = 5;
    ColourBand strip;
    strip.Index = 2;
    strip.Straight = true;
    strip.From = {10, 50};
    strip.To = {290, 50};
    strip.Width = 9;
    strip.Stops = {{0, 0x000000FF}, {0.5, 0x00FF0000}, {1, 0x00000001}};
    // The checks below address the items by their place in this list, so a new item belongs at the
    // end or the indices must move with it.
    scene.Items = {line, Circle{Role::Orbit, {0x0000FFFF, 2, true}, {150, 100}, 80}, ring, bracket, label, hatch, strip};

    const std::vector<double> flat = Flattened(scene);
    EXPECT_EQ(flat[1], 300);
    EXPECT_EQ(flat[2], 200);
    EXPECT_EQ(flat[3], 0x112233) << "colours go as 0xRRGGBB";
    const std::vector<ReadItem> items = Read(flat);
    // Stops the test here when Read failed, since the lines below index into the list.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].Kind, KindOf<Polyline>());
    EXPECT_EQ(items[0].RoleIndex, static_cast<int>(Role::Lap));
    EXPECT_EQ(items[0].Index, 3);
    EXPECT_EQ(items[0].Colour, 0xFF0000);
    EXPECT_EQ(items[0].Width, 2.5);
    EXPECT_EQ(items[0].Flags, Dashed);
    // The point count 3 comes first, then x and y of each point: 1 + 2 * 3 = 7 doubles.
    EXPECT_EQ(items[0].Body, (std::vector<double>{3, 1, 2, 3, 4, 5.25, -6}));
    EXPECT_EQ(items[1].Kind, KindOf<Circle>());
    EXPECT_EQ(items[1].Body, (std::vector<double>{150, 100, 80}));
    EXPECT_EQ(items[2].Kind, KindOf<Dot>());
    EXPECT_EQ(items[2].Width, 3) << "a ring takes its width from the scene";
    EXPECT_EQ(items[2].Flags, 0) << "a ring is not filled";
    EXPECT_EQ(items[3].Body, (std::vector<double>{1, 1, 20, 1, 0, -1, 5}));
    EXPECT_EQ(items[4].Kind, KindOf<Label>());
    EXPECT_EQ(items[4].Width, 14) << "a label's width is its font height";
    // Position, the two alignments as numbers (Right is 2, Middle is 1), the text's number, the
    // argument count 3 with its three pairs, and the wrap width last.
    EXPECT_EQ(items[4].Body, (std::vector<double>{9, 10, 2, 1, static_cast<double>(TextId::JumpUp), 3, 2, 0, 3, 0,
                                                  1.889, 3, 120}));
    EXPECT_EQ(items[5].Flags, Hatched);
    // The hatch colour travels in the body because the head has room for one colour only; its
    // bytes are reversed too, 0x000A0B0C to 0x0C0B0A.
    EXPECT_EQ(items[5].Body, (std::vector<double>{0.5, 1.5, 30, 12, 0x0C0B0A}));
    EXPECT_EQ(items[6].Kind, KindOf<ColourBand>());
    EXPECT_EQ(items[6].Index, 2);
    EXPECT_EQ(items[6].Width, 9);
    EXPECT_EQ(items[6].Flags, Straight);
    // The strip sets nothing for the first three doubles, so they are expected as 0. Then come
    // both ends, the stop count and each stop as its offset and colour; 0x00000001 is red 1 and
    // becomes 0x010000.
    EXPECT_EQ(items[6].Body, (std::vector<double>{0, 0, 0, 10, 50, 290, 50, 3, 0, 0xFF0000, 0.5, 0x0000FF, 1, 0x010000}));
}

TEST(WireFormat, AppendsAfterWhatTheBufferHolds)
{
    std::vector<double> out{42};
    Flatten(Scene{2, 3, 0, {}}, out);
    // The length slot says 5, not 6: it counts this scene's own doubles and leaves out the 42
    // already there.
    EXPECT_EQ(out, (std::vector<double>{42, 5, 2, 3, 0, 0}));
}

// Every scene the lessons build, flattened, reads back as exactly its items
// in order, each kind and role as the scene has it.
TEST(WireFormat, RealScenesReadBackItemForItem)
{
    ExplorerSettings explore;
    explore.QuantumNumber = 3.25;
    explore.Laps = 3;
    explore.SumLaps = true;
    LadderSettings ladder;
    ladder.NuclearCharge = 2;
    ladder.From = 6;
    ladder.To = 4;
    WavesSettings waves;
    waves.QuantumNumber = 3.5;
    waves.Drawing = WavesDrawing::Brightness;
    for (const Scene& scene : {ExploreScene(294, 281, explore), UnrolledScene(294, 281, explore),
                               LadderScene(800, 500, ladder), ScaleScene(400, 400, ScaleSettings{}),
                               WavesScene(640, 640, waves), WavesUnrolledScene(640, 300, waves)}) {
        const std::vector<ReadItem> items = Read(Flattened(scene));
        ASSERT_EQ(items.size(), scene.Items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // The kind on the wire is the item's position in the scene's variant, so reordering
            // the alternatives changes the format and the switch in Read must follow.
            EXPECT_EQ(items[i].Kind, static_cast<int>(scene.Items[i].index()));
            EXPECT_EQ(items[i].RoleIndex,
                      std::visit([](const auto& item) { return static_cast<int>(item.Role); }, scene.Items[i]));
        }
    }
}

TEST(Vocabulary, NamesEveryKindRoleAndTextOnce)
{
    const std::string vocabulary = Vocabulary();
    // insert reports false in second for a name already present, which is how two roles sharing a
    // name are caught.
    std::set<std::string_view> roles;
    for (int i = 0; i < RoleCount; ++i) {
        const std::string_view name = RoleName(static_cast<Role>(i));
        EXPECT_TRUE(roles.insert(name).second) << "twice: " << name;
        // The surrounding quotes make the whole name match, not a part of some longer one.
        EXPECT_NE(vocabulary.find('"' + std::string(name) + '"'), std::string::npos) << name;
    }
    for (int i = 0; i < KindCount; ++i)
        EXPECT_NE(vocabulary.find('"' + std::string(KindName(i)) + '"'), std::string::npos) << i;
    for (int i = 0; i < TextIdCount; ++i)
        EXPECT_NE(vocabulary.find("{\"pattern\":\"" + std::string(TextPattern(static_cast<TextId>(i))) + '"'),
                  std::string::npos)
            << i;
    // Compared as literal text, so the order of the keys and the way numbers are written (0.5,
    // 0.01) matter as well as the values.
    EXPECT_NE(vocabulary.find("\"key\":\"n\",\"option\":\"--quantum\",\"kind\":\"number\",\"default\":4,\"min\":0.5,"
                              "\"max\":10,\"step\":0.01"),
              std::string::npos)
        << vocabulary;
    EXPECT_NE(vocabulary.find("\"sceneSide\":{\"min\":1,\"max\":8192}"), std::string::npos);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' rows: each scene built through its row is the scene its own
// builder gives for the same settings; every control takes its bounds and
// refuses one step outside them, and what its kind cannot hold; the rules
// that bind two controls hold where the tool and the page hold them; the
// look's layout; the rows' names and texts, whole and unique.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Challenges.h"
#include "ExplorerScenes.h"
#include "Lessons.h"
#include "WireFormat.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

std::vector<double> Flat(const Scene& scene)
{
    std::vector<double> out;
    Flatten(scene, out);
    return out;
}

// The scene's values: its controls' defaults, with some set.
std::vector<double> ValuesOf(const SceneRow& scene, std::initializer_list<std::pair<const Control*, double>> set = {})
{
    std::vector<double> values;
    for (const Control* c : scene.Controls) {
        double v = c->Default;
        for (const auto& [which, value] : set)
            if (which == c)
                v = value;
        values.push_back(v);
    }
    return values;
}

Scene BuiltByRow(const char* name, const std::vector<double>& values, double phase, const SceneLook& look,
                 int32_t width = 500, int32_t height = 400, Showing showing = Showing::Alone)
{
    const SceneRow* scene = FindScene(name);
    EXPECT_TRUE(scene) << name;
    EXPECT_FALSE(Check(*scene, values)) << name;
    return scene->Build(width, height, SceneValues(scene->Controls, values), phase, look, showing);
}

const SceneLook Projector = ProjectorLook();
const SceneLook Desk{};

// Each scene through its row, against its builder called directly with the
// settings a front end set by hand before the rows (the values here typed
// out, not read from the rows).
TEST(SceneRows, BuildWhatTheirBuildersBuild)
{
    using namespace control;
    {
        ExplorerSettings s;
        s.QuantumNumber = 3.25;
        s.Phase = 0.3;
        s.CutDegrees = 45;
        s.Laps = 4;
        s.SumLaps = true;
        s.NuclearCharge = 2;
        s.ToScale = true;
        s.Look = Projector;
        const std::vector<double> v = ValuesOf(*FindScene("explore"), {{&QuantumNumber, 3.25}, {&Cut, 45}, {&Laps, 4},
                                                                       {&SumLaps, 1}, {&NuclearCharge, 2}, {&ToScale, 1}});
        EXPECT_EQ(Flat(BuiltByRow("explore", v, 0.3, Projector)), Flat(ExploreScene(500, 400, s)));
    }
    {
        ExplorerSettings s;
        s.QuantumNumber = 4.5;
        s.Unroll = 0.5;
        s.NuclearCharge = 3;
        const auto v = ValuesOf(*FindScene("unrolled"), {{&QuantumNumber, 4.5}, {&Unroll, 0.5}, {&NuclearCharge, 3}});
        EXPECT_EQ(Flat(BuiltByRow("unrolled", v, 0, Desk)), Flat(UnrolledScene(500, 400, s)));
    }
    {
        LadderSettings s;
        s.NuclearCharge = 2;
        s.Current = 3;
        s.From = 3;
        s.To = 2;
        s.Cursor = 5;
        const auto v = ValuesOf(*FindScene("ladder"),
                                {{&NuclearCharge, 2}, {&Level, 3}, {&JumpFrom, 3}, {&JumpTo, 2}, {&Cursor, 5}});
        EXPECT_EQ(Flat(BuiltByRow("ladder", v, 0, Desk)), Flat(LadderScene(500, 400, s)));
    }
    {
        ScaleSettings s;
        s.NuclearCharge = 3;
        s.QuantumNumber = 7;
        const auto v = ValuesOf(*FindScene("scale"), {{&NuclearCharge, 3}, {&Level, 7}});
        EXPECT_EQ(Flat(BuiltByRow("scale", v, 0, Desk)), Flat(ScaleScene(500, 400, s)));
    }
    {
        WavesSettings s;
        s.QuantumNumber = 3.5;
        s.Phase = 0.9;
        s.Show = {true, false, true};
        s.Drawing = WavesDrawing::Average;
        s.MarkerDegrees = 200;
        const auto v = ValuesOf(*FindScene("waves"), {{&QuantumNumber, 3.5}, {&Shown, 5}, {&Drawing, 2}, {&Marker, 200}});
        EXPECT_EQ(Flat(BuiltByRow("waves", v, 0.9, Desk)), Flat(WavesScene(500, 400, s)));
        EXPECT_EQ(Flat(BuiltByRow("waves_unrolled", v, 0.9, Desk)), Flat(WavesUnrolledScene(500, 400, s)));
    }
    {
        SpectrumSettings s;
        s.Gas = atom::Gas::HeliumIon;
        s.Mode = SpectrumMode::Absorption;
        s.Lower = 2;
        s.Air = true;
        s.FromNm = 380;
        s.ToNm = 780;
        s.PickedUpper = 6;
        s.PickedLower = 4;
        s.Named = false;
        const auto v = ValuesOf(*FindScene("spectrum"), {{&Gas, 2}, {&Source, 1}, {&Lower, 2}, {&Air, 1}, {&FromNm, 380},
                                                         {&ToNm, 780}, {&PickedUpper, 6}, {&PickedLower, 4}, {&Named, 0}});
        EXPECT_EQ(Flat(BuiltByRow("spectrum", v, 0, Desk)), Flat(SpectrumScene(500, 400, s)));
    }
    for (const bool cool : {false, true}) {
        // The bench's ladder draws the picked line's jump as the source makes it.
        LadderSettings s;
        s.Current = 0;
        s.From = cool ? 2 : 3;
        s.To = cool ? 3 : 2;
        s.Deuterium = true;
        const auto v = ValuesOf(*FindScene("gas_ladder"),
                                {{&Gas, 1}, {&Source, cool ? 1.0 : 0.0}, {&PickedUpper, 3}, {&PickedLower, 2}});
        EXPECT_EQ(Flat(BuiltByRow("gas_ladder", v, 0, Desk)), Flat(LadderScene(500, 400, s))) << cool;
    }
}

// Shown as their lesson shows them, the ring and its unrolled orbit, and the
// two waves' pair, are built paired (each caption and key entry once
// between the two); alone, as the tool draws one, each has its own.
TEST(SceneRows, BuildPairedAsTheirLessonShowsThem)
{
    using namespace control;
    ExplorerSettings explorer;
    explorer.QuantumNumber = 3.5;
    explorer.Paired = true;
    WavesSettings waves;
    waves.QuantumNumber = 3;
    waves.Paired = true;
    const auto explorerValues = ValuesOf(*FindScene("explore"), {{&QuantumNumber, 3.5}});
    const auto unrolledValues = ValuesOf(*FindScene("unrolled"), {{&QuantumNumber, 3.5}});
    const auto wavesValues = ValuesOf(*FindScene("waves"), {{&QuantumNumber, 3}});
    const auto paired = [](const char* name, const std::vector<double>& v) {
        return Flat(BuiltByRow(name, v, 0, Desk, 500, 400, Showing::Paired));
    };
    const auto alone = [](const char* name, const std::vector<double>& v) {
        return Flat(BuiltByRow(name, v, 0, Desk, 500, 400, Showing::Alone));
    };
    EXPECT_EQ(paired("explore", explorerValues), Flat(ExploreScene(500, 400, explorer)));
    EXPECT_EQ(paired("unrolled", unrolledValues), Flat(UnrolledScene(500, 400, explorer)));
    EXPECT_EQ(paired("waves", wavesValues), Flat(WavesScene(500, 400, waves)));
    EXPECT_EQ(paired("waves_unrolled", wavesValues), Flat(WavesUnrolledScene(500, 400, waves)));
    // The pair leaves out of one picture what the other says.
    EXPECT_NE(alone("unrolled", unrolledValues), paired("unrolled", unrolledValues));
    EXPECT_NE(alone("waves", wavesValues), paired("waves", wavesValues));
    EXPECT_NE(alone("waves_unrolled", wavesValues), paired("waves_unrolled", wavesValues));
}

// Built from every default, every scene of every lesson is a scene its
// checks let through, with at least one item.
TEST(SceneRows, EveryLessonsScenesBuildFromTheDefaults)
{
    for (const LessonRow& lesson : LessonRows())
        for (const SceneRow* scene : lesson.Scenes) {
            const std::vector<double> values = ValuesOf(*scene);
            EXPECT_FALSE(Check(*scene, values)) << scene->Name;
            const Scene built = scene->Build(640, 480, SceneValues(scene->Controls, values), 0, Desk, Showing::Paired);
            EXPECT_EQ(built.Width, 640);
            EXPECT_FALSE(built.Items.empty()) << scene->Name;
        }
}

// Every control of every lesson: its bounds and default taken, one step
// outside refused (or, where 0 is none, below none), and values its kind
// cannot hold refused.
TEST(Controls, TakeTheirBoundsAndRefuseOneStepOutside)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    std::set<const Control*> seen;
    for (const LessonRow& lesson : LessonRows())
        for (const Control* c : lesson.Controls) {
            if (!seen.insert(c).second)
                continue;
            SCOPED_TRACE(std::string(c->Field));
            EXPECT_TRUE(c->Accepts(c->Default));
            for (const double v : {NaN, Inf, -Inf})
                EXPECT_FALSE(c->Accepts(v));
            switch (c->Kind) {
            case ControlKind::Number:
            case ControlKind::Whole:
                ASSERT_GT(c->Range.Step, 0);
                EXPECT_TRUE(c->Accepts(c->Range.Min));
                EXPECT_TRUE(c->Accepts(c->Range.Max));
                EXPECT_FALSE(c->Accepts(c->Range.Max + c->Range.Step));
                EXPECT_EQ(c->Accepts(c->Range.Min - c->Range.Step), c->IsNone(c->Range.Min - c->Range.Step));
                EXPECT_FALSE(c->Accepts(-c->Range.Step - (c->NoneIsZero ? 0 : c->Range.Min)));
                if (c->Kind == ControlKind::Whole) {
                    EXPECT_FALSE(c->Accepts(c->Range.Min + 0.5));
                }
                break;
            case ControlKind::Choice:
                EXPECT_TRUE(c->Accepts(0));
                EXPECT_TRUE(c->Accepts(double(c->Choices.size() - 1)));
                EXPECT_FALSE(c->Accepts(double(c->Choices.size())));
                EXPECT_FALSE(c->Accepts(-1));
                EXPECT_FALSE(c->Accepts(0.5));
                break;
            case ControlKind::Switch:
                EXPECT_TRUE(c->Accepts(0));
                EXPECT_TRUE(c->Accepts(1));
                EXPECT_FALSE(c->Accepts(2));
                EXPECT_FALSE(c->Accepts(0.5));
                break;
            case ControlKind::Set: {
                const double all = std::exp2(double(c->Choices.size())) - 1;
                EXPECT_TRUE(c->Accepts(1));
                EXPECT_TRUE(c->Accepts(all));
                EXPECT_FALSE(c->Accepts(0)) << "at least one";
                EXPECT_FALSE(c->Accepts(all + 1));
                EXPECT_FALSE(c->Accepts(1.5));
                break;
            }
            }
        }
    EXPECT_FALSE(seen.empty());
}

struct PairCase {
    const char* Name;
    const char* Scene;
    std::vector<std::pair<const Control*, double>> Set;
    const char* Refused;  // the rule refused, or nullptr
};

class Rules : public testing::TestWithParam<PairCase> {};

TEST_P(Rules, BindTheirTwoControls)
{
    const PairCase& c = GetParam();
    const SceneRow& scene = *FindScene(c.Scene);
    std::vector<double> values = ValuesOf(scene);
    for (size_t i = 0; i < scene.Controls.size(); ++i)
        for (const auto& [which, value] : c.Set)
            if (which == scene.Controls[i])
                values[i] = value;
    const auto refused = Check(scene, values);
    if (!c.Refused) {
        EXPECT_FALSE(refused);
        return;
    }
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->Rule);
    EXPECT_EQ(refused->Rule->Name, c.Refused);
}

using namespace control;
INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    testing::Values(PairCase{"NoJump", "ladder", {}, nullptr},
                    PairCase{"AJump", "ladder", {{&JumpFrom, 5}, {&JumpTo, 1}}, nullptr},
                    PairCase{"HalfAJump", "ladder", {{&JumpFrom, 5}, {&JumpTo, 0}}, "jump-together"},
                    PairCase{"TheOtherHalf", "ladder", {{&JumpFrom, 0}, {&JumpTo, 2}}, "jump-together"},
                    PairCase{"NoJumpBetweenOneLevel", "ladder", {{&JumpFrom, 3}, {&JumpTo, 3}}, "jump-different"},
                    // 1 nm exactly, as typed: 2.3 − 1.3 is a hair under 1 in doubles.
                    PairCase{"OneNanometre", "spectrum", {{&FromNm, 1.3}, {&ToNm, 2.3}}, nullptr},
                    PairCase{"OneNanometreAtTheTop", "spectrum", {{&FromNm, 49999}, {&ToNm, 50000}}, nullptr},
                    PairCase{"AHundredthShort", "spectrum", {{&FromNm, 10}, {&ToNm, 10.99}}, "range-width"},
                    PairCase{"Backwards", "spectrum", {{&FromNm, 600}, {&ToNm, 300}}, "range-width"},
                    PairCase{"NoWidth", "spectrum", {{&FromNm, 500}, {&ToNm, 500}}, "range-width"}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.Name; });

// A lesson is held to every rule whose controls it has: Explore's address
// keeps the ladder's jump, so it keeps the ladder's rules.
TEST(Lessons, TakeTheRulesOfTheControlsTheyHave)
{
    const auto names = [](Lesson lesson) {
        std::set<std::string> out;
        for (const SceneRule* rule : RulesOf(RowOf(lesson)))
            out.insert(std::string(rule->Name));
        return out;
    };
    EXPECT_EQ(names(Lesson::WhyWhole), (std::set<std::string>{"jump-together", "jump-different"}));
    EXPECT_EQ(names(Lesson::Numbers), (std::set<std::string>{"jump-together", "jump-different"}));
    EXPECT_EQ(names(Lesson::TwoWaves), std::set<std::string>{});
    EXPECT_EQ(names(Lesson::Spectrum), (std::set<std::string>{"range-together", "range-width"}));
}

// The names the address, the tool and the page read the rows by: a lesson's
// fields and keys unique within it, every scene a lesson shows in the scene
// list, every control a scene reads among its lesson's, and each lesson's
// questions its own.
TEST(Lessons, NameEachControlOnceAndAskTheirOwnQuestions)
{
    std::set<std::string> lessonNames, worksheets;
    for (const LessonRow& lesson : LessonRows()) {
        SCOPED_TRACE(std::string(lesson.Name));
        EXPECT_TRUE(lessonNames.insert(std::string(lesson.Name)).second);
        EXPECT_TRUE(worksheets.insert(std::string(lesson.Worksheet)).second);
        std::set<std::string> fields, keys;
        for (const Control* c : lesson.Controls) {
            EXPECT_TRUE(fields.insert(std::string(c->Field)).second) << c->Field;
            if (!c->Key.empty()) {
                EXPECT_TRUE(keys.insert(std::string(c->Key)).second) << c->Key;
            }
            EXPECT_EQ(c->Choices.empty(), c->Kind != ControlKind::Choice && c->Kind != ControlKind::Set) << c->Field;
        }
        for (const SceneRow* scene : lesson.Scenes) {
            EXPECT_EQ(FindScene(scene->Name), scene);
            for (const Control* c : scene->Controls)
                EXPECT_TRUE(fields.count(std::string(c->Field))) << scene->Name << " reads " << c->Field;
        }
        std::vector<Challenge> questions;
        lesson.Questions(questions);
        EXPECT_FALSE(questions.empty());
        for (const Challenge& q : questions)
            EXPECT_EQ(q.Of, lesson.Id) << q.Id;
    }
}

TEST(Look, ReadsItsLayout)
{
    const auto look = [](std::vector<double> v) { return LookFrom(v); };
    const auto colours = look({0, 0x102030, 0xff0000, 0xffff00, 1, 1});
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->Colours.Background, ColourFromRgb(0x102030));
    EXPECT_EQ(colours->Colours.Orbit, ColourFromRgb(0xffff00));
    EXPECT_EQ(colours->LineScale, 1);
    EXPECT_EQ(colours->PixelRatio, 1);
    EXPECT_EQ(colours->TextScale, 1);
    // The projector's look, whatever colours come with it.
    const auto projector = look({1, 0x102030, 0xff0000, 0xffff00, 1, 1});
    ASSERT_TRUE(projector);
    EXPECT_EQ(projector->Colours.Background, ProjectorLook().Colours.Background);
    EXPECT_EQ(projector->LineScale, ProjectorLineScale);
    // The display: the pixel ratio as given, the page's text scale times the projector's.
    const auto zoomed = look({1, 0, 0, 0, 2.5, 1.25});
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(zoomed->PixelRatio, 2.5);
    EXPECT_DOUBLE_EQ(zoomed->TextScale, ProjectorTextScale * 1.25);
    const auto desk = look({0, 0, 0, 0, 0.25, 4});
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->PixelRatio, 0.25);
    EXPECT_EQ(desk->TextScale, 4);
    for (const auto& refused : std::vector<std::vector<double>>{
             {0.5, 0, 0, 0, 1, 1}, {2, 0, 0, 0, 1, 1}, {0, 0x1000000, 0, 0, 1, 1}, {0, -1, 0, 0, 1, 1},
             {0, 0, 1.5, 0, 1, 1}, {0, 0, 0, std::nan(""), 1, 1}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0.24, 1},
             {0, 0, 0, 0, 8.01, 1}, {0, 0, 0, 0, std::nan(""), 1}, {0, 0, 0, 0, 1, 0.49}, {0, 0, 0, 0, 1, 4.01},
             {0, 0, 0, 0, 1, std::numeric_limits<double>::infinity()}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1},
             {0, 0, 0, 0}})
        EXPECT_FALSE(look(refused)) << refused.size();
    EXPECT_EQ(LookNames().size(), 6u);
    // Its defaults are the desk's look at one device pixel a CSS pixel.
    const std::vector<double> defaults(LookDefaults().begin(), LookDefaults().end());
    ASSERT_EQ(defaults.size(), LookNames().size());
    const auto byDefault = look(defaults);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->Colours.Background, SceneLook{}.Colours.Background);
    EXPECT_EQ(byDefault->Colours.Wave, SceneLook{}.Colours.Wave);
    EXPECT_EQ(byDefault->Colours.Orbit, SceneLook{}.Colours.Orbit);
    EXPECT_EQ(byDefault->PixelRatio, 1);
    EXPECT_EQ(byDefault->TextScale, 1);
    EXPECT_EQ(byDefault->LineScale, 1);
}

// The vocabulary carries the rows: one lesson's, written out.
TEST(Lessons, AreInTheVocabulary)
{
    const std::string vocabulary = Vocabulary();
    EXPECT_NE(vocabulary.find("\"lessons\":[{\"name\":\"explore\",\"title\":" +
                              std::to_string(static_cast<int>(TextId::LessonWhyWhole)) + ",\"worksheet\":\"why-whole\""),
              std::string::npos);
    EXPECT_NE(vocabulary.find("{\"field\":\"toScale\",\"key\":\"scale\",\"option\":\"--to-scale\",\"kind\":\"switch\","
                              "\"default\":0,\"label\":"),
              std::string::npos);
    EXPECT_NE(vocabulary.find("{\"field\":\"from\",\"key\":\"from\",\"option\":\"--from\",\"kind\":\"number\","
                              "\"default\":10,\"min\":1,\"max\":50000,\"step\":0.01,"),
              std::string::npos);
    EXPECT_NE(vocabulary.find("\"choices\":[{\"name\":\"H\",\"text\":" +
                              std::to_string(static_cast<int>(TextId::Hydrogen)) + "},{\"name\":\"D\""),
              std::string::npos);
    EXPECT_NE(vocabulary.find("\"look\":[\"projector\",\"background\",\"wave\",\"orbit\",\"pixelRatio\",\"textScale\"],"
                              "\"lookDefaults\":{\"projector\":0,\"background\":0,\"wave\":16711680,\"orbit\":16776960,"
                              "\"pixelRatio\":1,\"textScale\":1}"),
              std::string::npos);
}

}  // namespace

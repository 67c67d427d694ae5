// SPDX-License-Identifier: GPL-3.0-or-later
// Predict and check: every question's answer against the physics worked out
// again here (nodes 2n, the laps factor |sin(πnK)/(K·sin πn)|, λₙ = 2πa₀n/Z,
// rₙ = n²a₀/Z, Eₙ = −hcR∞·Z²/n², the line table by Rydberg's formula with
// the CODATA 2018 mass ratios and Morton's air formula), a right and a wrong
// answer for each, and the page's JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>

#include "Challenges.h"

using namespace zelbrin::scenes;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double A0Nm = 5.29177210903e-2;
constexpr double RydbergEv = 13.605693122994;
constexpr double RInf = 10973731.568160;

double AirNm(double vacuumNm)
{
    const double s2 = std::pow(1e3 / vacuumNm, 2);
    return vacuumNm / (1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2));
}

double LineNm(double nucleusOverElectron, int z, int upper, int lower)
{
    return AirNm(1e9 / (RInf / (1 + 1 / nucleusOverElectron) * z * z * (1.0 / (lower * lower) - 1.0 / (upper * upper))));
}

std::map<std::string, Challenge> ById()
{
    std::map<std::string, Challenge> all;
    for (const Challenge& c : Challenges())
        all.emplace(c.Id, c);
    return all;
}

TEST(Challenges, AtLeastTwelveInEveryLessonWithUniqueIdsAndAddresses)
{
    const std::vector<Challenge> all = Challenges();
    EXPECT_GE(all.size(), 12u);
    std::set<std::string> ids;
    std::set<Lesson> lessons;
    for (const Challenge& c : all) {
        EXPECT_TRUE(ids.insert(c.Id).second) << c.Id;
        lessons.insert(c.Of);
        EXPECT_EQ(c.Show.front(), '#') << c.Id;
        EXPECT_EQ(c.Show.find(','), std::string::npos) << "numbers with a point: " << c.Show;
        if (!c.Choices.empty()) {
            EXPECT_GE(c.Answer, 0);
            EXPECT_LT(c.Answer, double(c.Choices.size()));
        }
    }
    EXPECT_EQ(lessons.size(), LessonRows().size()) << "every lesson asks questions";
}

struct Expected {
    std::string Id;
    double Answer;
    double Tolerance;  // of this check, not the question's
};

class Answers : public testing::TestWithParam<Expected> {};

TEST_P(Answers, AreThePhysics)
{
    const Expected& e = GetParam();
    const auto all = ById();
    ASSERT_TRUE(all.count(e.Id)) << e.Id;
    const Challenge& c = all.at(e.Id);
    EXPECT_NEAR(c.Answer, e.Answer, e.Tolerance) << e.Id;
    EXPECT_TRUE(IsRight(c, e.Answer)) << e.Id;
    if (c.Choices.empty()) {
        EXPECT_FALSE(IsRight(c, e.Answer + 2 * c.Tolerance + 0.5)) << "a wrong number";
        EXPECT_EQ(c.Explained.Args.front().Value, c.Answer) << "the worked answer writes the same number";
    } else {
        EXPECT_FALSE(IsRight(c, double((static_cast<int>(e.Answer) + 1) % static_cast<int>(c.Choices.size()))));
    }
    EXPECT_FALSE(IsRight(c, std::nan("")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Answers,
    testing::Values(
        Expected{"nodes", 2 * 7, 0},
        Expected{"laps-mean", std::fabs(std::sin(Pi * 4.5 * 3) / (3 * std::sin(Pi * 4.5))), 1e-12},
        Expected{"out-of-step", 0.25, 1e-12},
        // Of 3.2, 3.25 and 3.4 only 3.25 makes n·4 whole: choice 1.
        Expected{"zero-mean", 1, 0},
        // λₙ = 2πa₀n/Z: 4/2.
        Expected{"wavelength-growth", (2 * Pi * A0Nm * 4) / (2 * Pi * A0Nm * 2), 1e-12},
        Expected{"radius", 9 * A0Nm, 1e-12},
        Expected{"ion-level", -RydbergEv * 4 / 4, 1e-9},
        // (2k + 1)·180°/2n at k = 0, n = 3.
        Expected{"first-node", 180.0 / 6, 1e-12},
        Expected{"travelling-mean", 0.125, 1e-12},
        // L = r × p along the axis towards the viewer: the clockwise wave, seen
        // from the front, turns the negative way, L = −nħ (Bohr's L = nħ in size).
        Expected{"momentum", -4, 0},
        // 486.1 nm is Hβ, 4 → 2: choice 1 of 3→2, 4→2, 5→2, 4→3.
        Expected{"which-jump", 1, 0},
        Expected{"cool-gas", 0, 0},
        Expected{"deuterium", LineNm(1836.15267343, 1, 3, 2) - LineNm(3670.48296788, 1, 3, 2), 1e-6},
        // He⁺ 6 → 4 at 656.02 nm in air: choice 0 of 6→4, 4→3, 5→4.
        Expected{"near-alpha", 0, 0}),
    [](const auto& info) {
        std::string name = info.param.Id;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// The other convention, stated (the axis into the screen, the way the
// program's angles run), is right too, and answered with its own words.
TEST(Challenges, TheMomentumsOtherSignIsRightWithItsOwnExplanation)
{
    const Challenge c = ById().at("momentum");
    ASSERT_EQ(c.Also.size(), 1u);
    EXPECT_TRUE(IsRight(c, -4));
    EXPECT_TRUE(IsRight(c, 4));
    for (const double wrong : {0.0, 8.0, -8.0, 3.0})
        EXPECT_FALSE(IsRight(c, wrong)) << wrong;
    EXPECT_EQ(ExplanationFor(c, -4).Text, TextId::ChallengeMomentumAnswer);
    EXPECT_EQ(EnglishText(ExplanationFor(c, -4).Text, ExplanationFor(c, -4).Args).find("L = -4ħ:"), 0u);
    EXPECT_EQ(ExplanationFor(c, 4).Text, TextId::ChallengeMomentumOther);
    EXPECT_EQ(EnglishText(ExplanationFor(c, 4).Text, ExplanationFor(c, 4).Args).find("+4ħ is right too"), 0u);
    EXPECT_EQ(ExplanationFor(c, 7).Text, TextId::ChallengeMomentumAnswer) << "a wrong answer gets the question's";
    const std::string json = ChallengesJson();
    EXPECT_NE(json.find("\"also\":[{\"answer\":4,\"explained\":{\"text\":" +
                        std::to_string(static_cast<int>(TextId::ChallengeMomentumOther))),
              std::string::npos)
        << json;
}

// A measured number given to two significant figures is right (0.48 for
// 0.4763 nm), and one unit further off in the second figure is not (0.47).
// The figures are rounded here with printf's %.2g, not by the program.
TEST(Challenges, TwoSignificantFiguresAreRightAndOneUnitOffIsNot)
{
    int measured = 0;
    for (const Challenge& c : Challenges()) {
        if (!c.Choices.empty() || c.Tolerance == 0)
            continue;  // a choice, or a count that is exact
        ++measured;
        char text[32];
        std::snprintf(text, sizeof text, "%.2g", c.Answer);
        const double twoFigures = std::strtod(text, nullptr);
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(twoFigures))) - 1);
        EXPECT_TRUE(IsRight(c, twoFigures)) << c.Id << ": " << text << " for " << c.Answer;
        const double away = twoFigures >= c.Answer ? twoFigures + unit : twoFigures - unit;
        EXPECT_FALSE(IsRight(c, away)) << c.Id << ": " << away;
    }
    EXPECT_GE(measured, 8);
    EXPECT_TRUE(IsRight(ById().at("radius"), 0.48));
    EXPECT_FALSE(IsRight(ById().at("radius"), 0.47));
}

// Worded for the view they are in: the two waves' angle from 3 o'clock
// (where the marker's 0° is, as Two waves has no cut), and A defined.
TEST(Challenges, TwoWavesQuestionsNameWhatTheViewShows)
{
    const auto all = ById();
    for (const char* id : {"first-node", "travelling-mean", "momentum"}) {
        const std::string question(TextPattern(all.at(id).Question.Text));
        EXPECT_EQ(question.find("cut"), std::string::npos) << id << ": " << question;
    }
    EXPECT_NE(std::string(TextPattern(all.at("first-node").Question.Text)).find("3 o'clock"), std::string::npos);
    EXPECT_NE(std::string(TextPattern(all.at("travelling-mean").Question.Text)).find("A/2"), std::string::npos);
}

TEST(Challenges, TheLinesTheyNameAreTheReferenceOnes)
{
    const auto all = ById();
    const Challenge& jump = all.at("which-jump");
    EXPECT_NEAR(jump.Explained.Args.at(2).Value, LineNm(1836.15267343, 1, 4, 2), 1e-6);
    const Challenge& near = all.at("near-alpha");
    EXPECT_NEAR(near.Explained.Args.at(2).Value, LineNm(7294.29954142, 2, 6, 4), 1e-6);
    EXPECT_NEAR(near.Explained.Args.at(2).Value, 656.0210, 6e-5);
}

TEST(Challenges, JsonNamesEveryQuestion)
{
    const std::string json = ChallengesJson();
    for (const Challenge& c : Challenges()) {
        EXPECT_NE(json.find("\"id\":\"" + c.Id + "\""), std::string::npos) << c.Id;
        EXPECT_NE(json.find("\"show\":\"" + c.Show + "\""), std::string::npos) << c.Show;
    }
    EXPECT_EQ(json.front(), '[');
    EXPECT_EQ(json.back(), ']');
}

TEST(Challenges, EveryLessonHasItsWorksheetTitle)
{
    const std::string titles = LessonTitlesJson();
    for (const LessonRow& row : LessonRows()) {
        const Lesson lesson = row.Id;
        const std::string entry = "\"" + std::string(LessonName(lesson)) + "\":{\"text\":" +
                                  std::to_string(static_cast<int>(LessonTitle(lesson)));
        EXPECT_NE(titles.find(entry), std::string::npos) << entry << " in " << titles;
    }
    EXPECT_NE(LessonTitle(Lesson::WhyWhole), LessonTitle(Lesson::Spectrum));
}

}  // namespace

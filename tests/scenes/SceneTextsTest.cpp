// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes' texts: numbers written without a locale, patterns filled in
// one pass, and counting texts in their English forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTexts.h"

using namespace zelbrin::scenes;

namespace {

struct NumberCase {
    double Value;
    int Decimals;
    const char* Language;
    const char* Text;
};

class Numbers : public testing::TestWithParam<NumberCase> {};

// The digits 0-9 in every language; a decimal comma where the classes write
// one; the real minus sign in the pictures, a hyphen in the plain (CSV) style.
TEST_P(Numbers, WrittenWithTheDigitsAndTheLanguagesMarks)
{
    const NumberCase c = GetParam();
    const NumberStyle style = c.Language ? NumberStyleFor(c.Language) : NumberStyle{};
    EXPECT_EQ(FormatNumber({c.Value, c.Decimals}, style), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Numbers,
    testing::Values(NumberCase{3.5, 2, nullptr, "3.5"}, NumberCase{4, 2, nullptr, "4"},
                    NumberCase{-13.6057, 3, nullptr, "-13.606"}, NumberCase{0.25, 2, "de", "0,25"},
                    NumberCase{-13.6057, 3, "fr", "\u221213,606"}, NumberCase{-0.85, 3, "en", "\u22120.85"},
                    NumberCase{656.47, 2, "pt_BR", "656,47"}, NumberCase{656.47, 2, "zh_CN", "656.47"},
                    NumberCase{-1.5, 1, "ar", "\u22121.5"}, NumberCase{659.734, 0, "pl", "660"},
                    NumberCase{-0.001, 2, "it", "0"}, NumberCase{188.4956, 1, "es", "188,5"},
                    NumberCase{1e16, 2, nullptr, "0"}));

TEST(FillPattern, CountAndNumbersInOnePass)
{
    EXPECT_EQ(FillPattern("mean of %n laps: %2 × one lap", {"5", "0.2"}), "mean of 5 laps: 0.2 × one lap");
    // An argument's own % stays as it is, and a place without an argument is left empty.
    EXPECT_EQ(FillPattern("%1 and %2, %3", {"%2", "b"}), "%2 and b, ");
    EXPECT_EQ(FillPattern("100 % sure", {}), "100 % sure");
}

TEST(EnglishText, CountingTextsTakeTheirForm)
{
    EXPECT_EQ(EnglishText(TextId::LapsMean, {{1, 0}, {1, 2}}), "mean of 1 lap: 1 × one lap");
    EXPECT_EQ(EnglishText(TextId::LapsMean, {{5, 0}, {0.2, 2}}), "mean of 5 laps: 0.2 × one lap");
    EXPECT_EQ(EnglishText(TextId::Circumference, {{660, 0}, {3.5, 2}, {188.5, 1}}), "2πr = n·λ: 660 nm = 3.5 × 188.5 nm");
}

TEST(TextPattern, CountingTextsWriteTheirCountAsNOnly)
{
    for (int i = 0; i < TextIdCount; ++i) {
        const auto id = static_cast<TextId>(i);
        const std::string_view pattern = TextPattern(id);
        EXPECT_FALSE(pattern.empty());
        EXPECT_EQ(pattern.find("%n") != std::string_view::npos, IsPlural(id)) << pattern;
        if (IsPlural(id)) {
            EXPECT_EQ(pattern.find("%1"), std::string_view::npos) << pattern;
        }
    }
}

}  // namespace

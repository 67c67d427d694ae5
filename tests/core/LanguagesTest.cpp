// SPDX-License-Identifier: GPL-3.0-or-later
// Which shipped translation serves a user's list of languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Languages.h"

namespace zelbrin {
namespace {

struct PickCase {
    const char* Name;
    std::vector<std::string> Wanted;
    std::string Picked;
};

// The window's files: the English one holds only plural forms.
const std::vector<std::string> Shipped = {"ar", "de", "en", "es", "fr", "it", "pl", "pt_BR", "zh_CN"};

class PickTranslationTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickTranslationTest, PicksTheFirstLanguageWeCanServe)
{
    EXPECT_EQ(PickTranslation(GetParam().Wanted, Shipped), GetParam().Picked);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PickTranslationTest,
    testing::Values(
        PickCase{"ExactFile", {"pt_BR"}, "pt_BR"},
        PickCase{"ExactBcp47", {"zh-CN"}, "zh_CN"},
        PickCase{"PortugalTakesBrazil", {"pt-PT"}, "pt_BR"},
        PickCase{"BarePortugueseTakesBrazil", {"pt"}, "pt_BR"},
        PickCase{"TaiwanTakesChina", {"zh-TW"}, "zh_CN"},
        PickCase{"ScriptIsSkipped", {"zh-Hans-CN"}, "zh_CN"},
        PickCase{"AnyArabic", {"ar-EG"}, "ar"},
        PickCase{"NumericTerritory", {"es-419"}, "es"},
        PickCase{"PosixWithCodesetAndModifier", {"de_AT.UTF-8@euro"}, "de"},
        PickCase{"CaseIgnored", {"PT-pt"}, "pt_BR"},
        PickCase{"LaterLanguageWhenFirstUnknown", {"sv-SE", "fr-CA"}, "fr"},
        PickCase{"EnglishStopsTheSearch", {"en-GB", "de-DE"}, "en"},
        PickCase{"CAndPosixSayNothing", {"C", "POSIX", "it"}, "it"},
        PickCase{"NothingMatches", {"sv-SE", "nb"}, ""},
        PickCase{"EmptyList", {}, ""},
        PickCase{"JunkNames", {"", "-", "_x", "@", ".UTF-8", "12-34", "toolong"}, ""}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.Name); });

// A program with no English file (the render tool) keeps English texts for
// an English user rather than falling through to a later language.
TEST(PickTranslationWithoutEnglishFile, EnglishGivesNoTranslation)
{
    const std::vector<std::string> shipped = {"de", "pt_BR"};
    EXPECT_EQ(PickTranslation({"en-US", "de"}, shipped), "");
    EXPECT_EQ(PickTranslation({"pt-AO"}, shipped), "pt_BR");
}

// A language shipped both bare and for a territory: the territory's own file
// first, then the bare one, whatever the order of the shipped list.
TEST(PickTranslationWithTerritories, OwnTerritoryThenBareLanguage)
{
    const std::vector<std::string> shipped = {"pt_BR", "pt", "pt_PT"};
    EXPECT_EQ(PickTranslation({"pt-PT"}, shipped), "pt_PT");
    EXPECT_EQ(PickTranslation({"pt-AO"}, shipped), "pt");
    EXPECT_EQ(PickTranslation({"pt-BR"}, shipped), "pt_BR");
}

}  // namespace
}  // namespace zelbrin

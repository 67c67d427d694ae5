#include <gtest/gtest.h>

#include "RenderOptions.h"

using namespace zelbrin::tool;

namespace {

struct Refusal {
    const char* Name;
    std::vector<std::string> Args;
    const char* MessagePart;  // the message names what was wrong
};

class RefusedArguments : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedArguments, GiveOneClearLine)
{
    const ParseResult r = ParseArguments(GetParam().Args);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find(GetParam().MessagePart), std::string::npos) << r.Error;
    EXPECT_EQ(r.Error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArguments,
    testing::Values(Refusal{"NoCommand", {}, "no command"}, Refusal{"UnknownCommand", {"jpeg"}, "unknown command"},
                    Refusal{"UnknownOption", {"points", "--colour"}, "--colour"},
                    Refusal{"QuantumZero", {"points", "--quantum", "0"}, "--quantum"},
                    Refusal{"QuantumEleven", {"points", "--quantum", "11"}, "--quantum"},
                    Refusal{"QuantumText", {"points", "--quantum", "four"}, "--quantum"},
                    Refusal{"QuantumMissing", {"points", "--quantum"}, "needs a value"},
                    Refusal{"StepsNegative", {"points", "--steps", "-1"}, "--steps"},
                    Refusal{"StepsText", {"points", "--steps", "1e3"}, "--steps"},
                    Refusal{"StepsHuge", {"points", "--steps", "99999999999999999999"}, "--steps"},
                    Refusal{"SizeZero", {"points", "--size", "0x10"}, "--size"},
                    Refusal{"SizeTooWide", {"points", "--size", "8193x10"}, "--size"},
                    Refusal{"SizeTooHigh", {"points", "--size", "10x8193"}, "--size"},
                    Refusal{"SizeMalformed", {"points", "--size", "10by10"}, "--size"},
                    Refusal{"SizeSigned", {"points", "--size", "+10x10"}, "--size"},
                    Refusal{"SizeOneSide", {"points", "--size", "10x"}, "--size"},
                    Refusal{"PngWithoutOutput", {"png"}, "-o FILE"},
                    Refusal{"EmptyOutput", {"png", "-o", ""}, "file name"},
                    Refusal{"TwoCommands", {"points", "png"}, "unexpected"},
                    Refusal{"ControlCharactersShownEscaped", {"po\nints"}, "'po\\x0aints'"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.Name; });

TEST(ParseArguments, DefaultsAndValues)
{
    ParseResult r = ParseArguments({"points"});
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Options.Action, Command::Points);
    EXPECT_EQ(r.Options.QuantumNumber, 4);
    EXPECT_EQ(r.Options.Steps, 0);
    EXPECT_EQ(r.Options.Width, 294);
    EXPECT_EQ(r.Options.Height, 281);

    r = ParseArguments({"--size", "8192x1", "png", "--quantum", "10", "-o", "a.png", "--steps", "2147483647"});
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Options.Action, Command::Png);
    EXPECT_EQ(r.Options.QuantumNumber, 10);
    EXPECT_EQ(r.Options.Steps, 2147483647);
    EXPECT_EQ(r.Options.Width, 8192);
    EXPECT_EQ(r.Options.Height, 1);
    EXPECT_EQ(r.Options.Output, "a.png");
}

TEST(ParseArguments, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(ParseArguments({"points", "--bogus", "--help"}).Ok, false) << "errors before --help still count";
    EXPECT_EQ(ParseArguments({"--help", "--bogus"}).Options.Action, Command::Help);
    EXPECT_EQ(ParseArguments({"--version"}).Options.Action, Command::Version);
}

}  // namespace

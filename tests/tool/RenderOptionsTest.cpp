// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RenderOptions.h"

using namespace zelbrin;
using namespace zelbrin::tool;
namespace control = zelbrin::scenes::control;

namespace {

// One command line that must be refused. The suite's name generator hands Name to GoogleTest, so
// it has to be unique within the list below and made of letters, digits and underscores.
// MessagePart is searched for as a substring, so a case can pin just the words that matter to it
// and leave the rest of the sentence free to change.
struct Refusal {
    const char* Name;
    // The arguments as they follow the program's name: the command is an ordinary element and may
    // stand anywhere among the options. An empty list is a legal case, used by NoCommand.
    std::vector<std::string> Args;
    const char* MessagePart;  // the message names what was wrong
};

// Holds no state; it ties the Refusal parameter to the suite name that TEST_P and the
// instantiation share.
class RefusedArguments : public testing::TestWithParam<Refusal> {};

// Checks three things for each case: the parse fails, the English message contains the expected
// part, and the message is a single line.
TEST_P(RefusedArguments, GiveOneClearLine)
{
    const ParseResult r = ParseArguments(GetParam().Args);
    // EXPECT rather than ASSERT, so the two message checks below still run and report when the
    // arguments are wrongly accepted.
    EXPECT_FALSE(r.Ok);
    // On failure the whole message is printed, because the substring alone would not show what the
    // parser really said.
    EXPECT_NE(English(r.Error).find(GetParam().MessagePart), std::string::npos) << English(r.Error);
    // This has to hold even when the bad argument itself contains a line break. The case with
    // "po\nints" shows how: the character comes back as the four visible characters \x0a.
    EXPECT_EQ(English(r.Error).find('\n'), std::string::npos);
}

// Most limits are tried just outside their range, and the accepted ends are tested further down.
// The strip's width shows the sum: 20 frames of 1633 plus 19 gaps of 6 make 32774, above 32768, so
// 1632 is the widest frame for 20. The long decimals matter because 0.49999999999999999999 becomes
// exactly 0.5 as a double; a range check made after conversion would let it through. Where a case
// holds several mistakes, the expected text also fixes which one is reported.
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
                    Refusal{"ControlCharactersShownEscaped", {"po\nints"}, "'po\\x0aints'"},
                    // Non-integer quantum numbers: plain decimals only, 0.5 to 10.
                    Refusal{"QuantumBelowHalf", {"points", "--quantum", "0.49"}, "from 0.5 to 10"},
                    Refusal{"QuantumJustAboveTen", {"points", "--quantum", "10.000001"}, "from 0.5 to 10"},
                    // Compared as written: a hair outside is outside, however many digits.
                    Refusal{"QuantumHairBelowHalf", {"points", "--quantum", "0.49999999999999999999"}, "from 0.5 to 10"},
                    Refusal{"QuantumHairAboveTen", {"points", "--quantum", "10.000000000000000000001"}, "from 0.5 to 10"},
                    Refusal{"QuantumFarAboveTenLong", {"points", "--quantum", "10000000000000000000000000000000000000000.5"},
                            "from 0.5 to 10"},
                    Refusal{"CutHairAboveFullTurn", {"explore", "-o", "a.png", "--cut", "360.0000000000000000000000001"},
                            "from 0 to 360"},
                    Refusal{"UnrollHairAboveOne", {"unrolled", "-o", "a.png", "--unroll", "1.0000000000000000000001"},
                            "from 0 to 1"},
                    Refusal{"SecondsHairBelowTenth", {"listen", "-o", "a.wav", "--seconds", "0.0999999999999999999999"},
                            "from 0.1 to 60"},
                    Refusal{"QuantumExponent", {"points", "--quantum", "2.5e0"}, "--quantum"},
                    Refusal{"QuantumNoFraction", {"points", "--quantum", "2."}, "--quantum"},
                    Refusal{"QuantumNoWholePart", {"points", "--quantum", ".5"}, "--quantum"},
                    Refusal{"QuantumTwoPoints", {"points", "--quantum", "2.5.1"}, "--quantum"},
                    Refusal{"QuantumComma", {"points", "--quantum", "2,5"}, "--quantum"},
                    Refusal{"QuantumSign", {"points", "--quantum", "+3"}, "--quantum"},
                    Refusal{"QuantumNaN", {"points", "--quantum", "nan"}, "--quantum"},
                    Refusal{"QuantumInfinity", {"points", "--quantum", "inf"}, "--quantum"},
                    Refusal{"QuantumHex", {"points", "--quantum", "0x3"}, "--quantum"},
                    // Colours.
                    Refusal{"ColourShort", {"png", "-o", "a.png", "--wave", "#fff"}, "--wave must be a colour #RRGGBB"},
                    Refusal{"ColourNoHash", {"png", "-o", "a.png", "--circle", "FF0000"}, "--circle"},
                    Refusal{"ColourNotHex", {"png", "-o", "a.png", "--background", "#GG0000"}, "--background"},
                    Refusal{"ColourLong", {"png", "-o", "a.png", "--background", "#FF00001"}, "--background"},
                    Refusal{"ColourForPoints", {"points", "--wave", "#00FF00"}, "--wave applies to png, gif, strip, explore, unrolled, ladder, scale, waves and spectrum only"},
                    // The gif's period.
                    Refusal{"PeriodTooShort", {"gif", "-o", "a.gif", "--period", "10"}, "20 to 1000"},
                    Refusal{"PeriodTooLong", {"gif", "-o", "a.gif", "--period", "1010"}, "20 to 1000"},
                    Refusal{"PeriodNotTens", {"gif", "-o", "a.gif", "--period", "25"}, "in steps of 10"},
                    Refusal{"PeriodForPng", {"png", "-o", "a.png", "--period", "100"}, "--period applies to gif"},
                    Refusal{"GifWithoutOutput", {"gif"}, "gif needs an output file"},
                    Refusal{"StepsForGif", {"gif", "-o", "a.gif", "--steps", "3"},
                            "--steps applies to points, png, explore, unrolled and waves"},
                    // The strip.
                    Refusal{"StripWithoutFrames", {"strip", "-o", "a.png"}, "--frames K"},
                    Refusal{"StripOneFrame", {"strip", "-o", "a.png", "--frames", "1"}, "from 2 to 20"},
                    Refusal{"StripTooManyFrames", {"strip", "-o", "a.png", "--frames", "21"}, "from 2 to 20"},
                    Refusal{"StripTooWide", {"strip", "-o", "a.png", "--frames", "20", "--size", "1633x10"},
                            "--size width must be from 1 to 1632"},
                    Refusal{"FramesForGif", {"gif", "-o", "a.gif", "--frames", "5"}, "--frames applies to strip"},
                    Refusal{"StepsForStrip", {"strip", "-o", "a.png", "--frames", "5", "--steps", "1"}, "--steps"},
                    // Colour names: the opaque ones, written as one word.
                    Refusal{"ColourNameUnknown", {"png", "-o", "a.png", "--wave", "reddish"}, "--wave must be a colour"},
                    Refusal{"ColourTransparent", {"png", "-o", "a.png", "--wave", "transparent"}, "'transparent'"},
                    Refusal{"ColourWithAlpha", {"png", "-o", "a.png", "--circle", "#80FF0000"}, "--circle must be"},
                    Refusal{"ColourNameWithSpace", {"png", "-o", "a.png", "--background", "light blue"}, "--background"},
                    // Of several misused options, the first in the table's order, and of
                    // the colours the first given, is named.
                    Refusal{"FirstColourGivenIsNamed", {"points", "--circle", "#000000", "--wave", "#111111"},
                            "--circle applies to png, gif"},
                    Refusal{"StepsNamedBeforeFrames", {"gif", "-o", "a.gif", "--frames", "5", "--steps", "3"},
                            "--steps applies to points, png, explore, unrolled and waves only; gif always"},
                    // The two travelling waves.
                    Refusal{"WavesWithoutOutput", {"waves"}, "waves needs an output file"},
                    Refusal{"ShowNothing", {"waves", "-o", "a.png", "--show", ""}, "--show must list"},
                    Refusal{"ShowTwice", {"waves", "-o", "a.png", "--show", "sum,sum"}, "each at most once"},
                    Refusal{"ShowUnknown", {"waves", "-o", "a.png", "--show", "clockwise,left"}, "'clockwise,left'"},
                    Refusal{"ShowTrailingComma", {"waves", "-o", "a.png", "--show", "sum,"}, "--show must list"},
                    Refusal{"ShowSpaced", {"waves", "-o", "a.png", "--show", "sum, clockwise"}, "--show must list"},
                    Refusal{"LookUnknown", {"waves", "-o", "a.png", "--look", "3d"}, "displacement, brightness or average"},
                    Refusal{"ShowForExplore", {"explore", "-o", "a.png", "--show", "sum"}, "--show applies to waves only"},
                    Refusal{"LookForPoints", {"points", "--view", "waves", "--look", "average"}, "--look applies to waves"},
                    // The explorer's commands and options.
                    Refusal{"ExploreWithoutOutput", {"explore"}, "explore needs an output file"},
                    Refusal{"ListenWithoutOutput", {"listen", "--quantum", "4"}, "listen needs an output file"},
                    Refusal{"CutAboveFullTurn", {"explore", "-o", "a.png", "--cut", "360.5"}, "from 0 to 360"},
                    Refusal{"CutNegative", {"explore", "-o", "a.png", "--cut", "-10"}, "--cut must be"},
                    Refusal{"CutForUnrolled", {"unrolled", "-o", "a.png", "--cut", "10"}, "--cut applies to explore"},
                    Refusal{"LapsZero", {"explore", "-o", "a.png", "--laps", "0"}, "from 1 to 10"},
                    Refusal{"LapsEleven", {"explore", "-o", "a.png", "--laps", "11"}, "from 1 to 10"},
                    Refusal{"LapsForUnrolled", {"unrolled", "-o", "a.png", "--laps", "2"}, "--laps applies to explore"},
                    Refusal{"SumWithAValue", {"explore", "-o", "a.png", "--sum=yes"}, "option '--sum' takes no value"},
                    Refusal{"SumForPng", {"png", "-o", "a.png", "--sum"}, "--sum applies to explore"},
                    Refusal{"FirstOfLapsAndSumGivenIsNamed", {"png", "-o", "a.png", "--sum", "--laps", "3"},
                            "--sum applies to explore"},
                    Refusal{"UnrollAboveOne", {"unrolled", "-o", "a.png", "--unroll", "1.01"}, "from 0 to 1"},
                    Refusal{"UnrollForExplore", {"explore", "-o", "a.png", "--unroll", "1"}, "--unroll applies to unrolled"},
                    Refusal{"ViewUnknown", {"points", "--view", "wave"}, "--view must be ring, unrolled or waves, not 'wave'"},
                    Refusal{"ViewForPng", {"png", "-o", "a.png", "--view", "ring"}, "--view applies to points"},
                    Refusal{"SecondsTooShort", {"listen", "-o", "a.wav", "--seconds", "0.09"}, "from 0.1 to 60"},
                    Refusal{"SecondsTooLong", {"listen", "-o", "a.wav", "--seconds", "60.5"}, "from 0.1 to 60"},
                    Refusal{"SecondsForExplore", {"explore", "-o", "a.png", "--seconds", "2"}, "--seconds applies to listen"},
                    Refusal{"SizeForListen", {"listen", "-o", "a.wav", "--size", "10x10"}, "--size does not apply to listen"},
                    Refusal{"ColourForListen", {"listen", "-o", "a.wav", "--wave", "red"}, "--wave applies to png"},
                    Refusal{"StepsForListen", {"listen", "-o", "a.wav", "--steps", "1"}, "--steps applies to points"},
                    Refusal{"OutputForPointsView", {"points", "--view", "unrolled", "-o", "a.csv"}, "takes no -o"},
                    // Values after '='.
                    Refusal{"EqualsEmptyValue", {"points", "--quantum="}, "not ''"},
                    Refusal{"EqualsEmptyOutput", {"png", "--output="}, "option '--output' needs a file name"},
                    Refusal{"EqualsOnAFlag", {"--help=yes"}, "unknown option '--help=yes'"},
                    Refusal{"EqualsOnAShortOption", {"png", "-o=a.png"}, "unknown option '-o=a.png'"},
                    Refusal{"EqualsOnAnUnknownOption", {"points", "--fast=1"}, "unknown option '--fast=1'"},
                    // Two outputs: one picture would be lost without a word.
                    Refusal{"OutputTwice", {"png", "-o", "a.png", "-o", "b.png"}, "option '-o' may be given only"},
                    Refusal{"OutputLongAndShort", {"png", "--output=a.png", "-o", "a.png"}, "'-o' may be given only"},
                    Refusal{"OutputLongTwice", {"gif", "--output", "a.gif", "--output=b.gif"}, "'--output' may be"},
                    Refusal{"EqualsValueRefused", {"points", "--steps=-1"}, "--steps must be a whole number"},
                    // After "--" nothing is an option.
                    Refusal{"OptionAfterDoubleDash", {"png", "--", "-o", "a.png"}, "unexpected argument '-o'"},
                    Refusal{"HelpAfterDoubleDash", {"--", "--help"}, "unknown command '--help'"},
                    Refusal{"SecondDoubleDash", {"points", "--", "--"}, "unexpected argument '--'"},
                    // The atom's tables: Z is 1, 2 or 3, and they take no other option.
                    Refusal{"ChargeZero", {"numbers", "--z", "0"}, "--z must be a whole number from 1 to 3, not '0'"},
                    Refusal{"ChargeFour", {"transitions", "--z", "4"}, "not '4'"},
                    Refusal{"ChargeSigned", {"numbers", "--z", "+1"}, "--z must be"},
                    Refusal{"ChargeDecimal", {"numbers", "--z=2.0"}, "--z must be"},
                    Refusal{"ChargeMissing", {"numbers", "--z"}, "needs a value"},
                    Refusal{"ChargeForPoints", {"points", "--z", "2"},
                            "--z applies to numbers, transitions, explore, unrolled, ladder and scale only"},
                    Refusal{"ChargeForPng", {"png", "-o", "a.png", "--z", "2"}, "--z applies to numbers"},
                    Refusal{"QuantumForNumbers", {"numbers", "--quantum", "3"},
                            "--quantum does not apply to numbers, which takes only --z"},
                    Refusal{"OutputForTransitions", {"transitions", "-o", "a.csv"},
                            "--output does not apply to transitions"},
                    Refusal{"FirstMisfitGivenIsNamed", {"numbers", "--wave", "red", "--size", "3x3"},
                            "--wave does not"},
                    // The ladder and the to-scale orbits: whole levels, a jump between two of them.
                    Refusal{"LadderWithoutOutput", {"ladder"}, "ladder needs an output file"},
                    Refusal{"ScaleNonWholeQuantum", {"scale", "-o", "a.png", "--quantum", "3.5"},
                            "--quantum must be a whole number from 1 to 10, not '3.5'"},
                    Refusal{"LadderHalfQuantum", {"ladder", "-o", "a.png", "--quantum", "0.5"}, "--quantum must be a whole number"},
                    Refusal{"LadderFromAlone", {"ladder", "-o", "a.png", "--from", "3"}, "--from and --to go together"},
                    Refusal{"LadderToAlone", {"ladder", "-o", "a.png", "--to=2"}, "--from and --to go together"},
                    Refusal{"LadderSameLevels", {"ladder", "-o", "a.png", "--from", "3", "--to", "3"},
                            "two different levels, not both 3"},
                    Refusal{"LadderLevelZero", {"ladder", "-o", "a.png", "--from", "0", "--to", "2"},
                            "--from must be a whole number from 1 to 10, not '0'"},
                    Refusal{"LadderLevelEleven", {"ladder", "-o", "a.png", "--from", "2", "--to", "11"},
                            "--to must be a whole number from 1 to 10, not '11'"},
                    Refusal{"LadderLevelDecimal", {"ladder", "-o", "a.png", "--from", "2.0", "--to", "1"},
                            "--from must be a whole number"},
                    Refusal{"FromForScale", {"scale", "-o", "a.png", "--from", "2", "--to", "1"},
                            "--from does not apply to scale"},
                    Refusal{"FromForPng", {"png", "-o", "a.png", "--to", "1"}, "--to applies to ladder and spectrum only"},
                    Refusal{"StepsForLadder", {"ladder", "-o", "a.png", "--steps", "3"},
                            "--steps does not apply to ladder"},
                    Refusal{"CutForScale", {"scale", "-o", "a.png", "--laps", "2", "--cut", "3"},
                            "--laps does not apply to scale"},
                    Refusal{"ChargeFourForLadder", {"ladder", "-o", "a.png", "--z", "4"}, "--z must be a whole number from 1 to 3"},
                    // The spectrum's range as written: at least 1 nm wide, however many digits.
                    Refusal{"RangeAHairNarrow", {"spectrum", "-o", "s.png", "--from", "10", "--to", "10.99999999999999999999"},
                            "--to must be at least 1 nm above --from, not 10 and 10.99999999999999999999"},
                    Refusal{"RangeAHairNarrowAtTheTop",
                            {"spectrum", "-o", "s.png", "--from", "49999.00000000000001", "--to", "50000"},
                            "--to must be at least 1 nm above --from"},
                    Refusal{"RangeBackwards", {"spectrum", "-o", "s.png", "--from", "20", "--to", "10"}, "at least 1 nm above"},
                    // Each refusal names what is wrong: the options a table takes, the
                    // spectrum's range as wavelengths, a phase only where there is one.
                    Refusal{"AirForTransitions", {"transitions", "--gas", "He+", "--air"},
                            "--air does not apply to transitions, which takes only --z and --gas"},
                    Refusal{"EmptyFromForSpectrum", {"spectrum", "-o", "s.png", "--from=", "--to=20"},
                            "--from must be a decimal number from 1 to 50000, not ''"},
                    Refusal{"StepsForSpectrum", {"spectrum", "-o", "s.png", "--steps", "3"},
                            "--steps applies to points, png, explore, unrolled and waves only"},
                    Refusal{"StepsForWorksheet", {"worksheet", "-o", "w.pdf", "--lesson", "numbers", "--steps", "9"},
                            "--steps applies to points, png, explore, unrolled and waves only"},
                    // An option that would change nothing is refused.
                    Refusal{"SizeForWorksheet", {"worksheet", "-o", "w.pdf", "--lesson", "numbers", "--size", "1x1"},
                            "--size does not apply to worksheet"},
                    Refusal{"QuantumForWorksheet", {"worksheet", "-o", "w.pdf", "--lesson", "numbers", "--quantum", "9"},
                            "--quantum applies to"},
                    Refusal{"QuantumForSpectrum", {"spectrum", "-o", "s.png", "--quantum", "7.5"}, "--quantum applies to"},
                    Refusal{"SizeForWavesPoints", {"points", "--view", "waves", "--size", "1x1"},
                            "--size does not apply to points --view waves"},
                    // Each option at most once: a second would replace the first without a word.
                    Refusal{"LessonTwice", {"worksheet", "-o", "n.pdf", "--lesson", "numbers", "--lesson", "spectrum"},
                            "option '--lesson' may be given only once"},
                    Refusal{"GasTwice", {"spectrum", "-o", "s.png", "--gas", "H", "--gas", "D"}, "'--gas' may be given only once"},
                    Refusal{"LookTwice", {"waves", "-o", "w.png", "--look", "brightness", "--look=average"}, "'--look' may be"},
                    Refusal{"ShowTwiceOver", {"waves", "-o", "w.png", "--show", "sum", "--show", "clockwise"}, "'--show' may be"},
                    Refusal{"FlagTwice", {"spectrum", "-o", "s.png", "--air", "--air"}, "'--air' may be given only once"},
                    Refusal{"FromTwice", {"spectrum", "-o", "s.png", "--from", "10", "--to", "20", "--from", "30"},
                            "'--from' may be given only once"},
                    Refusal{"MarkerPastATurn", {"waves", "-o", "w.png", "--marker", "360"},
                            "--marker must be a decimal number from 0 to 359, not '360'"},
                    Refusal{"MarkerForExplore", {"explore", "-o", "e.png", "--marker", "10"}, "--marker applies to waves only"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.Name; });

// Three parses: a bare command for the defaults, one with values at the ends of their ranges, and
// a gif for its default period.
TEST(ParseArguments, DefaultsAndValues)
{
    // The points command is accepted without -o, unlike png or gif, so it is the shortest command
    // line that shows the defaults.
    ParseResult r = ParseArguments({"points"});
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Options.Action, Command::Points);
    EXPECT_EQ(r.Options.QuantumNumber, Real48::FromInt(4));
    EXPECT_EQ(r.Options.Steps, 0);
    // The default size is written out as numbers here, whereas the ladder, scale and waves tests
    // compare with named constants. Changing this default therefore means changing this test too.
    EXPECT_EQ(r.Options.Width, 294);
    EXPECT_EQ(r.Options.Height, 281);

    // Options may come before the command. The values sit on the limits: 8192 is the largest side
    // (8193 is refused above), 1 the smallest, 10 the largest quantum number, and 2147483647 the
    // largest 32-bit signed integer.
    r = ParseArguments({"--size", "8192x1", "png", "--quantum", "10", "-o", "a.png", "--steps", "2147483647"});
    // ASSERT stops here on a refusal, so the field checks below do not add a row of misleading
    // failures; the parser's message is printed instead.
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Png);
    EXPECT_EQ(r.Options.QuantumNumber, Real48::FromInt(10));
    EXPECT_EQ(r.Options.Steps, 2147483647);
    EXPECT_EQ(r.Options.Width, 8192);
    EXPECT_EQ(r.Options.Height, 1);
    EXPECT_EQ(r.Options.Output, "a.png");
    // With no colour option given, all three colours must be the named defaults, even though other
    // options are present.
    EXPECT_EQ(r.Options.BackgroundColour, DefaultBackgroundColour);
    EXPECT_EQ(r.Options.WaveColour, DefaultWaveColour);
    EXPECT_EQ(r.Options.CircleColour, DefaultCircleColour);

    r = ParseArguments({"gif", "-o", "a.gif"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.PeriodMs, 100);
}

// A quantum number as typed and the value the parser must store for it.
struct Quantum {
    const char* Text;
    double Stored;  // the 6-byte value, exact in a double
};

// Ties the Quantum parameter to its suite; it needs no set-up.
class QuantumNumbers : public testing::TestWithParam<Quantum> {};

// Whole numbers stay exact; decimals are rounded once into the 6-byte real.
TEST_P(QuantumNumbers, StoreTheDecimalValue)
{
    // The text goes through the full argument parser, so range check, decimal syntax and rounding
    // are tested together.
    const ParseResult r = ParseArguments({"points", "--quantum", GetParam().Text});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    // Compared for exact equality, with no tolerance: an error in the last stored bit must fail.
    EXPECT_EQ(r.Options.QuantumNumber.AsDouble(), GetParam().Stored);
}

// The hexadecimal literals are needed because the stored real has fewer fraction bits than a
// double: 2.1 is kept as 0x1.0cccccccccp+1, which differs from the double 2.1. The long inputs
// show that the range is judged on the text and the value rounded afterwards:
// 9.9999999999999999999999999999 lies below 10 as written and is stored as 10.0. Leading zeros are
// accepted, so 007.25 is 7.25.
INSTANTIATE_TEST_SUITE_P(Cases, QuantumNumbers,
                         testing::Values(Quantum{"4", 4.0}, Quantum{"4.0", 4.0}, Quantum{"0.5", 0.5},
                                         Quantum{"10", 10.0}, Quantum{"10.000", 10.0}, Quantum{"2.5", 2.5},
                                         Quantum{"3.14159", 0x1.921f9f01b8p+1}, Quantum{"007.25", 7.25},
                                         Quantum{"2.1", 0x1.0cccccccccp+1},
                                         Quantum{"2.1000000000000000000001", 0x1.0cccccccccp+1},
                                         Quantum{"0.50000000000000000000000000", 0.5},
                                         Quantum{"9.9999999999999999999999999999", 10.0},
                                         Quantum{"0.5000000000000000000000000000000000000000000", 0.5},
                                         Quantum{"000000000000000000000000000000000004.25", 4.25}));

// The decimal parser and the integer conversion must agree on the stored value, so that "4" typed
// by a user equals the default built with FromInt(4).
TEST(ParseArguments, WholeQuantumNumbersAreTheIntegers)
{
    // 1 to 10 are all the whole numbers inside the accepted range of 0.5 to 10.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(ParseArguments({"points", "--quantum", std::to_string(n)}).Options.QuantumNumber,
                  Real48::FromInt(n));
}

// Colours are typed as #RRGGBB but stored with blue in the high byte and red in the low one, so
// each expected number has its bytes in reverse order.
TEST(ParseArguments, ColoursAreReadAsRedGreenBlue)
{
    // Three different byte values in #123456 make a swap of any two channels visible; #abcDEF
    // mixes lower and upper case hexadecimal digits.
    const ParseResult r =
        ParseArguments({"strip", "-o", "a.png", "--frames", "2", "--background", "#123456", "--wave", "#abcDEF",
                        "--circle", "#FF0000"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.BackgroundColour, 0x563412u);  // 0x00BBGGRR
    // Red AB ends up lowest and blue EF highest, whatever the case of the typed digits.
    EXPECT_EQ(r.Options.WaveColour, 0xEFCDABu);
    // Pure red as typed, #FF0000, is 0x0000FF in the stored order, and must equal the
    // library-style constant.
    EXPECT_EQ(r.Options.CircleColour, clRed);
}

// Names go through the same byte reversal as the # form and are matched without regard to case, as
// "NaVy" shows.
TEST(ParseArguments, ColoursByName)
{
    const ParseResult r = ParseArguments(
        {"png", "-o", "a.png", "--background", "white", "--wave", "NaVy", "--circle", "LightGoldenrodYellow"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.BackgroundColour, clWhite);
    EXPECT_EQ(r.Options.WaveColour, 0x800000u);  // 0x00BBGGRR of #000080
    // LightGoldenrodYellow is #FAFAD2, so the stored number starts with the blue byte D2.
    EXPECT_EQ(r.Options.CircleColour, 0xD2FAFAu);
}

// Two spellings of one command line that must give the same options.
struct SameOptions {
    const char* Name;
    std::vector<std::string> Joined;    // values after '=', or after "--"
    std::vector<std::string> Separate;  // the same in the plain form
};

// Ties the SameOptions parameter to its suite; it needs no set-up.
class OptionForms : public testing::TestWithParam<SameOptions> {};

// Parses both spellings and compares the results field by field, so neither list needs expected
// values of its own.
TEST_P(OptionForms, ParseAsThePlainForm)
{
    const ParseResult joined = ParseArguments(GetParam().Joined);
    const ParseResult separate = ParseArguments(GetParam().Separate);
    // Both parses must succeed before anything is compared: two refused command lines could hold
    // equal fields and would then seem to agree.
    ASSERT_TRUE(joined.Ok) << English(joined.Error);
    ASSERT_TRUE(separate.Ok) << English(separate.Error);
    // The fields are compared one by one from here. A case for an option whose value is kept in
    // none of them, such as those read with ValueOf, needs a comparison of its own to prove
    // anything.
    const RenderOptions& a = joined.Options;
    const RenderOptions& b = separate.Options;
    EXPECT_EQ(a.Action, b.Action);
    EXPECT_EQ(a.QuantumNumber, b.QuantumNumber);
    EXPECT_EQ(a.Steps, b.Steps);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.BackgroundColour, b.BackgroundColour);
    EXPECT_EQ(a.WaveColour, b.WaveColour);
    EXPECT_EQ(a.CircleColour, b.CircleColour);
    EXPECT_EQ(a.PeriodMs, b.PeriodMs);
    EXPECT_EQ(a.StripFrames, b.StripFrames);
    EXPECT_EQ(a.Output, b.Output);
}

// Besides the plain pairs, these cases fix the edges. In --output=a=b.png the split is at the
// first '=', leaving a=b.png as the value. After "--" the command is still recognised. An option
// that expects a value takes the next argument whatever it looks like, so in "-o --" the two
// dashes are a file name and not the end of the options.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionForms,
    testing::Values(
        SameOptions{"Numbers",
                    {"points", "--quantum=2.5", "--steps=7", "--size=30x40"},
                    {"points", "--quantum", "2.5", "--steps", "7", "--size", "30x40"}},
        SameOptions{"PictureOptions",
                    {"gif", "--output=a.gif", "--period=30", "--background=#102030", "--wave=white", "--circle=navy"},
                    {"gif", "-o", "a.gif", "--period", "30", "--background", "#102030", "--wave", "white", "--circle",
                     "navy"}},
        SameOptions{"StripFrames", {"strip", "--frames=3", "--output=a.png"}, {"strip", "--frames", "3", "-o", "a.png"}},
        SameOptions{"OnlyTheFirstEqualsSplits", {"png", "--output=a=b.png"}, {"png", "-o", "a=b.png"}},
        SameOptions{"ValueStartingWithADash", {"png", "--output=-"}, {"png", "-o", "-"}},
        SameOptions{"DoubleDashBeforeTheCommand", {"--size", "10x10", "--", "points"}, {"points", "--size", "10x10"}},
        SameOptions{"DoubleDashAtTheEnd", {"png", "-o", "a.png", "--"}, {"png", "-o", "a.png"}},
        SameOptions{"DoubleDashAsAValue", {"png", "-o", "--"}, {"png", "--output=--"}}),
    [](const testing::TestParamInfo<SameOptions>& info) { return info.param.Name; });

// The accepted ends of two ranges whose refused neighbours are in the refusal list: periods from
// 20 to 1000 in steps of 10, and 2 to 20 strip frames.
TEST(ParseArguments, PeriodAndFramesBounds)
{
    // Each end of the range and the value one step inside it: 10 and 1010 are refused, and 25 is
    // refused for not being a multiple of 10.
    for (const char* period : {"20", "30", "990", "1000"}) {
        const ParseResult r = ParseArguments({"gif", "-o", "a.gif", "--period", period});
        ASSERT_TRUE(r.Ok) << English(r.Error);
        EXPECT_EQ(r.Options.PeriodMs, std::stoi(period));
    }
    // The smallest and the largest number of frames; 1 and 21 are refused.
    for (const char* frames : {"2", "20"}) {
        const ParseResult r = ParseArguments({"strip", "-o", "a.png", "--frames", frames});
        ASSERT_TRUE(r.Ok) << English(r.Error);
        EXPECT_EQ(r.Options.StripFrames, std::stoi(frames));
    }
    // The widest strip allowed: 20 × 1632 + 19 gaps of 6 = 32754 ≤ 32768.
    EXPECT_TRUE(ParseArguments({"strip", "-o", "a.png", "--frames", "20", "--size", "1632x8192"}).Ok);
    // With two frames the limit on one side applies first: 2 × 8192 + 6 = 16390 is well below
    // 32768, so the full 8192 is allowed.
    EXPECT_TRUE(ParseArguments({"strip", "-o", "a.png", "--frames", "2", "--size", "8192x8192"}).Ok);
}

// Three parses: a ladder with defaults, a ladder with every lesson option it is tested with, and a
// scale picture.
TEST(ParseArguments, LadderAndScaleOptions)
{
    ParseResult r = ParseArguments({"ladder", "-o", "a.png"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Ladder);
    EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), 1);
    // Zero in both ends means that no jump was asked for. It cannot be confused with a real level,
    // because levels run from 1 to 10 and a typed 0 is refused.
    EXPECT_EQ(r.Options.ValueOf(control::JumpFrom), 0);
    EXPECT_EQ(r.Options.ValueOf(control::JumpTo), 0);
    EXPECT_EQ(r.Options.Width, DefaultLadderWidth);
    EXPECT_EQ(r.Options.Height, DefaultLadderHeight);

    // Mixes the '=' form with separate values. The jump goes from 2 up to 10, so the first level
    // may be the lower one; what is refused is two equal levels.
    r = ParseArguments({"ladder", "--z=3", "--from", "2", "--to=10", "--quantum", "7", "--size", "300x200", "-o",
                        "a.png", "--background", "white"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), 3);
    EXPECT_EQ(r.Options.ValueOf(control::JumpFrom), 2);
    EXPECT_EQ(r.Options.ValueOf(control::JumpTo), 10);
    // For the ladder --quantum is read back as a Level, which must be whole, while the points
    // command stores it as a Real48 in QuantumNumber.
    EXPECT_EQ(r.Options.ValueOf(control::Level), 7);
    EXPECT_EQ(r.Options.Width, 300);
    EXPECT_EQ(r.Options.Height, 200);
    EXPECT_EQ(r.Options.BackgroundColour, clWhite);

    // A whole level may be written with a zero fraction here: --quantum 10.0 is accepted, 3.5 is
    // refused. The jump's levels are stricter, as --from 2.0 is refused above.
    r = ParseArguments({"scale", "-o", "a.png", "--z", "2", "--quantum", "10.0"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Scale);
    EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), 2);
    // The default scale picture is square, so one constant serves for both sides.
    EXPECT_EQ(r.Options.Width, DefaultScaleSide);
    EXPECT_EQ(r.Options.Height, DefaultScaleSide);
}

// The lessons' pictures for a class: the projector's look (its colours
// unless some are given), the ring to scale, and the atom for the numbers.
TEST(ParseArguments, WavesOptions)
{
    // Just the command and its output, to see which waves and which look are chosen when nothing
    // is said.
    const ParseResult plain = ParseArguments({"waves", "-o", "w.png"});
    ASSERT_TRUE(plain.Ok);
    EXPECT_EQ(plain.Options.Action, Command::Waves);
    // Shown is a set of bits, one for each wave that can be listed: 1 + 2 + 4 = 7 selects all
    // three.
    EXPECT_EQ(plain.Options.ValueOf(control::Shown), 7) << "all three";
    // Drawing holds the position of the chosen look, counted from 0 in the order displacement,
    // brightness, average.
    EXPECT_EQ(plain.Options.ValueOf(control::Drawing), 0) << "displacement";
    EXPECT_EQ(plain.Options.Width, DefaultWavesSide);
    EXPECT_EQ(plain.Options.Height, DefaultWavesSide);
    // The names in --show are given in another order than their bits, to show that the order typed
    // does not matter.
    const ParseResult chosen = ParseArguments(
        {"waves", "-o", "w.png", "--show", "sum,clockwise", "--look=average", "--steps", "7", "--size", "300x200"});
    ASSERT_TRUE(chosen.Ok) << English(chosen.Error);
    // The two listed names contribute 1 and 4; the bit of value 2 stays clear, so the sum is 5.
    EXPECT_EQ(chosen.Options.ValueOf(control::Shown), 1 + 4) << "clockwise and the sum";
    EXPECT_EQ(chosen.Options.ValueOf(control::Drawing), 2) << "average";
    EXPECT_EQ(chosen.Options.Steps, 7);
    EXPECT_EQ(chosen.Options.Width, 300);
    // The points command has its own way to the waves, through --view, and takes no -o there.
    const ParseResult points = ParseArguments({"points", "--view", "waves", "--quantum", "2.5"});
    ASSERT_TRUE(points.Ok);
    EXPECT_EQ(points.Options.View, PointsView::Waves);
}

// Covers the two switches --projector and --to-scale: what they set, which commands accept them,
// and the exact refusal elsewhere.
TEST(ParseArguments, ClassroomOptions)
{
    // One colour is given and two are not, so the checks below can tell the projector's own
    // colours from the user's.
    ParseResult r = ParseArguments({"explore", "-o", "a.png", "--projector", "--to-scale", "--z", "2", "--wave", "red"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_TRUE(r.Options.Projector);
    EXPECT_EQ(r.Options.ValueOf(control::ToScale), 1);
    EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), 2);
    // The projector look replaces the colours that were not given: the background becomes white
    // and the circle dark blue, while the typed wave colour is kept.
    EXPECT_EQ(r.Options.BackgroundColour, clWhite);
    EXPECT_EQ(r.Options.WaveColour, ColourFromRgb(0xFF0000)) << "a colour given stays";
    // ColourFromRgb takes the usual 0xRRGGBB order, so 8B is the blue part and the expected colour
    // can be read as typed.
    EXPECT_EQ(r.Options.CircleColour, ColourFromRgb(0x00008B));
    // Together with explore above, these are the four commands that the refusal message below
    // lists.
    for (const char* command : {"unrolled", "ladder", "scale"})
        EXPECT_TRUE(ParseArguments({command, "-o", "a.png", "--projector"}).Ok) << command;
    // The switch is off unless given; otherwise each explore picture would take the projector's
    // colours.
    EXPECT_FALSE(ParseArguments({"explore", "-o", "a.png"}).Options.Projector);
    r = ParseArguments({"png", "-o", "a.png", "--projector"});
    ASSERT_FALSE(r.Ok);
    // Compared in full rather than by a part, so a command added to or dropped from the list makes
    // this line fail and has to be changed with it.
    EXPECT_EQ(English(r.Error), "--projector applies to explore, unrolled, ladder and scale only");
    r = ParseArguments({"unrolled", "-o", "a.png", "--to-scale"});
    ASSERT_FALSE(r.Ok);
    EXPECT_EQ(English(r.Error), "--to-scale applies to explore only");
    EXPECT_FALSE(ParseArguments({"explore", "-o", "a.png", "--projector=1"}).Ok) << "a flag takes no value";
}

// Goes through explore, unrolled, the views of points and listen, each first or last with its
// defaults and with values at or inside its limits.
TEST(ParseArguments, ExplorerOptions)
{
    ParseResult r = ParseArguments({"explore", "-o", "a.png"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Explore);
    // With nothing given the cut is at 0 degrees and one lap is drawn, the lowest value of each
    // range.
    EXPECT_EQ(r.Options.ValueOf(control::Cut), 0);
    EXPECT_EQ(r.Options.ValueOf(control::Laps), 1);
    // Gave tells whether the option was on the command line, which is what matters for a switch
    // without a value.
    EXPECT_FALSE(r.Options.Gave(control::SumLaps));

    // 3.25 and 90.5 have exact binary forms, so the equality checks below test the parsing and not
    // the rounding. The ten laps are the upper limit.
    r = ParseArguments({"explore", "-o", "a.png", "--quantum", "3.25", "--cut", "90.5", "--laps", "10", "--sum",
                        "--steps", "7", "--background", "white", "--size", "1920x1080"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    // The explorer reads its quantum number back through ValueOf as a plain number, not from the
    // Real48 field that the points tests check.
    EXPECT_EQ(r.Options.ValueOf(control::QuantumNumber), 3.25);
    EXPECT_EQ(r.Options.ValueOf(control::Cut), 90.5);
    EXPECT_EQ(r.Options.ValueOf(control::Laps), 10);
    EXPECT_TRUE(r.Options.Gave(control::SumLaps));
    EXPECT_EQ(r.Options.Steps, 7);
    EXPECT_EQ(r.Options.BackgroundColour, clWhite);

    // Both ends of the cut's range are included, so 0 and 360 are each accepted as written, and a
    // fraction as fine as 0.001 is not refused.
    for (const char* cut : {"0", "360", "0.001"})
        EXPECT_TRUE(ParseArguments({"explore", "-o", "a.png", "--cut", cut}).Ok) << cut;

    // Each option uses the '=' form here, so the unrolled command is also tested with joined
    // values.
    r = ParseArguments({"unrolled", "--output=a.png", "--unroll=0.5", "--wave=navy"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Unrolled);
    EXPECT_EQ(r.Options.ValueOf(control::Unroll), 0.5);
    // Left out, the value is 1, the upper end of the range from 0 to 1.
    EXPECT_EQ(ParseArguments({"unrolled", "-o", "a.png"}).Options.ValueOf(control::Unroll), 1);

    // A view of points is accepted without an output file; giving -o with it is refused in the
    // list above.
    r = ParseArguments({"points", "--view", "unrolled", "--quantum", "2.5"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.View, PointsView::Unrolled);
    EXPECT_EQ(ParseArguments({"points", "--view=ring"}).Options.View, PointsView::Ring);

    // The length is left out here to see its default; the loop below gives it.
    r = ParseArguments({"listen", "-o", "a.wav", "--quantum", "4"});
    ASSERT_TRUE(r.Ok) << English(r.Error);
    EXPECT_EQ(r.Options.Action, Command::Listen);
    EXPECT_EQ(r.Options.Seconds, DefaultListenSeconds);
    // 0.1 and 60 are the two ends of the range and both are accepted; 0.09 and 60.5 are refused
    // above.
    for (const char* seconds : {"0.1", "60", "2.5"}) {
        r = ParseArguments({"listen", "-o", "a.wav", "--seconds", seconds});
        ASSERT_TRUE(r.Ok) << English(r.Error);
        // 0.1 has no exact binary form, so this equality holds because the parser arrives at the
        // same nearest double as std::stod.
        EXPECT_EQ(r.Options.Seconds, std::stod(seconds));
    }
}

// Ranges exactly 1 nm wide, as written, whatever their doubles' difference.
TEST(ParseArguments, SpectrumRangeOneNanometreWide)
{
    // The first pair shows the need: as doubles 2.3 - 1.3 is about 0.9999999999999998, so a test
    // on the difference would refuse a range that is exactly 1 wide on paper. 49999 to 50000 lies
    // at the very top, 0656.3 has a leading zero, and the last pair has more digits than a double
    // can hold. The refusal list holds the opposite case, 10 to 10.99999999999999999999.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"1.3", "2.3"}, {"1.11", "2.11"}, {"3.22", "4.22"}, {"127.17", "128.17"}, {"49999", "50000"}, {"1", "2"},
             {"0656.3", "657.3"}, {"10.000000000000000000001", "11.000000000000000000001"}}) {
        const ParseResult r = ParseArguments({"spectrum", "-o", "s.png", "--from", from, "--to", to});
        // The pair is printed with the message, since all pairs share one test and the failing one
        // would otherwise be unknown.
        ASSERT_TRUE(r.Ok) << from << " to " << to << ": " << English(r.Error);
        EXPECT_EQ(r.Options.ValueOf(control::FromNm), std::stod(from));
    }
}

// Both tables are tried without --z and then with each charge allowed.
TEST(ParseArguments, NuclearChargeForTheTables)
{
    for (const char* command : {"numbers", "transitions"}) {
        // The tables need no output file, so the command alone is a complete command line.
        ParseResult r = ParseArguments({command});
        ASSERT_TRUE(r.Ok) << English(r.Error);
        EXPECT_EQ(r.Options.Action, std::string(command) == "numbers" ? Command::Numbers : Command::Transitions);
        EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), 1);
        // 1 to 3 are all the charges accepted; 0 and 4 are refused above.
        for (int z = 1; z <= 3; ++z) {
            // The option is put before the command on purpose, in its joined form: "--z=2"
            // followed by "numbers".
            r = ParseArguments({"--z=" + std::to_string(z), command});
            ASSERT_TRUE(r.Ok) << English(r.Error);
            EXPECT_EQ(r.Options.ValueOf(control::NuclearCharge), z);
        }
    }
}

// The expected values agree with j × 20 / frames rounded down, for j from 0 to frames - 1. The
// strip thus starts at step 0 and stops short of step 20.
TEST(StripFrameStep, SpreadsThePeriodEvenly)
{
    // Collects the step of each frame of a strip, so a whole strip can be compared with one list.
    const auto steps = [](int32_t frames) {
        std::vector<int64_t> s;
        for (int32_t j = 0; j < frames; ++j)
            s.push_back(StripFrameStep(j, frames));
        return s;
    };
    EXPECT_EQ(steps(2), (std::vector<int64_t>{0, 10}));
    // 20 does not divide by 3, which shows the rounding: 20 / 3 gives 6 and 40 / 3 gives 13, so
    // the gaps are 6 and 7.
    EXPECT_EQ(steps(3), (std::vector<int64_t>{0, 6, 13}));
    EXPECT_EQ(steps(5), (std::vector<int64_t>{0, 4, 8, 12, 16}));
    // With the most frames allowed, each frame moves by one step and the last one is 19 × 20 / 20
    // = 19.
    EXPECT_EQ(steps(20).back(), 19);
}

// Arguments are judged from left to right: --help and --version decide the action as soon as they
// are reached, without a command.
TEST(ParseArguments, HelpAndVersionWinOverEverythingElse)
{
    // --bogus comes first, so it is refused before --help is seen.
    EXPECT_EQ(ParseArguments({"points", "--bogus", "--help"}).Ok, false) << "errors before --help still count";
    // The reverse order: parsing has already settled on the help, so the unknown option after it
    // does no harm.
    EXPECT_EQ(ParseArguments({"--help", "--bogus"}).Options.Action, Command::Help);
    EXPECT_EQ(ParseArguments({"--version"}).Options.Action, Command::Version);
}

// What the help says of each option: the commands named before the first ':'
// of its description ("points, png: animation steps"), and the commands
// whose usage line carries it ("numbers [--z Z]"). An option described once
// without such a list is general; otherwise the commands named must be
// exactly those it applies to.
TEST(Help, NamesEveryCommandEachOptionAppliesTo)
{
    // The callback returns the pattern it is handed, so the help is read in its untranslated
    // wording, which the parsing below depends on.
    const std::string help = HelpText([](const char*, const char* pattern) { return std::string(pattern); });
    // Gathered from the option table, so a word counts as a command here if at least one option
    // applies to it.
    std::set<std::string> commandNames;
    for (const OptionUse& use : OptionUses())
        commandNames.insert(use.Commands.begin(), use.Commands.end());
    // The zero-based column where descriptions start in the help. It has to follow the layout of
    // HelpText: names are read to the left of it and descriptions from it on.
    constexpr size_t DescriptionColumn = 22;

    // What the help claims about one option, gathered over all the lines that mention it.
    struct Said {
        std::set<std::string> Named;
        // Set once a description does not begin with a list of commands; it then excuses the
        // option from the check that every command is named.
        bool General = false;
    };
    std::map<std::string, Said> said;
    std::vector<std::string> lines;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Cuts each "--name" out of a piece of text. A name ends at a space, comma, '=' or ']', so
    // "[--z Z]" gives "--z" and a bracketed switch loses its closing bracket.
    const auto optionsIn = [](const std::string& text) {
        std::vector<std::string> names;
        for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
            const size_t end = text.find_first_of(" ,=]", at);
            // A name that runs to the end of the text has no end mark; the test for npos then
            // takes the rest of the string.
            names.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        }
        return names;
    };
    // Walks the lines by index rather than by value, because a description may continue on the
    // lines after the one that starts it.
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Keeps the lines indented by exactly two spaces, which start a command or an option.
        // Deeper ones continue an entry and are picked up below; the third character is read after
        // the length is checked.
        if (line.rfind("  ", 0) != 0 || line.size() <= 2 || line[2] == ' ')
            continue;
        // The first word of the entry. When the line has no further space, find returns npos, and
        // npos - 2 is still long enough a count to take the whole rest.
        const std::string head = line.substr(2, line.find(' ', 2) - 2);
        if (commandNames.count(head)) {  // a command's usage line and its options
            // The usage runs into the description's column only when it has a line to itself.
            const bool ownLine = line.size() <= DescriptionColumn || line[DescriptionColumn - 1] != ' ';
            // When a description shares the line, just the part before its column is scanned, so
            // an option mentioned in the description is not credited to this command.
            for (const std::string& option : optionsIn(ownLine ? line : line.substr(0, DescriptionColumn)))
                said[option].Named.insert(head);
            continue;
        }
        // What remains must be an option with a description on the same line; the length check
        // also makes the substr below valid.
        if (line[2] != '-' || line.size() <= DescriptionColumn)
            continue;
        std::string description = line.substr(DescriptionColumn);
        // Joins the continuation lines, recognised by 22 leading spaces, so that a list of
        // commands broken over two lines is seen whole before its colon is looked for.
        for (size_t j = i + 1; j < lines.size() && lines[j].rfind(std::string(DescriptionColumn, ' '), 0) == 0; ++j)
            description += ' ' + lines[j].substr(DescriptionColumn);
        std::set<std::string> named;
        const size_t colon = description.find(':');
        // Without a colon the length is 0 and the list is empty, so the option counts as general.
        std::istringstream list(description.substr(0, colon == std::string::npos ? 0 : colon));
        for (std::string word; std::getline(list, word, ',');) {
            // The commands are separated by a comma and a space; the space is removed so that "
            // png" is found as "png".
            word.erase(0, word.find_first_not_of(' '));
            // "points, png: animation steps" gives points and png. If the first word is no
            // command, the colon belongs to an ordinary sentence and reading stops; after a
            // command has been found, an unknown word is passed over.
            if (commandNames.count(word))
                named.insert(word);
            else if (named.empty())
                break;
        }
        for (const std::string& option : optionsIn(line.substr(0, DescriptionColumn))) {
            // Added to what earlier lines gave, because an option may be listed under several
            // commands and described more than once, each time for other commands.
            said[option].Named.insert(named.begin(), named.end());
            said[option].General |= named.empty();
        }
    }
    // Compares the table with the help in both directions: first no command too many, then none
    // left out.
    for (const OptionUse& use : OptionUses()) {
        const std::string name(use.Name);
        // Must come before said[name] is used, since indexing a map would create an empty entry
        // and hide that the option is absent from the help.
        ASSERT_TRUE(said.count(name)) << name << " is not in the help";
        const std::set<std::string> appliesTo(use.Commands.begin(), use.Commands.end());
        for (const std::string& command : said[name].Named)
            EXPECT_TRUE(appliesTo.count(command)) << "the help gives " << name << " for " << command;
        // A general description names no commands, so there is no list to be complete. The check
        // above still applies to commands whose usage line shows the option.
        if (said[name].General)
            continue;
        for (const std::string& command : appliesTo)
            EXPECT_TRUE(said[name].Named.count(command)) << "the help leaves out " << name << " for " << command;
    }
}

// The manual, as troff: its option names with the escapes taken out.
std::string ManPage()
{
    // The path is a macro that the build must define. A file that cannot be opened leaves the text
    // empty, which the size check in the manual's own test reports.
    std::ifstream in(ZELBRIN_MAN_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    std::string man = text.str();
    // Troff writes a literal dash as a backslash and a dash, so "\-\-size" becomes "--size". After
    // the erase the position is that of the dash itself, and the search goes on from there.
    for (size_t at = man.find("\\-"); at != std::string::npos; at = man.find("\\-", at))
        man.erase(at, 1);
    return man;
}

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes above 127. Dashes count, so "--to-scale" is read as one name.
bool IsNameChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_'; }

// The options a text names: "--name" (letters and inner dashes) and -o, -h,
// each standing alone.
std::set<std::string> OptionsIn(const std::string& text)
{
    std::set<std::string> names;
    // Stops at each dash and decides whether an option starts there.
    for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1)) {
        // A dash after a letter, digit, dash or underscore is inside a word, as in
        // "zelbrin-render", and starts no option.
        if (at > 0 && IsNameChar(text[at - 1]))
            continue;
        size_t end = at + 1;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        const std::string name = text.substr(at, end - at);
        // At least one lower-case letter must follow the two dashes and the name may not end in a
        // dash, so a bare "--" or a row of dashes is not taken for an option.
        const bool longName = name.size() > 2 && name[1] == '-' && std::islower(static_cast<unsigned char>(name[2])) &&
                              name.back() != '-';
        // Other single-dash words, such as a negative number, are ignored. A new short option has
        // to be added here, or the manual's mention of it goes unnoticed.
        if (longName || name == "-o" || name == "-h")
            names.insert(name);
        // Moves to the last character of the word, and the loop searches from the one after it, so
        // the dashes within a name are not examined again. For a lone dash this is the dash
        // itself, so the loop still advances.
        at = end - 1;
    }
    return names;
}

// The manual names every option and command the tool takes, and no option
// it does not take.
TEST(ManPage, NamesEveryOptionAndCommandTheToolTakes)
{
    const std::string man = ManPage();
    // A manual that could not be read is empty, and without this the loops below would report each
    // option as left out instead of the real cause. The path is printed for the same reason.
    ASSERT_GT(man.size(), 1000u) << ZELBRIN_MAN_PAGE;
    // These four are put in by hand; the rest come from the option table, so an option added there
    // is required in the manual at once.
    std::set<std::string> taken{"--help", "-h", "--version", "-o"};
    for (const OptionUse& use : OptionUses())
        taken.insert(std::string(use.Name));
    const std::set<std::string> named = OptionsIn(man);
    // The two loops check both directions: what the tool takes must be in the manual, and what the
    // manual names must be taken.
    for (const std::string& option : taken)
        EXPECT_TRUE(named.count(option)) << "the manual leaves out " << option;
    for (const std::string& option : named)
        EXPECT_TRUE(taken.count(option)) << "the manual names " << option << ", which the tool does not take";
    // Looks for the bold macro line of the synopsis followed by the command's name. Since ManPage
    // has removed the escapes, it matches whether or not the dash in the program's name was
    // escaped.
    for (const CommandRow& command : CommandRows())
        EXPECT_NE(man.find(".B zelbrin-render " + std::string(command.Name)), std::string::npos)
            << "the synopsis leaves out " << command.Name;
}

// A value as the tool's arguments write it.
std::string Arg(double value) { return scenes::FormatNumber({value, 6}); }

// One value tried for one lesson option of one command, with the expected outcome. The same
// control appears again for each command that reads it.
struct Bound {
    std::string Command;
    // Points into the control tables and owns nothing. It is also the control's identity: the test
    // below compares it with the rules' pointers and with &control::Lower.
    const scenes::Control* Of;
    // The text that follows '=' on the command line; empty for a switch, which is given without a
    // value.
    std::string Value;
    bool Taken;
};

// Every lesson option of every command that reads it: each bound taken
// (its row's; a rule binding it to another may still refuse the pair, but
// never the value), one step outside refused naming the option and both
// bounds; every choice taken, a name not among them refused.
std::vector<Bound> Bounds()
{
    std::vector<Bound> bounds;
    for (const CommandRow& command : CommandRows())
        for (const scenes::Control* c : ControlsOf(command)) {
            // A control without an option name cannot be given on the command line, so there is
            // nothing to try.
            if (c->Option.empty())
                continue;
            const std::string name(command.Name);
            // The kind decides what can be tried: ranges have ends and neighbours, choices have
            // names, and a switch can just be given.
            switch (c->Kind) {
            case scenes::ControlKind::Number:
            case scenes::ControlKind::Whole:
                bounds.push_back({name, c, Arg(c->Range.Min), true});
                bounds.push_back({name, c, Arg(c->Range.Max), true});
                bounds.push_back({name, c, Arg(c->Range.Max + c->Range.Step), false});
                // The value one step below the range is tried when it is not negative. With a
                // minimum of 1 and a step of 1 that is 0; with a minimum of 0 it would be -1,
                // which the next case covers.
                if (c->Range.Min - c->Range.Step >= 0)
                    bounds.push_back({name, c, Arg(c->Range.Min - c->Range.Step), false});
                // Puts a minus sign before one step, for instance "-1", so each numeric option is
                // also tried with a negative number.
                bounds.push_back({name, c, "-" + Arg(c->Range.Step), false});
                break;
            case scenes::ControlKind::Choice:
            case scenes::ControlKind::Set:
                // Each name is tried alone, for a set as well; combinations such as
                // "sum,clockwise" are covered by the waves test.
                for (const scenes::Choice& choice : c->Choices)
                    bounds.push_back({name, c, std::string(choice.Name), true});
                bounds.push_back({name, c, "none-such", false});
                break;
            case scenes::ControlKind::Switch:
                // A switch has no value that could lie outside a range, so it gets no refused
                // case.
                bounds.push_back({name, c, "", true});
                break;
            }
        }
    return bounds;
}

// Ties the Bound parameter to its suite; it needs no set-up.
class LessonOptionBounds : public testing::TestWithParam<Bound> {};

// Builds a complete command line around the one value under test, adding what the command and its
// rules require, so that a refusal can be blamed on that value.
TEST_P(LessonOptionBounds, AreTakenAndOneStepOutsideRefused)
{
    const Bound& b = GetParam();
    const std::string option(b.Of->Option);
    std::vector<std::string> args{b.Command};
    // The two tables refuse an output file, so just the other commands are given one. The options
    // follow as separate arguments.
    if (b.Command != "numbers" && b.Command != "transitions")
        args.insert(args.end(), {"-o", "out"});
    // A switch has to stand alone, since a value after '=' is itself refused.
    if (b.Of->Kind == scenes::ControlKind::Switch)
        args.push_back(option);
    else
        args.push_back(option + "=" + b.Value);
    // The other of a pair given too, where a rule wants both.
    const scenes::SceneRow* scene = SceneOf(RowOf(ParseArguments({b.Command}).Options.Action));
    // The scene is found from the action of a bare command, which is used even if that parse was
    // refused for lack of an output file, so the action must be set by then. A command without a
    // scene has no rules, and the empty span makes the loop do nothing.
    for (const scenes::SceneRule& rule : scene ? scene->Rules : std::span<const scenes::SceneRule>{}) {
        // Finds the partner of the tested control, whichever side of the rule it is on; null when
        // the rule does not concern it.
        const scenes::Control* other = rule.First == b.Of ? rule.Second : rule.Second == b.Of ? rule.First : nullptr;
        // The partner gets the far end of its range, to keep the two values apart: for the ladder,
        // --from=1 is joined by --to=10 and --from=10 by --to=1. Two equal levels would be refused
        // for that reason instead.
        if (other && rule.Is == scenes::Relation::Together)
            args.push_back(std::string(other->Option) + "=" +
                           Arg(b.Value == Arg(other->Range.Min) ? other->Range.Max : other->Range.Min));
    }
    // This control's option is tried together with an explicit mode. It is recognised by its
    // address, not by the text of its option.
    if (b.Of == &control::Lower)
        args.push_back("--mode=absorption");
    const ParseResult r = ParseArguments(args);
    const std::string message = English(r.Error);
    if (b.Taken) {
        // A taken value may still end in a refusal, for example because it does not fit its
        // partner. What may not appear is "OPTION must ", the wording used when the option's own
        // value is wrong.
        EXPECT_TRUE(r.Ok || message.find(option + " must ") == std::string::npos) << message;
        return;
    }
    ASSERT_FALSE(r.Ok);
    // The refusal has to name the very option under test; the space after "must" belongs to the
    // fixed wording searched for.
    EXPECT_NE(message.find(option + " must "), std::string::npos) << message;
    if (b.Of->Kind == scenes::ControlKind::Number || b.Of->Kind == scenes::ControlKind::Whole) {
        // The bounds are expected as in "from 1 to 10, not '0'": the lower between two spaces, the
        // upper between a space and a comma. The marks around them keep 1 from being found inside
        // 10.
        EXPECT_NE(message.find(" " + Arg(b.Of->Range.Min) + " "), std::string::npos) << message;
        EXPECT_NE(message.find(" " + Arg(b.Of->Range.Max) + ","), std::string::npos) << message;
    } else {
        // For a choice or a set there is no range to quote, so the message must list every name
        // that would have been accepted.
        for (const scenes::Choice& choice : b.Of->Choices)
            EXPECT_NE(message.find(std::string(choice.Name)), std::string::npos) << message;
    }
}

// The cases come from the command and control tables, so a control added there is tested under
// each command that reads it without a change here.
INSTANTIATE_TEST_SUITE_P(EveryLessonOption, LessonOptionBounds, testing::ValuesIn(Bounds()),
                         [](const testing::TestParamInfo<Bound>& info) {
                             // Command, option, expected outcome and value make up the name, so a
                             // failure can be understood from the test's name alone.
                             std::string name = info.param.Command + "_" + std::string(info.param.Of->Option) + "_" +
                                                (info.param.Taken ? "takes_" : "refuses_") + info.param.Value;
                             // GoogleTest accepts letters, digits and underscores in a test name,
                             // so the dashes of the option and the point of a decimal are
                             // replaced.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             // The replacement can make two names equal, and GoogleTest demands
                             // unique ones; the index keeps them apart.
                             return name + "_" + std::to_string(info.index);
                         });

// Each lesson option is in the help, with its bounds or its choices, and in the manual.
TEST(LessonOptions, AreInTheHelpAndTheManual)
{
    // As in the help test above, the patterns are returned unchanged, so bounds and names are
    // looked for in the untranslated text.
    const std::string help = HelpText([](const char*, const char* pattern) { return std::string(pattern); });
    // Read once for all options; an unreadable manual gives an empty set, and then each option
    // fails its check.
    const std::set<std::string> manual = OptionsIn(ManPage());
    for (const CommandRow& command : CommandRows())
        for (const scenes::Control* c : ControlsOf(command)) {
            if (c->Option.empty())
                continue;
            const std::string option(c->Option);
            EXPECT_TRUE(manual.count(option)) << option;
            // The option's own lines in the help: the one it starts and those that continue it.
            std::string lines;
            std::istringstream in(help);
            bool within = false;
            for (std::string line; std::getline(in, line);) {
                // An entry starts with the option followed by a space or the line's end, so "--to"
                // does not match "--to-scale". It goes on over lines indented by 22 spaces and
                // ends at the first other line. The flag starts false, so indented lines before
                // the entry are not collected.
                within = line.rfind("  " + option + " ", 0) == 0 || line == "  " + option ||
                         (within && line.rfind(std::string(22, ' '), 0) == 0);
                if (within)
                    lines += line + '\n';
            }
            // Without any lines, the checks below would fail one after another for the same
            // reason; this names the option and stops.
            ASSERT_FALSE(lines.empty()) << option << " is not in the help";
            std::string flat;
            // Turns each run of spaces and line breaks into one space and drops leading ones, so
            // "0.1 to" at the end of one line and "60" on the next are found as "0.1 to 60".
            for (const char ch : lines)
                if (!std::isspace(static_cast<unsigned char>(ch)) || (!flat.empty() && flat.back() != ' '))
                    flat += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
            if (c->Kind == scenes::ControlKind::Number || c->Kind == scenes::ControlKind::Whole) {
                // The help must quote the same bounds that the parser enforces, written by the
                // same Arg as the tested values, so a changed range cannot leave old text behind.
                EXPECT_NE(flat.find(Arg(c->Range.Min) + " to " + Arg(c->Range.Max)), std::string::npos)
                    << option << ":\n" << lines;
            }
            // Needs no test of the kind: a control without choices has nothing to loop over. The
            // original lines are printed on failure, since they are easier to find in the help
            // than the joined text.
            for (const scenes::Choice& choice : c->Choices)
                EXPECT_NE(flat.find(std::string(choice.Name)), std::string::npos) << option << ":\n" << lines;
        }
}

}  // namespace

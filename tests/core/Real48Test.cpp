// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "Real48.h"
#include "RealPrinting.h"
#include "WaveDefinition.h"

using zelbrin::ExtendedReal;
using zelbrin::FloatError;
using zelbrin::Real48;

namespace {

// x = (sig64 × 2^-63) × 2^exp.
ExtendedReal FromSignificand(uint64_t sig64, int exp) { return ExtendedReal::FromParts(false, exp, sig64); }
// Only the top bit of the significand is set, so it stands for exactly 1 and the value is 2^exp.
ExtendedReal PowerOfTwo(int exp) { return FromSignificand(uint64_t{1} << 63, exp); }

// Expected is the result for Input as given; the test derives the result for the negated input
// from it.
struct StoreCase {
    const char* Name;
    ExtendedReal Input;
    ExtendedReal Expected;
};

class Real48Store : public testing::TestWithParam<StoreCase> {};

TEST_P(Real48Store, RoundsToFortyBits)
{
    const StoreCase& c = GetParam();
    EXPECT_TRUE(Real48::Store(c.Input).Value().SameBits(c.Expected)) << testing::PrintToString(Real48::Store(c.Input).Value());
    // A zero result has no sign, so an expected zero is not negated: a tiny negative input must
    // store as plain zero too.
    EXPECT_TRUE(Real48::Store(-c.Input).Value().SameBits(c.Expected.IsZero() ? c.Expected : -c.Expected))
        << "sign is symmetric";
    // Forty significant bits fit in a double's 53, and the exponents kept, -128 to 126, lie well
    // within its range.
    EXPECT_EQ(Real48::Store(c.Input).AsDouble(), c.Expected.ToDouble()) << "the double holds it exactly";
}

// Bit 41 of the significand is 1 << 23 in the 64-bit significand.
constexpr uint64_t One = uint64_t{1} << 63;
constexpr uint64_t Bit41 = uint64_t{1} << 23;
// One unit of the last bit kept, bit 40. It is twice Bit41, so Bit41 alone is exactly half a unit,
// a tie.
constexpr uint64_t Low40Step = uint64_t{1} << 24;

// The range is judged after rounding to 40 bits. At exponent -129, a significand of all ones
// carries up to 2^-128 and is kept, while the one that is 2 * Bit41 smaller rounds to forty ones,
// stays below 2^-128 and becomes zero. CarryRaisesExponent is a tie on forty ones: the carry runs
// through every bit and gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Real48Store,
    testing::Values(StoreCase{"Integer", ExtendedReal(105), ExtendedReal(105)},
                    StoreCase{"FortyBitValueIsExact", FromSignificand(One | Low40Step, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"BelowTieTruncates", FromSignificand(One | (Bit41 - 1), 0), ExtendedReal(1)},
                    StoreCase{"TieGoesAway", FromSignificand(One | Bit41, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"TieAwayFromOddToo", FromSignificand(One | Low40Step | Bit41, 0),
                              FromSignificand(One | 2 * Low40Step, 0)},
                    StoreCase{"AboveTieRoundsUp", FromSignificand(One | Bit41 | 1, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"CarryRaisesExponent", FromSignificand(~uint64_t{0} - (Bit41 - 1), 0), ExtendedReal(2)},
                    StoreCase{"CarryAtAllOnes", FromSignificand(~uint64_t{0}, 5), ExtendedReal(64)},
                    StoreCase{"SmallestKept", PowerOfTwo(-128), PowerOfTwo(-128)},
                    StoreCase{"BelowRangeIsZero", FromSignificand(~uint64_t{0} - 2 * Bit41, -129), ExtendedReal()},
                    StoreCase{"RoundsUpIntoRange", FromSignificand(~uint64_t{0}, -129), PowerOfTwo(-128)},
                    StoreCase{"LargestKept", FromSignificand(~uint64_t{0} << 24, 126), FromSignificand(~uint64_t{0} << 24, 126)},
                    StoreCase{"Zero", ExtendedReal(), ExtendedReal()}, StoreCase{"NegativeZeroStoresPlain", -ExtendedReal(), ExtendedReal()}),
    [](const testing::TestParamInfo<StoreCase>& info) { return info.param.Name; });

// The upper limit lies between forty ones at exponent 126, which the table above keeps, and 2^127,
// which raises. Infinity and NaN raise as well, so neither is ever stored.
TEST(Real48, OverflowAndInvalidRaise)
{
    EXPECT_THROW(Real48::Store(PowerOfTwo(127)), FloatError);
    EXPECT_THROW(Real48::Store(FromSignificand(~uint64_t{0}, 126)), FloatError) << "rounds up to 2^127";
    EXPECT_THROW(Real48::Store(INFINITY), FloatError);
    EXPECT_THROW(Real48::Store(NAN), FloatError);
}

// A double's significand goes through the same rounding: its 41st bit decides.
TEST(Real48, DoublesStoreLikeTheirExactValue)
{
    // The last bit kept of a number near 1 is worth 2^-39. 0x1.0000000001p0 is 1 + 2^-40, an exact
    // tie, and 0x1.0000000000fffp0 lies just below it. The all-ones value carries up to -64.
    const double cases[] = {0.1, 1.0 / 3, 2.0 / 3, 0x1.0000000001p0, 0x1.0000000000fffp0, -0x1.fffffffffffffp5, 1e-38};
    for (double d : cases)
        EXPECT_TRUE(Real48::Store(d).Value().SameBits(Real48::Store(ExtendedReal(d)).Value())) << d;
    EXPECT_EQ(Real48::Store(0x1.0000000001p0).AsDouble(), 0x1.0000000002p0) << "a tie goes away from zero";
    EXPECT_EQ(Real48::Store(0x1.0000000000fffp0).AsDouble(), 1.0);
}

TEST(Real48, IntegersAreExact)
{
    // An int32_t needs at most 32 significant bits, fewer than the 40 kept, so nothing is rounded.
    for (int32_t i : {-1000, -1, 1, 4, 10, 294, 1 << 30})
        EXPECT_EQ(Real48::FromInt(i).Value(), ExtendedReal(i));
}

// The first byte is the exponent plus 129, and 0 there means zero, so 2^-128 with byte 0x01 is the
// smallest magnitude. The last byte has the sign in its top bit and the leading fraction bits
// below; the leading 1 is implied. Ten is 1.25 × 2^3: 3 + 129 is 0x84, and the fraction 0.25 gives
// 0x20.
TEST(Real48, BytesFollowTheSixByteLayout)
{
    using Bytes = std::array<uint8_t, 6>;
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48::FromInt(1)), (Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48::FromInt(-1)), (Bytes{0x81, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48::Store(1.5)), (Bytes{0x81, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48::FromInt(10)), (Bytes{0x84, 0, 0, 0, 0, 0x20}));
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48()), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zelbrin::test::StoredBytes(Real48::Store(PowerOfTwo(-128))), (Bytes{0x01, 0, 0, 0, 0, 0}));
}

}  // namespace

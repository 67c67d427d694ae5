#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Real48.h"

using zelbrin::FloatError;
using zelbrin::Real48;

namespace {

// x = (sig64 × 2^-63) × 2^exp, built exactly in long double.
long double FromSignificand(uint64_t sig64, int exp) { return std::ldexp(static_cast<long double>(sig64), exp - 63); }

struct StoreCase {
    const char* Name;
    long double Input;
    long double Expected;
};

class Real48Store : public testing::TestWithParam<StoreCase> {};

TEST_P(Real48Store, RoundsToFortyBits)
{
    const StoreCase& c = GetParam();
    EXPECT_EQ(Real48::Store(c.Input).Value(), c.Expected) << std::hexfloat << c.Input;
    EXPECT_EQ(Real48::Store(-c.Input).Value(), -c.Expected) << "sign is symmetric";
}

// Bit 41 of the significand is 1 << 23 in the 64-bit significand.
constexpr uint64_t One = uint64_t{1} << 63;
constexpr uint64_t Bit41 = uint64_t{1} << 23;
constexpr uint64_t Low40Step = uint64_t{1} << 24;

INSTANTIATE_TEST_SUITE_P(
    Cases, Real48Store,
    testing::Values(StoreCase{"Integer", 105.0L, 105.0L},
                    StoreCase{"FortyBitValueIsExact", FromSignificand(One | Low40Step, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"BelowTieTruncates", FromSignificand(One | (Bit41 - 1), 0), 1.0L},
                    StoreCase{"TieGoesAway", FromSignificand(One | Bit41, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"TieAwayFromOddToo", FromSignificand(One | Low40Step | Bit41, 0),
                              FromSignificand(One | 2 * Low40Step, 0)},
                    StoreCase{"AboveTieRoundsUp", FromSignificand(One | Bit41 | 1, 0), FromSignificand(One | Low40Step, 0)},
                    StoreCase{"CarryRaisesExponent", FromSignificand(~uint64_t{0} - (Bit41 - 1), 0), 2.0L},
                    StoreCase{"CarryAtAllOnes", FromSignificand(~uint64_t{0}, 5), 64.0L},
                    StoreCase{"SmallestKept", std::ldexp(1.0L, -128), std::ldexp(1.0L, -128)},
                    StoreCase{"BelowRangeIsZero", FromSignificand(~uint64_t{0} - 2 * Bit41, -129), 0.0L},
                    StoreCase{"RoundsUpIntoRange", FromSignificand(~uint64_t{0}, -129), std::ldexp(1.0L, -128)},
                    StoreCase{"LargestKept", FromSignificand(~uint64_t{0} << 24, 126), FromSignificand(~uint64_t{0} << 24, 126)},
                    StoreCase{"Zero", 0.0L, 0.0L}),
    [](const testing::TestParamInfo<StoreCase>& info) { return info.param.Name; });

TEST(Real48, OverflowAndInvalidRaise)
{
    EXPECT_THROW(Real48::Store(std::ldexp(1.0L, 127)), FloatError);
    EXPECT_THROW(Real48::Store(FromSignificand(~uint64_t{0}, 126)), FloatError) << "rounds up to 2^127";
    EXPECT_THROW(Real48::Store(INFINITY), FloatError);
    EXPECT_THROW(Real48::Store(NAN), FloatError);
}

// The arithmetic rounding agrees with the bit-level one everywhere, ties and
// carries included: random significands with their low 24 bits forced to the
// interesting patterns, over the whole exponent range.
TEST(Real48, ArithmeticPathMatchesBitPath)
{
    std::mt19937_64 random(42);
    const uint64_t lowPatterns[] = {0, Bit41, Bit41 - 1, Bit41 + 1, Low40Step - 1, 1};
    for (int trial = 0; trial < 200000; ++trial) {
        uint64_t sig = random() | One;
        const uint64_t low = lowPatterns[trial % 6];
        sig = (sig & ~(Low40Step - 1)) | low;
        if (trial % 97 == 0)
            sig |= ~(Low40Step - 1);  // all ones above: carries
        const int exp = static_cast<int>(random() % 300) - 150;
        const long double x = (trial & 1 ? -1 : 1) * FromSignificand(sig, exp);
        long double bits = 0, fast = 0;
        bool bitsThrew = false, fastThrew = false;
        try { bits = Real48::Round40Bits(x); } catch (const FloatError&) { bitsThrew = true; }
        try { fast = Real48::Round40(x); } catch (const FloatError&) { fastThrew = true; }
        ASSERT_EQ(bitsThrew, fastThrew) << std::hexfloat << x;
        ASSERT_EQ(bits, fast) << std::hexfloat << x;
    }
}

TEST(Real48, IntegersAreExact)
{
    for (int32_t i : {-1000, -1, 1, 4, 10, 294, 1 << 30})
        EXPECT_EQ(Real48::FromInt(i).Value(), i);
}

TEST(Real48, BytesFollowTheSixByteLayout)
{
    using Bytes = std::array<uint8_t, 6>;
    EXPECT_EQ(Real48::FromInt(1).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Real48::FromInt(-1).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(Real48::Store(1.5L).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(Real48::FromInt(10).Bytes(), (Bytes{0x84, 0, 0, 0, 0, 0x20}));
    EXPECT_EQ(Real48().Bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Real48::Store(std::ldexp(1.0L, -128)).Bytes(), (Bytes{0x01, 0, 0, 0, 0, 0}));
}

}  // namespace

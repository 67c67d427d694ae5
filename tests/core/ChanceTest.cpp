// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's chance: the generator against the published outputs of its
// two algorithms, the draws' distributions, and the logarithm and exponential
// written from + − × ÷, against the C library's to a few units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Chance.h"
#include "PortableMath.h"

using namespace zelbrin;

namespace {

// splitmix64 from state 0: the first outputs its author publishes with it.
TEST(Chance, SplitMixGivesItsPublishedOutputs)
{
    uint64_t state = 0;
    for (const uint64_t expected : {0xe220a8397b1dcdafu, 0x6e789e6aa1b965f4u, 0x06c45d188009454fu, 0xf88bb8a8724c81ecu})
        EXPECT_EQ(SplitMix64(state), expected);
}

// xoshiro256** from the state splitmix64 gives seed 0 (worked out with the
// authors' reference code, which gives 11520, 0, 1509978240, … from the
// state 1, 2, 3, 4), and stream 1 from splitmix64's next four outputs.
TEST(Chance, XoshiroFromTheSeedsState)
{
    Chance chance(0);
    for (const uint64_t expected : {0x99ec5f36cb75f2b4u, 0xbf6e1f784956452au, 0x1a5f849d4933e6e0u, 0x6aa594f1262d2d2cu})
        EXPECT_EQ(chance.Next(), expected);
    Chance second(0, 1);
    EXPECT_EQ(second.Next(), 0x657a983d215193d9u);
    EXPECT_EQ(second.Next(), 0xe4610125ff96ac53u);
}

TEST(Chance, UniformsStayInsideTheirIntervals)
{
    Chance chance(12345);
    for (int i = 0; i < 100000; ++i) {
        const double u = chance.Uniform(), v = chance.OpenUniform();
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
        ASSERT_GT(v, 0);
        ASSERT_LT(v, 1);
    }
}

// Moments of the draws against their distributions, within 4 standard
// errors of N = 200000: uniform mean ½ (σ² 1/12), exponential mean and σ
// 1/rate, normal mean 0 and variance 1 (the variance's σ² is 2 for a normal).
TEST(Chance, DrawsFollowTheirDistributions)
{
    Chance chance(2024);
    const int n = 200000;
    double uniform = 0, exponential = 0, normal = 0, normal2 = 0;
    for (int i = 0; i < n; ++i) {
        uniform += chance.Uniform();
        exponential += chance.Exponential(4);
        const double z = chance.Normal();
        normal += z;
        normal2 += z * z;
    }
    EXPECT_NEAR(uniform / n, 0.5, 4 * std::sqrt(1.0 / 12 / n));
    EXPECT_NEAR(exponential / n, 0.25, 4 * 0.25 / std::sqrt(n));
    EXPECT_NEAR(normal / n, 0, 4 / std::sqrt(n));
    EXPECT_NEAR(normal2 / n, 1, 4 * std::sqrt(2.0 / n));
}

// Picks in proportion to the weights (binomial σ within 4), never a zero weight.
TEST(Chance, PicksInProportionToTheWeights)
{
    Chance chance(99);
    const std::vector<double> weights = {0, 1, 0, 3, 6, 0};
    std::vector<int> counts(weights.size(), 0);
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        ++counts[chance.Pick(weights)];
    for (size_t i = 0; i < weights.size(); ++i) {
        const double p = weights[i] / 10;
        EXPECT_NEAR(counts[i], n * p, 4 * std::sqrt(n * p * (1 - p)) + 1e-9) << i;
    }
    EXPECT_EQ(chance.Pick(std::vector<double>{0, 0, 2}), 2u);
}

// Ln and Exp against the C library's: both within a few units in the last
// place, so either is fine as a number; only ours gives the same bits everywhere.
TEST(PortableMath, LnAndExpAgreeWithTheLibraryToTheLastPlaces)
{
    for (const double x : {1e-300, 1e-10, 0.001, 0.25, 0.5, 0.70710678, 0.9999999, 1.0, 1.0000001, 1.5, 2.0, 2.718281828,
                           10.0, 123456.789, 1e10, 1e300, 4.9e-324}) {
        EXPECT_NEAR(Ln(x), std::log(x), 4e-16 * std::fmax(1, std::fabs(std::log(x)))) << x;
    }
    for (const double x : {-700.0, -50.0, -1.0, -1e-8, 0.0, 1e-8, 0.3465, 0.5, 1.0, 2.5, 50.0, 700.0})
        EXPECT_NEAR(Exp(x), std::exp(x), 6e-16 * std::exp(x)) << x;
    for (const double x : {0.0625, 0.25, 0.9})
        EXPECT_NEAR(Power(x, 1.53), std::pow(x, 1.53), 1e-15) << x;
    EXPECT_EQ(Ln(1), 0);
    EXPECT_EQ(Exp(0), 1);
    EXPECT_TRUE(std::isinf(Ln(0)) && Ln(0) < 0);
    EXPECT_TRUE(std::isnan(Ln(-1)));
    EXPECT_EQ(Exp(-1000), 0);
    EXPECT_TRUE(std::isinf(Exp(1000)));
    EXPECT_EQ(Power(0, 0.8), 0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live atom's chance: a seeded generator of integers and the draws made
// from its bits with + − × ÷, sqrt and PortableMath's Ln only, so that one
// seed gives the same numbers on x86-64, ARM and WebAssembly.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zelbrin {

// xoshiro256** (D. Blackman and S. Vigna, "Scrambled linear pseudorandom
// number generators", ACM Trans. Math. Softw. 47, 36 (2021)), its state
// filled by splitmix64 from the seed as its authors advise. Stream k of a
// seed starts from splitmix64's outputs 4k to 4k + 3, so two streams of one
// seed never share a state.
class Chance {
public:
    explicit Chance(uint64_t seed, uint64_t stream = 0);

    uint64_t Next();
    // [0, 1): the top 53 bits over 2⁵³.
    double Uniform();
    // (0, 1): the same bits, moved half a step in, never 0.
    double OpenUniform();
    // A waiting time of a process at this rate (per unit time): −ln u / rate.
    double Exponential(double rate);
    // Standard normal, by Marsaglia's polar method (one of each pair kept).
    double Normal();
    // An index with chance in proportion to its weight (each ≥ 0, their sum
    // above 0): the first whose running sum passes u·sum. The last with a
    // weight above 0 where rounding leaves u·sum at the sum.
    size_t Pick(std::span<const double> weights);

private:
    uint64_t s_[4];
};

// splitmix64's step: the state advanced and its mixed output.
uint64_t SplitMix64(uint64_t& state);

}  // namespace zelbrin

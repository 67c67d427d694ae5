// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chance.h"

#include <cmath>

#include "PortableMath.h"

namespace zelbrin {

namespace {

// k must stay within 1 to 63, since a shift by 64 is undefined; the calls here pass 7 and 45.
constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr double TwoToMinus53 = 1.0 / 9007199254740992.0;

}  // namespace

uint64_t SplitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

Chance::Chance(uint64_t seed, uint64_t stream)
{
    uint64_t state = seed;
    // Each stream owns four outputs, so stream 2 discards eight first; the cost grows with the
    // stream number.
    for (uint64_t skip = 0; skip < 4 * stream; ++skip)
        SplitMix64(state);
    for (uint64_t& word : s_)
        word = SplitMix64(state);
}

uint64_t Chance::Next()
{
    const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below; the xors work in place, so their order is part of the
    // sequence.
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

double Chance::Uniform() { return static_cast<double>(Next() >> 11) * TwoToMinus53; }

double Chance::OpenUniform() { return (static_cast<double>(Next() >> 11) + 0.5) * TwoToMinus53; }

double Chance::Exponential(double rate) { return -Ln(OpenUniform()) / rate; }

double Chance::Normal()
{
    for (;;) {
        // u is drawn before v, as separate declarators are evaluated in order.
        const double u = 2 * Uniform() - 1, v = 2 * Uniform() - 1;
        const double s = u * u + v * v;
        // Rejects points outside the unit circle and the centre, where s would divide by zero, so
        // the number of draws varies.
        if (s > 0 && s < 1)
            return u * std::sqrt(-2 * Ln(s) / s);
    }
}

size_t Chance::Pick(std::span<const double> weights)
{
    double total = 0;
    for (const double w : weights)
        total += w;
    const double u = Uniform() * total;
    double running = 0;
    size_t last = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0))
            continue;
        running += weights[i];
        last = i;
        // Weights {1, 0, 3} with u = 2: running goes 1, then 4, giving index 2.
        if (u < running)
            return i;
    }
    return last;
}

}  // namespace zelbrin

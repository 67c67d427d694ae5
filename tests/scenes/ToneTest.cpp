// SPDX-License-Identifier: GPL-3.0-or-later
// The wave's tone: the WAV file's form, and its spectrum by a plain DFT.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "Tone.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

uint32_t LittleEndian(const std::string& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(k)]);
    return value;
}

TEST(WavFile, IsSixteenBitMonoPcmAtTheToneRate)
{
    const std::vector<int16_t> samples = ToneSamples(4, 44100 / 2);
    const std::string wav = WavFile(samples);
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(LittleEndian(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(LittleEndian(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(LittleEndian(wav, 24, 4), 44100u);
    EXPECT_EQ(LittleEndian(wav, 28, 4), 88200u);
    EXPECT_EQ(LittleEndian(wav, 32, 2), 2u);
    EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(LittleEndian(wav, 40, 4), 2 * samples.size());
    // Samples as written, negative ones in two's complement.
    for (const size_t j : {size_t{0}, size_t{57}, size_t{100}, samples.size() - 1})
        EXPECT_EQ(static_cast<int16_t>(LittleEndian(wav, 44 + 2 * j, 2)), samples[j]) << "sample " << j;
}

TEST(WavFile, EmptyIsAValidFile)
{
    const std::string wav = WavFile({});
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(LittleEndian(wav, 40, 4), 0u);
    EXPECT_EQ(LittleEndian(wav, 4, 4), 36u);
}

TEST(ToneSamples, EveryLapStartsAtTheWavesStartAndStaysInRange)
{
    for (const double n : {0.5, 3.5, 4.0, 10.0}) {
        const auto samples = ToneSamples(n, 44100);
        // Lap starts fall on samples every 44100/gcd(110, 44100) = 4410 samples.
        for (size_t j = 0; j < samples.size(); j += 4410)
            EXPECT_EQ(samples[j], 26214) << "n " << n << " sample " << j;
        for (const int16_t s : samples)
            ASSERT_LE(std::abs(int{s}), 26214);
    }
}

// Energy at one frequency bin of a one-second signal against all of it
// (Parseval: the bins k and N − k of a real signal share a tone's energy).
double ShareAt(const std::vector<int16_t>& x, int hertz)
{
    const double n = static_cast<double>(x.size());
    std::complex<double> bin = 0;
    double energy = 0;
    for (size_t j = 0; j < x.size(); ++j) {
        const double angle = -2 * std::numbers::pi * std::fmod(double(hertz) * double(j), n) / n;
        bin += double(x[j]) * std::polar(1.0, angle);
        energy += double(x[j]) * double(x[j]);
    }
    return 2 * std::norm(bin) / (n * energy);
}

struct SpectrumCase {
    double N;
    bool Pure;
};

class ToneSpectrum : public testing::TestWithParam<SpectrumCase> {};

TEST_P(ToneSpectrum, WholeNIsOneHarmonicAt110nHertz)
{
    const SpectrumCase c = GetParam();
    const auto samples = ToneSamples(c.N, ToneSampleRate);  // one second: bins 1 Hz apart
    // The harmonic nearest 110·n, the only one a whole n has.
    const int harmonic = static_cast<int>(std::lround(c.N)) * LapsPerSecond;
    const double share = ShareAt(samples, harmonic);
    if (c.Pure) {
        EXPECT_GT(share, 1 - 1e-6) << harmonic << " Hz";
    } else {
        // Spread over harmonics by the jump at the join: no single tone.
        EXPECT_LT(share, 0.99) << harmonic << " Hz";
        EXPECT_LT(ShareAt(samples, harmonic + LapsPerSecond), 0.99);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ToneSpectrum,
                         testing::Values(SpectrumCase{1, true}, SpectrumCase{2, true}, SpectrumCase{4, true},
                                         SpectrumCase{7, true}, SpectrumCase{10, true}, SpectrumCase{0.5, false},
                                         SpectrumCase{2.5, false}, SpectrumCase{3.5, false},
                                         SpectrumCase{3.25, false}, SpectrumCase{3.1, false},
                                         SpectrumCase{9.9, false}),
                         [](const auto& info) {
                             std::string name = "n" + std::to_string(info.param.N);
                             name = name.substr(0, name.find_last_not_of('0') + 1);
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             if (name.back() == '_')
                                 name.pop_back();
                             return name;
                         });

TEST(ToneSpectrum, FourIsConcertA)
{
    const auto samples = ToneSamples(4, ToneSampleRate);
    EXPECT_GT(ShareAt(samples, 440), 1 - 1e-6);
    EXPECT_LT(ShareAt(samples, 330), 1e-9);
    EXPECT_LT(ShareAt(samples, 550), 1e-9);
}

}  // namespace

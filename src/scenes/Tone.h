// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of the wave: one lap of r − R over θ from 0 to 2π played as one
// period of a tone that loops at 110 laps a second, so n = 4 is a pure 440 Hz
// tone and a non-whole n buzzes with the jump at the join.
#include <cstdint>
#include <string>
#include <vector>

#include "Ranges.h"

namespace zelbrin::scenes {

inline constexpr int32_t ToneSampleRate = range::ToneSampleRate;
inline constexpr int32_t LapsPerSecond = range::ToneLapsPerSecond;
// Full scale is left some headroom: a lap's extremes reach ±0.8 of it.
inline constexpr double ToneLevel = 0.8;

// `count` samples of the tone for quantum number n: sample j is
// cos(n·2π·x) at the lap position x = frac(110·j / 44100), computed in
// integers so that every lap is the same.
std::vector<int16_t> ToneSamples(double quantumNumber, int64_t count);

// A complete WAV file in memory: 16-bit signed little-endian PCM, one channel.
std::string WavFile(const std::vector<int16_t>& samples, int32_t sampleRate = ToneSampleRate);

}  // namespace zelbrin::scenes

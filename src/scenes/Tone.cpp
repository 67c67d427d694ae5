// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tone.h"

#include <cmath>

#include "WaveModel.h"

namespace zelbrin::scenes {

// Renders the wave's shape as 16-bit samples and, separately, wraps samples in a WAV header, whose
// rate must match the one they were rendered at or the pitch shifts.
std::vector<int16_t> ToneSamples(double quantumNumber, int64_t count)
{
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(count));
    for (int64_t j = 0; j < count; ++j) {
        // The lap position as a whole fraction of the sample rate.
        const int64_t position = (j * LapsPerSecond) % ToneSampleRate;
        const double value = WaveShape(quantumNumber, double(position) / ToneSampleRate);
        // The peak is 0.8 · 32767 = 26213.6, rounded to 26214, so the cast cannot overflow.
        samples.push_back(static_cast<int16_t>(std::lround(ToneLevel * 32767 * value)));
    }
    return samples;
}

namespace {

// Shifting puts the low byte first whatever the host's byte order: 44100 (0xAC44) in two bytes
// gives 44 AC.
void PutLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int k = 0; k < size; ++k)
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFFu));
}

}  // namespace

std::string WavFile(const std::vector<int16_t>& samples, int32_t sampleRate)
{
    constexpr uint32_t Channels = 1, BytesPerSample = 2;
    // WAV sizes are 32-bit, so header and data together must stay below 4 GiB.
    const auto dataSize = static_cast<uint32_t>(samples.size() * BytesPerSample);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // This size leaves out the 8 bytes up to its own end: 44 − 8 = 36.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // the format chunk's size
    PutLittleEndian(bytes, 1, 2);   // PCM
    PutLittleEndian(bytes, Channels, 2);
    PutLittleEndian(bytes, static_cast<uint32_t>(sampleRate), 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(sampleRate) * Channels * BytesPerSample, 4);  // bytes a second
    PutLittleEndian(bytes, Channels * BytesPerSample, 2);                                    // a frame's bytes
    PutLittleEndian(bytes, 8 * BytesPerSample, 2);                                           // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    // Going through uint16_t keeps a negative sample's bits: −1 is written as FF FF.
    for (const int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

}  // namespace zelbrin::scenes

// SPDX-License-Identifier: GPL-3.0-or-later
// The core over random picture sizes, quantum numbers and step counts: no
// crash, no undefined behaviour, every wave point within the fitted orbit's
// reach, and the 6-byte store monotonic.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

template <class T>
T Take(const uint8_t*& data, size_t& size)
{
    T value{};
    const size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int32_t width = 1 + Take<uint16_t>(data, size) % 8192;
    const int32_t height = 1 + Take<uint16_t>(data, size) % 8192;
    const int32_t n = 1 + Take<uint8_t>(data, size) % 10;
    const int steps = Take<uint8_t>(data, size) % 64;

    OrbitViewState state = StateAfterSteps(n, steps, width, height);
    Check(state.Phase.Value() >= ExtendedReal() && state.Phase.Value() <= FullTurn);
    const int32_t reach = state.Radius + state.Amplitude;
    for (const Point& p : ComputeWavePoints(state)) {
        Check(p.X >= state.CentreX - reach && p.X <= state.CentreX + reach);
        Check(p.Y >= state.CentreY - reach && p.Y <= state.CentreY + reach);
    }
    // Drawing is exercised on small pictures only, to keep runs quick.
    if (width <= 512 && height <= 512) {
        Surface surface(width, height);
        Canvas canvas(surface);
        DrawnWave drawn;
        FullRedraw(state, canvas, drawn);
        AnimationStep(state, canvas, drawn);
        DrawWave(state, canvas, drawn);
        DrawWave(state, canvas, drawn);
        Check(FreshPicture(state, width, height) == surface);
    }

    // Store is monotonic: x <= y gives Store(x) <= Store(y).
    auto takeReal = [&] {
        const uint64_t sig = Take<uint64_t>(data, size);
        const int8_t exponent = Take<int8_t>(data, size);
        return ExtendedReal::FromParts(exponent & 1, exponent / 2, sig);  // within ±2^64
    };
    while (size >= 2 * (sizeof(uint64_t) + 1)) {
        ExtendedReal x = takeReal(), y = takeReal();
        if (y < x)
            std::swap(x, y);
        Check(Real48::Store(x).Value() <= Real48::Store(y).Value());
    }
    return 0;
}

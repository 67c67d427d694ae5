// The core over random picture sizes, quantum numbers and step counts: no
// crash, no undefined behaviour, every wave point within the fitted orbit's
// reach, and the 6-byte store monotonic.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

    OrbitViewState state = InitialState(n);
    for (int k = 0; k < steps; ++k)
        StepPhase(state);
    Check(state.Phase.Value() >= 0 && state.Phase.Value() <= FullTurn);
    Fit(state, width, height);
    const int32_t reach = state.Radius + state.Amplitude;
    for (const Point& p : ComputeWavePoints(state)) {
        Check(p.X >= state.CentreX - reach && p.X <= state.CentreX + reach);
        Check(p.Y >= state.CentreY - reach && p.Y <= state.CentreY + reach);
    }
    // Drawing is exercised on small pictures only, to keep runs quick.
    if (width <= 512 && height <= 512) {
        Surface surface(width, height);
        Canvas canvas(surface);
        FullRedraw(state, canvas);
        const Surface before = surface;
        AnimationStep(state, canvas);
        DrawWave(state, canvas);
        DrawWave(state, canvas);
        Surface fresh(width, height);
        Canvas freshCanvas(fresh);
        FullRedraw(state, freshCanvas);
        Check(fresh == surface);
        (void)before;
    }

    // Store is monotonic: x <= y gives Store(x) <= Store(y).
    while (size >= 2 * sizeof(long double)) {
        long double x = Take<long double>(data, size), y = Take<long double>(data, size);
        if (!(x == x) || !(y == y) || std::abs(x) >= 0x1p126L || std::abs(y) >= 0x1p126L)
            continue;
        if (y < x)
            std::swap(x, y);
        Check(Real48::Store(x).Value() <= Real48::Store(y).Value());
    }
    return 0;
}

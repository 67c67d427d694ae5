#pragma once
#include <cstdint>
#include <string>

#include "Canvas.h"
#include "Orbit.h"

namespace zelbrin::tool {

// The window's state after its creation handler and `steps` animation steps
// from phase 0, fitted to width × height.
OrbitViewState StateAfterSteps(int32_t quantumNumber, int64_t steps, int32_t width, int32_t height);

// The picture the window shows at that state. A full redraw at a state equals
// the surface reached by any sequence of animation steps to it, so this does
// not replay the steps' drawing.
Surface RenderPicture(OrbitViewState& state, int32_t width, int32_t height);

// Writes the surface as PNG to path through a temporary file beside it, so a
// failure leaves neither a partial file nor a changed target. false with a
// one-line reason on failure.
bool WritePng(const Surface& surface, const std::string& path, std::string& error);

}  // namespace zelbrin::tool

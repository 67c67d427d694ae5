// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the orbit and the wave onto a canvas, and the animation step.
// The surface always holds the background, the circle and exactly one copy
// of the wave for the current state, combined by exclusive-or: the step
// erases the old curve by drawing it again before it moves the phase.
#include <cstdint>

#include "Canvas.h"
#include "Orbit.h"

namespace zelbrin {

// The window's picture, as every program and test speaks of it.
inline constexpr int32_t DefaultPictureWidth = 294;
inline constexpr int32_t DefaultPictureHeight = 281;
inline constexpr int32_t DefaultQuantumNumber = 4;

// A control's bounds, its increment and its value at start.
struct ControlRange {
    int32_t Min, Max, Increment, Initial;
};
// The window's controls: the quantum number n and the animation's period in milliseconds.
inline constexpr ControlRange QuantumNumberRange{1, 10, 1, DefaultQuantumNumber};
inline constexpr ControlRange AnimationPeriodRange{25, 1000, 25, 100};

// The state the window has after its creation handler: quantum number n,
// phase 0, default colours, fitted to a surface of width × height (the fit
// is made once, with the surface; drawing never changes the state).
OrbitViewState InitialState(Real48 quantumNumber, int32_t width = DefaultPictureWidth,
                            int32_t height = DefaultPictureHeight);
inline OrbitViewState InitialState(int32_t quantumNumber, int32_t width = DefaultPictureWidth,
                                   int32_t height = DefaultPictureHeight)
{
    return InitialState(Real48::FromInt(quantumNumber), width, height);
}

// InitialState after `steps` phase steps.
OrbitViewState StateAfterSteps(Real48 quantumNumber, int64_t steps, int32_t width = DefaultPictureWidth,
                               int32_t height = DefaultPictureHeight);
inline OrbitViewState StateAfterSteps(int32_t quantumNumber, int64_t steps, int32_t width = DefaultPictureWidth,
                                      int32_t height = DefaultPictureHeight)
{
    return StateAfterSteps(Real48::FromInt(quantumNumber), steps, width, height);
}

// Fills the surface with the background and draws the circle of the state.
void DrawOrbit(const OrbitViewState& state, Canvas& canvas);

// Draws the wave for the state in exclusive-or mode (erasing a curve drawn
// before at the same state).
void DrawWave(const OrbitViewState& state, Canvas& canvas);

// The curve now on a surface, held by whoever animates it so that the step
// erases exactly those points without computing them again.
struct DrawnWave {
    bool OnSurface = false;
    WavePoints Points{};
};

// DrawWave through the held curve, in one of two ways: when `drawn` holds a
// curve (it must be the state's), draws it again, which erases it, and then
// holds none; otherwise computes the state's curve, draws it and holds it.
void DrawWave(const OrbitViewState& state, Canvas& canvas, DrawnWave& drawn);

// DrawOrbit then DrawWave.
void FullRedraw(const OrbitViewState& state, Canvas& canvas);
void FullRedraw(const OrbitViewState& state, Canvas& canvas, DrawnWave& drawn);

// Erase, advance the phase, draw.
void AnimationStep(OrbitViewState& state, Canvas& canvas, DrawnWave& drawn);
void AnimationStep(OrbitViewState& state, Canvas& canvas);

// A new surface of width × height with a full redraw of the state. The state
// must already be fitted to that size (InitialState or StateAfterSteps with
// the same width and height): it is drawn as it is, not fitted again.
Surface FreshPicture(const OrbitViewState& state, int32_t width = DefaultPictureWidth,
                     int32_t height = DefaultPictureHeight);

}  // namespace zelbrin

#pragma once
// Drawing the orbit and the wave onto a canvas, and the animation step.
// The surface always holds the background, the circle and exactly one copy
// of the wave for the current state, combined by exclusive-or: the step
// erases the old curve by drawing it again before it moves the phase.
#include "Canvas.h"
#include "Orbit.h"

namespace zelbrin {

// Fills the surface with the background, refits the orbit to the surface
// size and draws the circle.
void DrawOrbit(OrbitViewState& state, Canvas& canvas);

// Draws the wave for the state in exclusive-or mode (erasing a curve drawn
// before at the same state).
void DrawWave(const OrbitViewState& state, Canvas& canvas);

// Erase, advance the phase, draw.
void AnimationStep(OrbitViewState& state, Canvas& canvas);

// DrawOrbit then DrawWave.
void FullRedraw(OrbitViewState& state, Canvas& canvas);

// The state the window has after its creation handler: quantum number n,
// phase 0, default colours (the fit is left to the first DrawOrbit).
OrbitViewState InitialState(Real48 quantumNumber);
inline OrbitViewState InitialState(int32_t quantumNumber) { return InitialState(Real48::FromInt(quantumNumber)); }

}  // namespace zelbrin

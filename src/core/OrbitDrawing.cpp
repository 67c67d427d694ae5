// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrbitDrawing.h"

namespace zelbrin {

namespace {

// Leaves the pen in exclusive-or mode, so DrawOrbit has to set pmCopy before it paints.
void DrawPoints(const OrbitViewState& state, Canvas& canvas, const WavePoints& points)
{
    canvas.Pen.Mode = PenMode::pmXor;
    // Over a background pixel the exclusive-or yields WaveColour, since background ^ wave ^
    // background = wave; a second pass over the same points puts the former pixels back.
    canvas.Pen.Color = state.WaveColour ^ state.BackgroundColour;
    canvas.MoveTo(points[0].X, points[0].Y);
    canvas.PolylineTo(&points[1], WavePointCount - 1);
}

}  // namespace

OrbitViewState InitialState(Real48 quantumNumber, int32_t width, int32_t height)
{
    OrbitViewState state;
    state.QuantumNumber = quantumNumber;
    state.BackgroundColour = DefaultBackgroundColour;
    state.WaveColour = DefaultWaveColour;
    state.CircleColour = DefaultCircleColour;
    // For the default 294 × 281 the centre is (147, 140), Radius is 140 × 0.75 = 105 and Amplitude
    // is 26.25 rounded to 26.
    Fit(state, width, height);
    return state;
}

OrbitViewState StateAfterSteps(Real48 quantumNumber, int64_t steps, int32_t width, int32_t height)
{
    OrbitViewState state = InitialState(quantumNumber, width, height);
    // Steps singly because NextPhase rounds to 40 bits each time: one multiplication by the count
    // could end on different bits. Zero or negative steps leave phase 0.
    for (int64_t s = 0; s < steps; ++s)
        StepPhase(state);
    return state;
}

void DrawOrbit(const OrbitViewState& state, Canvas& canvas)
{
    const int32_t width = canvas.Target().Width();
    const int32_t height = canvas.Target().Height();
    canvas.Pen.Mode = PenMode::pmCopy;
    canvas.Pen.Color = state.BackgroundColour;
    canvas.Brush.Color = state.BackgroundColour;
    canvas.Rectangle(0, 0, width, height);
    canvas.Pen.Color = state.CircleColour;
    canvas.Ellipse(state.CentreX - state.Radius, state.CentreY - state.Radius, state.CentreX + state.Radius,
                   state.CentreY + state.Radius);
}

void DrawWave(const OrbitViewState& state, Canvas& canvas) { DrawPoints(state, canvas, ComputeWavePoints(state)); }

void DrawWave(const OrbitViewState& state, Canvas& canvas, DrawnWave& drawn)
{
    if (drawn.OnSurface) {
        DrawPoints(state, canvas, drawn.Points);
        drawn.OnSurface = false;
        return;
    }
    drawn.Points = ComputeWavePoints(state);
    DrawPoints(state, canvas, drawn.Points);
    drawn.OnSurface = true;
}

void FullRedraw(const OrbitViewState& state, Canvas& canvas)
{
    DrawOrbit(state, canvas);
    DrawWave(state, canvas);
}

void FullRedraw(const OrbitViewState& state, Canvas& canvas, DrawnWave& drawn)
{
    DrawOrbit(state, canvas);
    // DrawOrbit has painted over any held curve; with the flag still set, DrawWave would draw the
    // old points and then hold none.
    drawn.OnSurface = false;
    DrawWave(state, canvas, drawn);
}

void AnimationStep(OrbitViewState& state, Canvas& canvas, DrawnWave& drawn)
{
    // Must come before StepPhase: the old curve can only be recomputed from the phase it was drawn
    // with.
    if (!drawn.OnSurface)  // the curve is there, but its points are not held
        drawn.Points = ComputeWavePoints(state);
    DrawPoints(state, canvas, drawn.Points);
    StepPhase(state);
    drawn.Points = ComputeWavePoints(state);
    DrawPoints(state, canvas, drawn.Points);
    drawn.OnSurface = true;
}

void AnimationStep(OrbitViewState& state, Canvas& canvas)
{
    // Starts with no held curve, so each call computes two curves, the old and the new.
    DrawnWave drawn;
    AnimationStep(state, canvas, drawn);
}

Surface FreshPicture(const OrbitViewState& state, int32_t width, int32_t height)
{
    Surface surface(width, height);
    Canvas canvas(surface);
    FullRedraw(state, canvas);
    return surface;
}

}  // namespace zelbrin

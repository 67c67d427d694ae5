#include "OrbitDrawing.h"

namespace zelbrin {

void DrawOrbit(OrbitViewState& state, Canvas& canvas)
{
    const int32_t width = canvas.Target().Width();
    const int32_t height = canvas.Target().Height();
    canvas.Pen.Mode = PenMode::pmCopy;
    canvas.Pen.Color = state.BackgroundColour;
    canvas.Brush.Color = state.BackgroundColour;
    canvas.Rectangle(0, 0, width, height);
    Fit(state, width, height);
    canvas.Pen.Color = state.CircleColour;
    canvas.Ellipse(state.CentreX - state.Radius, state.CentreY - state.Radius, state.CentreX + state.Radius,
                   state.CentreY + state.Radius);
}

void DrawWave(const OrbitViewState& state, Canvas& canvas)
{
    canvas.Pen.Mode = PenMode::pmXor;
    canvas.Pen.Color = state.WaveColour ^ state.BackgroundColour;
    const WavePoints points = ComputeWavePoints(state);
    canvas.MoveTo(points[0].X, points[0].Y);
    canvas.PolylineTo(&points[1], WavePointCount - 1);
}

void AnimationStep(OrbitViewState& state, Canvas& canvas)
{
    DrawWave(state, canvas);
    StepPhase(state);
    DrawWave(state, canvas);
}

void FullRedraw(OrbitViewState& state, Canvas& canvas)
{
    DrawOrbit(state, canvas);
    DrawWave(state, canvas);
}

OrbitViewState InitialState(Real48 quantumNumber)
{
    OrbitViewState state;
    state.QuantumNumber = quantumNumber;
    state.BackgroundColour = DefaultBackgroundColour;
    state.WaveColour = DefaultWaveColour;
    state.CircleColour = DefaultCircleColour;
    return state;
}

}  // namespace zelbrin

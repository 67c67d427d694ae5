// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the picture's work at the window's size (294 × 281).
#include <benchmark/benchmark.h>

#include "OrbitDrawing.h"
#include "WaveDefinition.h"

using namespace zelbrin;

namespace {

struct Picture {
    explicit Picture(int32_t n = DefaultQuantumNumber)
        : State(InitialState(n)), Pixels(DefaultPictureWidth, DefaultPictureHeight), Paint(Pixels)
    {
        FullRedraw(State, Paint, Drawn);
    }
    OrbitViewState State;
    Surface Pixels;
    Canvas Paint;
    DrawnWave Drawn;
};

void AnimationStepBench(benchmark::State& run)
{
    Picture p(static_cast<int32_t>(run.range(0)));
    for (auto _ : run) {
        AnimationStep(p.State, p.Paint, p.Drawn);
        benchmark::DoNotOptimize(p.Pixels.Data());
    }
}
BENCHMARK(AnimationStepBench)->Name("AnimationStep")->Arg(1)->Arg(4)->Arg(10);

void FullRedrawBench(benchmark::State& run)
{
    Picture p;
    for (auto _ : run) {
        FullRedraw(p.State, p.Paint, p.Drawn);
        benchmark::DoNotOptimize(p.Pixels.Data());
        StepPhase(p.State);  // a new curve each time, as after a colour change
    }
}
BENCHMARK(FullRedrawBench)->Name("FullRedraw");

// The 121 points of a new phase each time, so no cached curve is reused.
void WavePointsBench(benchmark::State& run)
{
    Picture p;
    for (auto _ : run) {
        StepPhase(p.State);
        benchmark::DoNotOptimize(ComputeWavePoints(p.State));
    }
}
BENCHMARK(WavePointsBench)->Name("WavePoints");

// The same points straight from the definition, trigonometry every time.
void WavePointsDirectBench(benchmark::State& run)
{
    Picture p;
    for (auto _ : run) {
        StepPhase(p.State);
        benchmark::DoNotOptimize(test::ComputeWavePointsDirect<ExtendedReal>(p.State));
    }
}
BENCHMARK(WavePointsDirectBench)->Name("WavePointsDirect");

}  // namespace

BENCHMARK_MAIN();

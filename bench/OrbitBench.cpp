// Cost of the picture's work at the window's size (294 × 281).
#include <benchmark/benchmark.h>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

struct Picture {
    Picture() : State(InitialState(4)), Pixels(294, 281), Paint(Pixels) { FullRedraw(State, Paint); }
    OrbitViewState State;
    Surface Pixels;
    Canvas Paint;
};

void AnimationStepBench(benchmark::State& run)
{
    Picture p;
    p.State.QuantumNumber = Real48::FromInt(static_cast<int32_t>(run.range(0)));
    FullRedraw(p.State, p.Paint);
    for (auto _ : run) {
        AnimationStep(p.State, p.Paint);
        benchmark::DoNotOptimize(p.Pixels.Data());
    }
}
BENCHMARK(AnimationStepBench)->Name("AnimationStep")->Arg(1)->Arg(4)->Arg(10);

void FullRedrawBench(benchmark::State& run)
{
    Picture p;
    for (auto _ : run) {
        FullRedraw(p.State, p.Paint);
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
        benchmark::DoNotOptimize(ComputeWavePointsDirect<ExtendedReal>(p.State));
    }
}
BENCHMARK(WavePointsDirectBench)->Name("WavePointsDirect");

}  // namespace

BENCHMARK_MAIN();

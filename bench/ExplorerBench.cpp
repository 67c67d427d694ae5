// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the explorer's scene, built by the scene layer and painted by the
// Qt scene painter, at the window's size and full screen: the explorer animates at
// the 25 ms period, so a frame's share of that is what counts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <numbers>

#include "ExplorerScenes.h"
#include "ScenePainter.h"
#include "WavesScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

// Arguments: width, height, laps (with their mean when above 1).
ExplorerSettings Settings(const benchmark::State& run, int step)
{
    ExplorerSettings settings;
    settings.QuantumNumber = 3.5;
    settings.Phase = std::numbers::pi * step / 10;  // a new phase each frame, as when animating
    settings.Laps = static_cast<int>(run.range(2));
    settings.SumLaps = settings.Laps > 1;
    return settings;
}

void ExploreSceneBench(benchmark::State& run)
{
    int step = 0;
    for (auto _ : run) {
        Scene scene = ExploreScene(static_cast<int32_t>(run.range(0)), static_cast<int32_t>(run.range(1)),
                                   Settings(run, ++step));
        benchmark::DoNotOptimize(scene.Items.data());
    }
}
BENCHMARK(ExploreSceneBench)->Name("ExploreScene")->Args({294, 281, 1})->Args({294, 281, 10})->Args({1920, 1080, 1})
    ->Args({1920, 1080, 10})->Unit(benchmark::kMicrosecond);

void UnrolledSceneBench(benchmark::State& run)
{
    int step = 0;
    for (auto _ : run) {
        ExplorerSettings settings = Settings(run, ++step);
        settings.Unroll = 0.5;
        Scene scene =
            UnrolledScene(static_cast<int32_t>(run.range(0)), static_cast<int32_t>(run.range(1)), settings);
        benchmark::DoNotOptimize(scene.Items.data());
    }
}
BENCHMARK(UnrolledSceneBench)->Name("UnrolledScene")->Args({294, 281, 1})->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

// Building and painting antialiased with Qt, English texts.
void PaintExploreBench(benchmark::State& run)
{
    const painter::LabelText english = [](const Label& label) { return QString::fromStdString(EnglishText(label)); };
    int step = 0;
    for (auto _ : run) {
        const Scene scene = ExploreScene(static_cast<int32_t>(run.range(0)), static_cast<int32_t>(run.range(1)),
                                         Settings(run, ++step));
        QImage image = painter::SceneImage(scene, english);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(PaintExploreBench)->Name("ExploreSceneBuiltAndPainted")->Args({294, 281, 1})->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

// The two waves' lesson: both its scenes (the ring with its trace, the
// unrolled orbit) at the size a 1920 × 1080 window gives each, in each
// drawing (0 displacement, 1 brightness, 2 average), built only.
void WavesScenesBench(benchmark::State& run)
{
    WavesSettings settings;
    settings.Drawing = static_cast<WavesDrawing>(run.range(0));
    int step = 0;
    for (auto _ : run) {
        settings.Phase = std::numbers::pi * ++step / 10;
        Scene ring = WavesScene(821, 1064, settings);
        Scene unrolled = WavesUnrolledScene(821, 1064, settings);
        benchmark::DoNotOptimize(ring.Items.data());
        benchmark::DoNotOptimize(unrolled.Items.data());
    }
}
BENCHMARK(WavesScenesBench)->Name("WavesScenes")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Text needs Qt's fonts; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

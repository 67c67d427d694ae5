// SPDX-License-Identifier: GPL-3.0-or-later
// What the live atom costs: one particle through the simulation for each
// source, and a frame of a stream of 1000 photons a second shown at 60
// frames a second (17 particles fired and counted, the four scenes built at
// the sizes a 1920 × 1080 view gives them, and the fit; then the same painted
// with Qt's painter, which the page's canvas stands in for).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <vector>

#include "LiveScenes.h"
#include "ScenePainter.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

atom::LiveSettings Source(int64_t kind)
{
    atom::LiveSettings s;
    s.Rate = 1000;
    switch (kind) {
    case 0: s.Nm = 500; break;  // photons that pass
    case 1: s.Nm = 102.5729; break;  // Lyman β, taken in, and its cascade
    case 2: s.Source = atom::LiveSource::WhiteLight; break;
    default:
        s.Source = atom::LiveSource::Electrons;
        s.ElectronEv = 30;
        break;
    }
    return s;
}

void FireBench(benchmark::State& run)
{
    atom::LiveAtom atom(Source(run.range(0)), 1);
    atom::LiveTally tally(atom::Gas::Hydrogen);
    for (auto _ : run) {
        const std::vector<atom::LiveEvent>& events = atom.Fire();
        tally.Add(events);
        benchmark::DoNotOptimize(events.data());
    }
}
BENCHMARK(FireBench)->Name("FireAndCount")->ArgName("source")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The view's parts at 1920 × 1080: the ring, the ladder and the fit side by
// side over the setup, the strip across the foot.
struct Frame {
    static constexpr int32_t RingW = 480, RingH = 540, LadderW = 960, LadderH = 540, FitW = 480, FitH = 540;
    static constexpr int32_t SetupW = 1920, SetupH = 300, StripW = 1920, StripH = 240;

    atom::LiveAtom Atom;
    atom::LiveTally Tally;
    std::vector<atom::LiveEvent> Recent;

    explicit Frame(const atom::LiveSettings& settings) : Atom(settings, 7), Tally(settings.Gas)
    {
        // A strip that has filled for a minute.
        for (int i = 0; i < 60000; ++i)
            Tally.Add(Atom.Fire());
    }

    // A sixtieth of a second of the stream; the ladder shows the last particle's story.
    void Step()
    {
        for (int i = 0; i < 17; ++i) {
            const std::vector<atom::LiveEvent>& events = Atom.Fire();
            Tally.Add(events);
            Recent = events;
        }
    }

    std::vector<Scene> Scenes(double phase) const
    {
        LiveLadderSettings ladder;
        ladder.State = Atom.Now();
        ladder.Jumps = LiveJumps(Recent);
        LiveSetupSettings setup;
        setup.Atom = Atom.Settings();
        setup.State = Atom.Now();
        setup.Passed = Tally.Passed();
        setup.GivenOff = Tally.GivenOff();
        for (int i = 0; i < 17; ++i)
            setup.Flights.push_back({LiveFlight::Path::In, i / 17.0, false, 102.5729});
        return {LiveRingScene(RingW, RingH, {atom::Gas::Hydrogen, Atom.Now(), phase, {}}),
                LiveLadderScene(LadderW, LadderH, ladder), LiveSetupScene(SetupW, SetupH, setup),
                LiveStripScene(StripW, StripH, {}, Tally), LiveFitScene(FitW, FitH, {}, Tally)};
    }
};

void FrameBench(benchmark::State& run)
{
    Frame frame(Source(run.range(0)));
    double phase = 0;
    for (auto _ : run) {
        frame.Step();
        const std::vector<Scene> scenes = frame.Scenes(phase += 0.1);
        benchmark::DoNotOptimize(scenes.data());
    }
}
BENCHMARK(FrameBench)->Name("StreamFrameBuilt")->ArgName("source")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void PaintedFrameBench(benchmark::State& run)
{
    const painter::LabelText english = [](const Label& label) { return QString::fromStdString(EnglishText(label)); };
    Frame frame(Source(run.range(0)));
    double phase = 0;
    for (auto _ : run) {
        frame.Step();
        for (const Scene& scene : frame.Scenes(phase += 0.1)) {
            QImage image = painter::SceneImage(scene, english);
            benchmark::DoNotOptimize(image.bits());
        }
    }
}
BENCHMARK(PaintedFrameBench)->Name("StreamFrameBuiltAndPainted")->ArgName("source")->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond);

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

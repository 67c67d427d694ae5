// zelbrin-render: the picture of The Zelbrin Atom without a display.
#include <cstdio>
#include <string>
#include <vector>

#include "Orbit.h"
#include "Render.h"
#include "RenderOptions.h"

using namespace zelbrin;
using namespace zelbrin::tool;

namespace {
constexpr int ExitUsage = 2;
constexpr int ExitIo = 1;
}  // namespace

int main(int argc, char** argv)
{
    const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok) {
        std::fprintf(stderr, "zelbrin-render: %s (try 'zelbrin-render --help')\n", parsed.Error.c_str());
        return ExitUsage;
    }
    const RenderOptions& o = parsed.Options;
    try {
        switch (o.Action) {
        case Command::Help:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case Command::Version:
            std::printf("zelbrin-render %s\n", ZELBRIN_VERSION);
            return 0;
        case Command::Points: {
            const OrbitViewState state = StateAfterSteps(o, o.Steps);
            const WavePoints points = ComputeWavePoints(state);
            std::string text = "i,x,y\n";
            for (int i = 0; i < WavePointCount; ++i)
                text += std::to_string(i) + ',' + std::to_string(points[i].X) + ',' + std::to_string(points[i].Y) + '\n';
            if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
                std::fprintf(stderr, "zelbrin-render: cannot write to standard output\n");
                return ExitIo;
            }
            return 0;
        }
        case Command::Png:
        case Command::Strip:
        case Command::Gif: {
            std::string error;
            if (!WritePicture(o, error)) {
                std::fprintf(stderr, "zelbrin-render: %s\n", error.c_str());
                return ExitIo;
            }
            return 0;
        }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbrin-render: %s\n", e.what());
        return ExitIo;
    }
    return 0;
}

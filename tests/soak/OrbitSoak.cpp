// SPDX-License-Identifier: GPL-3.0-or-later
// Long run of the animation: every `--check` steps the surface must equal a
// fresh full redraw at the same state, pixel for pixel.
//   orbit_soak [--steps S] [--check K] [--quantum N[,N…]] [--size WxH]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

// Steps the orbit animation on one surface and compares it at intervals with a picture drawn from
// scratch. The command line is parsed into one set of options first, and bad input ends the
// program with status 2 before anything is drawn. Each quantum number then gets its own state,
// surface and record of the drawn wave; these advance together, since every step builds on what
// the last one left. A mismatch ends that number's run but not the others, and makes the exit
// status 1.
struct Options {
    long long Steps = 1000000;
    long long Check = 1000;
    std::vector<int> Quanta{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int Width = DefaultPictureWidth, Height = DefaultPictureHeight;
};

[[noreturn]] void Usage(const char* why)
{
    std::fprintf(stderr, "orbit_soak: %s\nusage: orbit_soak [--steps S] [--check K] [--quantum N[,N...]] [--size WxH]\n",
                 why);
    std::exit(2);
}

// strtoll stops at the first character it cannot use, so "12a" leaves *end non-zero and is
// refused. An overflowing number is clamped to the limits of long long, which lie outside every
// range passed here.
long long Whole(const char* text, long long lo, long long hi, const char* option)
{
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (!*text || *end || v < lo || v > hi)
        Usage((std::string(option) + " is out of range").c_str());
    return v;
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            Usage(("missing value for " + arg).c_str());
        const char* value = argv[++i];
        if (arg == "--steps") {
            o.Steps = Whole(value, 1, 1LL << 40, "--steps");
        } else if (arg == "--check") {
            o.Check = Whole(value, 1, 1LL << 40, "--check");
        } else if (arg == "--quantum") {
            o.Quanta.clear();
            std::string list = value;
            // Using <= lets "3," yield an empty last piece, which Whole refuses. "1,5" gives 1,
            // then 5 with at = 4, past the size 3.
            for (size_t at = 0; at <= list.size();) {
                const size_t comma = std::min(list.find(',', at), list.size());
                o.Quanta.push_back(static_cast<int>(Whole(list.substr(at, comma - at).c_str(), 1, 10, "--quantum")));
                at = comma + 1;
            }
        } else if (arg == "--size") {
            const char* x = std::strchr(value, 'x');
            if (!x)
                Usage("--size must be WxH");
            o.Width = static_cast<int>(Whole(std::string(value, x).c_str(), 1, 8192, "--size"));
            o.Height = static_cast<int>(Whole(x + 1, 1, 8192, "--size"));
        } else {
            Usage(("unknown option " + arg).c_str());
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    int failures = 0;
    for (int n : o.Quanta) {
        const auto start = std::chrono::steady_clock::now();
        OrbitViewState state = InitialState(n, o.Width, o.Height);
        Surface surface(o.Width, o.Height);
        Canvas canvas(surface);
        DrawnWave drawn;
        // Must precede the first step, which takes over this surface and wave record.
        FullRedraw(state, canvas, drawn);
        long long checks = 0, firstBad = -1;
        for (long long step = 1; step <= o.Steps; ++step) {
            AnimationStep(state, canvas, drawn);
            // The last step is checked even off the interval: 2500 steps with a check every 1000
            // compare at 1000, 2000 and 2500.
            if (step % o.Check != 0 && step != o.Steps)
                continue;
            ++checks;
            if (FreshPicture(state, o.Width, o.Height) != surface) {
                // This is where the difference was seen; it may have arisen at any step since the
                // previous check.
                firstBad = step;
                break;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("n=%-2d steps=%lld checks=%lld phase=%.15f %s (%.1f s)\n", n, o.Steps, checks,
                    state.Phase.AsDouble(), firstBad < 0 ? "ok" : "MISMATCH", seconds);
        if (firstBad >= 0) {
            std::printf("  first mismatch after step %lld\n", firstBad);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The render tool's command line: any argument vector is parsed or refused
// with one line, never a crash, and what is accepted is within the bounds the
// writers rely on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Arguments separated by NUL bytes, as the kernel hands them over.
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const zelbrin::tool::ParseResult result = zelbrin::tool::ParseArguments(args);
    using namespace zelbrin::tool;
    const std::string error = English(result.Error);
    if (!result.Ok && (error.empty() || error.find('\n') != std::string::npos))
        std::abort();
    const RenderOptions& o = result.Options;
    if (result.Ok && (o.Width < 1 || o.Width > MaxSide || o.Height < 1 || o.Height > MaxSide))
        std::abort();
    const bool picture = o.Action == Command::Png || o.Action == Command::Gif || o.Action == Command::Strip ||
                         o.Action == Command::Explore || o.Action == Command::Unrolled || o.Action == Command::Listen;
    if (result.Ok && picture && o.Output.empty())
        std::abort();
    if (result.Ok && o.Action == Command::Strip &&
        (o.StripFrames < MinStripFrames || StripWidth(o.StripFrames, o.Width) > MaxStripWidth))
        std::abort();
    if (result.Ok && !(o.Seconds >= 0.1 && o.Seconds <= MaxListenSeconds))
        std::abort();
    // Every lesson value taken is one its row takes, and one the command's scene reads.
    for (const ControlValue& given : o.Controls) {
        const auto reads = ControlsOf(RowOf(o.Action));
        if (!given.Of->Accepts(given.Value) || std::find(reads.begin(), reads.end(), given.Of) == reads.end())
            std::abort();
    }
    if (const zelbrin::scenes::SceneRow* scene = result.Ok ? SceneOf(RowOf(o.Action)) : nullptr) {
        std::vector<double> values;
        for (const zelbrin::scenes::Control* control : scene->Controls)
            values.push_back(o.ValueOf(*control));
        if (zelbrin::scenes::Check(*scene, values))
            std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The render tool's command line: any argument vector is parsed or refused
// with one line, never a crash.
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
    const std::string error = zelbrin::tool::English(result.Error);
    if (!result.Ok && (error.empty() || error.find('\n') != std::string::npos))
        std::abort();
    return 0;
}

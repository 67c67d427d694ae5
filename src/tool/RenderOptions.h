#pragma once
// The command line of zelbrin-render, parsed without side effects so that it
// can be tested and fuzzed on its own.
#include <cstdint>
#include <string>
#include <vector>

namespace zelbrin::tool {

enum class Command { Help, Version, Points, Png };

struct RenderOptions {
    Command Action = Command::Help;
    int32_t QuantumNumber = 4;
    int64_t Steps = 0;
    int32_t Width = 294;
    int32_t Height = 281;
    std::string Output;  // required by the picture commands
};

inline constexpr int32_t MaxSide = 8192;
inline constexpr int64_t MaxSteps = 2147483647;

struct ParseResult {
    bool Ok = false;
    RenderOptions Options;
    std::string Error;  // one line, without the program name, when !Ok
};

// args excludes the program name.
ParseResult ParseArguments(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace zelbrin::tool

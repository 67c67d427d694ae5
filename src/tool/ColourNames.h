// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours by name, for those who would rather write "white" than "#FFFFFF".
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zelbrin::tool {

struct NamedColour {
    std::string_view Name;  // lower case
    uint32_t Rgb;           // 0xRRGGBB
};

// The CSS colour names, as the browsers know them, in alphabetical order:
// Qt's names and rebeccapurple, which Qt lacks; "transparent" is not a
// colour a picture can be drawn in.
std::span<const NamedColour> ColourNames();

// The colour of a name in any mix of cases, or nothing.
std::optional<uint32_t> NamedColourRgb(std::string_view name);

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pixel position: origin at the top left, y growing downwards.
#include <cstdint>

namespace zelbrin {

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(Point, Point) = default;
};

}  // namespace zelbrin

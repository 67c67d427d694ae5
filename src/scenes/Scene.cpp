// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene.h"

#include <array>

namespace zelbrin::scenes {

std::string_view RoleName(Role role)
{
    static constexpr std::array<std::string_view, RoleCount> Names = {
        "wave", "lap", "sum", "orbit", "joinBar", "node", "end", "ghost", "lambdaBracket", "caption",
        "level", "highlight", "limit", "reference", "inset", "insetLevel", "jump", "swatch", "spectrum",
        "lineMark", "scaleBar", "joinMark", "cutMark", "key", "cursor", "clockwise", "anticlockwise", "marker",
        "trace", "band",
    };
    return Names[static_cast<size_t>(role)];
}

std::string_view KindName(int kind)
{
    static constexpr std::array<std::string_view, KindCount> Names = {"polyline", "circle",    "dot", "bracket",
                                                                      "label",    "rectangle", "band"};
    return kind >= 0 && kind < KindCount ? Names[static_cast<size_t>(kind)] : std::string_view{};
}

Label MakeLabel(Role role, TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
                std::vector<TextArg> args)
{
    Label label;
    label.Role = role;
    label.Colour = colour;
    label.Anchor = anchor;
    label.Horizontal = h;
    label.Vertical = v;
    label.Size = size;
    label.Text = id;
    label.Args = std::move(args);
    return label;
}

}  // namespace zelbrin::scenes

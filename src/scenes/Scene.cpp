// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene.h"

#include <array>

namespace zelbrin::scenes {

namespace {

// Turns roles and primitive kinds into their names, and builds the labels that scenes are made of.
// The role names sit in a table indexed by the enum's value, and a compile-time check keeps the
// two in step, so that a lookup is a plain array access. Describe builds its words with MakeLabel,
// and DescriptionOf finds them again by their role, in the order they were added.
struct RoleRow {
    Role Id;
    std::string_view Name;
};

// Each role beside its name; in the roles' order, which the compiler checks.
constexpr std::array<RoleRow, RoleCount> Roles = {{
    {Role::Wave, "wave"},
    {Role::Lap, "lap"},
    {Role::Sum, "sum"},
    {Role::Orbit, "orbit"},
    {Role::JoinBar, "joinBar"},
    {Role::Node, "node"},
    {Role::End, "end"},
    {Role::Ghost, "ghost"},
    {Role::LambdaBracket, "lambdaBracket"},
    {Role::Caption, "caption"},
    {Role::Level, "level"},
    {Role::Highlight, "highlight"},
    {Role::Limit, "limit"},
    {Role::Reference, "reference"},
    {Role::Inset, "inset"},
    {Role::InsetLevel, "insetLevel"},
    {Role::Jump, "jump"},
    {Role::Swatch, "swatch"},
    {Role::Spectrum, "spectrum"},
    {Role::LineMark, "lineMark"},
    {Role::ScaleBar, "scaleBar"},
    {Role::JoinMark, "joinMark"},
    {Role::CutMark, "cutMark"},
    {Role::Key, "key"},
    {Role::Cursor, "cursor"},
    {Role::Clockwise, "clockwise"},
    {Role::Anticlockwise, "anticlockwise"},
    {Role::Marker, "marker"},
    {Role::Trace, "trace"},
    {Role::Band, "band"},
    {Role::State, "state"},
    {Role::Source, "source"},
    {Role::Detector, "detector"},
    {Role::Particle, "particle"},
    {Role::Continuum, "continuum"},
    {Role::Description, "description"},
}};

constexpr bool InRoleOrder()
{
    // A role without a row leaves a zeroed row at the table's end, whose Id reads as Wave (0), so
    // it fails here too. Description must stay last in the enum, since RoleCount is taken from it.
    for (size_t i = 0; i < Roles.size(); ++i)
        if (static_cast<size_t>(Roles[i].Id) != i)
            return false;
    return true;
}
static_assert(InRoleOrder(), "a role's row must stand at its value");

}  // namespace

std::string_view RoleName(Role role) { return Roles[static_cast<size_t>(role)].Name; }

std::string_view KindName(int kind)
{
    // In the order of Primitive's alternatives: a Label has index 4 and gives "label". Reordering
    // the variant means reordering this list.
    static constexpr std::array<std::string_view, KindCount> Names = {"polyline", "circle",    "dot", "bracket",
                                                                      "label",    "rectangle", "band"};
    // Outside 0 to 6 the result is an empty view.
    return kind >= 0 && kind < KindCount ? Names[static_cast<size_t>(kind)] : std::string_view{};
}

// WrapWidth stays 0, one row; a caller that wants wrapping sets it afterwards, as KeyText does.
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

std::vector<Label> DescriptionOf(const Scene& scene) { return ItemsOf<Label>(scene, Role::Description); }

void Describe(Scene& scene, TextId id, std::vector<TextArg> args)
{
    // Anchored at the origin, never drawn; its size is the least a label takes.
    scene.Items.emplace_back(
        MakeLabel(Role::Description, id, {}, HorizontalAlign::Left, VerticalAlign::Top, 1, 0, std::move(args)));
}

}  // namespace zelbrin::scenes

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's explorer commands: the core's scenes (the explorer's, the
// ladder and the to-scale orbits) painted with Qt's painter, the unrolled
// wave's points, and the wave's tone.
#include <QImage>
#include <functional>
#include <string>

#include "ExplorerScene.h"
#include "Message.h"
#include "Output.h"
#include "RenderOptions.h"

namespace zelbrin::tool {

// A label's text as the user reads it: its pattern translated, its numbers filled in.
using SceneText = std::function<std::string(const explorer::Label&)>;

// The scene's settings the options give: n, the phase after options.Steps
// steps, the cut, the laps, the unroll and the three colours.
explorer::ExplorerSettings ExplorerSettingsFor(const RenderOptions& options);

// The scene painted antialiased at its size, over its background. Text needs
// Qt's fonts, so a QGuiApplication must exist.
QImage PaintScene(const explorer::Scene& scene, const SceneText& text);

// The unrolled wave at the classic picture's 121 sample angles, as CSV lines
// "i,s,offset" under a header line: s the distance from the cut along the
// orbit and offset r − R, in pixels of the ring at options' size.
std::string UnrolledPointsCsv(const RenderOptions& options);

// Writes what explore, unrolled, ladder, scale or listen asks for to options.Output, as
// WriteOutput does.
WriteResult WriteExplorerOutput(const RenderOptions& options, const SceneText& text);

}  // namespace zelbrin::tool

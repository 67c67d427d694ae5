// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's lesson commands: the scenes (the explorer's, the ladder and the
// to-scale orbits) painted with the scene painter, the unrolled wave's
// points, and the wave's tone.
#include <string>

#include "ExplorerScenes.h"
#include "Message.h"
#include "Output.h"
#include "RenderOptions.h"
#include "ScenePainter.h"

namespace zelbrin::tool {

// The classic picture's n, the phase after options.Steps steps and the
// look, for the points the explorer's and the waves' views print.
scenes::ExplorerSettings ExplorerSettingsFor(const RenderOptions& options);

// The unrolled wave at the classic picture's 121 sample angles, as CSV lines
// "i,s,offset" under a header line: s the distance from the cut along the
// orbit and offset r − R, in pixels of the ring at options' size.
std::string UnrolledPointsCsv(const RenderOptions& options);

// The two travelling waves and their sum at i = 0..360 degrees clockwise
// from 3 o'clock, at the phase after options.Steps steps, in units of the
// standing wave's height, 10 significant digits: CSV lines
// "i,angle_deg,clockwise,anticlockwise,sum,mean_square" under that header.
std::string WavesPointsCsv(const RenderOptions& options);

// Writes what listen or a lesson's command (explore, unrolled, ladder,
// scale, waves, spectrum: the scene whose row names it, built from the
// options' values) asks for to options.Output, as WriteOutput does. The
// pictures need a QGuiApplication.
WriteResult WriteExplorerOutput(const RenderOptions& options, const painter::LabelText& text);

}  // namespace zelbrin::tool

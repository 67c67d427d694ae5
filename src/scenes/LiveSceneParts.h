// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the live atom's scene builders share (LiveScenes.cpp and
// LiveBenchScenes.cpp); not for other callers.
#include <vector>

#include "Hydrogenic.h"
#include "Scene.h"

namespace zelbrin::scenes::live {

// The state's name ("2p", "free") as a label.
Label StateLabel(atom::State state, PointF at, HorizontalAlign h, VerticalAlign v, double size, Colour colour);
// The label made smaller, down to `least` (the look's LeastFont), until its estimated width fits `room`.
Label Shrunk(Label label, double room, double least);
Polyline Line(Role role, int index, Stroke stroke, std::vector<PointF> points);
// A line from `from` to `to` with an arrowhead `head` long at `to`.
Polyline Arrow(Role role, int index, Stroke stroke, PointF from, PointF to, double head);
// A photon's colour as the eye sees it (by its air wavelength from 200 nm
// on), or `otherwise` outside the visible band.
Colour PhotonColour(double vacuumNm, Colour otherwise);
// Every item moved by (dx, dy).
void Translate(Scene& scene, double dx, double dy);

}  // namespace zelbrin::scenes::live

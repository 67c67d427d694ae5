// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's scenes for the page's painter (scene-painter.js), flattened into
// one buffer of doubles in the module's memory; the layout is described in
// SceneBinding.cpp, where every scene is flattened.
#include "ExplorerScene.h"

namespace zelbrin::web {

// The scene flattened into the shared buffer; its start, valid until the
// next scene is published.
const double* PublishScene(const explorer::Scene& scene);

}  // namespace zelbrin::web

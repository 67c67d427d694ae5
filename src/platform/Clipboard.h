// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard, as the window uses it: a copy of the picture.
#include "Canvas.h"
#include "Desktop.h"

namespace zelbrin::platform {

// Puts one image on the clipboard, a copy of the picture at its exact size,
// in place of what the clipboard held. Throws DesktopError when the copy
// cannot be made; the clipboard then keeps its former contents.
void CopyToClipboard(const Surface& picture, SystemCalls& system = DesktopSystem());

}  // namespace zelbrin::platform

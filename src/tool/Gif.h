// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Animated GIF output through giflib.
#include <functional>
#include <string>

#include "Canvas.h"
#include "Message.h"
#include "Output.h"

namespace zelbrin::tool {

using FrameSink = std::function<void(const Surface&)>;
// Hands every frame of an animation to the sink, in order, all of one size.
// Called twice: once to collect the colours, once to encode.
using FrameSource = std::function<void(const FrameSink&)>;

// Writes the frames as a GIF that loops forever, each frame shown for
// delayHundredths hundredths of a second, with one global palette holding
// exactly the colours the frames use. Encodes the whole file in memory, then
// writes it to path as WriteOutput does: NotWritten with a one-line reason on
// failure, also when the frames hold more than 256 colours or differ in size.
WriteResult WriteGif(const FrameSource& frames, int delayHundredths, const std::string& path);

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson's worksheet as a PDF: its title and a line for a name, the
// lesson's pictures drawn as vectors by the scene painter, and its predict-
// and-check questions with room to write, or with their worked answers. The
// texts in the user's language. Made in memory and written whole, as every
// output is (Output.h). Needs a QGuiApplication for the fonts.
#include "Output.h"
#include "RenderOptions.h"
#include "ScenePainter.h"

namespace zelbrin::tool {

WriteResult WriteWorksheet(const RenderOptions& options, const painter::LabelText& text);

// The PDF's bytes alone.
std::string WorksheetPdf(scenes::Lesson lesson, bool answers, Paper paper, const painter::LabelText& text);

}  // namespace zelbrin::tool

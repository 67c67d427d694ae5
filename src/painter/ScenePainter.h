// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenes painted with Qt's painter, onto any paint device: an image for
// the render tool, a PDF for a worksheet, a widget for the window. The page's
// painter (web/scene-painter.js) keeps the same contract: lines end and join
// round, dashes are DashLength by DashGap widths with flat ends, a bracket
// ends flat (its ticks exactly Depth long), a dot's ring
// and every line take their width from the scene, hatches are HatchWidth
// lines HatchSpacing apart on a grid fixed to the picture, a label's
// anchor is the corner or edge its aligns name (of the whole block, for a
// label wrapped at its spaces into rows RowSpacing font heights apart, each
// row no wider than its wrap width by the font's own measure), and a label of the
// description role is not drawn (it is the picture's words for a screen
// reader).
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

#include "Scene.h"

namespace zelbrin::painter {

// A label's text as the user reads it: its pattern translated, its numbers filled in.
using LabelText = std::function<QString(const scenes::Label&)>;

// Paints the scene's items in order over what the painter already holds, in
// the painter's coordinates (scene pixels), antialiased; the background is
// the caller's to fill. A label with Arabic letters is laid out right to
// left (which keeps its numbers with their units), any other left to right;
// anchors and aligns mean the same either way.
void PaintItems(QPainter& painter, const scenes::Scene& scene, const LabelText& text);

// Whether an installed font has the letters a language ("ar", "zh_CN"; empty
// for English) is written in: without one, its words would be left out.
bool HasFontFor(const QString& language);

// The scene as an image of its size, its background filled first. Text
// needs Qt's fonts, so a QGuiApplication must exist. Throws std::bad_alloc
// where Qt cannot make the image.
QImage SceneImage(const scenes::Scene& scene, const LabelText& text);

}  // namespace zelbrin::painter

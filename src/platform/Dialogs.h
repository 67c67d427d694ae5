#pragma once
// The colour chooser and the clipboard.
#include <QColor>
#include <QObject>

#include "Canvas.h"
#include "Colour.h"

class QWidget;

namespace zelbrin::platform {

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

// The desktop's colour chooser, for solid colours only.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    explicit TColorDialog(QObject* owner) : QObject(owner) {}

    // The colour the dialog opens on; after OK, the colour chosen.
    Colour Color = clBlack;

    // Shows the chooser modally over `window`; true when the user chose a colour.
    bool Execute(QWidget* window);
};

// Puts one image on the clipboard, a copy of the picture at its exact size,
// in place of what the clipboard held. Throws DesktopError when the copy
// cannot be made; the clipboard then keeps its former contents.
void CopyToClipboard(const Surface& picture);

}  // namespace zelbrin::platform

#include "Dialogs.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QImage>
#include <cstring>

#include "Application.h"
#include "Desktop.h"

namespace zelbrin::platform {

QColor ToQColor(Colour colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

Colour FromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | static_cast<Colour>(rgb.green()) << 8 |
           static_cast<Colour>(rgb.blue()) << 16;
}

bool TColorDialog::Execute(QWidget* window)
{
    QColorDialog dialog(ToQColor(Color), window);
    // The same chooser on every desktop; without ShowAlphaChannel it offers
    // solid colours only.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (ExecModal(dialog) != QDialog::Accepted)
        return false;
    Color = FromQColor(dialog.selectedColor());
    return true;
}

void CopyToClipboard(const Surface& picture)
{
    if (const auto& refusal = InjectedFaults().ClipboardBitmap)
        throw DesktopError(SystemErrorText(*refusal));
    QImage copy(picture.Width(), picture.Height(), QImage::Format_RGB32);
    if (copy.isNull())
        throw DesktopError(OutOfResourcesText);
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * sizeof(Pixel);
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(copy.scanLine(y), picture.Data() + static_cast<size_t>(y) * picture.Width(), rowBytes);
    // Only now is the clipboard touched, so a failed copy leaves it as it was.
    QGuiApplication::clipboard()->setImage(copy);
}

}  // namespace zelbrin::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QImage>
#include <cstddef>
#include <cstring>

namespace zelbrin::platform {

void CopyToClipboard(const Surface& picture, SystemCalls& system)
{
    QImage copy(picture.Width(), picture.Height(), QImage::Format_RGB32);
    if (copy.isNull())
        throw DesktopError(OutOfResourcesText);
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * sizeof(Pixel);
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(copy.scanLine(y), picture.Data() + static_cast<size_t>(y) * picture.Width(), rowBytes);
    // Only now is the clipboard touched, so a failed copy leaves it as it was.
    system.SetClipboardImage(copy);
}

}  // namespace zelbrin::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace zelbrin::platform {

TImage::TImage(QWidget* parent, SystemCalls& system) : QWidget(parent), system_(system)
{
    // Every pixel is painted from the picture or the background: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

void TImage::MakePicture()
{
    if (surface_)
        return;
    // At 100 % the picture is the control's size; at another scale it is the
    // control's size in device pixels, shown one to one.
    pictureRatio_ = devicePixelRatioF();
    const bool native = pictureRatio_ == 1.0;
    auto surface = native ? system_.MakeSurface(width(), height())
                          : system_.MakeSurface(std::max(1, qRound(width() * pictureRatio_)),
                                                std::max(1, qRound(height() * pictureRatio_)));
    auto canvas = std::make_unique<Canvas>(*surface);
    // Any number of drawing calls before the next paint cost one repaint.
    canvas->OnChange = [this](const PixelBox& changed) { ShowChange(changed); };
    surface_ = std::move(surface);
    canvas_ = std::move(canvas);
    update();
}

void TImage::ShowChange(const PixelBox& changed)
{
    if (changed.Empty())
        return;
    QRect box(QPoint(changed.Left, changed.Top), QPoint(changed.Right - 1, changed.Bottom - 1));
    if (pictureRatio_ != 1.0)
        box = QRectF(QPointF(box.topLeft()) / pictureRatio_, QSizeF(box.size()) / pictureRatio_).toAlignedRect();
    unpainted_ |= box;
    update(unpainted_);
}

Canvas& TImage::PictureCanvas()
{
    MakePicture();
    if (!system_.DrawingAllowed())
        throw DesktopError(NoDrawingText);
    return *canvas_;
}

const Surface& TImage::Picture()
{
    MakePicture();
    return *surface_;
}

void TImage::paintEvent(QPaintEvent* event)
{
    unpainted_ = QRect();
    QPainter painter(this);
    // Scaled for a high-density screen, pixels stay sharp squares.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRegion rest = event->region();
    if (surface_) {
        QImage picture(reinterpret_cast<const uchar*>(surface_->Data()), surface_->Width(), surface_->Height(),
                       surface_->Width() * static_cast<qsizetype>(sizeof(Pixel)), QImage::Format_RGB32);
        picture.setDevicePixelRatio(pictureRatio_);
        painter.drawImage(QPoint(0, 0), picture);
        rest -= QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    }
    for (const QRect& r : rest)
        painter.fillRect(r, palette().window());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressPending_ = true;
        lastPress_ = event->timestamp();
    }
    QWidget::mousePressEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The toolkit turns the second press into the double click; the first
        // must have reached this control too, not a control above it.
        const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (std::exchange(pressPending_, false) && event->timestamp() - lastPress_ <= interval)
            emit DblClick();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace zelbrin::platform

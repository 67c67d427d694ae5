// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows a picture the program draws on: unscaled, its top-left
// pixel at the control's top-left, and repainted from the picture alone, so
// covering and uncovering the window needs no work by the program.
#include <QWidget>
#include <memory>

#include "Canvas.h"
#include "Desktop.h"

namespace zelbrin::platform {

class TImage : public QWidget {
    Q_OBJECT
public:
    // Its picture's surface and drawing context come from `system`.
    explicit TImage(QWidget* parent, SystemCalls& system = DesktopSystem());
    ~TImage() override;

    // The canvas of the picture. The first call makes the picture, white, at
    // the control's size in device pixels (so at a scale other than 100 % the
    // picture is drawn natively, with 1-pixel lines); later calls return the
    // same canvas with its pen and brush as last set. Throws DesktopError
    // when the picture cannot be made or cannot be drawn on.
    Canvas& PictureCanvas();
    // The picture itself, made as by PictureCanvas() if there is none yet.
    const Surface& Picture();
    bool HasPicture() const { return surface_ != nullptr; }

signals:
    // A double click whose both clicks landed on the picture: the first click
    // of a pair that began on a control above it does not count.
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MakePicture();
    // Schedules a repaint of the changed pixels together with those changed
    // since the last paint, as one rectangle, so that each step copies and
    // sends only the box its drawing touched.
    void ShowChange(const PixelBox& changed);

    SystemCalls& system_;

    qreal pictureRatio_ = 1;  // device pixels per control pixel, fixed when the picture is made
    bool pressPending_ = false;  // a left press here not yet taken into a double click
    quint64 lastPress_ = 0;
    QRect unpainted_;  // the changes not painted yet, in control pixels

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace zelbrin::platform

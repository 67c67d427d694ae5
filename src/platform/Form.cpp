// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

namespace zelbrin::platform {

TForm::TForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar belongs to the window's layout, also where the desktop
    // would take menus into a bar of its own.
    menuBar()->setNativeMenuBar(false);
    setCentralWidget(new QWidget(this));
}

void TForm::SetClientSize(int width, int height)
{
    ClientArea()->setFixedSize(width, height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        CentreFrame(QMargins());
        // A window manager frames the window only after it is shown, and
        // tells no event when; when the frame was not known yet, look for it
        // for a while, then centre by it once.
        const bool frameKnown = frameGeometry().size() != geometry().size();
        if (!frameKnown) {
            frameWatch_ = new QTimer(this);
            frameWatch_->setInterval(50);
            connect(frameWatch_, &QTimer::timeout, this, [this, looks = 0]() mutable {
                const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
                if (!frame.isNull())
                    CentreFrame(frame);
                if (!frame.isNull() || ++looks >= 40) {
                    frameWatch_->deleteLater();
                    frameWatch_ = nullptr;
                }
            });
            frameWatch_->start();
        }
    }
    QMainWindow::showEvent(event);
}

void TForm::CentreFrame(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();  // the taskbar is not taken off
    // Null margins: the frame as the toolkit knows it now.
    const QSize outer = frame.isNull() ? frameGeometry().size() : size().grownBy(frame);
    const QPoint target(whole.x() + std::max(0, (whole.width() - outer.width()) / 2),
                        whole.y() + std::max(0, (whole.height() - outer.height()) / 2));
    if (frame.isNull()) {
        move(target);  // a window's position is its frame's
        return;
    }
    // The client area's place inside the centred frame.
    const QPoint inner = target + QPoint(frame.left(), frame.top());
    if (windowHandle()->position() != inner)
        windowHandle()->setPosition(inner);
}

}  // namespace zelbrin::platform

#include "Form.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QMoveEvent>
#include <QShowEvent>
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
        // The frame is known only once a window manager has framed the
        // window; until then it is the window itself, so centre again then.
        frameAwaited_ = true;
        CentreFrame();
    }
    QMainWindow::showEvent(event);
}

void TForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (frameAwaited_ && frameGeometry().size() != geometry().size()) {
        frameAwaited_ = false;
        CentreFrame();
    }
}

void TForm::CentreFrame()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();  // the taskbar is not taken off
    const QSize outer = frameGeometry().size();
    const QPoint target(whole.x() + std::max(0, (whole.width() - outer.width()) / 2),
                        whole.y() + std::max(0, (whole.height() - outer.height()) / 2));
    if (frameGeometry().topLeft() != target)
        move(target);  // a window's position is its frame's
}

}  // namespace zelbrin::platform

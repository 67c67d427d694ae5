// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what an X window shows now, its whole area, as a PNG:
//   window_grab WINDOW FILE      WINDOW is the X window id in decimal
// It reads the pixels the X server holds for the window, so another window
// lying over it would show too. Exit status 0 when saved, 1 with a one-line
// reason when not, 2 for misuse.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: window_grab WINDOW FILE\n", stderr);
        return 2;
    }
    bool ok = false;
    const WId window = QByteArray(argv[1]).toULongLong(&ok, 10);
    if (!ok || window == 0) {
        std::fputs("usage: window_grab WINDOW FILE\n", stderr);
        return 2;
    }
    // The window is another program's, on the X display of DISPLAY.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap grab = screen ? screen->grabWindow(window) : QPixmap();
    if (grab.isNull()) {
        std::fprintf(stderr, "window_grab: nothing to read from window %s\n", argv[1]);
        return 1;
    }
    if (!grab.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "window_grab: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

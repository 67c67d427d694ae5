// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for whole-program figures: an empty Qt main window with the
// same client size as the program's, and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline Window"));
    window.setFixedSize(298, 329);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for whole-program start-up and memory: a plain Qt main window
// with a menu bar (the program's menus and items, in English) over a client
// area of the program's size, and nothing else.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline Window"));
    QMenuBar* bar = window.menuBar();
    bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    QMenu* colours = bar->addMenu(QStringLiteral("Colours"));
    colours->addAction(QStringLiteral("&Background"));
    colours->addAction(QStringLiteral("Wavefunction"));
    colours->addAction(QStringLiteral("Circle"));
    bar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* client = new QWidget(&window);
    client->setFixedSize(298, 329);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the animating program's CPU: about the least a Qt main
// window with a menu can do to show a picture of the program's size that
// changes every 25 ms. A precise timer flips 240 pixels of a 294 × 281 image
// and the whole picture is repainted, as the program's is at each step.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <vector>

namespace {

class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), image_(294, 281, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image_.size());
        image_.fill(Qt::black);
        // 240 pixels round a ring, about as many as a step of the program's wave changes.
        const double pi = std::acos(-1.0);
        for (int i = 0; i < 240; ++i) {
            const double angle = 2 * pi * i / 240;
            ring_.push_back(QPoint(147 + static_cast<int>(std::lround(100 * std::cos(angle))),
                                   140 + static_cast<int>(std::lround(100 * std::sin(angle)))));
        }
        startTimer(25, Qt::PreciseTimer);
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        for (const QPoint& p : ring_) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(p.y()));
            row[p.x()] ^= 0x00ffffffu;
        }
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    QImage image_;
    std::vector<QPoint> ring_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor Window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app,
                                                                  &QApplication::quit);
    // The program's client area under the menu, its picture where the program's lies.
    auto* client = new QWidget(&window);
    client->setFixedSize(298, 329);
    (new Picture(client))->move(2, 46);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}

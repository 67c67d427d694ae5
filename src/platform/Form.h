// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window of fixed size: its client area below the menu bar holds
// controls at fixed positions, and it is centred on the primary screen the
// first time it is shown, and only then.
#include <QMainWindow>
#include <QMargins>

class QTimer;

namespace zelbrin::platform {

class TForm : public QMainWindow {
    Q_OBJECT
public:
    // Title bar with minimise and close buttons; no maximise button.
    explicit TForm(QWidget* parent = nullptr);

    // The area below the menu bar, parent of the window's controls.
    QWidget* ClientArea() const { return centralWidget(); }
    // Fixes the client area at width × height; the window cannot be resized.
    void SetClientSize(int width, int height);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Moves the window so that its outer frame, `frame` round it, is centred
    // on the primary screen.
    void CentreFrame(const QMargins& frame);

    bool placed_ = false;
    QTimer* frameWatch_ = nullptr;
};

}  // namespace zelbrin::platform

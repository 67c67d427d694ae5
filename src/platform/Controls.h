// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls, each a thin layer over the closest Qt widget that
// adds only what the program's handlers rely on. Positions and sizes are
// fixed by the window, so none of them lays itself out.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace zelbrin::platform {

// A panel with a lowered bevel and a centred caption.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, const QString& caption = {});
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A caption of plain text, never taken as markup.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& caption);
};

// A push button that Enter (without Shift, Ctrl or Alt) clicks while it has
// the focus, and that reports the characters typed on it. Arrow keys move
// the focus among its siblings.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption);

    // Hiding the focused button leaves the window with no focused control.
    void setVisible(bool visible) override;

    // How long (ms) the click of a released Space waits for a press at the
    // same time, which shows the release was an X server's auto-repeat: 20
    // on X, 0 (no wait) elsewhere unless set here.
    static void SetSpaceRepeatWait(int milliseconds);

signals:
    // Once for each character typed while the button has the focus, repeats
    // of a held key included, and with Ctrl held (its control character);
    // Space too, which then clicks once, on release. Not for keys held with
    // Alt or Meta, nor for Enter without Shift, Ctrl or Alt, which clicks
    // instead, nor for Tab and the arrow keys, which move the focus.
    void KeyPress(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    static int SpaceRepeatWait();
    void FinishSpaceRelease();

    QTimer spaceRelease_;
    quint64 spaceReleaseTime_ = 0;
    Qt::KeyboardModifiers spaceReleaseModifiers_;
};

// A check box whose arrow keys move the focus among its siblings. The
// window's handler follows Qt's toggled: once for each change of state, by
// the user or from code, with the new state already shown, and never for
// setting the state it has.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TCheckBox(QWidget* parent, const QString& caption);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An integer box with up and down arrows into which nothing can be typed.
// It shows its value with the digits 0-9 in every locale. Its value, range
// and step are reached only through its own members below: Qt's value(),
// setValue(), setRange() and their kin are hidden, because the range here
// may have equal ends (no clamping) and the value is read from the text.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    // Values are clamped to the range unless its ends are equal.
    void SetRange(int minValue, int maxValue);
    int Increment() const { return singleStep(); }
    void SetIncrement(int increment) { setSingleStep(increment); }

    // The shown text as a decimal integer; MinValue when it is none. Never clamped.
    int Value() const;
    // Clamps and shows the value; raises Change once if the shown text changes.
    void SetValue(int value);

    void setVisible(bool visible) override;
    // The arrows, the keys and the wheel step through SetValue.
    void stepBy(int steps) override;

signals:
    // After the shown text has changed.
    void Change();
    // A left click on the text (not on the arrows).
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QSpinBox::maximum;
    using QSpinBox::minimum;
    using QSpinBox::setMaximum;
    using QSpinBox::setMinimum;
    using QSpinBox::setRange;
    using QSpinBox::setSingleStep;
    using QSpinBox::setValue;
    using QSpinBox::singleStep;
    using QSpinBox::value;

    int minValue_ = 0;
    int maxValue_ = 0;
    bool textPressed_ = false;
};

// A control never seen that a screen reader speaks: Say() puts up the text
// as a notification, which a reader speaks wherever the focus is. For what
// a reader would otherwise miss: this Qt tells the change of a description
// without its text, which a screen reader does not then read.
class TNotice : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget* parent);
    // The notification last put up.
    QString Text() const { return accessibleName(); }
    void Say(const QString& text);
};

}  // namespace zelbrin::platform

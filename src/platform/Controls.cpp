// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "Desktop.h"

namespace zelbrin::platform {

namespace {

constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool CanTakeFocus(const QWidget* w) { return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

// Moves the focus from `from` to the next (or previous) control with the
// same parent that can take it, in tab order and wrapping round; tab stop or
// not does not matter. Nothing happens when there is none.
void MoveFocusAmongSiblings(QWidget* from, bool forward)
{
    const QWidget* parent = from->parentWidget();
    auto next = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = next(from); w && w != from; w = next(w)) {
        if (w->parentWidget() == parent && CanTakeFocus(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// An arrow key moves the focus as above (Right and Down forward); false for other keys.
bool MoveFocusOnArrow(QWidget* from, QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)
        return false;
    event->accept();
    MoveFocusAmongSiblings(from, key == Qt::Key_Right || key == Qt::Key_Down);
    return true;
}

// Hides a control; if it had the focus, no control of the window keeps it
// (Qt would otherwise pass the focus on to the next control).
template <class Base>
void HideLeavingNoFocus(Base* control, bool visible)
{
    if (!visible && control->hasFocus())
        control->clearFocus();
    control->Base::setVisible(visible);
}

// A held arrow button of a spin edit repeats 400 ms after the press, then
// every 100 ms.
class SpinRepeatStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_SpinBox_ClickAutoRepeatThreshold:
            return 400;
        case SH_SpinBox_ClickAutoRepeatRate:
            return 100;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

QAccessibleInterface* NoticeAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelbrin::platform::TNotice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

TPanel::TPanel(QWidget* parent, const QString& caption) : QFrame(parent), caption_(caption)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Opaque, so that what lies beneath (another panel's caption) never shows through.
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

TLabel::TLabel(QWidget* parent, const QString& caption) : QLabel(parent)
{
    // Plain before the caption comes, so that Qt never looks for markup in it
    // (which would page in code the window has no other use for).
    setTextFormat(Qt::PlainText);
    setText(caption);
}

namespace {
std::optional<int> spaceRepeatWait;
}  // namespace

int TButton::SpaceRepeatWait()
{
    if (spaceRepeatWait)
        return *spaceRepeatWait;
    return QGuiApplication::platformName() == QLatin1String("xcb") ? 20 : 0;
}

void TButton::SetSpaceRepeatWait(int milliseconds) { spaceRepeatWait = milliseconds; }

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    spaceRelease_.setSingleShot(true);
    connect(&spaceRelease_, &QTimer::timeout, this, &TButton::FinishSpaceRelease);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            click();
            return;
        }
        break;
    default:
        if (MoveFocusOnArrow(this, event))
            return;
        break;
    }
    // Keys held with Alt or Meta are commands (Alt+letter opens a menu); with
    // Ctrl a letter types its control character, as on a terminal.
    if (!(modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        QString text = event->text();
        const int key = event->key();
        if (text.isEmpty() && (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
            text = QChar(key - Qt::Key_A + 1);
        for (const QChar typed : text)
            emit KeyPress(typed);
    }
    if (event->key() == Qt::Key_Space) {
        // An X server repeats a held key as a release and a press with the
        // same time, which the toolkit does not always mark as a repeat.
        const bool repeat = event->isAutoRepeat() || (spaceRelease_.isActive() && event->timestamp() == spaceReleaseTime_);
        if (spaceRelease_.isActive()) {
            spaceRelease_.stop();
            if (!repeat)
                FinishSpaceRelease();
        }
        // A held Space repeats its key press only: the click comes once, at the release.
        if (repeat) {
            event->accept();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        if (event->isAutoRepeat())
            return;
        spaceReleaseTime_ = event->timestamp();
        spaceReleaseModifiers_ = event->modifiers();
        // Held back for a moment: a press at the same time means the key is still down.
        if (const int wait = SpaceRepeatWait(); wait > 0)
            spaceRelease_.start(wait);
        else
            FinishSpaceRelease();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void TButton::FinishSpaceRelease()
{
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, spaceReleaseModifiers_, QStringLiteral(" "));
    QPushButton::keyReleaseEvent(&release);
}

void TButton::setVisible(bool visible) { HideLeavingNoFocus<QPushButton>(this, visible); }

TCheckBox::TCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {}

void TCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusOnArrow(this, event))
        QCheckBox::keyPressEvent(event);
}

void TCheckBox::setVisible(bool visible) { HideLeavingNoFocus<QCheckBox>(this, visible); }

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // The value is read back from the shown text, so it is shown with the
    // digits 0-9 whatever the desktop's locale writes digits with.
    setLocale(QLocale::c());
    auto* repeatStyle = new SpinRepeatStyle;
    repeatStyle->setParent(this);
    setStyle(repeatStyle);
    // The text is shown, never typed into: this also stops paste, cut, undo
    // and drops, which arrive without a key of their own.
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    SetRange(0, 0);
    connect(this, &QSpinBox::textChanged, this, &TSpinEdit::Change);
}

void TSpinEdit::SetRange(int minValue, int maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
    if (minValue == maxValue)
        QSpinBox::setRange(INT_MIN, INT_MAX);
    else
        QSpinBox::setRange(minValue, maxValue);
}

int TSpinEdit::Value() const
{
    bool ok = false;
    const int value = text().toInt(&ok, 10);
    return ok ? value : minValue_;
}

void TSpinEdit::SetValue(int value) { QSpinBox::setValue(value); }

void TSpinEdit::stepBy(int steps)
{
    const long long target = static_cast<long long>(Value()) + static_cast<long long>(steps) * Increment();
    SetValue(static_cast<int>(std::clamp<long long>(target, INT_MIN, INT_MAX)));
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Beep();
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (!(event->modifiers() & CommandModifiers) && !text.isEmpty() && text.front().isPrint()) {
        event->accept();
        Beep();
        return;
    }
    // Anything else (cut, paste, Escape, function keys) is not the field's business.
    event->ignore();
}

void TSpinEdit::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    lineEdit()->deselect();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QSpinBox::focusOutEvent(event);
    textPressed_ = false;
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress) {
                textPressed_ = true;
            } else if (std::exchange(textPressed_, false) &&
                       rect().contains(mapFromGlobal(mouse->globalPosition().toPoint()))) {
                emit Click();
            }
        }
    }
    return QSpinBox::eventFilter(watched, event);
}

void TSpinEdit::setVisible(bool visible) { HideLeavingNoFocus<QSpinBox>(this, visible); }

TNotice::TNotice(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NoticeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    QWidget::setVisible(false);
}

void TNotice::Say(const QString& text)
{
    setAccessibleName(text);
    // Its showing, for a notification, is what a screen reader speaks.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace zelbrin::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window under test, driven with real key and mouse events
// through its native window, as a person at the desktop would. Its system
// calls go to System, where a test can make them refuse.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "OrbitDrawing.h"
#include "TestSupport.h"
#include "zelbrin1.h"

namespace zelbrin::test {

// Each step that can fail returns whether it succeeded: check it with
// QVERIFY, so that a failed step ends the test there.
class WindowUnderTest {
public:
    // Makes the window and shows it, active. Its timer's ticks are held back
    // until Thaw() or StopAnimating(), so that the picture starts at phase 0
    // whatever the speed of the machine.
    [[nodiscard]] bool Open()
    {
        Make();
        return Show();
    }
    void Make()
    {
        Form = std::make_unique<TForm1>(nullptr, System);
        Form->Timer1->blockSignals(true);
    }
    [[nodiscard]] bool Show() { return ShowActive(*Form); }
    void Thaw() { Form->Timer1->blockSignals(false); }
    // A click on Animate: into stepping mode.
    [[nodiscard]] bool StopAnimating()
    {
        ZELBRIN_REQUIRE(Form->CheckBox1->isChecked());
        ClickAnimate();
        ZELBRIN_REQUIRE(!Form->CheckBox1->isChecked());
        Thaw();
        return true;
    }
    // Into stepping mode, then Tab to the Step button: ready for Steps().
    [[nodiscard]] bool StopAnimatingAndFocusStep()
    {
        ZELBRIN_REQUIRE(StopAnimating());
        Key(Qt::Key_Tab);
        ZELBRIN_REQUIRE_COMPARE(Focused(), QString("Button1"));
        return true;
    }
    // Open() and StopAnimatingAndFocusStep().
    [[nodiscard]] bool OpenStepping() { return Open() && StopAnimatingAndFocusStep(); }
    void ClickAnimate() { QTest::mouseClick(Form->CheckBox1, Qt::LeftButton, {}, QPoint(6, Form->CheckBox1->height() / 2)); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::Key(*Form, key, modifiers); }
    void Type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(Form->windowHandle(), c.toLatin1());
    }
    // Object name of the control with the keyboard focus; empty when none has it.
    static QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Opens a menu of the bar with the mouse and clicks one of its items.
    [[nodiscard]] bool ChooseFromMenu(QMenu* menu, QAction* item)
    {
        QMenuBar* bar = Form->MainMenu1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ZELBRIN_REQUIRE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return true;
    }
    // A double click on the picture through the window, as the desktop sends
    // it: two presses and releases, the toolkit making the second a double click.
    void DoubleClickPicture(QPoint at = QPoint(150, 150))
    {
        QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, Form->Image1->mapTo(Form.get(), at));
    }
    // Steps with Enter on the Step button, which must have the focus.
    [[nodiscard]] bool Steps(int count)
    {
        ZELBRIN_REQUIRE_COMPARE(Focused(), QString("Button1"));
        for (int i = 0; i < count; ++i)
            Key(Qt::Key_Return);
        return true;
    }
    const Surface& Picture() { return Form->Image1->Picture(); }

    // Declared before the window, which uses it to its end.
    RefusingSystem System;
    std::unique_ptr<TForm1> Form;
};

}  // namespace zelbrin::test

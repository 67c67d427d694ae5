// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: how it starts, its layout and focus, and the animation
// controls, on the real window with real events.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "FormFixture.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::ArrowCentre;
using test::Field;
using test::WindowUnderTest;

namespace {

// Asks for the context menu by keyboard on the focused control.
void MenuKey()
{
    // The event goes to whichever widget holds the focus, so the caller must have focused a
    // control first; with none, focus is null. sendEvent delivers it synchronously, so its effect
    // can be checked as soon as this function returns. The Keyboard reason is what tells it apart
    // from a right click.
    QWidget* focus = QApplication::focusWidget();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), focus->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(focus, &request);
}

}  // namespace

// Qt Test runs the private slots in order and calls a test once for each row its _data slot adds.
// Every test makes its own WindowUnderTest, so no phase, colour or focus passes from one test to
// the next.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and after every data row, so a dialog nobody expected fails
    // the very row that raised it, even when all of that row's own checks passed.
    void cleanup() { QCOMPARE(test::UnexpectedDialogs(), 0); }

    void theWindowStartsWithTheFirstPicture()
    {
        // Make builds the form without showing it, so these are the values set by creation alone,
        // before any show, focus or paint event.
        WindowUnderTest w;
        w.Make();
        TForm1& f = *w.Form;
        const OrbitViewState& s = f.State;
        QCOMPARE(s.Phase.AsDouble(), 0.0);
        QCOMPARE(s.QuantumNumber.AsDouble(), 4.0);
        // The centre is half the picture size in whole pixels: 294 / 2 = 147 and 281 / 2 = 140,
        // the odd half pixel dropped.
        QCOMPARE((QList<int>{s.CentreX, s.CentreY, s.Radius, s.Amplitude}), (QList<int>{147, 140, 105, 26}));
        // Colour keeps red in the low byte and blue in the high one, the reverse of QRgb: 0x0000FF
        // is a red wave and 0x00FFFF a yellow circle. The menu test further down shows the same
        // order, where QColor(0, 0, 255) arrives as 0xFF0000.
        QCOMPARE(s.BackgroundColour, Colour(0x000000));
        QCOMPARE(s.WaveColour, Colour(0x0000FF));
        QCOMPARE(s.CircleColour, Colour(0x00FFFF));
        QCOMPARE(w.Picture(), FreshPicture(StateAfterSteps(4, 0)));
        QVERIFY(f.CheckBox1->isChecked());
        // isHidden tells whether the control itself was hidden. In a window not yet shown,
        // isVisible would be false for every control and prove nothing.
        QVERIFY(f.Button1->isHidden());
        QVERIFY(f.SpinEdit2->isHidden());
        QCOMPARE(f.Timer1->Interval(), 100);
        QVERIFY(f.Timer1->Running());
        // Value, minimum, maximum and increment are compared as one list, so a failure points at
        // the index that differs.
        QCOMPARE((QList<int>{f.SpinEdit1->Value(), f.SpinEdit1->MinValue(), f.SpinEdit1->MaxValue(), f.SpinEdit1->Increment()}),
                 (QList<int>{4, 1, 10, 1}));
        QCOMPARE((QList<int>{f.SpinEdit2->Value(), f.SpinEdit2->MinValue(), f.SpinEdit2->MaxValue(), f.SpinEdit2->Increment()}),
                 (QList<int>{100, 25, 1000, 25}));
        QCOMPARE(f.windowTitle(), QString("The Zelbrin Atom"));
        const QImage icon = MainIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixel(2, 2), qRgb(255, 0, 0));
        // Gathers the distinct colours of the icon. Drawn at its own size it keeps to a palette of
        // at most 16; a smoothed rescale would blend neighbouring pixels and could push the count
        // past that.
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY(colours.contains(qRgb(0, 0, 255)));
        QCOMPARE_LE(colours.size(), 16);
    }

    // Bounds are relative to the parent named in the row, and an empty parent name stands for a
    // parent widget without an object name. Image1 at (2, 2) in Panel1 leaves a border of 2 pixels
    // all round: 298 - 294 = 4 across and 285 - 281 = 4 down.
    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Button2") << "Button2" << "" << QRect(188, 84, 77, 41) << "Button2";
        QTest::newRow("Panel1") << "Panel1" << "" << QRect(0, 44, 298, 285) << "";
        QTest::newRow("Image1") << "Image1" << "Panel1" << QRect(2, 2, DefaultPictureWidth, DefaultPictureHeight) << "";
        QTest::newRow("SpinEdit2") << "SpinEdit2" << "Panel1" << QRect(4, 4, 49, 22) << "";
        QTest::newRow("Panel2") << "Panel2" << "" << QRect(0, 0, 298, 44) << "Panel2";
        QTest::newRow("Panel4") << "Panel4" << "Panel2" << QRect(2, 2, 153, 40) << "";
        QTest::newRow("Label1") << "Label1" << "Panel4" << QRect(4, 12, 92, 13) << "Quantum Number =";
        QTest::newRow("SpinEdit1") << "SpinEdit1" << "Panel4" << QRect(100, 8, 41, 22) << "";
        QTest::newRow("Panel3") << "Panel3" << "Panel2" << QRect(154, 2, 142, 40) << "";
        QTest::newRow("CheckBox1") << "CheckBox1" << "Panel3" << QRect(72, 12, 65, 17) << "Animate";
        QTest::newRow("Button1") << "Button1" << "Panel3" << QRect(6, 8, 57, 21) << "Step";
    }
    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        WindowUnderTest w;
        QVERIFY(w.Open());
        auto* control = w.Form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), bounds);
        // Each kind of control keeps its caption behind a different accessor. A control that is
        // none of these three has no caption compared, so the empty caption in its row is only a
        // filler.
        if (auto* panel = qobject_cast<TPanel*>(control))
            QCOMPARE(panel->Caption(), caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        else if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
    }

    void theWindowIsFixedCentredAndCoversTheCopyButton()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        QWidget* client = f.ClientArea();
        QCOMPARE(client->size(), QSize(298, 329));
        // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the client area
        // starts one below it, with neither gap nor overlap.
        QCOMPARE(client->y(), f.MainMenu1->geometry().bottom() + 1);
        QCOMPARE(f.size(), QSize(298, f.MainMenu1->height() + 329));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = f.frameGeometry();
        // It is the outer frame that is centred, not the client area, and the integer division
        // drops a half pixel when the difference is odd. The screen's own top left is added
        // because a primary screen need not start at (0, 0).
        QCOMPARE(frame.topLeft(), screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                                             (screen.height() - frame.height()) / 2));
        // The copy button lies wholly under Panel1: nothing of it can be seen or clicked.
        const QRect button = f.Button2->geometry();
        // childAt gives the topmost visible child at a point. In client coordinates the button
        // spans (188, 84) to (264, 124), and Image1 spans (2, 46) to (295, 326), since Panel1
        // starts at y = 44 and the picture 2 pixels inside it. All five points therefore have to
        // hit the picture.
        for (QPoint corner : {button.topLeft(), button.topRight(), button.bottomLeft(), button.bottomRight(), button.center()})
            QCOMPARE(client->childAt(corner), f.Image1);
        // Qt counts a widget covered by a sibling as visible. It has to stay so, because a hidden
        // widget could not hold the keyboard focus that starts here.
        QVERIFY(f.Button2->isVisible());
    }

    void theMenuHoldsEveryCommand()
    {
        WindowUnderTest w;
        w.Make();
        TForm1& f = *w.Form;
        QStringList menus;
        // Flattens each menu to one string, such as "&File: E&xit" followed by a tab and "Alt+F4".
        // Comparing these strings checks the order, the mnemonics and the shortcuts together, and
        // an added or missing command shows up as well.
        for (QAction* menu : f.MainMenu1->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items << item->text() + (item->shortcut().isEmpty() ? "" : "\t" + item->shortcut().toString());
            menus << menu->text() + ": " + items.join(", ");
        }
        QCOMPARE(menus, (QStringList{"&File: E&xit\tAlt+F4", "Colours: &Background, Wavefunction, Circle", "&Help: &About"}));
    }

    void theFocusStartsOnTheCoveredCopyButton()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        // Other tests lean on this start: the keyboard tests for the period edit press P straight
        // after Open, without focusing anything.
        QCOMPARE(WindowUnderTest::Focused(), QString("Button2"));
    }

    void tabCyclesThroughTheShownControls_data()
    {
        QTest::addColumn<bool>("periodShown");
        QTest::addColumn<bool>("stepShown");
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("at start") << false << false << QStringList{"Button2", "SpinEdit1", "CheckBox1"};
        QTest::newRow("Step shown") << false << true << QStringList{"Button2", "SpinEdit1", "CheckBox1", "Button1"};
        QTest::newRow("period shown") << true << false << QStringList{"Button2", "SpinEdit1", "CheckBox1", "SpinEdit2"};
        QTest::newRow("both shown") << true << true
                                    << QStringList{"Button2", "SpinEdit1", "CheckBox1", "Button1", "SpinEdit2"};
    }
    void tabCyclesThroughTheShownControls()
    {
        QFETCH(bool, periodShown);
        QFETCH(bool, stepShown);
        QFETCH(QStringList, cycle);
        WindowUnderTest w;
        QVERIFY(w.Open());
        if (stepShown)
            QVERIFY(w.StopAnimating());
        if (periodShown)
            w.DoubleClickPicture();
        // Stopping the animation and double-clicking the picture use the mouse, which may move the
        // focus, so the lap is given a fixed starting point.
        w.Form->Button2->setFocus(Qt::TabFocusReason);
        // Both lists begin with the starting control, and as many presses follow as the cycle has
        // members, so a full lap ends where it began. At start, forward reads Button2, SpinEdit1,
        // CheckBox1, Button2 and backward reads Button2, CheckBox1, SpinEdit1, Button2. The
        // backward lap depends on the forward one having come home.
        QStringList forward{WindowUnderTest::Focused()}, backward{WindowUnderTest::Focused()};
        for (int i = 0; i < cycle.size(); ++i) {
            w.Key(Qt::Key_Tab);
            forward << WindowUnderTest::Focused();
        }
        for (int i = 0; i < cycle.size(); ++i) {
            w.Key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << WindowUnderTest::Focused();
        }
        QCOMPARE(forward, cycle + QStringList{cycle.front()});
        QStringList reversed(cycle.rbegin(), cycle.rend());
        QCOMPARE(backward, QStringList{cycle.front()} + reversed);
    }

    void stepByClickAndKeys_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("steps");
        QTest::newRow("click") << "click" << 1;
        QTest::newRow("Enter") << "Enter" << 1;
        // Space counts twice because its press steps as any character does, and the button is then
        // clicked by the same key. Enter gives a single step.
        QTest::newRow("Space: key press, then click") << "Space" << 2;
        QTest::newRow("a letter") << "x" << 1;
        QTest::newRow("three characters") << "n=4" << 3;
        QTest::newRow("Ctrl+letter: a character, not a command") << "Ctrl+x" << 1;
    }
    void stepByClickAndKeys()
    {
        QFETCH(QString, input);
        QFETCH(int, steps);
        WindowUnderTest w;
        QVERIFY(w.Open());
        QVERIFY(w.StopAnimating());
        QVERIFY(w.Form->Button1->isVisible());
        w.Key(Qt::Key_Tab);
        // The keys below name no target, so Button1 must hold the focus before they are sent.
        QCOMPARE(WindowUnderTest::Focused(), QString("Button1"));
        if (input == "click")
            QTest::mouseClick(w.Form->Button1, Qt::LeftButton);
        else if (input == "Enter")
            w.Key(Qt::Key_Return);
        else if (input == "Space")
            w.Key(Qt::Key_Space);
        else if (input == "Ctrl+x")
            w.Key(Qt::Key_X, Qt::ControlModifier);
        else
            w.Type(input);
        // The phase is compared as well as the picture because pictures repeat: after 20 steps the
        // start picture is back while the phase is not 0, so the picture alone could not tell such
        // states apart.
        QCOMPARE(w.Form->State.Phase, StateAfterSteps(4, steps).Phase);
        QCOMPARE(w.Picture(), FreshPicture(StateAfterSteps(4, steps)));
    }

    void theLimitsOfTheSpinEditsRaiseNothing_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("quantum number 10, Up key") << "SpinEdit1" << 10 << true << true;
        QTest::newRow("quantum number 10, up arrow") << "SpinEdit1" << 10 << true << false;
        QTest::newRow("quantum number 1, Down key") << "SpinEdit1" << 1 << false << true;
        QTest::newRow("quantum number 1, down arrow") << "SpinEdit1" << 1 << false << false;
        QTest::newRow("period 25, down arrow") << "SpinEdit2" << 25 << false << false;
        QTest::newRow("period 1000, Up key") << "SpinEdit2" << 1000 << true << true;
    }
    void theLimitsOfTheSpinEditsRaiseNothing()
    {
        QFETCH(QString, spin);
        QFETCH(int, limit);
        QFETCH(bool, up);
        QFETCH(bool, byKey);
        WindowUnderTest w;
        QVERIFY(w.Open());
        // With the timer running, a tick between the snapshot and the final comparison would
        // change the picture and fail the test for an unrelated reason.
        QVERIFY(w.StopAnimating());
        w.DoubleClickPicture();
        auto* edit = w.Form->findChild<TSpinEdit*>(spin);
        // Moves to the limit before the snapshots are taken and before the spy is attached, so
        // only the attempt to go past it is measured. For SpinEdit2 at 25, one more step down
        // would give 25 - 25 = 0, below its minimum.
        edit->SetValue(limit);
        const OrbitViewState before = w.Form->State;
        const Surface picture = w.Picture();
        const int period = w.Form->Timer1->Interval();
        QSignalSpy changed(edit, &TSpinEdit::Change);
        if (byKey) {
            edit->setFocus();
            w.Key(up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QTest::mouseClick(edit, Qt::LeftButton, {}, ArrowCentre(*edit, up));
        }
        QCOMPARE(edit->Value(), limit);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.Form->State.QuantumNumber, before.QuantumNumber);
        QCOMPARE(w.Form->Timer1->Interval(), period);
        QCOMPARE(w.Picture(), picture);
    }

    void typingIntoTheSpinEditsChangesNothing_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::newRow("quantum number") << "SpinEdit1";
        QTest::newRow("period") << "SpinEdit2";
    }
    void typingIntoTheSpinEditsChangesNothing()
    {
        QFETCH(QString, spin);
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.DoubleClickPicture();
        auto* edit = w.Form->findChild<TSpinEdit*>(spin);
        const QString shown = edit->text();
        edit->setFocus(Qt::TabFocusReason);
        test::BeepCounter beep;
        QSignalSpy changed(edit, &TSpinEdit::Change);
        w.Type("ab7");
        w.Key(Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(changed.count(), 0);
        // One beep for each refused key: a, b, 7 and Backspace. The digit is refused like the
        // letters, since the number changes by stepping and not by typing.
        QCOMPARE(beep.Count, 4);
    }

    void periodChangesReachTheTimer_data()
    {
        QTest::addColumn<bool>("animating");
        QTest::addColumn<QString>("input");
        // From the starting 100, one increment of 25 gives 125 upwards and 75 downwards.
        QTest::addColumn<int>("period");
        QTest::newRow("Up key while animating") << true << "Up key" << 125;
        QTest::newRow("down arrow while animating") << true << "down arrow" << 75;
        QTest::newRow("Up key while stepping") << false << "Up key" << 125;
    }
    void periodChangesReachTheTimer()
    {
        QFETCH(bool, animating);
        QFETCH(QString, input);
        QFETCH(int, period);
        WindowUnderTest w;
        QVERIFY(w.Open());
        if (!animating)
            QVERIFY(w.StopAnimating());
        w.DoubleClickPicture();
        TSpinEdit* edit = w.Form->SpinEdit2;
        if (input == "Up key") {
            edit->setFocus(Qt::TabFocusReason);
            w.Key(Qt::Key_Up);
        } else {
            QTest::mouseClick(edit, Qt::LeftButton, {}, ArrowCentre(*edit, false));
        }
        // The new interval must be stored even while the timer is stopped, and storing it must not
        // start the timer: the stepping row expects 125 with Running still false.
        QCOMPARE(w.Form->Timer1->Interval(), period);
        QCOMPARE(w.Form->Timer1->Running(), animating);
        QVERIFY(edit->isVisible());  // the arrows never hide it
    }

    // Period 1000 set while stepping, then Animate: one step a second, the first a second later.
    void aNewPeriodTakesEffectAtOnce()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        QVERIFY(w.StopAnimating());
        w.DoubleClickPicture();
        w.Form->SpinEdit2->setFocus(Qt::TabFocusReason);
        // With the usual Qt page of ten steps, 10 x 25 = 250, the value goes 350, 600, 850 and is
        // then held at the maximum of 1000.
        for (int i = 0; i < 4; ++i)
            w.Key(Qt::Key_PageUp);
        QCOMPARE(w.Form->SpinEdit2->Value(), 1000);
        QVERIFY(!w.Form->Timer1->Running());
        QElapsedTimer clock;
        QList<qint64> stepTimes;
        connect(w.Form->Timer1, &TTimer::Tick, w.Form.get(), [&] { stepTimes << clock.elapsed(); });
        // The clock starts before the click that starts the timer, so each measured time includes
        // the whole period. Only lower bounds are checked, because a busy machine may deliver a
        // tick late.
        clock.start();
        w.ClickAnimate();
        QTRY_COMPARE_WITH_TIMEOUT(stepTimes.size(), 2, 5000);
        // A precise timer may round each period down by a millisecond.
        QCOMPARE_GE(stepTimes[0], 1000 - 2);
        // The second tick closes two periods, so the allowance of 2 milliseconds a period adds up
        // to 4.
        QCOMPARE_GE(stepTimes[1], 2000 - 4);
    }

    void thePeriodEditIsAHiddenTool()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TSpinEdit* edit = w.Form->SpinEdit2;
        QStringList seen;
        auto doubleClick = [&] {
            // The point (100, 200) is well clear of the edit, which covers only (4, 4) to (52, 25)
            // of Panel1, so the picture gets the double click even while the edit is shown.
            w.DoubleClickPicture(QPoint(100, 200));
            seen << (edit->isVisible() ? "shown" : "hidden");
        };
        doubleClick();
        doubleClick();
        doubleClick();
        QCOMPARE(seen, (QStringList{"shown", "hidden", "shown"}));
        QTest::mouseClick(edit, Qt::LeftButton, {}, ArrowCentre(*edit, true));
        QVERIFY(edit->isVisible());
        QVERIFY(edit->hasFocus());
        // A click on the number hides the edit, whereas the click on its arrow just above left it
        // shown and focused. The field inside the edit is clicked directly to hit the number and
        // not an arrow.
        QTest::mouseClick(Field(*edit), Qt::LeftButton, {}, Field(*edit)->rect().center());
        QVERIFY(edit->isHidden());
        QCOMPARE(WindowUnderTest::Focused(), QString());  // hiding it left no control focused
    }

    // The first click on the number hides the edit; the second then lands on
    // the picture, and must not count as a double click there.
    void aDoubleClickOnThePeriodNumberHidesIt()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TSpinEdit* edit = w.Form->SpinEdit2;
        w.DoubleClickPicture(QPoint(100, 200));
        QVERIFY(edit->isVisible());
        // The position is mapped to the form because the double click is sent to the window and
        // not to the field. Qt then finds the widget under the pointer for each event, which lets
        // the second click reach the picture once the first has hidden the edit.
        const QPoint number = Field(*edit)->mapTo(w.Form.get(), Field(*edit)->rect().center());
        QTest::mouseDClick(w.Form->windowHandle(), Qt::LeftButton, {}, number);
        QVERIFY(edit->isHidden());
        // A real double click on the picture must still show the edit afterwards, so the split
        // click before it left nothing behind that upsets the next one.
        w.DoubleClickPicture(QPoint(100, 200));
        QVERIFY(edit->isVisible());
    }

    // The captions fit their controls in the window's face, unsqueezed.
    void captionsFitTheirControls()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        // QFontInfo reports the face really in use. The family of the font itself would only
        // repeat the name asked for, even if another face had been substituted, and the widths
        // measured below would then be those of the wrong face.
        QCOMPARE(QFontInfo(f.font()).family(), QString(WindowFontFamily));
        const QFontMetrics metrics(f.Label1->font());
        QCOMPARE_LE(metrics.horizontalAdvance(f.Label1->text()), f.Label1->contentsRect().width());
        QCOMPARE_LE(metrics.height(), f.Label1->height());
    }

    void controlsCarryNamesForScreenReaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("descriptionHas");
        QTest::newRow("SpinEdit1") << "SpinEdit1" << "Quantum number" << "";
        QTest::newRow("SpinEdit2") << "SpinEdit2" << "Animation period in milliseconds" << "";
        QTest::newRow("Button2") << "Button2" << "Copy picture" << "Enter or Space copies";
        QTest::newRow("CheckBox1") << "CheckBox1" << "Animate" << "Step";
        QTest::newRow("Button1") << "Button1" << "Step" << "character";
    }
    void controlsCarryNamesForScreenReaders()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, descriptionHas);
        WindowUnderTest w;
        QVERIFY(w.Open());
        auto* control = w.Form->findChild<QWidget*>(name);
        // Asks through Qt's accessibility layer, as a screen reader does, so names derived from a
        // caption count as well as those set explicitly. Qt owns the interface; it must not be
        // deleted here.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), accessibleName);
        // An empty text is contained in any description, so the rows for the two spin edits check
        // only the name.
        QVERIFY(face->text(QAccessible::Description).contains(descriptionHas));
    }

    // The picture's description names n, wavelengths, nodes and the mode,
    // and follows them; the steps leave it alone.
    void thePictureDescriptionFollowsNAndTheMode()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        const QString start = "Standing wave, quantum number 4: 4 wavelengths and 8 nodes round the orbit, animating.";
        QCOMPARE(f.Image1->accessibleDescription(), start);
        w.Thaw();
        // At a period of 100 ms this leaves time for about three ticks, enough to show that the
        // steps do not disturb the description.
        QTest::qWait(350);  // a few ticks
        QCOMPARE(f.Image1->accessibleDescription(), start);
        f.SpinEdit1->SetValue(1);
        // One wavelength is the only case with a singular, so n = 1 checks the plural forms. The
        // nodes are twice the wavelengths: 2 here, 8 for n = 4 and 20 for n = 10.
        QCOMPARE(f.Image1->accessibleDescription(),
                 "Standing wave, quantum number 1: 1 wavelength and 2 nodes round the orbit, animating.");
        w.ClickAnimate();
        QCOMPARE(f.Image1->accessibleDescription(),
                 "Standing wave, quantum number 1: 1 wavelength and 2 nodes round the orbit, stopped.");
        f.SpinEdit1->SetValue(10);
        QCOMPARE(f.Image1->accessibleDescription(),
                 "Standing wave, quantum number 10: 10 wavelengths and 20 nodes round the orbit, stopped.");
    }

    // The copy button, the quantum number, Animate and Step begin their
    // descriptions with the picture's summary, which the notice also holds;
    // while stopped it counts the steps into the period.
    void theSummaryReachesTheControlsAndTheNotice()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        // QVERIFY leaves a function with a plain return, which does not compile in one that
        // returns bool, so the lambda uses the project's own macros. Each call is wrapped in
        // QVERIFY, which stops the test at the line that asked.
        const auto summaryIs = [&f](const QString& summary) {
            for (QWidget* control : {static_cast<QWidget*>(f.Button2), static_cast<QWidget*>(f.SpinEdit1),
                                     static_cast<QWidget*>(f.CheckBox1), static_cast<QWidget*>(f.Button1)})
                ZELBRIN_REQUIRE2(control->accessibleDescription().startsWith(summary),
                                 qPrintable(control->objectName() + ": " + control->accessibleDescription()));
            // The quantum number carries the summary and nothing more, hence the exact comparison.
            // The other controls may add text after it, such as the key hints of the copy button,
            // so only their beginning is checked.
            ZELBRIN_REQUIRE_COMPARE(f.SpinEdit1->accessibleDescription(), summary);
            ZELBRIN_REQUIRE_COMPARE(f.Notice1->Text(), summary);
            ZELBRIN_REQUIRE_COMPARE(f.PictureSummary(), summary);
            return true;
        };
        QVERIFY(summaryIs("Standing wave, n = 4: 4 wavelengths, 8 nodes, animating."));
        QVERIFY(f.Button2->accessibleDescription().contains("Enter or Space copies"));
        QVERIFY(f.Button2->accessibleDescription().contains("P or the context-menu key"));
        f.SpinEdit1->SetValue(1);
        QVERIFY(summaryIs("Standing wave, n = 1: 1 wavelength, 2 nodes, animating."));
        QVERIFY(w.StopAnimatingAndFocusStep());
        QVERIFY(summaryIs("Standing wave, n = 1: 1 wavelength, 2 nodes, stopped, 0 of 20 steps into the period."));
        QVERIFY(w.Steps(3));
        QVERIFY(summaryIs("Standing wave, n = 1: 1 wavelength, 2 nodes, stopped, 3 of 20 steps into the period."));
        // 3 + 17 = 20 steps complete the period, and the count goes back to 0 instead of showing
        // 20.
        QVERIFY(w.Steps(17));
        QVERIFY(summaryIs("Standing wave, n = 1: 1 wavelength, 2 nodes, stopped, 0 of 20 steps into the period."));
        f.SpinEdit1->SetValue(10);
        QVERIFY(summaryIs("Standing wave, n = 10: 10 wavelengths, 20 nodes, stopped, 0 of 20 steps into the period."));
    }

    // P or the context-menu key on the copy button shows the period edit
    // with its caption and unit and moves the focus into it; there Escape,
    // P or the context-menu key hides it and gives the focus back.
    void thePeriodEditIsReachedByKeys_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("P, P") << "P" << "P";
        QTest::newRow("P, Escape") << "P" << "Escape";
        QTest::newRow("menu key, menu key") << "menu" << "menu";
        QTest::newRow("menu key, Shift+P") << "menu" << "Shift+P";
        QTest::newRow("P on the copy button again") << "P" << "copy button, P";
    }
    void thePeriodEditIsReachedByKeys()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        // Counts beeps over the whole run. The zero at the end shows that every key was accepted,
        // unlike letters typed into the edit, which beep.
        test::BeepCounter beeps;
        // Keys other than the three named here fall through to plain P. Nothing is told to the
        // helper about the target: each key acts on the control focused at that moment, so the
        // order of the calls matters.
        const auto press = [&w](const QString& key) {
            if (key == "menu")
                MenuKey();
            else if (key == "Escape")
                w.Key(Qt::Key_Escape);
            else if (key == "Shift+P")
                w.Key(Qt::Key_P, Qt::ShiftModifier);
            else
                w.Key(Qt::Key_P);
        };
        QCOMPARE(WindowUnderTest::Focused(), QString("Button2"));
        press(open);
        QCOMPARE(WindowUnderTest::Focused(), QString("SpinEdit2"));
        for (QWidget* shown : {static_cast<QWidget*>(f.SpinEdit2), static_cast<QWidget*>(f.Label2), static_cast<QWidget*>(f.Label3)})
            QVERIFY(shown->isVisible());
        QCOMPARE(f.Label3->text(), QString("ms"));
        QCOMPARE(f.Label2->text(), QString("Animation period"));
        // The buddy ties the caption to the edit.
        QCOMPARE(f.Label2->buddy(), f.SpinEdit2);
        QCOMPARE(f.SpinEdit2->Value(), 100);  // P typed nothing into it
        w.Key(Qt::Key_Up);
        QCOMPARE(f.SpinEdit2->Value(), 125);
        QCOMPARE(f.Timer1->Interval(), 125);
        if (close.startsWith("copy button")) {
            // Puts the focus back on the copy button while the edit is still open, so this row
            // closes it from outside, by the key that opened it. Changing close affects only the
            // local copy that QFETCH made.
            f.Button2->setFocus(Qt::MouseFocusReason);
            close = "P";
        }
        press(close);
        for (QWidget* hidden : {static_cast<QWidget*>(f.SpinEdit2), static_cast<QWidget*>(f.Label2), static_cast<QWidget*>(f.Label3)})
            QVERIFY(hidden->isHidden());
        QCOMPARE(WindowUnderTest::Focused(), QString("Button2"));
        QCOMPARE(beeps.Count, 0);
    }

    // Keys held with Ctrl, Alt or Meta are not P; the double click still shows
    // the edit (with its caption and unit) and leaves the focus where it was.
    void otherWaysToThePeriodEditStayAsTheyWere()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        // The copy button has the focus here, so a plain P would have opened the edit; only the
        // Ctrl held with it makes the difference.
        w.Key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(f.SpinEdit2->isHidden());
        w.DoubleClickPicture();
        QVERIFY(f.SpinEdit2->isVisible());
        QVERIFY(f.Label2->isVisible() && f.Label3->isVisible());
        // The edit was opened with the mouse, so the focus stays put, whereas opening it by key
        // moves the focus into it.
        QCOMPARE(WindowUnderTest::Focused(), QString("Button2"));
        w.DoubleClickPicture();
        QVERIFY(f.SpinEdit2->isHidden() && f.Label2->isHidden() && f.Label3->isHidden());
    }

    void animateTwiceReturnsToAnimatingWithTheWaveInPlace()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.Thaw();
        // Waits for at least one tick to have moved the wave, since a phase still at 0 could not
        // show whether stopping keeps it or resets it.
        QTRY_VERIFY(w.Form->State.Phase.AsDouble() > 0.0);
        w.ClickAnimate();
        QVERIFY(w.Form->Button1->isVisible());
        QVERIFY(!w.Form->Timer1->Running());
        const Real48 phase = w.Form->State.Phase;
        const Surface picture = w.Picture();
        // Two and a half periods of 100 ms, so a timer still running would have changed the phase
        // by now.
        QTest::qWait(250);
        QCOMPARE(w.Form->State.Phase, phase);
        w.ClickAnimate();
        QVERIFY(w.Form->Button1->isHidden());
        QVERIFY(w.Form->Timer1->Running());
        // Switching the animation on takes no step by itself. The wave resumes from the phase
        // where it stopped, and the first change comes with the next tick, which the last check
        // waits for.
        QCOMPARE(w.Form->State.Phase, phase);
        QCOMPARE(w.Picture(), picture);
        QTRY_VERIFY(w.Form->State.Phase != phase);
    }

    void twentyStepsBringBackTheStartPicture()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QVERIFY(w.Steps(20));
        QCOMPARE(w.Picture(), FreshPicture(StateAfterSteps(4, 0)));
        QCOMPARE(w.Form->State.Phase.AsDouble(), 6.283185307154781);  // just under a full turn, not reduced
        QVERIFY(w.Steps(1));
        // Step 21 passes the full turn and is brought back into range: about 6.5973445725 -
        // 6.2831853072 = 0.3141592653.
        QCOMPARE(w.Form->State.Phase.AsDouble(), 0.314159265330545);
    }

    void aNewQuantumNumberKeepsThePhaseAndBringsBackTheDefaultColours()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QVERIFY(w.Steps(3));
        {
            test::DialogStandIn person;
            person.Choice = QColor(0, 0, 255);
            QVERIFY(w.ChooseFromMenu(w.Form->Colours1, w.Form->Wavefunction1));
            QCOMPARE(w.Form->State.WaveColour, Colour(0xFF0000));
        }
        w.Form->SpinEdit1->setFocus(Qt::TabFocusReason);
        w.Key(Qt::Key_Up);
        // The expected state never had a colour chosen, so it holds the default ones, and
        // comparing the pictures also proves that the wave was redrawn in red.
        OrbitViewState expected = StateAfterSteps(5, 3);
        QCOMPARE(w.Form->State.QuantumNumber.AsDouble(), 5.0);
        QCOMPARE(w.Form->State.Phase, expected.Phase);
        QCOMPARE(w.Form->State.WaveColour, Colour(0x0000FF));
        QCOMPARE(w.Picture(), FreshPicture(expected));
        QCOMPARE(w.Form->Timer1->Interval(), 100);
        QVERIFY(!w.Form->Timer1->Running());  // the period is set again, the mode kept
    }

    void anErrorInAHandlerIsReportedAndTheProgramGoesOn()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        test::DialogStandIn person;
        w.System.NoDrawingContext = true;
        QVERIFY(w.Steps(1));
        QCOMPARE(person.Boxes.size(), 1);
        QCOMPARE(person.Boxes[0].Text, QString("Canvas does not allow drawing."));
        QCOMPARE(person.Boxes[0].Title, QString(test::TestTitle));
        QCOMPARE(person.Boxes[0].Icon, QMessageBox::Critical);
        // The failed step leaves the phase at 0. The next one therefore gives exactly the picture
        // after one step, with none skipped or counted twice.
        QCOMPARE(w.Form->State.Phase.AsDouble(), 0.0);
        w.System.Allow();
        QVERIFY(w.Steps(1));
        QCOMPARE(w.Picture(), FreshPicture(StateAfterSteps(4, 1)));
    }

    void anErrorInATickIsReportedAndTheTimerRunsOn()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        test::DialogStandIn person;
        w.System.NoDrawingContext = true;
        w.Thaw();
        // Two boxes are needed: the second can only come from a tick after the first failure,
        // which proves that the error did not stop the timer.
        QTRY_VERIFY(person.Boxes.size() >= 2);
        QCOMPARE(person.Boxes.back().Text, QString("Canvas does not allow drawing."));
        QVERIFY(w.Form->Timer1->Running());
        w.System.Allow();
        QTRY_VERIFY(w.Form->State.Phase.AsDouble() > 0.0);
    }

    void aRefusedTimerIsReportedAndKeepsItsNewSettings()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.DoubleClickPicture();
        w.Form->SpinEdit2->setFocus(Qt::TabFocusReason);
        test::DialogStandIn person;
        // Refusal begins only after the edit is shown and focused, so the one request it can meet
        // is the restart caused by the Up key.
        w.System.RefuseTimers = true;
        w.Key(Qt::Key_Up);
        QCOMPARE(person.Boxes.size(), 1);
        QCOMPARE(person.Boxes[0].Text, QString("Not enough timers available."));
        QCOMPARE(w.Form->Timer1->Interval(), 125);
        // Enabled is the setting and Running tells whether a timer is really going. After a
        // refusal they differ: the setting and the new period of 125 are kept, but nothing ticks.
        QVERIFY(w.Form->Timer1->Enabled());
        QVERIFY(!w.Form->Timer1->Running());
    }

    void creationGoesOnWhenTheFirstPictureCannotBeMade()
    {
        test::DialogStandIn person;
        WindowUnderTest w;
        w.System.SurfaceCreation = std::error_code();
        w.Make();
        QCOMPARE(person.Boxes.size(), 1);
        QCOMPARE(person.Boxes[0].Text, QString("Out of system resources."));
        w.System.Allow();
        // Allowing surfaces again does not make the missing picture by itself; the form stays
        // without one until something draws.
        QVERIFY(!w.Form->Image1->HasPicture());
        QCOMPARE(w.Form->Timer1->Interval(), 100);  // set before the drawing failed
        QVERIFY(w.Show());
        QVERIFY(w.StopAnimatingAndFocusStep());
        // The first step makes the picture that creation could not. The phase is that of a single
        // step, so the failure during creation left it at its starting value.
        QVERIFY(w.Steps(1));
        QVERIFY(w.Form->Image1->HasPicture());
        QCOMPARE(w.Form->State.Phase, StateAfterSteps(4, 1).Phase);
    }
};

// WindowTest is a Q_OBJECT class defined in a source file, so its generated moc code has to be
// included after the class, at the end. Without it the program would not link.
int main(int argc, char** argv)
{
    return zelbrin::test::RunWithApplication(argc, argv, {zelbrin::test::RunGroup<WindowTest>});
}

#include "WindowTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands and the picture copy, on the real window with real events.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "FormFixture.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::WindowUnderTest;

namespace {

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

// The chooser as the circle's command opens it: its 48 basic colours, the
// circle's yellow selected, 16 empty custom slots and no editor; then a
// click on swatch 9 and Down select swatch 17.
[[nodiscard]] bool OffersBasicColoursOnlyOnYellow(TColorChooser& chooser)
{
    ColourGrid* basic = chooser.BasicGrid();
    ColourGrid* custom = chooser.CustomGrid();
    // The count comes first, as the indices below (9, 17) and the loop rely on a full grid.
    ZELBRIN_REQUIRE_COMPARE(basic->Count(), 48);
    QSet<Colour> colours;
    for (int i = 0; i < basic->Count(); ++i)
        colours.insert(basic->CellColour(i).value());
    // A Colour keeps red in its lowest byte, so 0xFF0000 here is blue and 0x00FF00 is green.
    for (Colour c : {clBlack, clWhite, clRed, clYellow, Colour(0xFF0000), Colour(0x00FF00)})
        ZELBRIN_REQUIRE(colours.contains(c));
    ZELBRIN_REQUIRE_COMPARE(basic->CellColour(basic->Selected()), std::optional<Colour>(clYellow));
    ZELBRIN_REQUIRE_COMPARE(custom->Count(), 16);
    // An empty slot is one whose CellColour holds no value, which is different from a slot holding
    // black (0).
    for (int i = 0; i < custom->Count(); ++i)
        ZELBRIN_REQUIRE(!custom->CellColour(i));
    ZELBRIN_REQUIRE(!custom->isEnabled());
    ZELBRIN_REQUIRE(!chooser.DefineCustomButton()->isEnabled());
    // Swatch 9 is the yellow already selected, so the click must leave the selection there; it
    // tests that a point within CellRect(9) is taken as cell 9.
    QTest::mouseClick(basic, Qt::LeftButton, {}, basic->CellRect(9).center());
    ZELBRIN_REQUIRE_COMPARE(basic->Selected(), 9);
    // The grid has 8 swatches to a row, so Down adds 8: 9 becomes 17.
    QTest::keyClick(basic, Qt::Key_Down);
    ZELBRIN_REQUIRE_COMPARE(basic->Selected(), 17);
    return true;
}

}  // namespace

// QtTest runs each private slot as a test, once for each row that the slot of the same name ending
// in _data adds. Every test makes its own window or chooser, so none depends on the order.
// Q_OBJECT in a .cpp file is why MenuTest.moc is included at the end.
class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test and every data row, so a dialog that no test expected
    // fails the row that raised it.
    void cleanup() { QCOMPARE(test::UnexpectedDialogs(), 0); }

    // Three commands, each ended with OK and with Cancel, make six rows; "before" is the colour
    // the item has in a newly opened window.
    void eachColourCommandOpensOnItsColourAndRedraws_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QColor>("before");
        for (const char* command : {"Background", "Wavefunction", "Circle"}) {
            const QColor before = QString(command) == "Background" ? Qt::black : QString(command) == "Wavefunction" ? Qt::red : Qt::yellow;
            QTest::addRow("%s, OK", command) << command << true << before;
            QTest::addRow("%s, Cancel", command) << command << false << before;
        }
    }
    // Follows one colour command from the menu to the redrawn picture. Both endings must redraw;
    // only OK may change the field, and neither may move the phase.
    void eachColourCommandOpensOnItsColourAndRedraws()
    {
        QFETCH(QString, command);
        QFETCH(bool, ok);
        QFETCH(QColor, before);
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QVERIFY(w.Steps(3));
        TForm1& f = *w.Form;
        QAction* item = command == "Background" ? f.Changebackground1 : command == "Wavefunction" ? f.Wavefunction1 : f.Circle1;
        // A reference into the form's state, so that reading it after the command gives the new
        // value.
        Colour& field = command == "Background" ? f.State.BackgroundColour
                        : command == "Wavefunction" ? f.State.WaveColour
                                                    : f.State.CircleColour;
        // A smudge on the picture shows whether the command redraws it, Cancel or not.
        Canvas& canvas = f.Image1->PictureCanvas();
        // Set here so that the smudge does not depend on the pen mode the last drawing left
        // behind.
        canvas.Pen.Mode = PenMode::pmCopy;
        canvas.Rectangle(0, 0, 5, 5);
        test::DialogStandIn person;
        if (ok)
            person.Choice = QColor(0x20, 0x40, 0x80);
        QVERIFY(w.ChooseFromMenu(f.Colours1, item));
        QCOMPARE(person.ChooserOpenedOn, QList<QColor>{before});
        // Red 0x20, green 0x40 and blue 0x80 become 0x804020, as a Colour has blue in the high
        // byte and red in the low one. A swap of red and blue would show here.
        QCOMPARE(field, ok ? Colour(0x804020) : FromQColor(before));
        // Still the phase of the three steps made above: the redraw must not count as a step.
        QCOMPARE(f.State.Phase, StateAfterSteps(4, 3).Phase);
        // Equal only if the smudge is gone, since the fresh picture is drawn from the state alone.
        QCOMPARE(w.Picture(), FreshPicture(f.State));
    }

    // Solid basic colours, sixteen custom slots that nothing fills, and no
    // editor that can be opened; the chooser opens on the field's colour.
    void theChooserOffersBasicColoursOnly()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        QVERIFY(w.StopAnimating());
        std::optional<bool> offeredBasicOnly;  // empty until the chooser is seen
        // Takes the place of the modal loop: the lambda gets the dialog and returns its result, so
        // the menu click below comes back without anyone at the screen.
        SetModalRunner([&](QDialog& dialog) {
            auto* chooser = qobject_cast<TColorChooser*>(&dialog);
            if (!chooser)
                return static_cast<int>(QDialog::Rejected);
            // The verdict is carried out in a variable, as a QVERIFY in the lambda would leave
            // only the lambda and not the test.
            offeredBasicOnly = OffersBasicColoursOnlyOnYellow(*chooser);
            // Accepted whatever the verdict, so that the command runs to its end and the test
            // reports the failure afterwards.
            chooser->accept();
            return chooser->result();
        });
        QVERIFY(w.ChooseFromMenu(w.Form->Colours1, w.Form->Circle1));
        test::RejectUnexpectedDialogs();
        QVERIFY(offeredBasicOnly.has_value());  // the chooser opened
        QVERIFY(*offeredBasicOnly);
        // The helper left swatch 17 selected, and accepting must hand that very colour to the
        // circle.
        QCOMPARE(w.Form->State.CircleColour, TColorChooser::BasicColours[17]);
    }

    // Each colour command titles the chooser after what it colours.
    void theChooserIsTitledAfterItsTarget_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Background") << "Background" << "Background colour";
        QTest::newRow("Wavefunction") << "Wavefunction" << "Wavefunction colour";
        QTest::newRow("Circle") << "Circle" << "Circle colour";
    }
    // The title is noted while the dialog is open, and the dialog is then rejected, so the state's
    // colours play no part.
    void theChooserIsTitledAfterItsTarget()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        QString shown;
        SetModalRunner([&](QDialog& dialog) {
            shown = dialog.windowTitle();
            return static_cast<int>(QDialog::Rejected);
        });
        QAction* item = command == "Background" ? f.Changebackground1 : command == "Wavefunction" ? f.Wavefunction1 : f.Circle1;
        QVERIFY(w.ChooseFromMenu(f.Colours1, item));
        test::RejectUnexpectedDialogs();
        QCOMPARE(shown, title);
        // A chooser made directly, without a command to name its target, falls back to the plain
        // title.
        QCOMPARE(TColorChooser(Qt::red, nullptr).windowTitle(), QString("Colour"));  // untitled
    }

    // A screen reader sees the basic colours as a list of 48 swatches, each
    // named by its colour and hex value, the selected one selected.
    void theSwatchesAreNamedForScreenReaders_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "light red, #FF8080";
        QTest::newRow("yellow") << 9 << "yellow, #FFFF00";
        QTest::newRow("dark red") << 24 << "dark red, #800000";
        QTest::newRow("black") << 40 << "black, #000000";
        // Cells 38 and 46 hold the same colour and so share a name; only the index tells them
        // apart.
        QTest::newRow("the first of two very dark purples") << 38 << "very dark purple, #400040";
        QTest::newRow("the second") << 46 << "very dark purple, #400040";
        QTest::newRow("last") << 47 << "white, #FFFFFF";
    }
    // Checks one swatch from both sides: from the list down to the child, and from the child back
    // to its parent, its index and its place on the screen.
    void theSwatchesAreNamedForScreenReaders()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        TColorChooser chooser(QColor(Qt::yellow), nullptr);
        // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(chooser.BasicGrid());
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->text(QAccessible::Name), QString("Basic colours"));
        QCOMPARE(grid->childCount(), 48);
        QAccessibleInterface* swatch = grid->child(index);
        QVERIFY(swatch && swatch->isValid());
        QCOMPARE(swatch->role(), QAccessible::ListItem);
        QCOMPARE(swatch->text(QAccessible::Name), name);
        QCOMPARE(swatch->parent(), grid);
        QCOMPARE(grid->indexOfChild(swatch), index);
        // The chooser was opened on yellow, which is swatch 9, so only that row expects a selected
        // swatch.
        QCOMPARE(swatch->state().selected, index == 9);
        QVERIFY(!swatch->state().disabled);
        QCOMPARE(grid->child(index), swatch);  // one interface per swatch
        const QRect cell = chooser.BasicGrid()->CellRect(index);
        // Accessible rectangles are in screen coordinates and CellRect in the grid's own, hence
        // mapToGlobal for the corner while the size stays as it is.
        QCOMPARE(swatch->rect(), QRect(chooser.BasicGrid()->mapToGlobal(cell.topLeft()), cell.size()));
        // The way back: the swatch's centre on the screen must lead to the same swatch.
        QCOMPARE(grid->childAt(swatch->rect().center().x(), swatch->rect().center().y()), swatch);
    }

    // Every basic colour has a name, and its hex value is its colour.
    void everyBasicColourIsNamed()
    {
        TColorChooser chooser(QColor(Qt::black), nullptr);
        ColourGrid* grid = chooser.BasicGrid();
        for (int i = 0; i < grid->Count(); ++i) {
            // A name reads like "light red, #FF8080". Exactly two parts also means that no
            // colour's name may itself contain a comma and a space.
            const QStringList parts = grid->CellName(i).split(", ");
            QCOMPARE(parts.size(), 2);
            QVERIFY(!parts[0].isEmpty());
            // The hex text is read back into a colour and compared with the cell: "#FF8080" must
            // give the Colour 0x8080FF.
            QCOMPARE(FromQColor(QColor::fromString(parts[1])), *grid->CellColour(i));
        }
        QAccessibleInterface* custom = QAccessible::queryAccessibleInterface(chooser.CustomGrid());
        QCOMPARE(custom->childCount(), 16);
        QCOMPARE(custom->child(0)->text(QAccessible::Name), QString("empty slot"));
        // An empty slot is still listed, so that the count stays 16, but is marked as not to be
        // used.
        QVERIFY(custom->child(0)->state().disabled);
    }

    // The selected swatch is the list's focused child while the grid has the focus.
    void theSelectedSwatchIsTheFocusedChild()
    {
        TColorChooser chooser(QColor(Qt::yellow), nullptr);
        QVERIFY(test::ShowActive(chooser));
        ColourGrid* grid = chooser.BasicGrid();
        // The window system gives the focus some time after the window is shown, so the test waits
        // for it. The grid must get it without a click.
        QTRY_VERIFY(grid->hasFocus());
        // From yellow at 9, Right goes to 10 and Up takes off a row of 8, which gives the 2 looked
        // up below.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Up);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
        QAccessibleInterface* swatch = list->child(2);
        QVERIFY(swatch->state().focused && swatch->state().selected);
        QVERIFY(!list->child(9)->state().selected);
        QCOMPARE(list->focusChild(), swatch);
        // Once the grid has lost the focus no swatch may claim it, even the selected one.
        grid->clearFocus();
        QVERIFY(!swatch->state().focused);
        QCOMPARE(list->focusChild(), nullptr);
    }

    // "&Custom colours:" takes its grid as its buddy: the "&" marks a mnemonic, not a letter.
    void theCustomColoursLabelShowsNoAmpersand()
    {
        TColorChooser chooser(QColor(Qt::yellow), nullptr);
        QCOMPARE(chooser.CustomLabel()->buddy(), chooser.CustomGrid());
        QCOMPARE(QAccessible::queryAccessibleInterface(chooser.CustomLabel())->text(QAccessible::Name), QString("Custom colours:"));
    }

    // The chosen colour is held apart from the selection: with no matching swatch Selected() is
    // -1, yet CurrentColor() still gives the exact colour it was opened with.
    void aColourOutsideTheBasicOnesIsKeptOnOk()
    {
        TColorChooser chooser(QColor(0x12, 0x34, 0x56), nullptr);
        QCOMPARE(chooser.BasicGrid()->Selected(), -1);
        QCOMPARE(chooser.CurrentColor(), QColor(0x12, 0x34, 0x56));
        // Empty custom slots cannot be chosen.
        chooser.CustomGrid()->Select(3);
        QCOMPARE(chooser.CustomGrid()->Selected(), -1);
        QCOMPARE(chooser.CurrentColor(), QColor(0x12, 0x34, 0x56));
    }

    // Neither an index before the first swatch nor one past the last moves the selection.
    void anIndexOutsideTheGridSelectsNothing()
    {
        TColorChooser chooser(QColor(Qt::yellow), nullptr);
        ColourGrid* grid = chooser.BasicGrid();
        // 48 is the first index past the end, as the swatches run from 0 to 47. Selected() uses -1
        // for no swatch, and that value is not tried here.
        for (const int index : {-2, -100, 48, 1000}) {
            grid->Select(index);
            QCOMPARE(grid->Selected(), 9);
        }
        QCOMPARE(chooser.CurrentColor(), QColor(Qt::yellow));
    }

    // Opening on a colour, or setting it from code, selects its first swatch
    // and is not the user's choice: no Chosen.
    void aBasicColourSelectsItsFirstSwatch_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("swatch");
        QTest::newRow("yellow") << QColor(Qt::yellow) << 9;
        QTest::newRow("white, the last") << QColor(Qt::white) << 47;
        // With two equal cells the lower index wins, 38 and not 46.
        QTest::newRow("very dark purple, in cells 38 and 46") << QColor(0x40, 0x00, 0x40) << 38;
        QTest::newRow("not a basic colour") << QColor(0x12, 0x34, 0x56) << -1;
    }
    // Tries both ways in, the constructor and SetCurrentColor, which must agree on swatch and
    // colour.
    void aBasicColourSelectsItsFirstSwatch()
    {
        QFETCH(QColor, colour);
        QFETCH(int, swatch);
        TColorChooser opened(colour, nullptr);
        QCOMPARE(opened.BasicGrid()->Selected(), swatch);
        QCOMPARE(opened.CurrentColor(), colour);
        // Starts on red, which is in none of the rows, so that SetCurrentColor has a real change
        // to make.
        TColorChooser chooser(QColor(Qt::red), nullptr);
        QSignalSpy chosen(chooser.BasicGrid(), &ColourGrid::Chosen);
        chooser.SetCurrentColor(colour);
        QCOMPARE(chooser.BasicGrid()->Selected(), swatch);
        QCOMPARE(chooser.CurrentColor(), colour);
        QCOMPARE(chosen.count(), 0);
    }

    // The second very dark purple is the user's to choose.
    void theSecondVeryDarkPurpleIsChosenByKey()
    {
        const QColor purple(0x40, 0x00, 0x40);
        TColorChooser chooser(purple, nullptr);
        QVERIFY(test::ShowActive(chooser));
        ColourGrid* grid = chooser.BasicGrid();
        QTRY_VERIFY(grid->hasFocus());
        QSignalSpy chosen(grid, &ColourGrid::Chosen);
        // One row down from 38 is 46, the cell with the same colour.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->Selected(), 46);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 46);
        // The colour is the same before and after, so the selected index cannot be worked out from
        // the colour alone: looking it up again would jump back to 38.
        QCOMPARE(chooser.CurrentColor(), purple);
    }

    // The background starts black, so a black wave cannot be seen. The picture must then equal the
    // orbit drawn alone, while the steps go on counting unseen.
    void aWaveColourEqualToTheBackgroundHidesTheWave()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        test::DialogStandIn person;
        person.Choice = QColor(Qt::black);
        QVERIFY(w.ChooseFromMenu(w.Form->Colours1, w.Form->Wavefunction1));
        Surface orbitOnly(DefaultPictureWidth, DefaultPictureHeight);
        Canvas canvas(orbitOnly);
        // A copy, so that drawing the expected picture cannot touch the form's own state.
        OrbitViewState state = w.Form->State;
        DrawOrbit(state, canvas);
        QCOMPARE(w.Picture(), orbitOnly);
        QVERIFY(w.Steps(3));
        // Three steps on, the picture is unchanged, so no trace of the wave is left behind at any
        // of the phases compared.
        QCOMPARE(w.Picture(), orbitOnly);
        QCOMPARE(w.Form->State.Phase, StateAfterSteps(4, 3).Phase);
    }

    // The real chooser, modal, with ticks arriving in its own message loop.
    void theAnimationRunsOnUnderTheOpenChooser()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.Thaw();
        QSignalSpy ticks(w.Form->Timer1, &TTimer::Tick);
        int ticksAtOpen = -1;
        // Returning false leaves the dialog open to be looked at again later; true says that the
        // answer has been given.
        test::RealModalDialogs person([&](QWidget& modal) {
            auto* chooser = qobject_cast<TColorChooser*>(&modal);
            if (!chooser)
                return false;
            // Noted only the first time the chooser is seen, so that ticks from before it opened
            // do not count.
            if (ticksAtOpen < 0)
                ticksAtOpen = ticks.count();
            // If 2 ticks had come when it opened, the chooser is left open until there are 5.
            if (ticks.count() < ticksAtOpen + 3)
                return false;
            chooser->SetCurrentColor(QColor(0, 255, 0));
            chooser->accept();
            return true;
        });
        // Comes back only when the chooser has closed, so the checks below see the finished
        // command.
        w.Form->Circle1->trigger();
        QVERIFY(!person.TimedOut());
        QCOMPARE_GE(ticks.count(), ticksAtOpen + 3);
        QCOMPARE(w.Form->State.CircleColour, Colour(0x00FF00));
        QCOMPARE(w.Picture(), FreshPicture(w.Form->State));
    }

    // The second column is how often the Animate box must change: once when About has to stop the
    // animation, not at all when it is already stopped.
    void aboutLeavesTheProgramSteppingAndShowsTheNotice_data()
    {
        QTest::addColumn<bool>("animating");
        QTest::addColumn<int>("animateClicks");
        QTest::newRow("while animating") << true << 1;
        QTest::newRow("while stepping") << false << 0;
    }
    // About must stop the animation before its box is shown and leave it stopped after the box is
    // closed, from either starting mode.
    void aboutLeavesTheProgramSteppingAndShowsTheNotice()
    {
        QFETCH(bool, animating);
        QFETCH(int, animateClicks);
        WindowUnderTest w;
        QVERIFY(w.Open());
        if (animating)
            w.Thaw();
        else
            QVERIFY(w.StopAnimating());
        TForm1& f = *w.Form;
        // Made after StopAnimating(), whose own click on the box would otherwise be counted.
        QSignalSpy clicks(f.CheckBox1, &QCheckBox::toggled);
        test::DialogStandIn person;
        bool stillWhileShown = false;
        // Runs while the box is open. It only notes its finding, which is checked once the box is
        // closed.
        person.WhileOpen = [&] {
            const Real48 phase = f.State.Phase;
            // Gives a timer that was still running 250 ms to tick and move the phase; without the
            // wait, an unchanged phase would prove nothing.
            QTest::qWait(250);
            stillWhileShown = !f.Timer1->Running() && !f.CheckBox1->isChecked() && f.Button1->isVisible() &&
                              f.State.Phase == phase;
        };
        // Alt+H opens the Help menu and A chooses About. The second key goes to the menu itself,
        // so the menu must be visible first.
        w.Key(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(f.Help1->isVisible());
        QTest::keyClick(f.Help1, Qt::Key_A);
        QCOMPARE(person.Boxes.size(), 1);
        QVERIFY(stillWhileShown);
        QCOMPARE(clicks.count(), animateClicks);
        const test::DialogStandIn::Box& box = person.Boxes[0];
        QCOMPARE(box.Title, QString("Information"));
        QCOMPARE(box.Icon, QMessageBox::NoIcon);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.Text, QString(CreditNotice));
        QVERIFY(!box.Text.contains('\n'));
        QVERIFY(!f.Timer1->Running());
        QVERIFY(f.Button1->isVisible());
    }

    // Three ways for a person to end the program; all must leave the event loop with the same
    // status.
    void theProgramEndsWithStatusZero_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("File, Exit") << "menu";
        QTest::newRow("Alt+F4") << "Alt+F4";
        QTest::newRow("close button") << "close";
    }
    void theProgramEndsWithStatusZero()
    {
        QFETCH(QString, how);
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;
        // Queued now but run only once exec() below has started the event loop, as the window has
        // to be closed from within it.
        QTimer::singleShot(0, &f, [&] {
            if (how == "menu") {
                w.Key(Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(f.File1->isVisible());
                QTest::keyClick(f.File1, Qt::Key_X);
            } else if (how == "Alt+F4") {
                w.Key(Qt::Key_F4, Qt::AltModifier);
            } else {
                f.close();
            }
        });
        // If the window does not end the loop, this does so with 99, and the comparison with 0
        // fails instead of the test hanging.
        const test::Watchdog watchdog([] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!f.isVisible());
    }

    // The clipboard must hold its own pixels and not follow the window: the picture is copied
    // after three steps, changed by two more, and the clipboard compared again.
    void theCopyIsThePictureAsItWasCopied()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QVERIFY(w.Steps(3));
        w.Key(Qt::Key_Tab);  // round to the covered copy button
        QCOMPARE(WindowUnderTest::Focused(), QString("Button2"));
        w.Key(Qt::Key_Space);
        // Taken by value, as Picture() returns a reference to the surface that the next steps draw
        // on.
        const Surface copied = w.Picture();
        QVERIFY(test::SamePixels(ClipboardImage(), copied));
        // Back to the Step button, since Steps() fails when another control has the focus.
        w.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w.Steps(2));
        // Shows that the picture has really moved on; otherwise the last check could not tell a
        // copy from a live view.
        QVERIFY(!(w.Picture() == copied));
        QVERIFY(test::SamePixels(ClipboardImage(), copied));
    }

    // Neither key is preceded by a click or a Tab, so the copy must work from the focus the window
    // opens with.
    void enterOrSpaceRightAfterStartCopiesTheStartPicture_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceRightAfterStartCopiesTheStartPicture()
    {
        QFETCH(int, key);
        // Puts text there first, so that the last check can show that the image replaced it.
        QGuiApplication::clipboard()->setText("something else");
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.Key(key);
        const QImage copied = ClipboardImage();
        QCOMPARE(copied.size(), QSize(DefaultPictureWidth, DefaultPictureHeight));
        // The timer's ticks are held back by Open(), so the expected picture is the one after 0
        // steps on a machine of any speed.
        QVERIFY(test::SamePixels(copied, FreshPicture(StateAfterSteps(4, 0))));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // A refused copy must show an error box, leave the earlier clipboard text alone and not spoil
    // the next try.
    void aFailedCopyIsReportedAndTheClipboardKept()
    {
        QGuiApplication::clipboard()->setText("kept");
        WindowUnderTest w;
        QVERIFY(w.Open());
        test::DialogStandIn person;
        // Makes the clipboard call refuse with an error code of value 0, so the message has to be
        // the general one and not a system reason.
        w.System.ClipboardImage = std::error_code();
        w.Key(Qt::Key_Return);
        QCOMPARE(person.Boxes.size(), 1);
        QCOMPARE(person.Boxes[0].Text, QString("Out of system resources."));
        QCOMPARE(person.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        // With the refusal lifted, the same key must copy, which shows that the button kept the
        // focus and still works after the error.
        w.System.Allow();
        w.Key(Qt::Key_Return);
        QCOMPARE(ClipboardImage().size(), QSize(DefaultPictureWidth, DefaultPictureHeight));
    }
};

// The tests run as a group within one application, and its result is the exit status.
int main(int argc, char** argv)
{
    return zelbrin::test::RunWithApplication(argc, argv, {zelbrin::test::RunGroup<MenuTest>});
}

#include "MenuTest.moc"

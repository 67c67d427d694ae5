// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: its fixed layout of controls and menu, the picture's
// state, and the handlers that turn the user's actions and the timer's ticks
// into drawing.
#include <QCoreApplication>
#include <QIcon>

#include "ColourChooser.h"
#include "Controls.h"
#include "Desktop.h"
#include "Form.h"
#include "Image.h"
#include "OrbitDrawing.h"
#include "Timer.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zelbrin {

// Texts in English; shown through the translations (context zelbrin::TForm1).
inline constexpr const char* ApplicationTitle = QT_TRANSLATE_NOOP("zelbrin::TForm1", "Zelbrin Atom");
inline constexpr const char* WindowCaption = QT_TRANSLATE_NOOP("zelbrin::TForm1", "The Zelbrin Atom");
// A sans face with the metrics of a classic narrow desktop sans (Debian's
// fonts-liberation): "Quantum Number =" takes 79 of its label's 92 pixels at
// the window's 11-pixel type, where the regular width would need 97.
inline constexpr const char* WindowFontFamily = "Liberation Sans Narrow";
inline constexpr const char* CreditNotice =
    QT_TRANSLATE_NOOP("zelbrin::TForm1", "The Zelbrin Atom, 2026, by the Zelbrin Atom project team.");

// 32 × 32 in 16 colours: blue lettering on a red ground.
QIcon MainIcon();

class TForm1 : public platform::TForm {
    Q_OBJECT
public:
    // Builds the layout, then runs FormCreate, which draws the first picture;
    // an error there is reported and creation goes on. The timer, the
    // picture and the clipboard copy make their system calls on `system`.
    explicit TForm1(QWidget* parent = nullptr, platform::SystemCalls& system = platform::DesktopSystem());

    // The controls, in the order they are laid out; a later sibling lies above an earlier one.
    // The copy command: a button captioned "Button2" that Panel1 covers
    // entirely, so it is never seen, yet it has the focus at start and Enter
    // or Space on it copies the picture to the clipboard.
    platform::TButton* Button2;
    platform::TPanel* Panel1;        // the picture's lowered frame, over Button2
    platform::TImage* Image1;        // the picture; a double click shows or hides SpinEdit2
    platform::TSpinEdit* SpinEdit2;  // the animation's period in ms over the picture, hidden at start; a click on its text hides it
    platform::TLabel* Label3;        // "ms", right of SpinEdit2 and shown with it
    platform::TLabel* Label2;        // "Animation period", under SpinEdit2 and shown with it
    platform::TPanel* Panel2;        // the bar above the picture; Panel4 and Panel3 cover its caption
    platform::TPanel* Panel4;        // holds the quantum number
    platform::TLabel* Label1;        // "Quantum Number ="
    platform::TSpinEdit* SpinEdit1;  // quantum number n, 1 to 10; a change redraws in the default colours, the phase kept
    platform::TPanel* Panel3;        // holds the animation's mode
    platform::TCheckBox* CheckBox1;  // Animate: on, the timer moves the wave; off, Step does
    platform::TButton* Button1;      // Step, shown while Animate is off; a click, Enter or a typed character steps
    // P or the context-menu key on Button2 shows SpinEdit2 and moves the focus
    // into it, or hides it; there Escape, P or the context-menu key hides it
    // and gives the focus back to Button2.
    // Not shown:
    platform::TNotice* Notice1;            // speaks the picture's summary when it changes
    platform::TTimer* Timer1;              // the animation's ticks, every SpinEdit2 ms while Animate is on
    platform::TColorDialog* ColorDialog1;  // the colour choice of the three Colours commands
    // The menu bar and its menus, left to right, each followed by its items.
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Exit1;              // Exit, also Alt+F4: ends the program
    QMenu* Colours1;
    QAction* Changebackground1;  // the background's colour
    QAction* Wavefunction1;      // the wave's colour
    QAction* Circle1;            // the orbit circle's colour
    QMenu* Help1;
    QAction* About1;             // stops the animation and shows the credit notice

    OrbitViewState State;

    // What the picture shows, in a sentence: n, wavelengths, nodes, and the
    // mode (while stopped, the step within the period). The copy button,
    // the quantum number, Animate and Step begin their descriptions with it.
    QString PictureSummary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handlers; `sender` is the control or menu item that raised the event.
    void FormCreate(QObject* sender);              // at creation: period, n, default colours, fit, first picture
    void SpinEdit1Change(QObject* sender);         // a new n: FormCreate again, the phase kept
    void SpinEdit2Change(QObject* sender);         // a new period: the timer's interval
    void Image1DblClick(QObject* sender);          // shows or hides the period edit
    void SpinEdit2Click(QObject* sender);          // hides the period edit
    void CheckBox1Click(QObject* sender);          // Animate on or off: the timer runs, or Step shows
    void Button1Click(QObject* sender);            // Step: one animation step
    void Button1KeyPress(QObject* sender, QChar key);  // a character typed on Step: one step
    void Timer1Timer(QObject* sender);             // a tick: one animation step
    void Changebackground1Click(QObject* sender);  // Colours › Background: chooses BackgroundColour
    void Wavefunction1Click(QObject* sender);      // Colours › Wavefunction: chooses WaveColour
    void Circle1Click(QObject* sender);            // Colours › Circle: chooses CircleColour
    void About1Click(QObject* sender);             // Help › About: stops the animation, shows the credit notice
    void Exit1Click(QObject* sender);              // File › Exit or Alt+F4: ends the program
    void Button2Click(QObject* sender);            // the picture onto the clipboard
    void Button2PeriodKey(QObject* sender);        // P or the menu key on Button2: the period edit, focused, or hidden
    void SpinEdit2CloseKey(QObject* sender);       // Escape, P or the menu key there: hidden, focus to Button2

    void BuildLayout();
    void BuildMenu();
    void AttachHandlers();
    void DescribeControls();
    // The picture's description for screen readers: n, wavelengths, nodes,
    // mode; each control whose description changes tells a listening screen
    // reader once.
    void DescribePicture();
    // Shows or hides the period edit with its caption and unit.
    void ShowPeriod(bool shown);
    // The picture, on Image1's canvas.
    void DrawOrbit();
    void DrawWave();
    // Erase, advance the phase, draw.
    void AnimationStep();
    void ChooseColour(Colour& field, const QString& title);

    platform::SystemCalls& system_;
    // The curve now on the picture, which the next step erases.
    DrawnWave drawn_;
    // Steps taken since the start, modulo the period, for the summary.
    int stepInPeriod_ = 0;
};

}  // namespace zelbrin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelbrin1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "Application.h"
#include "Clipboard.h"

namespace zelbrin {

using platform::RunHandler;

namespace {

// A control with its name, at its place in the parent (mirrored in a
// right-to-left language). Later siblings lie above earlier ones.
template <class Control, class... Args>
Control* Place(const char* name, QRect bounds, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QLatin1String(name));
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        bounds.moveLeft(control->parentWidget()->width() - bounds.x() - bounds.width());
    control->setGeometry(bounds);
    return control;
}

// Raises `handler` with the sender for each `event`, behind the error report.
template <class Sender, class Event>
void Bind(TForm1* form, Sender* sender, Event event, void (TForm1::*handler)(QObject*))
{
    QObject::connect(sender, event, form, [=] { RunHandler([=] { (form->*handler)(sender); }); });
}

// Sets a control's description; Qt tells a listening screen reader of a change itself.
void Describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// P, typed without Ctrl, Alt or Meta.
bool IsPeriodKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_P && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The context-menu key (or the keyboard's other way to ask for a menu).
bool IsKeyboardMenuRequest(const QEvent& event)
{
    return event.type() == QEvent::ContextMenu &&
           static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
}

}  // namespace

QIcon MainIcon() { return QIcon(QStringLiteral(":/zelbrinatom.png")); }

TForm1::TForm1(QWidget* parent, platform::SystemCalls& system) : platform::TForm(parent), system_(system)
{
    BuildLayout();
    BuildMenu();
    AttachHandlers();
    RunHandler([this] { FormCreate(this); });
}

void TForm1::BuildLayout()
{
    setWindowTitle(tr(WindowCaption));
    // Positions and sizes are in pixels for a text height of 13 (11-pixel
    // type), in a face whose metrics let every caption fit its control unsqueezed.
    QFont type = font();
    type.setFamilies({QString::fromLatin1(WindowFontFamily)});
    type.setPixelSize(11);
    setFont(type);
    SetClientSize(298, 329);
    QWidget* client = ClientArea();
    using namespace platform;

    Button2 = Place<TButton>("Button2", {188, 84, 77, 41}, client, QStringLiteral("Button2"));
    Panel1 = Place<TPanel>("Panel1", {0, 44, 298, 285}, client);
    Image1 = Place<TImage>("Image1", {2, 2, DefaultPictureWidth, DefaultPictureHeight}, Panel1, system_);
    SpinEdit2 = Place<TSpinEdit>("SpinEdit2", {4, 4, 49, 22}, Panel1);
    SpinEdit2->SetRange(AnimationPeriodRange.Min, AnimationPeriodRange.Max);
    SpinEdit2->SetIncrement(AnimationPeriodRange.Increment);
    SpinEdit2->SetValue(AnimationPeriodRange.Initial);
    SpinEdit2->setVisible(false);
    // Caption and unit beside the period edit, opaque over the picture.
    const QFontMetrics metrics(font());
    const QString unit = tr("ms");
    Label3 = Place<TLabel>("Label3", {55, 8, metrics.horizontalAdvance(unit) + 4, 13}, Panel1, unit);
    const QString caption = tr("Animation period");
    Label2 = Place<TLabel>("Label2", {4, 28, metrics.horizontalAdvance(caption) + 4, 13}, Panel1, caption);
    for (TLabel* label : {Label3, Label2}) {
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setVisible(false);
    }
    Label2->setBuddy(SpinEdit2);
    Panel2 = Place<TPanel>("Panel2", {0, 0, 298, 44}, client, QStringLiteral("Panel2"));
    Panel4 = Place<TPanel>("Panel4", {2, 2, 153, 40}, Panel2);
    Label1 = Place<TLabel>("Label1", {4, 12, 92, 13}, Panel4, tr("Quantum Number ="));
    SpinEdit1 = Place<TSpinEdit>("SpinEdit1", {100, 8, 41, 22}, Panel4);
    SpinEdit1->SetRange(QuantumNumberRange.Min, QuantumNumberRange.Max);
    SpinEdit1->SetIncrement(QuantumNumberRange.Increment);
    SpinEdit1->SetValue(DefaultQuantumNumber);
    Panel3 = Place<TPanel>("Panel3", {154, 2, 142, 40}, Panel2);
    CheckBox1 = Place<TCheckBox>("CheckBox1", {72, 12, 65, 17}, Panel3, tr("Animate"));
    CheckBox1->setChecked(true);
    Button1 = Place<TButton>("Button1", {6, 8, 57, 21}, Panel3, tr("Step"));
    Button1->setVisible(false);

    // The walk of the keyboard focus: SpinEdit2, Button2, SpinEdit1, CheckBox1, Button1.
    setTabOrder(SpinEdit2, Button2);
    setTabOrder(Button2, SpinEdit1);
    setTabOrder(SpinEdit1, CheckBox1);
    setTabOrder(CheckBox1, Button1);

    DescribeControls();

    Notice1 = new TNotice(client);
    Notice1->setObjectName(QStringLiteral("Notice1"));
    Timer1 = new TTimer(this, system_);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(AnimationPeriodRange.Initial);
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
}

// What a screen reader says for each control; the descriptions that hold
// the picture's summary follow n and the mode (DescribePicture).
void TForm1::DescribeControls()
{
    SpinEdit1->setAccessibleName(tr("Quantum number"));
    SpinEdit2->setAccessibleName(tr("Animation period in milliseconds"));
    SpinEdit2->setAccessibleDescription(tr("Escape, P or the context-menu key hides it."));
    Button2->setAccessibleName(tr("Copy picture"));
    CheckBox1->setAccessibleName(tr("Animate"));
    Button1->setAccessibleName(tr("Step"));
    Image1->setAccessibleName(tr("Picture"));
}

QString TForm1::PictureSummary() const
{
    const int n = SpinEdit1->Value();
    const QString mode = CheckBox1->isChecked()
                             ? tr("animating")
                             : tr("stopped, %1 of %2 steps into the period").arg(stepInPeriod_).arg(StepsPerPeriod);
    return tr("Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.", "", n).arg(n).arg(2 * n).arg(mode);
}

void TForm1::DescribePicture()
{
    const int n = SpinEdit1->Value();
    const QString mode = CheckBox1->isChecked() ? tr("animating") : tr("stopped");
    Describe(Image1, tr("Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.", "", n)
                         .arg(n)
                         .arg(2 * n)
                         .arg(mode));
    // The focused control speaks for the picture: a screen reader reads a
    // change of its description, and only of its. The notice says a change
    // aloud (not the first summary, which the focused copy button reads).
    const QString said = PictureSummary();
    if (Notice1->Text().isEmpty())
        Notice1->setAccessibleName(said);
    else if (Notice1->Text() != said)
        Notice1->Say(said);
    const QString summary = said + QLatin1Char(' ');
    Describe(Button2, summary + tr("Enter or Space copies the picture to the clipboard.") + QLatin1Char(' ') +
                          tr("P or the context-menu key shows or hides the animation period."));
    Describe(SpinEdit1, said);
    Describe(CheckBox1, summary + tr("When on, the wave moves on its own; when off, Step moves it."));
    Describe(Button1, summary + tr("Moves the wave one step; any typed character does the same."));
}

void TForm1::ShowPeriod(bool shown)
{
    SpinEdit2->setVisible(shown);
    Label3->setVisible(shown);
    Label2->setVisible(shown);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Button2 || watched == SpinEdit2) {
        bool matched = IsKeyboardMenuRequest(*event);
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            matched = IsPeriodKey(key) ||
                      (watched == SpinEdit2 && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier);
        }
        if (matched) {
            event->accept();
            if (watched == Button2)
                RunHandler([this] { Button2PeriodKey(Button2); });
            else
                RunHandler([this] { SpinEdit2CloseKey(SpinEdit2); });
            return true;
        }
    }
    return platform::TForm::eventFilter(watched, event);
}

void TForm1::BuildMenu()
{
    MainMenu1 = menuBar();
    File1 = MainMenu1->addMenu(tr("&File"));
    Exit1 = File1->addAction(tr("E&xit"));
    Exit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Colours1 = MainMenu1->addMenu(tr("Colours"));
    Changebackground1 = Colours1->addAction(tr("&Background"));
    Wavefunction1 = Colours1->addAction(tr("Wavefunction"));
    Circle1 = Colours1->addAction(tr("Circle"));
    Help1 = MainMenu1->addMenu(tr("&Help"));
    About1 = Help1->addAction(tr("&About"));
}

void TForm1::AttachHandlers()
{
    using namespace platform;
    // The stored values are in place before this, so building raises no event.
    Bind(this, SpinEdit1, &TSpinEdit::Change, &TForm1::SpinEdit1Change);
    Bind(this, SpinEdit2, &TSpinEdit::Change, &TForm1::SpinEdit2Change);
    Bind(this, SpinEdit2, &TSpinEdit::Click, &TForm1::SpinEdit2Click);
    Bind(this, Image1, &TImage::DblClick, &TForm1::Image1DblClick);
    Bind(this, CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
    Bind(this, Button1, &QPushButton::clicked, &TForm1::Button1Click);
    connect(Button1, &TButton::KeyPress, this,
            [this](QChar key) { RunHandler([this, key] { Button1KeyPress(Button1, key); }); });
    Bind(this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Button2->installEventFilter(this);
    SpinEdit2->installEventFilter(this);
    Bind(this, Timer1, &TTimer::Tick, &TForm1::Timer1Timer);
    Bind(this, Exit1, &QAction::triggered, &TForm1::Exit1Click);
    Bind(this, Changebackground1, &QAction::triggered, &TForm1::Changebackground1Click);
    Bind(this, Wavefunction1, &QAction::triggered, &TForm1::Wavefunction1Click);
    Bind(this, Circle1, &QAction::triggered, &TForm1::Circle1Click);
    Bind(this, About1, &QAction::triggered, &TForm1::About1Click);
    // Armed once the handler is attached; ticks come through the event loop,
    // so none arrives before FormCreate has run.
    Timer1->SetEnabled(true);
}

void TForm1::FormCreate(QObject*)
{
    Timer1->SetInterval(SpinEdit2->Value());
    State.QuantumNumber = Real48::FromInt(SpinEdit1->Value());
    State.BackgroundColour = DefaultBackgroundColour;
    State.WaveColour = DefaultWaveColour;
    State.CircleColour = DefaultCircleColour;
    DescribePicture();
    // The orbit fits the surface, made by the first request for the canvas.
    const Surface& picture = Image1->PictureCanvas().Target();
    Fit(State, picture.Width(), picture.Height());
    DrawOrbit();
    DrawWave();
}

// A new quantum number redraws everything from the defaults; the phase goes on.
void TForm1::SpinEdit1Change(QObject* sender) { FormCreate(sender); }

void TForm1::SpinEdit2Change(QObject*) { Timer1->SetInterval(SpinEdit2->Value()); }

void TForm1::Image1DblClick(QObject*) { ShowPeriod(SpinEdit2->isHidden()); }

void TForm1::SpinEdit2Click(QObject*) { ShowPeriod(false); }

void TForm1::Button2PeriodKey(QObject*)
{
    const bool show = SpinEdit2->isHidden();
    ShowPeriod(show);
    if (show)
        SpinEdit2->setFocus(Qt::OtherFocusReason);
}

void TForm1::SpinEdit2CloseKey(QObject*)
{
    ShowPeriod(false);
    Button2->setFocus(Qt::OtherFocusReason);
}

void TForm1::CheckBox1Click(QObject*)
{
    Button1->setVisible(!CheckBox1->isChecked());
    DescribePicture();
    Timer1->SetEnabled(CheckBox1->isChecked());
}

void TForm1::Button1Click(QObject*)
{
    AnimationStep();
    DescribePicture();
}

void TForm1::Button1KeyPress(QObject*, QChar)
{
    AnimationStep();
    DescribePicture();
}

// scripts/ set a gdb breakpoint here by this name to count the timer's ticks: keep the name.
void TForm1::Timer1Timer(QObject*) { AnimationStep(); }

void TForm1::Changebackground1Click(QObject*) { ChooseColour(State.BackgroundColour, tr("Background colour")); }

void TForm1::Wavefunction1Click(QObject*) { ChooseColour(State.WaveColour, tr("Wavefunction colour")); }

void TForm1::Circle1Click(QObject*) { ChooseColour(State.CircleColour, tr("Circle colour")); }

void TForm1::About1Click(QObject*)
{
    Button1->setVisible(true);
    CheckBox1->setChecked(false);
    Timer1->SetEnabled(false);
    platform::TApplication::MessageBox(tr(CreditNotice), tr("Information"));
}

void TForm1::Exit1Click(QObject*) { platform::TApplication::Terminate(); }

void TForm1::Button2Click(QObject*) { platform::CopyToClipboard(Image1->Picture(), system_); }

void TForm1::DrawOrbit()
{
    zelbrin::DrawOrbit(State, Image1->PictureCanvas());
    drawn_.OnSurface = false;
}

void TForm1::DrawWave() { zelbrin::DrawWave(State, Image1->PictureCanvas(), drawn_); }

// scripts/ set a gdb breakpoint here by this name to count the steps: keep the name.
void TForm1::AnimationStep()
{
    zelbrin::AnimationStep(State, Image1->PictureCanvas(), drawn_);
    stepInPeriod_ = (stepInPeriod_ + 1) % StepsPerPeriod;
}

// The chooser opens on the field's colour, so Cancel keeps it; the picture is
// redrawn either way. The animation goes on under the open chooser.
void TForm1::ChooseColour(Colour& field, const QString& title)
{
    ColorDialog1->Color = field;
    ColorDialog1->Title = title;
    ColorDialog1->Execute(this);
    field = ColorDialog1->Color;
    DrawOrbit();
    DrawWave();
}

}  // namespace zelbrin

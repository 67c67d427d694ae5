// SPDX-License-Identifier: GPL-3.0-or-later
// The Zelbrin Atom: the program entry. It takes no arguments of its own.
#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QScreen>
#include <QString>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "Application.h"
#include "zelbrin1.h"

namespace {

// The start-up texts in the user's language, looked up before Qt is made, so
// that a fatal fault needs no lookup. English without a translation.
struct StartTexts {
    std::string Help, NoDisplay, UnusableDisplay, NoThread, UnusableScale, ScaleRaised, ShallowColours;
};
StartTexts startTexts;

std::string Translated(const QTranslator& translator, const char* text)
{
    const QString translated = translator.translate("zelbrinatom", text);
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

void LoadStartTexts()
{
    QTranslator translator;
    const QString language = zelbrin::platform::ShippedTranslation(QLocale::system(), QStringLiteral("zelbrinatom"));
    if (!language.isEmpty())
        static_cast<void>(translator.load(QStringLiteral("zelbrinatom_") + language, QStringLiteral(":/i18n")));
    const auto line = [&](const char* text) { return "zelbrinatom: " + Translated(translator, text) + "\n"; };
    startTexts.Help = Translated(
        translator,
        QT_TRANSLATE_NOOP("zelbrinatom", "Usage: zelbrinatom [--help | --version]\n"
                                         "Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.\n"
                                         "The window takes no arguments; zelbrin-render draws the picture without a display.\n"));
    startTexts.NoDisplay = line(QT_TRANSLATE_NOOP(
        "zelbrinatom", "no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one"));
    startTexts.UnusableDisplay = line(QT_TRANSLATE_NOOP("zelbrinatom",
                                                        "the graphical display cannot be used (see DISPLAY and "
                                                        "QT_QPA_PLATFORM); zelbrin-render draws the picture without one"));
    startTexts.NoThread = line(QT_TRANSLATE_NOOP("zelbrinatom", "out of memory: a thread cannot be created"));
    startTexts.UnusableScale = line(QT_TRANSLATE_NOOP("zelbrinatom", "QT_SCALE_FACTOR must be a number from 0.5 to 4"));
    startTexts.ScaleRaised = line(QT_TRANSLATE_NOOP(
        "zelbrinatom", "QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %"));
    startTexts.ShallowColours = line(QT_TRANSLATE_NOOP(
        "zelbrinatom", "the display's colour depth is not supported: the window needs 15 bits per pixel or more"));
}

// The least colour depth, in bits per pixel, the window is drawn correctly at:
// on an 8-bit screen Qt's painting fails and leaves the window blank.
constexpr int LeastColourDepth = 15;

// Qt aborts with a page of text when it finds no display; say it in one line.
bool DisplayReachable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;  // the user chose the platform and knows what it needs
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

[[noreturn]] void FailWith(const char* line)
{
    std::fputs(line, stderr);
    std::fflush(stderr);
    std::_Exit(1);  // Qt is half made: no destructors, no atexit handlers
}

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> starting = true;                 // while the application object is being made
std::mutex heldLock;
QList<std::pair<QtMsgType, QString>> heldMessages;  // what Qt said meanwhile

void ForwardMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler)
        previousHandler(type, context, text);
}

// Turns the toolkit's two fatal start-up faults into one line and status 1:
// a display that is set but cannot be used (Qt aborts with a page of text),
// and a thread that cannot be created (Qt would wait for it forever).
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error")))
        FailWith(startTexts.NoThread.c_str());
    if (!starting) {
        ForwardMessage(type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        FailWith(startTexts.UnusableDisplay.c_str());
    const std::lock_guard lock(heldLock);
    heldMessages.append({type, text});  // shown once the display has opened; replaced by the line above if not
}

// --help and --version answer and end; the window takes no other arguments
// and ignores them. Returns -1 when the window is to open.
int AnswerOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(startTexts.Help.c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (arg == "--version") {
            std::printf("zelbrinatom %s\n", ZELBRIN_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    LoadStartTexts();
    if (const int status = AnswerOption(argc, argv); status >= 0)
        return status;
    using zelbrin::platform::ScaleFactorSetting;
    const ScaleFactorSetting scale = zelbrin::platform::SettleScaleFactor();
    if (scale == ScaleFactorSetting::Unusable) {
        std::fputs(startTexts.UnusableScale.c_str(), stderr);
        return 1;
    }
    if (!DisplayReachable()) {
        std::fputs(startTexts.NoDisplay.c_str(), stderr);
        return 1;
    }
    previousHandler = qInstallMessageHandler(OnQtMessage);
    zelbrin::platform::TApplication app(argc, argv);
    starting = false;
    // A platform without a screen (linuxfb with no frame buffer) would abort
    // when the window is made, and an 8-bit screen shows it blank; what Qt
    // said meanwhile is replaced by one line.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        FailWith(startTexts.UnusableDisplay.c_str());
    if (screen->depth() < LeastColourDepth)
        FailWith(startTexts.ShallowColours.c_str());
    if (scale == ScaleFactorSetting::BelowOne)
        std::fputs(startTexts.ScaleRaised.c_str(), stderr);  // only once the display is known to be usable
    {
        const std::lock_guard lock(heldLock);
        for (const auto& [type, text] : std::exchange(heldMessages, {}))
            ForwardMessage(type, QMessageLogContext(), text);
    }
    app.setWindowIcon(zelbrin::MainIcon());
    // Matches the window to its launcher (StartupWMClass in the desktop entry).
    app.setDesktopFileName(QStringLiteral(ZELBRIN_APP_ID));
    app.LoadTranslations();
    app.SetTitle(zelbrin::TForm1::tr(zelbrin::ApplicationTitle));

    std::unique_ptr<zelbrin::TForm1> form;
    try {
        form = std::make_unique<zelbrin::TForm1>();
    } catch (...) {
        app.HandleException(std::current_exception());
        return 1;
    }
    form->show();
    return app.exec();
}

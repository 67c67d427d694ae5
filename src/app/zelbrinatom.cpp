// The Zelbrin Atom: the program entry. It takes no arguments of its own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include "Application.h"
#include "zelbrin1.h"

namespace {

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
        FailWith("zelbrinatom: out of memory: a thread cannot be created\n");
    if (!starting) {
        ForwardMessage(type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        FailWith("zelbrinatom: the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); "
                 "zelbrin-render draws the picture without one\n");
    const std::lock_guard lock(heldLock);
    heldMessages.append({type, text});  // shown once the display has opened; replaced by the line above if not
}

}  // namespace

int main(int argc, char** argv)
{
    if (!DisplayReachable()) {
        std::fputs("zelbrinatom: no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one\n",
                   stderr);
        return 1;
    }
    previousHandler = qInstallMessageHandler(OnQtMessage);
    zelbrin::platform::TApplication app(argc, argv);
    starting = false;
    {
        const std::lock_guard lock(heldLock);
        for (const auto& [type, text] : std::exchange(heldMessages, {}))
            ForwardMessage(type, QMessageLogContext(), text);
    }
    app.setWindowIcon(zelbrin::MainIcon());
    app.SetTitle(QString::fromUtf8(zelbrin::ApplicationTitle));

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

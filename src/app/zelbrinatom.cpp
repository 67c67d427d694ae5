// The Zelbrin Atom: the program entry. It takes no arguments of its own.
#include <QByteArray>
#include <cstdio>
#include <memory>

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

}  // namespace

int main(int argc, char** argv)
{
    if (!DisplayReachable()) {
        std::fputs("zelbrinatom: no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one\n",
                   stderr);
        return 1;
    }
    zelbrin::platform::TApplication app(argc, argv);
    app.setWindowIcon(zelbrin::MainIcon());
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

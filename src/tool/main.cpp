// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render: the picture of The Zelbrin Atom without a display.
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Explorer.h"
#include "Output.h"
#include "Render.h"
#include "RenderOptions.h"

using namespace zelbrin;
using namespace zelbrin::tool;

namespace {
constexpr int ExitUsage = 2;
constexpr int ExitIo = 1;

// The tool's texts in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG); without a translation, the English text as it is.
QTranslator translator;

std::string Translated(const char* text)
{
    const QString translated = translator.translate(TextContext, text);
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

// The message in the user's language: its pattern and our own texts in it
// translated, the user's values and the libraries' reasons kept.
std::string Translated(const Message& message)
{
    std::vector<std::string> args;
    for (const MessageArg& arg : message.Args)
        args.push_back(arg.Ours ? Translated(arg.Text.c_str()) : arg.Text);
    return Format(Translated(message.Pattern), args);
}

// A scene's label in the user's language, its numbers with the digits 0-9.
std::string SceneLabel(const explorer::Label& label)
{
    const std::string pattern(explorer::TextPattern(label.Text));
    const QString translated = translator.translate("zelbrin-explorer", pattern.c_str());
    std::vector<std::string> args;
    for (const explorer::TextArg& arg : label.Args)
        args.push_back(explorer::FormatNumber(arg));
    return Format(translated.isEmpty() ? pattern : translated.toStdString(), args);
}

// Writes text to standard output and closes it, so that a late write error
// (a full disk, a closed pipe) is seen too.
int Print(const std::string& text)
{
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0 || !written || !flushed) {
        const Message failed{CannotWriteStdoutText, {std::string(std::strerror(errno))}};
        std::fprintf(stderr, "zelbrin-render: %s\n", Translated(failed).c_str());
        return ExitIo;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // Looked up directly, without an application object: none is needed, and
    // one would set the C library's locale.
    static_cast<void>(translator.load(QLocale::system(), QStringLiteral("zelbrin-render"), QStringLiteral("_"),
                                      QStringLiteral(":/i18n")));
    const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok) {
        const Message refused{QT_TRANSLATE_NOOP("zelbrin-render", "%1 (try 'zelbrin-render --help')"),
                              {Translated(parsed.Error)}};
        std::fprintf(stderr, "zelbrin-render: %s\n", Translated(refused).c_str());
        return ExitUsage;
    }
    const RenderOptions& o = parsed.Options;
    try {
        switch (o.Action) {
        case Command::Help:
            return Print(Translated(UsageText().c_str()) + Translated(ExplorerUsageText().c_str()));
        case Command::Version:
            return Print(std::string("zelbrin-render ") + ZELBRIN_VERSION + "\n");
        case Command::Points:
            return Print(o.View == PointsView::Unrolled ? UnrolledPointsCsv(o) : WavePointsCsv(o));
        case Command::Png:
        case Command::Strip:
        case Command::Gif: {
            RemoveTempFilesOnSignals();
            Message error;
            if (!WritePicture(o, error)) {
                std::fprintf(stderr, "zelbrin-render: %s\n", Translated(error).c_str());
                return ExitIo;
            }
            return 0;
        }
        case Command::Explore:
        case Command::Unrolled:
        case Command::Listen: {
            RemoveTempFilesOnSignals();
            // The pictures' text needs Qt's fonts, so an application;
            // offscreen, for the tool needs no display.
            int qtArgc = 1;
            std::optional<QGuiApplication> application;
            if (o.Action != Command::Listen) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                // Qt's notes on its own set-up (no runtime directory, ...) are not the user's concern.
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
                application.emplace(qtArgc, argv);
            }
            Message error;
            if (!WriteExplorerOutput(o, SceneLabel, error)) {
                std::fprintf(stderr, "zelbrin-render: %s\n", Translated(error).c_str());
                return ExitIo;
            }
            return 0;
        }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbrin-render: %s\n", e.what());
        return ExitIo;
    }
    return 0;
}

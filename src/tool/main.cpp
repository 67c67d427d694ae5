// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render: the picture of The Zelbrin Atom without a display.
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <new>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "AtomTables.h"
#include "ShippedTranslation.h"
#include "Explorer.h"
#include "Headroom.h"
#include "Output.h"
#include "PaintingThread.h"
#include "Render.h"
#include "RenderOptions.h"
#include "SceneTranslation.h"
#include "StartGuard.h"
#include "Worksheet.h"

using namespace zelbrin;
using namespace zelbrin::tool;

namespace {
constexpr int ExitUsage = 2;
constexpr int ExitIo = 1;
constexpr int ExitNotSynced = 3;  // the new file is in place, but not yet safe from a power cut

// The tool's texts in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG); without a translation, the English text as it is.
// Made in Run, as nothing may allocate before main can say it ran short.
// The scenes' catalogue holds the lessons' texts the help and the rules'
// messages take from their rows.
QTranslator* translator = nullptr;
QTranslator* sceneTranslator = nullptr;

std::string InContext(const char* context, const char* text)
{
    QTranslator* from = std::strcmp(context, scenes::TextContext) == 0 ? sceneTranslator : translator;
    const QString translated = from ? from->translate(context, text) : QString();
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

// The message in the user's language: its pattern and our own texts in it
// translated, the user's values and the libraries' reasons kept.
std::string Translated(const Message& message) { return InLanguage(message, InContext); }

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

void Complain(const Message& message) { std::fprintf(stderr, "zelbrin-render: %s\n", Translated(message).c_str()); }

// The exit status of a write, its reason said when it did not end in a synced file.
int Finished(const WriteResult& written)
{
    if (written.Outcome == WrittenAndSynced)
        return 0;
    Complain(written.Error);
    return written.Outcome == WrittenNotSynced ? ExitNotSynced : ExitIo;
}

// A line on standard error that counts the steps, shown only on a terminal
// and only once the work has taken a second.
class ProgressLine {
public:
    ~ProgressLine()
    {
        if (shown_)
            std::fputc('\n', stderr);
    }
    void operator()(int64_t done, int64_t steps)
    {
        using namespace std::chrono;
        const auto now = steady_clock::now();
        if (!terminal_ || now - start_ < seconds(1) || (shown_ && now - last_ < milliseconds(200) && done < steps))
            return;
        const Message line{QT_TRANSLATE_NOOP("zelbrin-render", "step %1 of %2 (%3%)"),
                           {std::to_string(done), std::to_string(steps), std::to_string(done * 100 / steps)}};
        std::fprintf(stderr, "\rzelbrin-render: %s", Translated(line).c_str());
        std::fflush(stderr);
        shown_ = true;
        last_ = now;
    }

private:
    bool terminal_ = isatty(STDERR_FILENO) == 1;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), last_;
};

// What ran short: the tone, the text printed, the worksheet, or a picture of its size.
Message NoMemoryFor(const RenderOptions& o)
{
    switch (o.Action) {
    case Command::Listen:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "not enough memory for the tone"), {}};
    case Command::Help:
    case Command::Version:
    case Command::Points:
    case Command::Numbers:
    case Command::Transitions:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "not enough memory for the text"), {}};
    case Command::Worksheet:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "not enough memory for the worksheet"), {}};
    default:
        break;
    }
    const int64_t width = o.Action == Command::Strip ? StripWidth(o.StripFrames, o.Width) : o.Width;
    return {QT_TRANSLATE_NOOP("zelbrin-render", "not enough memory for a %1×%2 picture"),
            {std::to_string(width), std::to_string(o.Height)}};
}

// Address space for Qt with its fonts (measured: under 10 MB with a Chinese
// face) and a few copies of the picture; a worksheet's PDF writer takes
// about 40 MB.
constexpr size_t QtHeadroom = size_t{16} << 20;
constexpr size_t WorksheetHeadroom = size_t{72} << 20;
size_t HeadroomFor(const RenderOptions& o)
{
    if (o.Action == Command::Worksheet)
        return WorksheetHeadroom;
    return QtHeadroom + 3 * size_t(o.Width) * size_t(o.Height) * 4;
}

int Run(int argc, char** argv)
{
    // Looked up directly, without an application object: none is needed, and
    // one would set the C library's locale.
    // Falling back within a language (pt_PT to pt_BR), as the window does.
    QTranslator ownTranslator, scenesTranslator;
    translator = &ownTranslator;
    sceneTranslator = &scenesTranslator;
    const QString base = QStringLiteral("zelbrin-render");
    const QString language = platform::ShippedTranslation(QLocale::system(), base);
    if (!language.isEmpty()) {
        static_cast<void>(translator->load(base + QLatin1Char('_') + language, QStringLiteral(":/i18n")));
        static_cast<void>(sceneTranslator->load(QStringLiteral("zelbrin-scenes_") + language, QStringLiteral(":/i18n")));
    }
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
            return Print(HelpText(InContext));
        case Command::Version:
            return Print(std::string("zelbrin-render ") + ZELBRIN_VERSION + "\n");
        case Command::Points: {
            if (o.View == PointsView::Unrolled)
                return Print(UnrolledPointsCsv(o));
            if (o.View == PointsView::Waves)
                return Print(WavesPointsCsv(o));
            std::string csv;
            {
                ProgressLine progress;
                csv = WavePointsCsv(o, std::ref(progress));
            }
            return Print(csv);
        }
        case Command::Numbers:
            return Print(LevelsCsv(static_cast<int32_t>(o.ValueOf(scenes::control::NuclearCharge))));
        case Command::Transitions:
            return Print(o.Gave(scenes::control::Gas)
                             ? TransitionsCsv(atom::Gases[static_cast<size_t>(o.ValueOf(scenes::control::Gas))])
                             : TransitionsCsv(static_cast<int32_t>(o.ValueOf(scenes::control::NuclearCharge))));
        case Command::Png:
        case Command::Strip:
        case Command::Gif: {
            RemoveTempFilesOnSignals();
            WriteResult written;
            {
                // Standard error stays the terminal's, for the progress line.
                const QuietLibraries quiet(false);
                ProgressLine progress;
                written = WritePicture(o, std::ref(progress));
            }
            return Finished(written);
        }
        case Command::Explore:
        case Command::Unrolled:
        case Command::Ladder:
        case Command::Scale:
        case Command::Waves:
        case Command::Spectrum:
        case Command::Worksheet:
        case Command::Listen: {
            RemoveTempFilesOnSignals();
            WriteResult written;
            bool wordsMissing = false;
            {
                // The pictures' text needs Qt's fonts, so an application;
                // offscreen, for the tool needs no display. Qt's notes on
                // its own set-up and fontconfig's are not the user's concern.
                const bool drawn = o.Action != Command::Listen;
                const QuietLibraries quiet(drawn);
                int qtArgc = 1;
                std::optional<QGuiApplication> application;
                std::optional<PaintingThread> painting;  // started before the application, ended before it
                if (drawn) {
                    painting.emplace();
                    EnsureAddressSpace(HeadroomFor(o));
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                    application.emplace(qtArgc, argv);
                }
                // The scenes' texts in the user's language, their numbers with the digits 0-9.
                const painter::SceneTranslation sceneTexts;
                wordsMissing = drawn && !painter::HasFontFor(sceneTexts.Language());
                const painter::LabelText text = [&](const scenes::Label& label) { return sceneTexts.Text(label); };
                const auto write = [&] {
                    return o.Action == Command::Worksheet ? WriteWorksheet(o, text) : WriteExplorerOutput(o, text);
                };
                written = painting ? painting->Run(write) : write();
            }
            if (wordsMissing && written.Outcome != NotWritten)
                Complain({o.Action == Command::Worksheet
                              ? QT_TRANSLATE_NOOP("zelbrin-render",
                                                  "no installed font has your language's letters, so the words "
                                                  "are missing from the worksheet")
                              : QT_TRANSLATE_NOOP("zelbrin-render",
                                                  "no installed font has your language's letters, so the words "
                                                  "are missing from the picture"),
                          {}});
            return Finished(written);
        }
        }
    } catch (const std::bad_alloc&) {
        Complain(NoMemoryFor(o));
        return ExitIo;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbrin-render: %s\n", e.what());
        return ExitIo;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    MainReached();
    // Qt's threads (the painting thread among them) would each make a GLib
    // main context, and GLib ends the process on an allocation it cannot
    // make; the tool runs no event loop, so Qt's own dispatcher, which
    // allocates through operator new and so reports a shortage, serves.
    setenv("QT_NO_GLIB", "1", 1);
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Before the command is known, or its message could be made.
        SayNoMemoryToStart();
        return ExitIo;
    }
}

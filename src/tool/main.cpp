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
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "AtomTables.h"
#include "ShippedTranslation.h"
#include "Explorer.h"
#include "Output.h"
#include "Render.h"
#include "RenderOptions.h"
#include "SceneTranslation.h"
#include "Worksheet.h"

using namespace zelbrin;
using namespace zelbrin::tool;

namespace {
constexpr int ExitUsage = 2;
constexpr int ExitIo = 1;
constexpr int ExitNotSynced = 3;  // the new file is in place, but not yet safe from a power cut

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

// The size of the picture a command draws, for a message.
Message NoMemoryFor(const RenderOptions& o)
{
    const int64_t width = o.Action == Command::Strip ? StripWidth(o.StripFrames, o.Width) : o.Width;
    return {QT_TRANSLATE_NOOP("zelbrin-render", "not enough memory for a %1×%2 picture"),
            {std::to_string(width), std::to_string(o.Height)}};
}
}  // namespace

int main(int argc, char** argv)
{
    // Looked up directly, without an application object: none is needed, and
    // one would set the C library's locale.
    // Falling back within a language (pt_PT to pt_BR), as the window does.
    const QString base = QStringLiteral("zelbrin-render");
    const QString language = platform::ShippedTranslation(QLocale::system(), base);
    if (!language.isEmpty())
        static_cast<void>(translator.load(base + QLatin1Char('_') + language, QStringLiteral(":/i18n")));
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
            return Print(Translated(UsageText()) + '\n' + Translated(AtomUsageText().c_str()) +
                         Translated(ExplorerUsageText().c_str()) +
                         Translated(AtomPicturesUsageText().c_str()) + Translated(WavesUsageText().c_str()) +
                         Translated(SpectrumUsageText().c_str()) +
                         Translated(WorksheetUsageText().c_str()) +
                         Translated(ClassroomUsageText().c_str()));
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
            return Print(LevelsCsv(o.NuclearCharge));
        case Command::Transitions:
            return Print(o.GasName ? TransitionsCsv(*o.GasName) : TransitionsCsv(o.NuclearCharge));
        case Command::Png:
        case Command::Strip:
        case Command::Gif: {
            RemoveTempFilesOnSignals();
            WriteResult written;
            {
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
            // The scenes' texts in the user's language, their numbers with the digits 0-9.
            const painter::SceneTranslation sceneTexts;
            const painter::LabelText text = [&](const scenes::Label& label) { return sceneTexts.Text(label); };
            return Finished(o.Action == Command::Worksheet ? WriteWorksheet(o, text) : WriteExplorerOutput(o, text));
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

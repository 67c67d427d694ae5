// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render's own texts in every shipped language: each one the sources
// mark is translated, with its placeholders; the help and the refusals name
// the bounds the parser holds to; the help fits a terminal of 79
// columns as a terminal counts them (a Chinese character takes two); Arabic
// keeps option names left to right inside its messages; a long count of
// steps shows its progress on a terminal, and only there.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cwchar>
#include <map>

#include "RenderOptions.h"
#include "ToolTestSupport.h"

namespace {

const QStringList Languages{"de", "fr", "es", "pt_BR", "it", "pl", "ar", "zh_CN"};
constexpr char16_t LeftToRightMark = u'\u200e';

struct Translation {
    QString Text;
    bool Finished = false;
};

// Each source text of a .ts file with its translation.
std::map<QString, Translation> ReadTs(const QString& path)
{
    std::map<QString, Translation> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Translation& t = texts[source];
            t.Finished = type.isEmpty();
            // A counting text's forms, one after the other.
            t.Text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return texts;
}

// Columns a terminal gives the text: two for a wide character, none for a
// mark or a combining character.
int DisplayWidth(const QString& line)
{
    int width = 0;
    for (const char32_t ch : line.toUcs4())
        width += std::max(0, wcwidth(static_cast<wchar_t>(ch)));
    return width;
}

QByteArray Run(const std::vector<std::string>& args, const QString& language)
{
    std::vector<std::string> env{"LANG=C.UTF-8"};
    if (!language.isEmpty())
        env.push_back("LANGUAGE=" + language.toStdString());
    QTemporaryDir dir;
    const zelbrin::test::Run run = zelbrin::test::RunTool(args, env, {}, QFile::encodeName(dir.path()).toStdString());
    return QByteArray::fromStdString(run.Out + run.Err);
}

// What the tool writes to standard error, a terminal or a pipe, while it
// counts many steps; standard output goes to a file.
QByteArray StandardErrorOfLongRun(bool terminal, const QString& outputFile)
{
    int ends[2] = {-1, -1};  // reader, writer
    if (terminal ? openpty(&ends[0], &ends[1], nullptr, nullptr, nullptr) != 0 : pipe(ends) != 0)
        return "cannot make a terminal or a pipe";
    const int reader = ends[0], writer = ends[1];
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(QFile::encodeName(outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || dup2(out, 1) < 0 || dup2(writer, 2) < 0)
            _exit(125);
        setenv("LANG", "C", 1);
        execl(ZELBRIN_RENDER, ZELBRIN_RENDER, "points", "--steps", "100000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(writer);
    QByteArray err;
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)  // a terminal ends with EIO
        err.append(buffer, n);
    close(reader);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        err += "\n(the tool failed)";
    return err;
}

}  // namespace

class RenderTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
        // The texts the sources mark, as the translation tools find them: the
        // tool's own, and the scenes' in their catalogue of their own.
        QVERIFY(dir_.isValid());
        sources_[QStringLiteral("zelbrin-render")] =
            MarkedTexts({"main.cpp", "Message.cpp", "RenderOptions.cpp", "Output.h", "Gif.cpp"}, ZELBRIN_TOOL_SOURCES "/");
        sources_[QStringLiteral("zelbrin-scenes")] = MarkedTexts({"SceneTexts.cpp"}, ZELBRIN_SCENE_SOURCES "/");
        QVERIFY(sources_[QStringLiteral("zelbrin-render")].size() > 20);
        QVERIFY(sources_[QStringLiteral("zelbrin-scenes")].size() > 20);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("language");
        for (const QString& catalogue : {QStringLiteral("zelbrin-render"), QStringLiteral("zelbrin-scenes")})
            for (const QString& language : Languages)
                QTest::addRow("%s %s", qPrintable(catalogue), qPrintable(language)) << catalogue << language;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, language);
        const auto texts = ReadTs(QStringLiteral(ZELBRIN_TRANSLATIONS "/%1_%2.ts").arg(catalogue, language));
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        // A formula such as "2πr = n·λ", "r = n²a₀/Z = %1 nm" or a bare "%1" has
        // no word to translate (units are not words).
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        // Words that are the same in a language and English.
        static const std::map<QString, QStringList> sameWord{
            {QStringLiteral("de"), {QStringLiteral("Name:"), QStringLiteral("Gas")}},
            {QStringLiteral("pl"), {QStringLiteral("model")}},
            {QStringLiteral("fr"), {QStringLiteral("ultraviolet"), QStringLiteral("visible"), QStringLiteral("Source")}},
            {QStringLiteral("es"), {QStringLiteral("visible"), QStringLiteral("Gas")}},
            {QStringLiteral("it"), {QStringLiteral("Gas")}}};
        for (const QString& source : sources_[catalogue]) {
            const auto found = texts.find(source);
            QVERIFY2(found != texts.end(), qPrintable("not in the translations: " + source));
            const Translation& t = found->second;
            QVERIFY2(t.Finished && !t.Text.isEmpty() && (t.Text != source || !word.match(source).hasMatch() ||
                                    (sameWord.count(language) && sameWord.at(language).contains(source))), qPrintable("not translated: " + source));
            for (auto match = placeholder.globalMatch(source); match.hasNext();) {
                const QString p = match.next().captured();
                QVERIFY2(t.Text.contains(p), qPrintable(QStringLiteral("%1 lost in: %2").arg(p, t.Text)));
            }
        }
    }

    // Our own reasons within a message are translated too; only the C
    // library's reason ("Permission denied") stays English.
    void ourReasonsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void ourReasonsAreTranslated()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const std::string shared = QFile::encodeName(dir.filePath(QStringLiteral("shared"))).toStdString();
        const std::string link = shared + "/x.png";
        QVERIFY(mkdir(shared.c_str(), 01777) == 0 && chmod(shared.c_str(), 01777) == 0);
        QVERIFY(symlink("elsewhere.png", link.c_str()) == 0);
        if (lchown(link.c_str(), 4242, -1) != 0)
            QSKIP("giving a link to another user was refused; needs root");
        const QString message = QString::fromUtf8(Run({"png", "-o", link}, language));
        QVERIFY2(message.contains(QLatin1String("Permission denied")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("sticky directory")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("cannot write")), qPrintable(message));
    }

    // Every line within 79 columns, and each description that shares its
    // line with an option starts in column 23, as the English ones do.
    void helpFitsSeventyNineColumns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void helpFitsSeventyNineColumns()
    {
        QFETCH(QString, language);
        const QString help = QString::fromUtf8(Run({"--help"}, language));
        QVERIFY(help.contains(QLatin1String("--quantum")));
        static const QRegularExpression described(QStringLiteral("^  (\\S.*?\\S)( {2,})\\S"));
        for (const QString& line : help.split(QLatin1Char('\n'))) {
            QVERIFY2(DisplayWidth(line) <= 79,
                     qPrintable(QStringLiteral("%1 columns: %2").arg(DisplayWidth(line)).arg(line)));
            const QRegularExpressionMatch m = described.match(line);
            if (m.hasMatch())
                QVERIFY2(DisplayWidth(line.left(m.capturedEnd(2))) == 22, qPrintable("not in column 23: " + line));
        }
    }

    // Each bound an option is held to stands in the option's lines of the
    // help and in its refusal, whatever the language: the texts take the
    // bounds from the parser, so the two cannot drift apart.
    void boundsAreNamedInHelpAndRefusal_data()
    {
        using namespace zelbrin;
        using namespace zelbrin::tool;
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("option");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<std::vector<std::string>>("refused");
        const std::vector<std::string> badPeriod{"gif", "-o", "a.gif", "--period", "15"};
        const std::vector<std::string> badFrames{"strip", "-o", "a.png", "--frames", "1"};
        const std::vector<std::string> noFrames{"strip", "-o", "a.png"};
        const struct {
            const char* Name;
            const char* Option;
            int64_t Bound;
            std::vector<std::string> Refused;
        } bounds[] = {
            {"largest quantum number", "--quantum", QuantumNumberRange.Max, {"png", "-o", "a.png", "--quantum", "11"}},
            {"most steps", "--steps", MaxSteps, {"png", "-o", "a.png", "--steps", "x"}},
            {"largest side", "--size", MaxSide, {"png", "-o", "a.png", "--size", "0x1"}},
            {"shortest period", "--period", MinPeriodMs, badPeriod},
            {"longest period", "--period", MaxPeriodMs, badPeriod},
            {"period's increment", "--period", PeriodIncrementMs, badPeriod},
            {"fewest frames", "--frames", MinStripFrames, badFrames},
            {"most frames", "--frames", MaxStripFrames, badFrames},
            {"fewest frames, none given", "--frames", MinStripFrames, noFrames},
            {"most frames, none given", "--frames", MaxStripFrames, noFrames},
        };
        for (const QString& language : QStringList{QString()} + Languages)
            for (const auto& b : bounds)
                QTest::addRow("%s, %s", language.isEmpty() ? "English" : qPrintable(language), b.Name)
                    << language << QString::fromLatin1(b.Option) << qint64{b.Bound} << b.Refused;
    }
    void boundsAreNamedInHelpAndRefusal()
    {
        QFETCH(QString, language);
        QFETCH(QString, option);
        QFETCH(qint64, bound);
        QFETCH(std::vector<std::string>, refused);
        const QRegularExpression number(QStringLiteral("(?<![\\d.])%1(?![\\d.])").arg(bound));
        // The option's own lines: the one it starts and those that continue it.
        QStringList lines;
        bool within = false;
        if (!helps_.contains(language))
            helps_[language] = QString::fromUtf8(Run({"--help"}, language));
        for (const QString& line : helps_[language].split(QLatin1Char('\n'))) {
            within = line.startsWith(QLatin1String("  ") + option + QLatin1Char(' ')) ||
                     (within && line.startsWith(QString(22, QLatin1Char(' '))));
            if (within)
                lines << line;
        }
        const QString help = lines.join(QLatin1Char('\n'));
        QVERIFY2(number.match(help).hasMatch(), qPrintable(QStringLiteral("%1 not in: %2").arg(bound).arg(help)));
        const QString message = QString::fromUtf8(Run(refused, language));
        QVERIFY2(message.contains(option), qPrintable(message));
        QVERIFY2(number.match(message).hasMatch(), qPrintable(QStringLiteral("%1 not in: %2").arg(bound).arg(message)));
    }

    // An option named in an Arabic message reads left to right, whichever
    // message names it.
    void arabicMessagesKeepOptionsLeftToRight_data()
    {
        QTest::addColumn<std::vector<std::string>>("args");
        QTest::addColumn<QString>("option");
        QTest::newRow("colour for points") << std::vector<std::string>{"points", "--wave", "red"} << "--wave";
        QTest::newRow("colour not a colour") << std::vector<std::string>{"png", "-o", "a.png", "--circle", "x"}
                                             << "--circle";
        QTest::newRow("steps for gif") << std::vector<std::string>{"gif", "-o", "a.gif", "--steps", "3"} << "--steps";
        QTest::newRow("period for png") << std::vector<std::string>{"png", "-o", "a.png", "--period", "20"}
                                        << "--period";
        QTest::newRow("laps for png") << std::vector<std::string>{"png", "-o", "a.png", "--laps", "2"} << "--laps";
    }
    void arabicMessagesKeepOptionsLeftToRight()
    {
        QFETCH(std::vector<std::string>, args);
        QFETCH(QString, option);
        const QString message = QString::fromUtf8(Run(args, QStringLiteral("ar")));
        QVERIFY2(message.contains(LeftToRightMark + option + LeftToRightMark), qPrintable(message));
    }

    // A count of steps that takes more than a second shows its progress on
    // a terminal, on one line that ends when the work does; into a pipe or a
    // file, standard error stays empty.
    void progressShowsOnlyOnATerminal_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("terminal") << true;
        QTest::newRow("pipe") << false;
    }
    void progressShowsOnlyOnATerminal()
    {
        QFETCH(bool, terminal);
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("points.csv"));
        const QByteArray err = StandardErrorOfLongRun(terminal, csv);
        QFile points(csv);
        QVERIFY(points.open(QIODevice::ReadOnly));
        QVERIFY(points.readAll().startsWith("i,x,y\n"));
        if (!terminal) {
            QCOMPARE(err, QByteArray());
            return;
        }
        QVERIFY2(err.startsWith("\rzelbrin-render: step "), err.constData());
        QVERIFY2(err.contains(" of 100000000 ("), err.constData());
        QVERIFY2(err.endsWith("step 100000000 of 100000000 (100%)\r\n"), err.constData());  // the terminal's \r\n
        QCOMPARE(err.count('\n'), 1);
    }

private:
    // The texts the translation tools find in the given files under `from`.
    QStringList MarkedTexts(std::initializer_list<const char*> files, const char* from)
    {
        const QString ts = dir_.filePath(QStringLiteral("sources-%1.ts").arg(++lupdateRuns_));
        QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
        for (const char* file : files)
            args << QLatin1String(from) + QLatin1String(file);
        args << QStringLiteral("-ts") << ts;
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZELBRIN_LUPDATE), args);
        if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
            return {};
        QStringList texts;
        for (const auto& [source, translation] : ReadTs(ts))
            texts << source;
        return texts;
    }

    QTemporaryDir dir_;
    int lupdateRuns_ = 0;
    QHash<QString, QStringList> sources_;  // by catalogue
    QHash<QString, QString> helps_;  // the help in each language, once asked for
};


QTEST_GUILESS_MAIN(RenderTextsTest)
#include "RenderTextsTest.moc"

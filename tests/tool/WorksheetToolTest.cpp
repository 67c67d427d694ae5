// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render worksheet as a teacher runs it, read back with poppler's
// tools: the page size asked for, the lesson's questions in the user's
// language, the pictures as vector paths (no raster image in the file, yet
// the orbit's dark blue on the page), and the answer sheet with the worked
// answers where the question sheet leaves room.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ToolPictureSupport.h"

namespace {

using Result = zelbrin::test::ToolResult;

// A poppler tool's standard output, ligatures such as "ﬁ" as their letters.
QByteArray Poppler(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << args << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).toUtf8();
}

}  // namespace

class WorksheetToolTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Sheet(const QStringList& args, const std::string& lang = "C")
    {
        static int count = 0;
        const QString path = dir_.filePath(QStringLiteral("sheet-%1.pdf").arg(++count));
        const Result run = zelbrin::test::RunToolIn(QStringList{"worksheet", "-o", path} + args, lang);
        if (run.ExitCode != 0 || !run.Err.isEmpty())
            qWarning() << run.ExitCode << run.Err;
        return path;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    }

    void pagesAndQuestions_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("question");
        QTest::newRow("why-whole, A4") << "why-whole" << "" << "595 x 842 pts (A4)" << "How many nodes does the wave have at n = 7?";
        QTest::newRow("numbers, letter") << "numbers" << "letter" << "612 x 792 pts (letter)" << "radius of hydrogen's orbit n = 3";
        QTest::newRow("two-waves, a4") << "two-waves" << "a4" << "595 x 842 pts (A4)" << "mean square of one travelling wave";
        QTest::newRow("spectrum, letter") << "spectrum" << "letter" << "612 x 792 pts (letter)" << "486.1 nm in air";
    }
    void pagesAndQuestions()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, paper);
        QFETCH(QString, size);
        QFETCH(QString, question);
        QStringList args{"--lesson", lesson};
        if (!paper.isEmpty())
            args << "--paper" << paper;
        const QString path = Sheet(args);
        const QByteArray info = Poppler("pdfinfo", {path});
        QVERIFY2(info.contains(("Page size:       " + size).toUtf8()), info);
        QVERIFY2(info.contains("Title:           Worksheet: "), info);
        const QByteArray text = Poppler("pdftotext", {"-layout", path, "-"});
        QVERIFY2(text.simplified().contains(question.toUtf8()), text);
        QVERIFY(text.contains("Predict first, then check in the program."));
        // Vectors: no image in the file, yet the pictures are on the page.
        const QList<QByteArray> images = Poppler("pdfimages", {"-list", path}).trimmed().split('\n');
        QCOMPARE(images.size(), 2);  // the header's two lines, no image
        Poppler("pdftoppm", {"-r", "40", "-png", "-f", "1", "-l", "1", path, dir_.filePath(lesson)});
        const QImage page(QDir(dir_.path()).entryInfoList({lesson + "*.png"}).value(0).filePath());
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height() / 2; ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }

    // Under LANGUAGE=de (here LANG) the sheet is German, its numbers with a comma.
    void speaksTheUsersLanguage()
    {
        const QByteArray text = Poppler("pdftotext", {Sheet({"--lesson", "numbers"}, "de_DE.UTF-8"), "-"});
        QVERIFY2(text.contains("Arbeitsblatt: Die Zahlen des Atoms"), text);
        QVERIFY2(text.contains("Wie groß ist der Radius der Wasserstoffbahn n = 3, in nm?"), text);
    }

    void answersFillTheRoom()
    {
        const QByteArray questions = Poppler("pdftotext", {Sheet({"--lesson", "why-whole"}), "-"});
        const QByteArray answers = Poppler("pdftotext", {Sheet({"--lesson", "why-whole", "--answers"}), "-"});
        QVERIFY(questions != answers);
        QVERIFY2(answers.contains("14 nodes: two for each wavelength, 2n."), answers);
        QVERIFY(!questions.contains("14 nodes"));
        QVERIFY(answers.contains("Answers"));
    }

    void refusals()
    {
        for (const auto& [args, message] : {std::pair{QStringList{"worksheet", "-o", "w.pdf"}, "worksheet needs --lesson"},
                                            std::pair{QStringList{"worksheet", "-o", "w.pdf", "--lesson", "optics"}, "--lesson must be"},
                                            std::pair{QStringList{"worksheet", "-o", "w.pdf", "--lesson", "spectrum", "--paper", "a3"}, "--paper must be a4 or letter"},
                                            std::pair{QStringList{"explore", "-o", "e.png", "--answers"}, "--answers applies to worksheet only"}}) {
            const Result run = zelbrin::test::RunToolIn(args);
            QCOMPARE(run.ExitCode, 2);
            QVERIFY2(run.Err.contains(message), run.Err);
        }
    }
};

QTEST_GUILESS_MAIN(WorksheetToolTest)
#include "WorksheetToolTest.moc"

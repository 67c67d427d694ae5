// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render's output under faults: a full disk, devices and FIFOs, links
// planted in shared directories, names that are not UTF-8 or are as long as a
// name may be, signals while writing, and what a replaced file keeps. The
// tool runs with the argument bytes exactly as given (no QString on the way).
// Most cases need root (mknod, chown, mount) and skip, saying so, without it.
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "ToolTestSupport.h"

namespace {

using Bytes = std::string;
using zelbrin::test::Entries;
using zelbrin::test::Run;
using zelbrin::test::RunTool;

Bytes Path(const QTemporaryDir& dir, const Bytes& name) { return QFile::encodeName(dir.path()).toStdString() + "/" + name; }

Bytes ReadFile(const Bytes& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : Bytes("<unreadable>");
}

bool WriteFile(const Bytes& path, const Bytes& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && ok;
}

// A good picture's bytes, different from anything the tests write over it.
Bytes OldPicture(size_t size)
{
    Bytes bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

bool IsPng(const Bytes& bytes) { return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

bool OneLine(const Bytes& err) { return std::count(err.begin(), err.end(), '\n') == 1 && err.back() == '\n'; }

// The tool preloaded with the shim; set by the build.
Bytes Preload() { return Bytes("LD_PRELOAD=") + ZELBRIN_OUTPUT_SHIM; }
// A sanitizer runtime wants to be loaded first; the shim does not mind.
Bytes AsanOptions()
{
    const char* given = std::getenv("ASAN_OPTIONS");
    return Bytes("ASAN_OPTIONS=") + (given ? Bytes(given) + ":" : Bytes()) + "verify_asan_link_order=0";
}
const std::vector<Bytes> NoTmpfile{Preload(), AsanOptions(), "ZELBRIN_SHIM_NO_TMPFILE=1"};

}  // namespace

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::vector<Bytes>)

class OutputSafetyTest : public QObject {
    Q_OBJECT

private slots:
    // On a full disk every command fails with one line and leaves the old
    // file byte for byte, with no temporary file, named or not.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<std::vector<Bytes>>("command");
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::newRow("png") << std::vector<Bytes>{"png", "--size", "2500x2500"} << std::vector<Bytes>{};
        QTest::newRow("gif") << std::vector<Bytes>{"gif", "--size", "400x400"} << std::vector<Bytes>{};
        QTest::newRow("strip") << std::vector<Bytes>{"strip", "--frames", "2", "--size", "2000x2000"}
                               << std::vector<Bytes>{};
        QTest::newRow("png, named temporary file") << std::vector<Bytes>{"png", "--size", "2500x2500"} << NoTmpfile;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(std::vector<Bytes>, command);
        QFETCH(std::vector<Bytes>, env);
        QTemporaryDir dir;
        const Bytes disk = Path(dir, "disk");
        QVERIFY(mkdir(disk.c_str(), 0755) == 0);
        // A mount namespace of our own keeps the mount from the rest of the
        // machine; where one cannot be made, the mount is undone at the end.
        static const bool privateMounts =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        Q_UNUSED(privateMounts);
        if (mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            QSKIP(qPrintable(QStringLiteral("mounting a 64 KiB tmpfs was refused (%1); needs root")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        const auto unmount = qScopeGuard([&] { umount2(disk.c_str(), MNT_DETACH); });

        const Bytes target = disk + "/picture.png";
        const Bytes old = OldPicture(32000);
        QVERIFY(WriteFile(target, old));
        command.insert(command.end(), {"-o", target});
        const Run run = RunTool(command, env);
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QVERIFY2(run.Err.find("No space left on device") != Bytes::npos, run.Err.c_str());
        QVERIFY(ReadFile(target) == old);
        QCOMPARE(Entries(disk), std::vector<Bytes>{"picture.png"});
        // Nothing of the failed attempt holds space.
        QCOMPARE(RunTool({"png", "--size", "300x300", "-o", disk + "/small.png"}, env).ExitCode, 0);
    }

    // Devices and FIFOs are written into and stay what they are; other
    // special files are refused; "-" is standard output.
    void specialFilesAreWrittenIntoNotReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("null device") << "null" << false << 0;
        QTest::newRow("null device through a link") << "null" << true << 0;
        QTest::newRow("full device") << "full" << false << 1;
        QTest::newRow("FIFO with a reader") << "fifo" << false << 0;
        QTest::newRow("FIFO through a link") << "fifo" << true << 0;
        QTest::newRow("socket") << "socket" << false << 1;
    }
    void specialFilesAreWrittenIntoNotReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const Bytes node = Path(dir, "node");
        int reader = -1, server = -1;
        const auto cleanUp = qScopeGuard([&] {
            close(reader);
            close(server);
        });
        if (kind == "null" || kind == "full") {
            // A private node with the numbers of the machine's null or full device.
            if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, kind == "null" ? 3 : 7)) != 0)
                QSKIP("making a device node was refused; needs root");
        } else if (kind == "fifo") {
            QVERIFY(mkfifo(node.c_str(), 0644) == 0);
            reader = open(node.c_str(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else {
            server = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (node.size() >= sizeof address.sun_path)
                QSKIP("the temporary directory's name is too long for a socket");
            std::memcpy(address.sun_path, node.c_str(), node.size() + 1);
            QVERIFY(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        }
        struct stat before {};
        QVERIFY(lstat(node.c_str(), &before) == 0);
        const Bytes link = Path(dir, "link.png");
        QVERIFY(symlink("node", link.c_str()) == 0);

        const Run run = RunTool({"png", "-o", throughLink ? link : node});
        QCOMPARE(run.ExitCode, exitCode);
        if (exitCode != 0)
            QVERIFY2(OneLine(run.Err), run.Err.c_str());
        else
            QVERIFY2(run.Err.empty(), run.Err.c_str());
        struct stat after {};
        QVERIFY(lstat(node.c_str(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), (std::vector<Bytes>{"link.png", "node"}));
        if (kind == "fifo") {
            Bytes received;
            char buffer[65536];
            for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
                received.append(buffer, static_cast<size_t>(n));
            QVERIFY(IsPng(received));
            QVERIFY(received == RunTool({"png", "-o", "-"}).Out);
        }
    }

    // "-", and the process's own standard output by name, a pipe here.
    void standardOutputTakesThePicture_data()
    {
        QTest::addColumn<Bytes>("name");
        QTest::newRow("-") << Bytes("-");
        QTest::newRow("/proc/self/fd/1") << Bytes("/proc/self/fd/1");
    }
    void standardOutputTakesThePicture()
    {
        QFETCH(Bytes, name);
        QTemporaryDir dir;
        const Run run = RunTool({"png", "-o", name}, {}, {}, QFile::encodeName(dir.path()).toStdString());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(IsPng(run.Out));
        QVERIFY(Entries(QFile::encodeName(dir.path()).toStdString()).empty());
        const Bytes file = Path(dir, "wave.png");
        QCOMPARE(RunTool({"png", "-o", file}).ExitCode, 0);
        QVERIFY(ReadFile(file) == run.Out);
    }

    // What open(2) does with fs.protected_symlinks=1: a link in a sticky
    // world-writable directory is followed only by its owner, or when the
    // directory's owner owns it too; whatever the machine's setting.
    void linksInSharedDirectoriesAreFollowedAsTheKernelWould_data()
    {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<uid_t>("linkOwner");
        QTest::addColumn<uid_t>("dirOwner");
        QTest::addColumn<bool>("followed");
        const uid_t me = geteuid(), other = 4242;
        QTest::newRow("another user's link in a shared sticky directory") << true << other << me << false;
        QTest::newRow("my own link in a shared sticky directory") << true << me << me << true;
        QTest::newRow("the directory owner's link in a shared sticky directory") << true << other << other << true;
        QTest::newRow("another user's link in a directory that is not sticky") << false << other << me << true;
    }
    void linksInSharedDirectoriesAreFollowedAsTheKernelWould()
    {
        QFETCH(bool, sticky);
        QFETCH(uid_t, linkOwner);
        QFETCH(uid_t, dirOwner);
        QFETCH(bool, followed);
        QTemporaryDir dir;
        const Bytes shared = Path(dir, "shared"), victim = Path(dir, "victim.png"), link = shared + "/x.png";
        QVERIFY(mkdir(shared.c_str(), 0755) == 0);
        QVERIFY(chmod(shared.c_str(), sticky ? 01777 : 0777) == 0);
        const Bytes old = OldPicture(1000);
        QVERIFY(WriteFile(victim, old));
        QVERIFY(symlink(victim.c_str(), link.c_str()) == 0);
        if (lchown(link.c_str(), linkOwner, -1) != 0 || chown(shared.c_str(), dirOwner, -1) != 0)
            QSKIP("giving a link to another user was refused; needs root");

        const Run run = RunTool({"png", "-o", link});
        QCOMPARE(run.ExitCode, followed ? 0 : 1);
        struct stat st {};
        QVERIFY(lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
        if (followed) {
            QVERIFY(IsPng(ReadFile(victim)));
        } else {
            QVERIFY2(OneLine(run.Err), run.Err.c_str());
            QVERIFY2(run.Err.find("Permission denied") != Bytes::npos, run.Err.c_str());
            QVERIFY(ReadFile(victim) == old);
        }
        QCOMPARE(Entries(shared), std::vector<Bytes>{"x.png"});
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), (std::vector<Bytes>{"shared", "victim.png"}));
    }

    // A link is followed to the file it names, which is replaced; the links stay.
    void linksAreFollowedAndStay_data()
    {
        QTest::addColumn<std::vector<Bytes>>("links");  // name, then what it points to, for each link
        QTest::addColumn<bool>("written");
        QTest::newRow("relative") << std::vector<Bytes>{"out.png", "sub/target.png"} << true;
        QTest::newRow("absolute, through a second link")
            << std::vector<Bytes>{"out.png", "@/hop.png", "hop.png", "sub/target.png"} << true;
        QTest::newRow("to a file not there yet") << std::vector<Bytes>{"out.png", "sub/target.png"} << true;
        QTest::newRow("a loop") << std::vector<Bytes>{"out.png", "hop.png", "hop.png", "out.png"} << false;
    }
    void linksAreFollowedAndStay()
    {
        QFETCH(std::vector<Bytes>, links);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const Bytes path = QFile::encodeName(dir.path()).toStdString();
        QVERIFY(mkdir((path + "/sub").c_str(), 0755) == 0);
        const Bytes target = path + "/sub/target.png";
        if (QTest::currentDataTag() != QLatin1String("to a file not there yet"))
            QVERIFY(WriteFile(target, OldPicture(300)));
        for (size_t i = 0; i + 1 < links.size(); i += 2) {
            const Bytes to = links[i + 1][0] == '@' ? path + links[i + 1].substr(1) : links[i + 1];
            QVERIFY(symlink(to.c_str(), (path + "/" + links[i]).c_str()) == 0);
        }
        const Run run = RunTool({"png", "-o", path + "/out.png"});
        QCOMPARE(run.ExitCode, written ? 0 : 1);
        if (written)
            QVERIFY(IsPng(ReadFile(target)));
        else
            QVERIFY2(OneLine(run.Err), run.Err.c_str());
        for (size_t i = 0; i < links.size(); i += 2) {
            struct stat st {};
            QVERIFY(lstat((path + "/" + links[i]).c_str(), &st) == 0 && S_ISLNK(st.st_mode));
        }
        QVERIFY(Entries(path + "/sub").size() <= 1);
    }

    // The name written is the argument's bytes; names that are as long as a
    // name may be can be replaced, also through a named temporary file.
    void namesAreKeptByteForByteAndCanBeReplaced_data()
    {
        QTest::addColumn<std::vector<Bytes>>("names");
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::newRow("not UTF-8") << std::vector<Bytes>{"\xff.png", "\xfe.png", "caf\xe9.png"} << std::vector<Bytes>{};
        QTest::newRow("UTF-8") << std::vector<Bytes>{"caf\xc3\xa9.png"} << std::vector<Bytes>{};
        QTest::newRow("249, 250 and 255 bytes")
            << std::vector<Bytes>{Bytes(245, 'a') + ".png", Bytes(246, 'b') + ".png", Bytes(251, 'c') + ".png"}
            << std::vector<Bytes>{};
        QTest::newRow("255 bytes, named temporary file") << std::vector<Bytes>{Bytes(251, 'd') + ".png"} << NoTmpfile;
    }
    void namesAreKeptByteForByteAndCanBeReplaced()
    {
        QFETCH(std::vector<Bytes>, names);
        QFETCH(std::vector<Bytes>, env);
        QTemporaryDir dir;
        const Bytes path = QFile::encodeName(dir.path()).toStdString();
        // QTemporaryDir goes by QString and cannot remove names that are not UTF-8.
        const auto removeAll = qScopeGuard([&] {
            for (const Bytes& name : Entries(path))
                unlink((path + "/" + name).c_str());
        });
        for (const Bytes& name : names)
            for (int time = 0; time < 2; ++time) {  // made, then replaced
                const Run run = RunTool({"png", "-o", path + "/" + name}, env);
                QVERIFY2(run.ExitCode == 0, run.Err.c_str());
            }
        std::vector<Bytes> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(Entries(path), sorted);
    }

    // File names in messages are quoted and shown as the argument errors
    // show them: one line, no control bytes.
    void fileNamesInMessagesAreQuoted()
    {
        QTemporaryDir dir;
        const Bytes name = "a\nb\x1b[31m\xff/x.png";  // in a directory that does not exist
        const Run run = RunTool({"png", "-o", Path(dir, name)});
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QVERIFY(run.Err.find('\x1b') == Bytes::npos);
        QVERIFY2(run.Err.find("a\\x0ab\\x1b[31m\\xff/x.png'") != Bytes::npos, run.Err.c_str());
    }

    // A signal while a named temporary file is being written removes it; the
    // process still ends by the signal, and the old file stays as it was.
    void signalsRemoveTheTemporaryFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalsRemoveTheTemporaryFile()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png"), old = OldPicture(500);
        QVERIFY(WriteFile(target, old));
        std::vector<Bytes> env = NoTmpfile;
        env.push_back("ZELBRIN_SHIM_SIGNAL=" + std::to_string(signal));
        const Run run = RunTool({"gif", "-o", target}, env);
        QCOMPARE(run.Signal, signal);
        QVERIFY(ReadFile(target) == old);
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{"wave.png"});
    }

    // A replaced file keeps its mode (set-id bits too), and as root its owner
    // and group; a new file gets the umask's mode.
    void replacedFilesKeepModeAndOwner_data()
    {
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("0444") << mode_t{0444} << false;
        QTest::newRow("0000") << mode_t{0000} << false;
        QTest::newRow("setuid 04755") << mode_t{04755} << false;
        QTest::newRow("another user's 0640") << mode_t{0640} << true;
        QTest::newRow("another user's setgid 02750") << mode_t{02750} << true;
    }
    void replacedFilesKeepModeAndOwner()
    {
        QFETCH(mode_t, mode);
        QFETCH(bool, otherOwner);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png");
        QVERIFY(WriteFile(target, OldPicture(100)));
        const uid_t uid = otherOwner ? 4242 : geteuid();
        const gid_t gid = otherOwner ? 4343 : getegid();
        if (otherOwner && chown(target.c_str(), uid, gid) != 0)
            QSKIP("giving a file to another user was refused; needs root");
        QVERIFY(chmod(target.c_str(), mode) == 0);
        const Run run = RunTool({"gif", "-o", target});
        QVERIFY2(run.ExitCode == 0, run.Err.c_str());
        struct stat st {};
        QVERIFY(stat(target.c_str(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode);
        QCOMPARE(st.st_uid, uid);
        QCOMPARE(st.st_gid, gid);
        QVERIFY(chmod(target.c_str(), 0600) == 0);  // readable by us again, also without root
        QVERIFY(ReadFile(target).compare(0, 6, "GIF89a") == 0);
    }

    void newFilesTakeTheUmask()
    {
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png");
        const mode_t old = umask(027);
        const Run run = RunTool({"png", "-o", target});
        umask(old);
        QCOMPARE(run.ExitCode, 0);
        struct stat st {};
        QVERIFY(stat(target.c_str(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t{0640});
    }

    // Text on standard output is checked to the end, like a picture.
    void standardOutputErrorsExitOne_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::newRow("--help") << std::vector<Bytes>{"--help"};
        QTest::newRow("--version") << std::vector<Bytes>{"--version"};
        QTest::newRow("points") << std::vector<Bytes>{"points"};
        QTest::newRow("png -o -") << std::vector<Bytes>{"png", "-o", "-"};
    }
    void standardOutputErrorsExitOne()
    {
        QFETCH(std::vector<Bytes>, args);
        QTemporaryDir dir;
        const Bytes full = Path(dir, "full");
        if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP("making a device node was refused; needs root");
        const Run run = RunTool(args, {}, full, QFile::encodeName(dir.path()).toStdString());
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QVERIFY2(run.Err.find("standard output") != Bytes::npos, run.Err.c_str());
    }
};

QTEST_GUILESS_MAIN(OutputSafetyTest)
#include "OutputSafetyTest.moc"

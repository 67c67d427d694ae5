// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render's output under faults: a full disk, devices and FIFOs, links
// planted in shared directories, names that are not UTF-8 or are as long as a
// name may be, signals while writing, and what a replaced file keeps. The
// tool runs with the argument bytes exactly as given (no QString on the way).
// Most cases need root (mknod, chown, mount) and skip, saying so, without it.
#include <QtTest>

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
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
using zelbrin::test::RunSetup;
using zelbrin::test::RunTool;
using zelbrin::test::RunToolWith;

constexpr uid_t Nobody = 65534;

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

std::vector<Bytes> With(std::vector<Bytes> env, const Bytes& more)
{
    env.push_back(more);
    return env;
}

// The file's access control list as text, or "none" where it has none
// beyond its mode.
Bytes AclText(const Bytes& path)
{
    const acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl)
        return "unreadable";
    Bytes text = "none";
    if (acl_equiv_mode(acl, nullptr) != 0) {
        char* t = acl_to_any_text(acl, nullptr, ',', 0);
        text = t ? t : "unprintable";
        acl_free(t);
    }
    acl_free(acl);
    return text;
}

bool SetAcl(const Bytes& path, acl_type_t type, const char* text)
{
    const acl_t acl = acl_from_text(text);
    const bool set = acl && acl_set_file(path.c_str(), type, acl) == 0;
    acl_free(acl);
    return set;
}

struct stat StatOf(const Bytes& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

// A directory of the test's own that user nobody owns and can reach, or
// empty (with the reason in why) where this process cannot arrange that.
Bytes NobodysDirectory(const QTemporaryDir& dir, QString& why)
{
    const Bytes home = Path(dir, "nobody");
    if (geteuid() != 0) {
        why = QStringLiteral("running as nobody needs root");
        return {};
    }
    if (chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0 || mkdir(home.c_str(), 0755) != 0 ||
        chown(home.c_str(), Nobody, Nobody) != 0) {
        why = QStringLiteral("cannot make a directory for nobody");
        return {};
    }
    RunSetup setup;
    setup.AsNobody = true;
    setup.Cwd = home;
    if (RunToolWith({"--version"}, setup).ExitCode != 0) {
        why = QStringLiteral("nobody cannot run the tool from this build directory (or there is no setpriv)");
        return {};
    }
    return home;
}

}  // namespace

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::vector<Bytes>)

// The smallest address space limit, in 256 KiB steps from 32 MiB, at which
// --version ends as `reached` says; 0 when none below 400 MiB does.
template <typename Reached>
rlim_t FirstLimit(RunSetup setup, Reached reached)
{
    for (setup.AddressSpaceLimit = rlim_t{32} << 20; setup.AddressSpaceLimit < (rlim_t{400} << 20);
         setup.AddressSpaceLimit += rlim_t{256} << 10)
        if (reached(RunToolWith({"--version"}, setup)))
            return setup.AddressSpaceLimit;
    return 0;
}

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
    // The rule holds for a link anywhere on the path, not only the last:
    // shared/x.png -> private/victim.png, or shared/x -> private with
    // shared/x/victim.png written.
    void linksInSharedDirectoriesAreFollowedAsTheKernelWould_data()
    {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<uid_t>("linkOwner");
        QTest::addColumn<uid_t>("dirOwner");
        QTest::addColumn<bool>("toDirectory");
        QTest::addColumn<bool>("followed");
        const uid_t me = geteuid(), other = 4242;
        for (const bool toDirectory : {false, true}) {
            const char* to = toDirectory ? ", to a directory" : "";
            QTest::addRow("another user's link in a shared sticky directory%s", to)
                << true << other << me << toDirectory << false;
            QTest::addRow("my own link in a shared sticky directory%s", to) << true << me << me << toDirectory << true;
            QTest::addRow("the directory owner's link in a shared sticky directory%s", to)
                << true << other << other << toDirectory << true;
            QTest::addRow("another user's link in a directory that is not sticky%s", to)
                << false << other << me << toDirectory << true;
        }
    }
    void linksInSharedDirectoriesAreFollowedAsTheKernelWould()
    {
        QFETCH(bool, sticky);
        QFETCH(uid_t, linkOwner);
        QFETCH(uid_t, dirOwner);
        QFETCH(bool, toDirectory);
        QFETCH(bool, followed);
        QTemporaryDir dir;
        const Bytes shared = Path(dir, "shared"), privateDir = Path(dir, "private");
        const Bytes victim = privateDir + "/victim.png";
        const Bytes link = shared + (toDirectory ? "/x" : "/x.png");
        QVERIFY(mkdir(shared.c_str(), 0755) == 0);
        QVERIFY(mkdir(privateDir.c_str(), 0700) == 0);
        QVERIFY(chmod(shared.c_str(), sticky ? 01777 : 0777) == 0);
        const Bytes old = OldPicture(1000);
        QVERIFY(WriteFile(victim, old));
        QVERIFY(symlink((toDirectory ? privateDir : victim).c_str(), link.c_str()) == 0);
        if (lchown(link.c_str(), linkOwner, -1) != 0 || chown(shared.c_str(), dirOwner, -1) != 0)
            QSKIP("giving a link to another user was refused; needs root");

        const Run run = RunTool({"png", "-o", toDirectory ? link + "/victim.png" : link});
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
        QCOMPARE(Entries(shared), std::vector<Bytes>{toDirectory ? "x" : "x.png"});
        QCOMPARE(Entries(privateDir), std::vector<Bytes>{"victim.png"});
    }

    // As in a shell's '>': a file the caller may not write is not replaced
    // (root may write any); one the caller may write is, however it may.
    void filesTheCallerMayNotWriteAreNotReplaced_data()
    {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<QString>("acl");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("root's 0644 file") << uid_t{0} << mode_t{0644} << QString() << false;
        QTest::newRow("nobody's own 0444 file") << Nobody << mode_t{0444} << QString() << false;
        QTest::newRow("nobody's own 0644 file") << Nobody << mode_t{0644} << QString() << true;
        QTest::newRow("root's 0666 file") << uid_t{0} << mode_t{0666} << QString() << true;
        QTest::newRow("root's 0644 file that an ACL lets nobody write")
            << uid_t{0} << mode_t{0644} << QStringLiteral("u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--") << true;
    }
    void filesTheCallerMayNotWriteAreNotReplaced()
    {
        QFETCH(uid_t, owner);
        QFETCH(mode_t, mode);
        QFETCH(QString, acl);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        QString why;
        const Bytes home = NobodysDirectory(dir, why);
        if (home.empty())
            QSKIP(qPrintable(why));
        const Bytes target = home + "/wave.png", old = OldPicture(700);
        QVERIFY(WriteFile(target, old));
        QVERIFY(chown(target.c_str(), owner, owner) == 0 && chmod(target.c_str(), mode) == 0);
        if (!acl.isEmpty() && !SetAcl(target, ACL_TYPE_ACCESS, acl.toLatin1().constData()))
            QSKIP("this file system takes no access control lists");
        const struct stat before = StatOf(target);
        RunSetup setup;
        setup.AsNobody = true;
        const Run run = RunToolWith({"png", "-o", target}, setup);
        if (replaced) {
            QVERIFY2(run.ExitCode == 0, run.Err.c_str());
            QVERIFY(IsPng(ReadFile(target)));
        } else {
            QCOMPARE(run.ExitCode, 1);
            QVERIFY2(OneLine(run.Err), run.Err.c_str());
            QVERIFY2(run.Err.find("Permission denied") != Bytes::npos, run.Err.c_str());
            QVERIFY(ReadFile(target) == old);
            const struct stat after = StatOf(target);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_uid, owner);
        }
        QCOMPARE(Entries(home), std::vector<Bytes>{"wave.png"});
    }

    // A file the caller may write in a directory that takes no new file: the
    // message blames the directory, by its name, and the file is kept.
    void aRefusingDirectoryIsNamed()
    {
        QTemporaryDir dir;
        QString why;
        const Bytes home = NobodysDirectory(dir, why);
        if (home.empty())
            QSKIP(qPrintable(why));
        const Bytes locked = home + "/locked", target = locked + "/wave.png", old = OldPicture(600);
        QVERIFY(mkdir(locked.c_str(), 0755) == 0);
        QVERIFY(WriteFile(target, old));
        QVERIFY(chown(target.c_str(), Nobody, Nobody) == 0 && chmod(target.c_str(), 0644) == 0);
        RunSetup setup;
        setup.AsNobody = true;
        const Run run = RunToolWith({"png", "-o", target}, setup);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Err, "zelbrin-render: cannot write '" + target + "': the directory '" + locked +
                              "' takes no new file: Permission denied\n");
        QVERIFY(ReadFile(target) == old);
        QCOMPARE(Entries(locked), std::vector<Bytes>{"wave.png"});
    }

    // A replaced file keeps its access control list and its user.*
    // attributes; where the list cannot be set on the new file, its mode
    // grants no more than the list did (the group its own entry, not the
    // mask that the mode's group bits showed).
    void accessListsAndAttributesAreKept_data()
    {
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::addColumn<bool>("aclKept");
        QTest::newRow("unnamed temporary file") << std::vector<Bytes>{} << true;
        QTest::newRow("named temporary file") << NoTmpfile << true;
        QTest::newRow("the list cannot be set")
            << std::vector<Bytes>{Preload(), AsanOptions(), "ZELBRIN_SHIM_NO_ACL=1"} << false;
    }
    void accessListsAndAttributesAreKept()
    {
        QFETCH(std::vector<Bytes>, env);
        QFETCH(bool, aclKept);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png");
        QVERIFY(WriteFile(target, OldPicture(300)));
        const char* acl = "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---";
        if (!SetAcl(target, ACL_TYPE_ACCESS, acl))
            QSKIP("this file system takes no access control lists");
        if (setxattr(target.c_str(), "user.zelbrin.note", "kept", 4, 0) != 0)
            QSKIP("this file system takes no user.* attributes");
        const Bytes aclBefore = AclText(target);
        QCOMPARE(StatOf(target).st_mode & 0777, mode_t{0660});  // the mask shows as the group's bits

        const Run run = RunTool({"png", "-o", target}, env);
        QVERIFY2(run.ExitCode == 0, run.Err.c_str());
        QVERIFY(IsPng(ReadFile(target)));
        char value[16] = {};
        QCOMPARE(getxattr(target.c_str(), "user.zelbrin.note", value, sizeof value), ssize_t{4});
        QCOMPARE(QByteArray(value), QByteArray("kept"));
        if (aclKept) {
            QCOMPARE(AclText(target), aclBefore);
            QCOMPARE(StatOf(target).st_mode & 0777, mode_t{0660});
        } else {
            QCOMPARE(AclText(target), Bytes("none"));
            QCOMPARE(StatOf(target).st_mode & 0777, mode_t{0640});
        }
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{"wave.png"});
    }

    // -o /dev/stdout, /dev/fd/N and /proc/self/fd/N write into the
    // descriptor as it was opened, never to whatever its link names.
    void ownDescriptorsAreWrittenInto_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Bytes>("name");  // N stands for the descriptor
        QTest::addColumn<int>("exitCode");
        QTest::newRow("/dev/stdout appending to a log") << "log" << Bytes("/dev/stdout") << 0;
        QTest::newRow("/dev/fd/N appending to a log") << "log" << Bytes("/dev/fd/N") << 0;
        QTest::newRow("/proc/self/fd/N appending to a log") << "log" << Bytes("/proc/self/fd/N") << 0;
        QTest::newRow("/dev/fd/N on a deleted file") << "deleted" << Bytes("/dev/fd/N") << 0;
        QTest::newRow("/dev/fd/N on a memory file") << "memfd" << Bytes("/dev/fd/N") << 0;
        QTest::newRow("/dev/fd/N on a socket") << "socket" << Bytes("/dev/fd/N") << 1;
        QTest::newRow("/dev/fd/N not open") << "closed" << Bytes("/dev/fd/N") << 1;
    }
    void ownDescriptorsAreWrittenInto()
    {
        QFETCH(QString, kind);
        QFETCH(Bytes, name);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const Bytes path = QFile::encodeName(dir.path()).toStdString();
        const Bytes log = Path(dir, "log.txt");
        int fd = -1, peer = -1;
        // What a tool that took the link's text as a name would make at the
        // root, removed again should that ever happen.
        const Bytes memoryFile = "zelbrin-test-" + std::to_string(getpid());
        const Bytes stray = "/memfd:" + memoryFile + " (deleted)";
        const auto closeAll = qScopeGuard([&] {
            if (fd >= 0)
                close(fd);
            if (peer >= 0)
                close(peer);
            if (kind == "memfd")
                unlink(stray.c_str());
        });
        if (kind == "log") {
            QVERIFY(WriteFile(log, "log\n"));
            fd = open(log.c_str(), O_WRONLY | O_APPEND);
        } else if (kind == "deleted") {
            fd = open(Path(dir, "victim.tmp").c_str(), O_RDWR | O_CREAT, 0644);
            QVERIFY(unlink(Path(dir, "victim.tmp").c_str()) == 0);
        } else if (kind == "memfd") {
            QVERIFY(access(stray.c_str(), F_OK) != 0);
            fd = memfd_create(memoryFile.c_str(), 0);
        } else if (kind == "socket") {
            int pair[2];
            QVERIFY(socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0);
            fd = pair[0];
            peer = pair[1];
        } else {
            fd = 200;  // not open in the tool
        }
        QVERIFY(fd >= 0);
        const auto n = name.find('N');
        if (n != Bytes::npos)
            name.replace(n, 1, std::to_string(fd));
        RunSetup setup;
        setup.Cwd = path;
        if (name == "/dev/stdout")
            setup.StdoutFd = fd;
        const Run run = RunToolWith({"png", "-o", name}, setup);
        QCOMPARE(run.ExitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY2(OneLine(run.Err), run.Err.c_str());
            if (kind == "socket")
                QVERIFY2(run.Err.find("socket") != Bytes::npos, run.Err.c_str());
        } else {
            QVERIFY2(run.Err.empty(), run.Err.c_str());
            const Bytes png = RunTool({"png", "-o", "-"}).Out;
            if (kind == "log") {
                QVERIFY(ReadFile(log) == "log\n" + png);
            } else {
                Bytes written(png.size() + 1, '\0');
                QCOMPARE(pread(fd, written.data(), written.size(), 0), static_cast<ssize_t>(png.size()));
                written.resize(png.size());
                QVERIFY(written == png);
            }
        }
        // Nothing named after the link's text, here or at the root.
        QCOMPARE(Entries(path), kind == "log" ? std::vector<Bytes>{"log.txt"} : std::vector<Bytes>{});
        QVERIFY2(access(stray.c_str(), F_OK) != 0, stray.c_str());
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
        QTest::newRow("SIGQUIT") << SIGQUIT;
        QTest::newRow("SIGUSR1") << SIGUSR1;
        QTest::newRow("SIGUSR2") << SIGUSR2;
        QTest::newRow("SIGALRM") << SIGALRM;
        QTest::newRow("SIGPIPE") << SIGPIPE;
        QTest::newRow("SIGVTALRM") << SIGVTALRM;
        QTest::newRow("SIGPROF") << SIGPROF;
        QTest::newRow("SIGXCPU") << SIGXCPU;
        QTest::newRow("SIGPWR") << SIGPWR;
        QTest::newRow("SIGRTMIN") << SIGRTMIN;
        QTest::newRow("SIGRTMAX") << SIGRTMAX;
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

    // A drawn picture is painted and written on a thread of its own while
    // the program's first thread waits: a signal there still removes the
    // temporary file and ends the program by that signal.
    void signalsWhileDrawingRemoveTheTemporaryFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGPIPE") << SIGPIPE;
    }
    void signalsWhileDrawingRemoveTheTemporaryFile()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "ladder.png"), old = OldPicture(500);
        QVERIFY(WriteFile(target, old));
        const Run run = RunTool({"ladder", "-o", target}, With(NoTmpfile, "ZELBRIN_SHIM_SIGNAL=" + std::to_string(signal)));
        QCOMPARE(run.Signal, signal);
        QVERIFY(ReadFile(target) == old);
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{"ladder.png"});
    }

    // SIGXFSZ is ignored while writing, so a file size limit is a write
    // error like any other: one line, the old file kept, nothing left over.
    void fileSizeLimitKeepsTheOldFile_data()
    {
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::newRow("unnamed temporary file") << std::vector<Bytes>{};
        QTest::newRow("named temporary file") << NoTmpfile;
    }
    void fileSizeLimitKeepsTheOldFile()
    {
        QFETCH(std::vector<Bytes>, env);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png"), old = OldPicture(500);
        QVERIFY(WriteFile(target, old));
        RunSetup setup;
        setup.Env = env;
        setup.FileSizeLimit = 1024;
        const Run run = RunToolWith({"png", "--size", "600x600", "-o", target}, setup);
        QCOMPARE(run.Signal, 0);
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QVERIFY2(run.Err.find("File too large") != Bytes::npos, run.Err.c_str());
        QVERIFY(ReadFile(target) == old);
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{"wave.png"});
    }

    // Text on standard output goes into whatever the shell opened, so it is
    // written as it comes; over a file size limit that is a write error like
    // a picture's, said in one line with status 1, never death by SIGXFSZ.
    void textOverAFileSizeLimitIsAWriteError_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<rlim_t>("limit");
        QTest::newRow("transitions") << std::vector<Bytes>{"transitions"} << rlim_t{1024};
        QTest::newRow("transitions of a gas") << std::vector<Bytes>{"transitions", "--gas", "He+"} << rlim_t{1024};
        QTest::newRow("points") << std::vector<Bytes>{"points"} << rlim_t{1024};
        QTest::newRow("points of the two waves") << std::vector<Bytes>{"points", "--view", "waves"} << rlim_t{1024};
        QTest::newRow("points unrolled") << std::vector<Bytes>{"points", "--view", "unrolled"} << rlim_t{1024};
        QTest::newRow("numbers") << std::vector<Bytes>{"numbers"} << rlim_t{100};
        QTest::newRow("--help") << std::vector<Bytes>{"--help"} << rlim_t{1024};
        QTest::newRow("--version") << std::vector<Bytes>{"--version"} << rlim_t{10};
    }
    void textOverAFileSizeLimitIsAWriteError()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(rlim_t, limit);
        QTemporaryDir dir;
        const Bytes out = Path(dir, "out.txt");
        QVERIFY(WriteFile(out, {}));
        RunSetup setup;
        setup.StdoutPath = out;
        setup.FileSizeLimit = limit;
        const Run run = RunToolWith(args, setup);
        QCOMPARE(run.Signal, 0);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Err, Bytes("zelbrin-render: cannot write to standard output: File too large\n"));
        QCOMPARE(StatOf(out).st_size, static_cast<off_t>(limit));
    }

    // Too little memory for the picture: one line that says so, in the
    // user's language, and nothing written.
    void lackOfMemoryIsOneLine_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<Bytes>("size");
        QTest::newRow("png") << std::vector<Bytes>{"png", "--size", "8192x8192"} << Bytes("8192\xc3\x97" "8192");
        QTest::newRow("gif") << std::vector<Bytes>{"gif", "--size", "8192x8192"} << Bytes("8192\xc3\x97" "8192");
        QTest::newRow("strip") << std::vector<Bytes>{"strip", "--frames", "4", "--size", "8000x8192"}
                               << Bytes("32018\xc3\x97" "8192");
    }
    void lackOfMemoryIsOneLine()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(Bytes, size);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's runtime cannot start under an address space limit");
#endif
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png");
        args.insert(args.end(), {"-o", target});
        RunSetup setup;
        setup.AddressSpaceLimit = rlim_t{200} << 20;
        const Run run = RunToolWith(args, setup);
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QCOMPARE(run.Err, "zelbrin-render: not enough memory for a " + size + " picture\n");
        setup.Env = {"LANGUAGE=de", "LANG=C.UTF-8"};
        const Run german = RunToolWith(args, setup);
        QCOMPARE(german.Err, "zelbrin-render: nicht genug Speicher f\xc3\xbcr ein Bild von " + size + "\n");
        QVERIFY(Entries(QFile::encodeName(dir.path()).toStdString()).empty());
    }

    // Under every address space limit from too little to start up to enough,
    // a command that draws words (with fontconfig and Qt's painter) or a
    // tone ends in one line naming what ran short, or in its file; never in a
    // crash, the libraries' own lines or a damaged file.
    void everyMemoryLimitEndsInOneLineOrTheFile_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<Bytes>("message");
        QTest::newRow("ladder") << std::vector<Bytes>{"ladder", "--from", "3", "--to", "1"}
                                << Bytes("not enough memory for a 800\xc3\x97" "500 picture");
        QTest::newRow("explore, ten laps and their mean")
            << std::vector<Bytes>{"explore", "--laps", "10", "--sum"} << Bytes("not enough memory for a 294\xc3\x97" "281 picture");
        QTest::newRow("worksheet") << std::vector<Bytes>{"worksheet", "--lesson", "spectrum", "--answers"}
                                   << Bytes("not enough memory for the worksheet");
        QTest::newRow("listen") << std::vector<Bytes>{"listen", "--seconds", "60"} << Bytes("not enough memory for the tone");
    }
    void everyMemoryLimitEndsInOneLineOrTheFile()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(Bytes, message);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's runtime cannot start under an address space limit");
#endif
        QTemporaryDir dir;
        const Bytes target = Path(dir, "keep.out"), old = OldPicture(900);
        args.insert(args.end(), {"-o", target});
        RunSetup setup;
        // From where it answers --version, with a little room for where the
        // libraries happen to land (the start below it has a test of its own).
        const rlim_t start = FirstLimit(setup, [](const Run& run) { return run.ExitCode == 0; });
        QVERIFY(start > 0);
        int refused = 0, written = 0;
        // Fine steps: where fontconfig fails depends on a few pages.
        for (rlim_t limit = start + (rlim_t{512} << 10); limit < (rlim_t{400} << 20) && written < 3;
             limit += rlim_t{192} << 10) {
            QVERIFY(WriteFile(target, old));
            setup.AddressSpaceLimit = limit;
            const Run run = RunToolWith(args, setup);
            const QByteArray where = QByteArray::number(qulonglong(limit >> 10)) + " KiB: " + run.Err.c_str();
            QVERIFY2(run.Signal == 0, where.constData());
            if (run.ExitCode == 0) {
                ++written;
                QVERIFY2(run.Err.empty(), where.constData());
                QVERIFY2(ReadFile(target) != old, where.constData());
                continue;
            }
            ++refused;
            QVERIFY2(run.ExitCode == 1, where.constData());
            // Too short before the command is known, or for the command's work.
            if (run.Err != "zelbrin-render: not enough memory to start\n")
                QCOMPARE(run.Err, "zelbrin-render: " + message + "\n");
            QVERIFY2(ReadFile(target) == old, where.constData());
        }
        QVERIFY(refused > 0);
        QCOMPARE(written, 3);
        QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{"keep.out"});
    }

    // Between the loader mapping the libraries and the program's first step,
    // the libraries set themselves up (OpenMP's runtime, Qt's tables) and
    // may run short there too. Below what the loader needs only the loader
    // can speak (status 127); from there on, at every limit a few pages
    // apart, the tool ends in the output or in one line of its own, status 1.
    void everyLimitNearTheStartEndsInOneLine_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<Bytes>("message");
        QTest::newRow("ladder") << std::vector<Bytes>{"ladder", "-o", "ladder.png"}
                                << Bytes("not enough memory for a 800\xc3\x97" "500 picture");
        QTest::newRow("transitions") << std::vector<Bytes>{"transitions"} << Bytes("not enough memory for the text");
        QTest::newRow("--version") << std::vector<Bytes>{"--version"} << Bytes("not enough memory for the text");
    }
    void everyLimitNearTheStartEndsInOneLine()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(Bytes, message);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's runtime cannot start under an address space limit");
#endif
        QTemporaryDir dir;
        RunSetup setup;
        setup.Cwd = QFile::encodeName(dir.path()).toStdString();
        const rlim_t loaded = FirstLimit(setup, [](const Run& run) { return run.ExitCode != 127; });
        QVERIFY(loaded > 0);
        int ours = 0;
        for (rlim_t limit = loaded - (rlim_t{256} << 10); limit < loaded + (rlim_t{1536} << 10);
             limit += rlim_t{12} << 10) {
            setup.AddressSpaceLimit = limit;
            const Run run = RunToolWith(args, setup);
            const QByteArray where = QByteArray::number(qulonglong(limit >> 10)) + " KiB: " + run.Err.c_str();
            QVERIFY2(run.Signal == 0, where.constData());
            if (run.ExitCode == 127 || run.ExitCode == 0)  // the loader's own refusal, or done
                continue;
            ++ours;
            QVERIFY2(run.ExitCode == 1, where.constData());
            QVERIFY2(run.Err == "zelbrin-render: not enough memory to start\n" ||
                         run.Err == "zelbrin-render: " + message + "\n",
                     where.constData());
        }
        QVERIFY(ours > 0);
    }

    // Qt's raster engine may hand a large gradient's fill to worker threads
    // and wait for them; under an address space limit one may not start.
    // At every limit from the start to well past the picture's needs, the
    // pictures with colour bands end in their file or the memory line, long
    // before the deadline that catches a wait that never ends.
    void colourBandsNeverWaitForever_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<Bytes>("size");
        QTest::newRow("waves, the average look")
            << std::vector<Bytes>{"waves", "--size", "600x600", "--look", "average"} << Bytes("600\xc3\x97" "600");
        QTest::newRow("waves, the brightness look")
            << std::vector<Bytes>{"waves", "--size", "600x600", "--look", "brightness"} << Bytes("600\xc3\x97" "600");
        QTest::newRow("spectrum, absorption in air")
            << std::vector<Bytes>{"spectrum", "--size", "1200x600", "--mode", "absorption", "--lower", "2", "--air"}
            << Bytes("1200\xc3\x97" "600");
    }
    void colourBandsNeverWaitForever()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(Bytes, size);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's runtime cannot start under an address space limit");
#endif
        QTemporaryDir dir;
        const Bytes target = Path(dir, "bands.png");
        args.insert(args.end(), {"-o", target});
        RunSetup setup;
        const rlim_t start = FirstLimit(setup, [](const Run& run) { return run.ExitCode == 0; });
        QVERIFY(start > 0);
        setup.DeadlineSeconds = 60;
        int refused = 0, written = 0;
        for (rlim_t limit = start; limit < start + (rlim_t{192} << 20); limit += rlim_t{3} << 20) {
            unlink(target.c_str());
            setup.AddressSpaceLimit = limit;
            const Run run = RunToolWith(args, setup);
            const QByteArray where = QByteArray::number(qulonglong(limit >> 10)) + " KiB: " + run.Err.c_str();
            QVERIFY2(!run.TimedOut, where.constData());
            QVERIFY2(run.Signal == 0, where.constData());
            if (run.ExitCode == 0) {
                ++written;
                QVERIFY2(IsPng(ReadFile(target)), where.constData());
                continue;
            }
            ++refused;
            QVERIFY2(run.ExitCode == 1, where.constData());
            QVERIFY2(run.Err == "zelbrin-render: not enough memory for a " + size + " picture\n", where.constData());
            QCOMPARE(Entries(QFile::encodeName(dir.path()).toStdString()), std::vector<Bytes>{});
        }
        QVERIFY(refused > 0);
        QVERIFY(written > 0);
    }

    // With no thread to be had at all (a process limit already reached),
    // the drawn commands end in the memory line, the text ones need none.
    void aProcessLimitEndsInOneLine_data()
    {
        QTest::addColumn<std::vector<Bytes>>("args");
        QTest::addColumn<Bytes>("message");  // empty: written
        QTest::newRow("waves") << std::vector<Bytes>{"waves", "--size", "600x600", "--look", "average", "-o", "out"}
                               << Bytes("not enough memory for a 600\xc3\x97" "600 picture");
        QTest::newRow("spectrum")
            << std::vector<Bytes>{"spectrum", "--size", "1200x600", "--mode", "absorption", "--lower", "2", "-o", "out"}
            << Bytes("not enough memory for a 1200\xc3\x97" "600 picture");
        QTest::newRow("worksheet") << std::vector<Bytes>{"worksheet", "--lesson", "two-waves", "-o", "out"}
                                   << Bytes("not enough memory for the worksheet");
        QTest::newRow("transitions") << std::vector<Bytes>{"transitions"} << Bytes();
    }
    void aProcessLimitEndsInOneLine()
    {
        QFETCH(std::vector<Bytes>, args);
        QFETCH(Bytes, message);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's leak check at the end needs a thread of its own");
#endif
        QTemporaryDir dir;
        RunSetup setup;
        // Root is held to no process limit: the tool then runs as nobody,
        // who has no other process here.
        if (geteuid() == 0) {
            QString why;
            setup.Cwd = NobodysDirectory(dir, why);
            if (setup.Cwd.empty())
                QSKIP(qPrintable(why));
            setup.AsNobody = true;
        } else {
            setup.Cwd = QFile::encodeName(dir.path()).toStdString();
        }
        setup.ProcessLimit = 1;
        setup.DeadlineSeconds = 60;
        const Run run = RunToolWith(args, setup);
        QVERIFY(!run.TimedOut);
        QCOMPARE(run.Signal, 0);
        if (message.empty()) {
            QVERIFY2(run.ExitCode == 0, run.Err.c_str());
            QVERIFY(!run.Out.empty());
            return;
        }
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(run.Err == "zelbrin-render: " + message + "\n", run.Err.c_str());
        QVERIFY(Entries(setup.Cwd).empty());
    }

    // A directory that cannot be synced after the rename: the new file is in
    // place, and the message and exit status say exactly that.
    void unsyncedDirectoryHasItsOwnExitStatus_data()
    {
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::newRow("unnamed temporary file")
            << std::vector<Bytes>{Preload(), AsanOptions(), "ZELBRIN_SHIM_DIR_SYNC_EIO=1"};
        QTest::newRow("named temporary file") << With(NoTmpfile, "ZELBRIN_SHIM_DIR_SYNC_EIO=1");
    }
    void unsyncedDirectoryHasItsOwnExitStatus()
    {
        QFETCH(std::vector<Bytes>, env);
        QTemporaryDir dir;
        const Bytes target = Path(dir, "wave.png");
        QVERIFY(WriteFile(target, OldPicture(500)));
        const Run run = RunTool({"png", "-o", target}, env);
        QCOMPARE(run.ExitCode, 3);
        QVERIFY2(OneLine(run.Err), run.Err.c_str());
        QCOMPARE(run.Err, "zelbrin-render: '" + target +
                              "' written, but the directory could not be synced: Input/output error\n");
        QVERIFY(IsPng(ReadFile(target)));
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

    // A new file gets what touch would give it: the umask's mode, or where
    // the directory has a default access control list, that list.
    void newFilesGetWhatTouchGives_data()
    {
        QTest::addColumn<QString>("defaultAcl");
        QTest::addColumn<std::vector<Bytes>>("env");
        QTest::newRow("umask") << QString() << std::vector<Bytes>{};
        QTest::newRow("umask, named temporary file") << QString() << NoTmpfile;
        const QString acl = QStringLiteral("u::rwx,u:65534:rw-,g::r-x,m::rwx,o::---");
        QTest::newRow("default ACL") << acl << std::vector<Bytes>{};
        QTest::newRow("default ACL, named temporary file") << acl << NoTmpfile;
    }
    void newFilesGetWhatTouchGives()
    {
        QFETCH(QString, defaultAcl);
        QFETCH(std::vector<Bytes>, env);
        QTemporaryDir dir;
        const Bytes path = QFile::encodeName(dir.path()).toStdString();
        if (!defaultAcl.isEmpty() && !SetAcl(path, ACL_TYPE_DEFAULT, defaultAcl.toLatin1().constData()))
            QSKIP("this file system takes no default access control lists");
        const Bytes target = path + "/wave.png", touched = path + "/touched";
        const mode_t old = umask(027);
        const Run run = RunTool({"png", "-o", target}, env);
        const int fd = open(touched.c_str(), O_WRONLY | O_CREAT, 0666);  // as touch does
        umask(old);
        QVERIFY(fd >= 0);
        close(fd);
        QVERIFY2(run.ExitCode == 0, run.Err.c_str());
        QCOMPARE(StatOf(target).st_mode & 07777, StatOf(touched).st_mode & 07777);
        QCOMPARE(AclText(target), AclText(touched));
        if (defaultAcl.isEmpty())
            QCOMPARE(StatOf(target).st_mode & 07777, mode_t{0640});
        else
            QVERIFY(AclText(target) != "none");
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

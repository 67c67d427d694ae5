// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>


namespace zelbrin::tool {

namespace {

constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int MaxLinkHops = 40;  // the kernel's own limit

// The named temporary file being written, for the signal handler: its name
// relative to the directory tempDir refers to. Only changed with the handled
// signals blocked.
volatile sig_atomic_t tempDir = -1;
char tempName[64];

void OnSignal(int signal)
{
    if (tempDir >= 0)
        unlinkat(tempDir, tempName, 0);
    // SA_RESETHAND restored the default action, and the signal is blocked
    // until this returns: then it ends the process as it would have.
    raise(signal);
}

// Blocks the handled signals for its lifetime, so that a temporary file is
// created and announced to the handler in one step.
class SignalBlock {
public:
    SignalBlock()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : HandledSignals)
            sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t old_;
};

void AnnounceTemp(int dir, const std::string& name)
{
    std::memcpy(tempName, name.c_str(), name.size() + 1);
    tempDir = dir;
}

void ForgetTemp() { tempDir = -1; }

// 0, or the errno of the first failed write.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), std::min<size_t>(bytes.size(), size_t{1} << 30));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

std::string DirName(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A fresh hidden name, always far shorter than any file system's NAME_MAX.
std::string TempName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[8] = {};
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        static unsigned counter = 0;
        const unsigned long mix = static_cast<unsigned long>(getpid()) * 2654435761u + ++counter;
        std::memcpy(random, &mix, std::min(sizeof random, sizeof mix));
    }
    std::string name(TempPrefix);
    for (const unsigned char r : random)
        name += letters[r % (sizeof letters - 1)];
    return name;
}

class Writer {
public:
    Writer(const std::string& path, Message& error) : path_(path), error_(error) {}
    ~Writer()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!temp_.empty()) {
            SignalBlock block;
            unlinkat(dir_, temp_.c_str(), 0);
            ForgetTemp();
        }
        if (dir_ >= 0)
            close(dir_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Write(std::string_view bytes)
    {
        if (path_ == "-") {
            if (const int err = WriteAll(STDOUT_FILENO, bytes)) {
                error_ = {CannotWriteStdoutText, {std::string(std::strerror(err))}};
                return false;
            }
            return true;
        }
        std::string target;
        if (!Resolve(target))
            return false;
        struct stat st {};
        // Opened by the given name: /dev/stdout's links (/proc/self/fd/N)
        // name no path that readlink could give.
        if (stat(path_.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
            return WriteInto(path_, bytes);
        if (stat(target.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return Fail(errno);
            return Replace(target, nullptr, bytes);
        }
        if (S_ISDIR(st.st_mode))
            return Fail(EISDIR);
        if (!S_ISREG(st.st_mode))
            return Fail(Ours(NotWritableKindText));
        return Replace(target, &st, bytes);
    }

private:
    bool Fail(MessageArg reason)
    {
        error_ = CannotWrite(path_, std::move(reason));
        return false;
    }
    bool Fail(int err) { return Fail(std::string(std::strerror(err))); }

    // Follows the links the path ends in, as open(2) would, to the name to
    // write. A link in a sticky world-writable directory is followed only
    // when the caller or the directory's owner owns it: the rule the kernel
    // applies with fs.protected_symlinks=1, kept here whatever that setting.
    bool Resolve(std::string& target)
    {
        std::string p = path_;
        for (int hops = 0;; ++hops) {
            struct stat link {};
            if (lstat(p.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
                target = p;
                return true;  // what it is, or why not, comes out when it is opened
            }
            if (hops == MaxLinkHops)
                return Fail(ELOOP);
            const std::string dir = DirName(p);
            struct stat parent {};
            if (stat(dir.c_str(), &parent) != 0)
                return Fail(errno);
            if ((parent.st_mode & S_ISVTX) && (parent.st_mode & S_IWOTH) && link.st_uid != geteuid() &&
                link.st_uid != parent.st_uid)
                return Fail(std::string(std::strerror(EACCES)) +
                            " (a link in a shared sticky directory, owned by another user)");
            std::string to(static_cast<size_t>(link.st_size) + 1, '\0');
            ssize_t n = 0;
            while ((n = readlink(p.c_str(), to.data(), to.size())) >= static_cast<ssize_t>(to.size()))
                to.resize(to.size() * 2);
            if (n < 0)
                return Fail(errno);
            to.resize(static_cast<size_t>(n));
            p = !to.empty() && to[0] == '/' ? to : dir + "/" + to;
        }
    }

    // A device or FIFO takes the bytes as they come; it is never replaced.
    bool WriteInto(const std::string& target, std::string_view bytes)
    {
        const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return Fail(errno);
        struct stat st {};
        if (fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
            close(fd);  // it was swapped for something else since it was looked at
            return Fail(Ours(ChangedWhileOpenedText));
        }
        const int err = WriteAll(fd, bytes);
        if (close(fd) != 0 && !err)
            return Fail(errno);
        return err ? Fail(err) : true;
    }

    // Writes a temporary file in full beside the target and renames it over it.
    bool Replace(const std::string& target, const struct stat* old, std::string_view bytes)
    {
        const std::string base = BaseName(target);
        if (base.empty() || base == "." || base == "..")
            return Fail(EISDIR);
        dir_ = open(DirName(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir_ < 0)
            return Fail(errno);
        const mode_t mask = umask(0);
        umask(mask);

        // An unnamed file first: it cannot be left behind by anything.
        bool named = false;
        int fd = openat(dir_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return Fail(errno);
            named = true;
            fd = CreateNamed();
            if (fd < 0)
                return Fail(errno);
        }
        fd_ = fd;

        if (const int err = WriteAll(fd_, bytes))
            return Fail(err);
        if (old && geteuid() == 0 && fchown(fd_, old->st_uid, old->st_gid) != 0)
            return Fail(errno);
        // After the owner, which clears the set-id bits.
        if (fchmod(fd_, old ? old->st_mode & 07777 : 0666 & ~mask) != 0)
            return Fail(errno);
        if (fsync(fd_) != 0)
            return Fail(errno);
        if (!named && !LinkUnnamed())
            return false;
        const int closing = fd_;
        fd_ = -1;
        if (close(closing) != 0)
            return Fail(errno);
        if (renameat(dir_, temp_.c_str(), dir_, base.c_str()) != 0)
            return Fail(errno);
        {
            SignalBlock block;
            ForgetTemp();
            temp_.clear();
        }
        // The new name is durable once the directory is; a directory that
        // cannot be synced (some file systems) has done what it can.
        if (fsync(dir_) != 0 && errno != EINVAL && errno != EROFS)
            return Fail(errno);
        return true;
    }

    int CreateNamed()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TempName();
            SignalBlock block;
            const int fd = openat(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd >= 0) {
                temp_ = name;
                AnnounceTemp(dir_, temp_);
                return fd;
            }
            if (errno != EEXIST)
                return -1;
        }
        errno = EEXIST;
        return -1;
    }

    // Gives the unnamed file a temporary name, as a file can only be renamed
    // over another one by name.
    bool LinkUnnamed()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TempName();
            SignalBlock block;
            int linked = linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT)  // no /proc
                linked = linkat(fd_, "", dir_, name.c_str(), AT_EMPTY_PATH);
            if (linked == 0) {
                temp_ = name;
                AnnounceTemp(dir_, temp_);
                return true;
            }
            if (errno != EEXIST)
                return Fail(errno);
        }
        return Fail(EEXIST);
    }

private:
    const std::string& path_;
    Message& error_;
    int dir_ = -1;
    int fd_ = -1;
    std::string temp_;  // the named temporary file in dir_, while it exists
};

}  // namespace

bool WriteOutput(const std::string& path, std::string_view bytes, Message& error)
{
    return Writer(path, error).Write(bytes);
}

void RemoveTempFilesOnSignals()
{
    for (const int s : HandledSignals) {
        struct sigaction old {};
        // A signal ignored when we started (nohup) stays ignored.
        if (sigaction(s, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : HandledSignals)
            sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/acl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace zelbrin::tool {

namespace {

constexpr int MaxLinkHops = 40;  // the kernel's own limit

// Every signal whose default action ends the process; SIGKILL cannot be
// caught.
const std::vector<int>& EndingSignals()
{
    static const std::vector<int> signals = [] {
        std::vector<int> s{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,
                           SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,   SIGXCPU, SIGXFSZ,
                           SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};
#ifdef SIGSTKFLT
        s.push_back(SIGSTKFLT);
#endif
        for (int r = SIGRTMIN; r <= SIGRTMAX; ++r)
            s.push_back(r);
        return s;
    }();
    return signals;
}

const sigset_t& EndingSignalSet()
{
    static const sigset_t set = [] {
        sigset_t s;
        sigemptyset(&s);
        for (const int signal : EndingSignals())
            sigaddset(&s, signal);
        return s;
    }();
    return set;
}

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
    SignalBlock() { sigprocmask(SIG_BLOCK, &EndingSignalSet(), &old_); }
    ~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t old_;
};

// Over a file size limit a write fails with EFBIG, which is reported,
// instead of the process dying of SIGXFSZ without a word.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &old_);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &old_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction old_ {};
};

void AnnounceTemp(int dir, const std::string& name)
{
    std::memcpy(tempName, name.c_str(), name.size() + 1);
    tempDir = dir;
}

void ForgetTemp() { tempDir = -1; }

// A descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            Reset();
            fd_ = other.Release();
        }
        return *this;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    void Reset()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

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

std::deque<std::string> Split(const std::string& path)
{
    std::deque<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

// A descriptor number as the kernel's /proc spells it: digits, no leading
// zero.
int DescriptorNumber(const std::string& name)
{
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0'))
        return -1;
    int n = 0;
    for (const char ch : name) {
        if (ch < '0' || ch > '9')
            return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// The process's own descriptor that an absolute path names, or -1:
// /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N and /proc/PID/fd/N with our PID. Their links' text
// names no file that could be opened again, and a fresh open would lose the
// descriptor's offset and append mode.
int OwnDescriptor(const std::vector<std::string>& names)
{
    std::vector<std::string> n;
    for (const std::string& name : names)
        if (name != ".")
            n.push_back(name);
    if (n.size() == 2 && n[0] == "dev") {
        if (n[1] == "stdin")
            return 0;
        if (n[1] == "stdout")
            return 1;
        if (n[1] == "stderr")
            return 2;
    }
    if (n.size() == 3 && n[0] == "dev" && n[1] == "fd")
        return DescriptorNumber(n[2]);
    if (n.size() == 4 && n[0] == "proc" && n[2] == "fd" &&
        (n[1] == "self" || n[1] == "thread-self" || n[1] == std::to_string(getpid())))
        return DescriptorNumber(n[3]);
    return -1;
}

bool OnProc(int fd)
{
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The old file's attributes are read through its O_PATH descriptor's
// /proc link, which needs no permission to read the file itself.
std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool Unsettable(int err)
{
    return err == EPERM || err == EACCES || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS;
}

// The mode that grants no more than an access control list that could not
// be copied: the owning group gets its own entry's permissions as the mask
// limits them, rather than the mask's.
mode_t ModeWithinAcl(acl_t acl, mode_t mode)
{
    int group = -1, mask = 7;
    acl_entry_t entry;
    for (int found = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); found == 1;
         found = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        const int bits = (acl_get_perm(permissions, ACL_READ) == 1 ? 4 : 0) |
                         (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2 : 0) |
                         (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1 : 0);
        if (tag == ACL_GROUP_OBJ)
            group = bits;
        else if (tag == ACL_MASK)
            mask = bits;
    }
    if (group < 0)
        group = 0;
    return (mode & ~mode_t{070}) | static_cast<mode_t>((group & mask) << 3);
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
            unlinkat(dir_.Get(), temp_.c_str(), 0);
            ForgetTemp();
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    Written Write(std::string_view bytes)
    {
        FileSizeSignalIgnored fileSize;
        if (path_ == "-") {
            if (const int err = WriteAll(STDOUT_FILENO, bytes)) {
                error_ = {CannotWriteStdoutText, {std::string(std::strerror(err))}};
                return NotWritten;
            }
            return WrittenAndSynced;
        }
        if (!Resolve())
            return NotWritten;
        if (own_ >= 0)
            return WriteIntoDescriptor(bytes);
        if (!exists_)
            return Replace(nullptr, bytes);
        if (S_ISDIR(st_.st_mode))
            return Fail(EISDIR);
        if (S_ISCHR(st_.st_mode) || S_ISFIFO(st_.st_mode))
            return WriteInto(bytes);
        if (!S_ISREG(st_.st_mode))
            return Fail(Ours(NotWritableKindText));
        // What '>' in a shell allows, which never stops root.
        if (geteuid() != 0 &&
            faccessat(dir_.Get(), name_.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return Fail(errno);
        return Replace(&st_, bytes);
    }

private:
    Written Fail(MessageArg reason)
    {
        error_ = CannotWrite(path_, std::move(reason));
        return NotWritten;
    }
    Written Fail(int err) { return Fail(std::string(std::strerror(err))); }
    // The temporary file beside the target could not be made: where the
    // directory refuses it, the directory is named.
    Written FailInDirectory(int err)
    {
        if (err != EACCES && err != EPERM && err != EROFS)
            return Fail(err);
        // Where the kernel says, as links may have led elsewhere; else as given.
        std::string dir(4096, '\0');
        const ssize_t n = readlink(ProcPath(dir_.Get()).c_str(), dir.data(), dir.size());
        if (n > 0 && n < static_cast<ssize_t>(dir.size())) {
            dir.resize(static_cast<size_t>(n));
        } else {
            const size_t slash = path_.find_last_of('/');
            dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
        }
        error_ = {DirectoryRefusedText, {Shown(path_), Shown(dir), std::string(std::strerror(err))}};
        return NotWritten;
    }
    bool Refused(MessageArg reason)
    {
        Fail(std::move(reason));
        return false;
    }
    bool Refused(int err)
    {
        Fail(err);
        return false;
    }

    // Walks the path one name at a time from the current or the root
    // directory, each name looked up in the directory held open before it,
    // so that nothing can be swapped in between a check and its use. Links
    // are read and followed here, each one only as the kernel's
    // protected_symlinks=1 rule allows, whatever that setting: in a sticky
    // world-writable directory, only a link that the caller or the
    // directory's owner owns. On success dir_ is the final directory and
    // name_ the name in it (st_ what it is, when exists_), or own_ the
    // descriptor the path names.
    bool Resolve()
    {
        const bool absolute = path_[0] == '/';
        Fd dir(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!dir.Valid())
            return Refused(errno);
        // The names walked so far from the root, while that is known: they
        // tell the process's own descriptors (/dev/fd/N) from other files.
        std::vector<std::string> walked;
        bool rooted = absolute;
        std::deque<std::string> names = Split(path_);
        // A path that ends in a slash, "." or ".." names a directory.
        const bool directoryOnly = path_.back() == '/' || names.empty() || names.back() == "." ||
                                   names.back() == "..";
        int hops = 0;
        while (!names.empty()) {
            const std::string name = names.front();
            names.pop_front();
            const bool last = names.empty() && !directoryOnly;
            if (name == ".")
                continue;
            if (name == "..") {
                Fd up(openat(dir.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!up.Valid())
                    return Refused(errno);
                dir = std::move(up);
                if (!walked.empty())
                    walked.pop_back();  // and "/.." is "/"
                continue;
            }
            Fd entry(openat(dir.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (!entry.Valid()) {
                if (errno == ENOENT && last) {
                    dir_ = std::move(dir);
                    name_ = name;
                    exists_ = false;
                    return true;
                }
                return Refused(errno);
            }
            struct stat st {};
            if (fstat(entry.Get(), &st) != 0)
                return Refused(errno);
            if (S_ISLNK(st.st_mode)) {
                if (++hops > MaxLinkHops)
                    return Refused(ELOOP);
                if (!MayFollow(dir.Get(), st))
                    return false;
                if (rooted) {
                    std::vector<std::string> whole = walked;
                    whole.push_back(name);
                    whole.insert(whole.end(), names.begin(), names.end());
                    if (const int fd = OwnDescriptor(whole); fd >= 0) {
                        own_ = fd;
                        return true;
                    }
                }
                if (OnProc(dir.Get())) {
                    // The kernel's own links (/proc/PID/cwd, /proc/PID/fd/N)
                    // have text that names no path; the kernel follows them.
                    if (last)
                        return Refused(Ours(ForeignDescriptorText));
                    Fd followed(openat(dir.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
                    if (!followed.Valid())
                        return Refused(errno);
                    dir = std::move(followed);
                    walked.push_back(name);
                    continue;
                }
                std::string to(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
                ssize_t n = 0;
                while ((n = readlinkat(entry.Get(), "", to.data(), to.size())) >= static_cast<ssize_t>(to.size()))
                    to.resize(to.size() * 2);
                if (n < 0)
                    return Refused(errno);
                if (n == 0)
                    return Refused(ENOENT);
                to.resize(static_cast<size_t>(n));
                std::deque<std::string> target = Split(to);
                if (to.back() == '/' && !target.empty() && names.empty())
                    return Refused(EISDIR);
                names.insert(names.begin(), target.begin(), target.end());
                if (to[0] == '/') {
                    Fd root(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                    if (!root.Valid())
                        return Refused(errno);
                    dir = std::move(root);
                    walked.clear();
                    rooted = true;
                }
                continue;
            }
            if (last) {
                dir_ = std::move(dir);
                name_ = name;
                exists_ = true;
                st_ = st;
                file_ = std::move(entry);
                return true;
            }
            if (!S_ISDIR(st.st_mode))
                return Refused(ENOTDIR);
            dir = std::move(entry);
            walked.push_back(name);
        }
        return Refused(EISDIR);
    }

    bool MayFollow(int dir, const struct stat& link)
    {
        struct stat parent {};
        if (fstat(dir, &parent) != 0)
            return Refused(errno);
        if ((parent.st_mode & S_ISVTX) && (parent.st_mode & S_IWOTH) && link.st_uid != geteuid() &&
            link.st_uid != parent.st_uid) {
            error_ = {StickyLinkText, {Shown(path_), std::string(std::strerror(EACCES))}};
            return false;
        }
        return true;
    }

    // Into one of the process's own descriptors, as it was opened: at its
    // offset, appending where it appends.
    Written WriteIntoDescriptor(std::string_view bytes)
    {
        Fd fd(fcntl(own_, F_DUPFD_CLOEXEC, 3));
        if (!fd.Valid())
            return Fail(errno);
        struct stat st {};
        if (fstat(fd.Get(), &st) != 0)
            return Fail(errno);
        if (S_ISSOCK(st.st_mode))
            return Fail(Ours(SocketText));
        if (S_ISDIR(st.st_mode))
            return Fail(EISDIR);
        if (const int err = WriteAll(fd.Get(), bytes))
            return Fail(err);
        return WrittenAndSynced;
    }

    // A device or FIFO takes the bytes as they come; it is never replaced.
    Written WriteInto(std::string_view bytes)
    {
        Fd fd(openat(dir_.Get(), name_.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.Valid())
            return Fail(errno);
        struct stat st {};
        if (fstat(fd.Get(), &st) != 0 || st.st_dev != st_.st_dev || st.st_ino != st_.st_ino)
            return Fail(Ours(ChangedWhileOpenedText));  // swapped for something else since it was looked at
        const int err = WriteAll(fd.Get(), bytes);
        if (close(fd.Release()) != 0 && !err)
            return Fail(errno);
        return err ? Fail(err) : WrittenAndSynced;
    }

    // Writes a temporary file in full beside the target and renames it over it.
    Written Replace(const struct stat* old, std::string_view bytes)
    {
        // A real descriptor of the final directory, to sync it; one that we
        // may search but not read is used as it is, unsynced.
        Fd readable(openat(dir_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (readable.Valid())
            dir_ = std::move(readable);
        else if (errno == EACCES)
            syncable_ = false;
        else
            return Fail(errno);

        // A new file is made as touch makes one: the kernel applies the
        // umask or the directory's default access control list. A
        // replacement starts private and then takes the old file's.
        const mode_t mode = old ? 0600 : 0666;
        // An unnamed file first: it cannot be left behind by anything.
        bool named = false;
        int fd = openat(dir_.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return FailInDirectory(errno);
            named = true;
            fd = CreateNamed(mode);
            if (fd < 0)
                return FailInDirectory(errno);
        }
        fd_ = fd;

        if (const int err = WriteAll(fd_, bytes))
            return Fail(err);
        if (old && !KeepAttributes(*old))
            return NotWritten;
        if (fsync(fd_) != 0)
            return Fail(errno);
        if (!named && !LinkUnnamed())
            return NotWritten;
        const int closing = fd_;
        fd_ = -1;
        if (close(closing) != 0)
            return Fail(errno);
        if (renameat(dir_.Get(), temp_.c_str(), dir_.Get(), name_.c_str()) != 0)
            return Fail(errno);
        {
            SignalBlock block;
            ForgetTemp();
            temp_.clear();
        }
        // The new name is durable once the directory is; a directory that
        // cannot be synced at all (some file systems) has done what it can.
        if (syncable_ && fsync(dir_.Get()) != 0 && errno != EINVAL && errno != EROFS) {
            error_ = {NotSyncedText, {Shown(path_), std::string(std::strerror(errno))}};
            return WrittenNotSynced;
        }
        return WrittenAndSynced;
    }

    // The old file's owner (as root), mode, extended attributes and access
    // control list, onto the temporary file.
    bool KeepAttributes(const struct stat& old)
    {
        if (geteuid() == 0 && fchown(fd_, old.st_uid, old.st_gid) != 0)
            return Refused(errno);
        // After the owner, which clears the set-id bits.
        if (fchmod(fd_, old.st_mode & 07777) != 0)
            return Refused(errno);
        const std::string from = ProcPath(file_.Get());
        return CopyExtendedAttributes(from) && CopyAccessList(from, old.st_mode & 07777);
    }

    // The user.* and security.* attributes the caller may set; the access
    // control list goes its own way.
    bool CopyExtendedAttributes(const std::string& from)
    {
        std::vector<char> names(256);
        ssize_t size;
        while ((size = listxattr(from.c_str(), names.data(), names.size())) < 0 && errno == ERANGE)
            names.resize(names.size() * 4);
        if (size < 0)  // no attributes here, or no /proc to read them by
            return Unsettable(errno) || errno == ENOENT ? true : Refused(errno);
        std::vector<char> value(256);
        for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
            if (std::strncmp(name, "user.", 5) != 0 && std::strncmp(name, "security.", 9) != 0)
                continue;
            ssize_t length;
            while ((length = getxattr(from.c_str(), name, value.data(), value.size())) < 0 && errno == ERANGE)
                value.resize(value.size() * 4);
            if (length < 0) {
                if (errno == ENODATA || Unsettable(errno))
                    continue;
                return Refused(errno);
            }
            if (fsetxattr(fd_, name, value.data(), static_cast<size_t>(length), 0) != 0 && !Unsettable(errno))
                return Refused(errno);
        }
        return true;
    }

    // The old access control list, or where it cannot be set, a mode that
    // grants no more than it did.
    bool CopyAccessList(const std::string& from, mode_t mode)
    {
        const acl_t acl = acl_get_file(from.c_str(), ACL_TYPE_ACCESS);
        if (!acl)
            return Unsettable(errno) || errno == ENOENT ? true : Refused(errno);
        bool done = acl_set_fd(fd_, acl) == 0;
        if (!done && Unsettable(errno))
            done = fchmod(fd_, ModeWithinAcl(acl, mode)) == 0;
        const int err = errno;
        acl_free(acl);
        return done || Refused(err);
    }

    int CreateNamed(mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TempName();
            SignalBlock block;
            const int fd =
                openat(dir_.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd >= 0) {
                temp_ = name;
                AnnounceTemp(dir_.Get(), temp_);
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
        const std::string self = ProcPath(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TempName();
            SignalBlock block;
            int linked = linkat(AT_FDCWD, self.c_str(), dir_.Get(), name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT)  // no /proc
                linked = linkat(fd_, "", dir_.Get(), name.c_str(), AT_EMPTY_PATH);
            if (linked == 0) {
                temp_ = name;
                AnnounceTemp(dir_.Get(), temp_);
                return true;
            }
            if (errno != EEXIST)
                return Refused(errno);
        }
        return Refused(EEXIST);
    }

    const std::string& path_;
    Message& error_;
    Fd dir_;            // the directory the file is in
    std::string name_;  // its name there
    bool exists_ = false;
    struct stat st_ {};  // what it is, when it exists
    Fd file_;            // and the file itself, as O_PATH
    int own_ = -1;       // or the process's own descriptor the path names
    bool syncable_ = true;
    int fd_ = -1;
    std::string temp_;  // the named temporary file in dir_, while it exists
};

}  // namespace

WriteResult WriteOutput(const std::string& path, std::string_view bytes)
{
    WriteResult result;
    if (path.empty())
        result.Error = CannotWrite(path, std::string(std::strerror(ENOENT)));
    else
        result.Outcome = Writer(path, result.Error).Write(bytes);
    return result;
}

void RemoveTempFilesOnSignals()
{
    for (const int s : EndingSignals()) {
        struct sigaction old {};
        // Only where the default action stands: a signal ignored when we
        // started (nohup) stays ignored, and a handler already there (a
        // sanitizer's) is kept.
        if (sigaction(s, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        action.sa_mask = EndingSignalSet();
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace zelbrin::tool

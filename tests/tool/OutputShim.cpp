// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into zelbrin-render by its tests to recreate what a test cannot
// ask of this machine's file systems:
// ZELBRIN_SHIM_NO_TMPFILE=1   open(O_TMPFILE) fails with EOPNOTSUPP, as on FUSE;
// ZELBRIN_SHIM_SIGNAL=N       signal N arrives when a file is first synced,
//                             that is while a finished temporary file exists.
// ZELBRIN_SHIM_DIR_SYNC_EIO=1 syncing a directory fails with EIO, as on a
//                             failing disk after the rename;
// ZELBRIN_SHIM_NO_ACL=1       an access control list cannot be set
//                             (EOPNOTSUPP), as on some network file systems.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);
using Open = int (*)(const char*, int, ...);
using Sync = int (*)(int);

bool RefuseTmpfile(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("ZELBRIN_SHIM_NO_TMPFILE");
}

mode_t ModeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

int ForwardOpenAt(OpenAt real, int dir, const char* path, int flags, va_list args)
{
    const mode_t mode = ModeOf(flags, args);
    if (RefuseTmpfile(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(dir, path, flags, mode);
}

int ForwardOpen(Open real, const char* path, int flags, va_list args)
{
    const mode_t mode = ModeOf(flags, args);
    if (RefuseTmpfile(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(path, flags, mode);
}

void RaiseOnce()
{
    static bool raised = false;
    if (const char* signal = std::getenv("ZELBRIN_SHIM_SIGNAL"); signal && !raised) {
        raised = true;
        raise(std::atoi(signal));
    }
}

}  // namespace

extern "C" {

int openat(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    static const auto real = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"));
    const int fd = ForwardOpenAt(real, dir, path, flags, args);
    va_end(args);
    return fd;
}

int openat64(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    static const auto real = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat64"));
    const int fd = ForwardOpenAt(real, dir, path, flags, args);
    va_end(args);
    return fd;
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    const int fd = ForwardOpen(real, path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
    const int fd = ForwardOpen(real, path, flags, args);
    va_end(args);
    return fd;
}

int fsync(int fd)
{
    RaiseOnce();
    struct stat st {};
    if (std::getenv("ZELBRIN_SHIM_DIR_SYNC_EIO") && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

int fdatasync(int fd)
{
    RaiseOnce();
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    if (std::getenv("ZELBRIN_SHIM_NO_ACL") && std::strncmp(name, "system.posix_acl", 16) == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using SetAttribute = int (*)(int, const char*, const void*, size_t, int);
    static const auto real = reinterpret_cast<SetAttribute>(dlsym(RTLD_NEXT, "fsetxattr"));
    return real(fd, name, value, size, flags);
}

}  // extern "C"

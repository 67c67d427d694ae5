// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartGuard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace zelbrin::tool {

namespace {

// While the libraries start, their lines go into memory, and the real
// standard error is kept here; -1 once main has begun or where it could not
// be arranged.
int realStandardError = -1;
int heldLines = -1;
bool mainReached = false;
std::terminate_handler previousTerminate = nullptr;

int StandardError() { return realStandardError >= 0 ? realStandardError : STDERR_FILENO; }

void Put(int fd, const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, text, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        size -= static_cast<size_t>(n);
    }
}

// What the libraries said while starting, up to a page of it; its length.
size_t HeldText(char* text, size_t room)
{
    if (heldLines < 0)
        return 0;
    const ssize_t n = pread(heldLines, text, room, 0);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

void StopHolding()
{
    if (realStandardError < 0)
        return;
    dup2(realStandardError, STDERR_FILENO);
    close(realStandardError);
    close(heldLines);
    realStandardError = heldLines = -1;
}

// A library's std::bad_alloc that nothing caught; anything else as before.
[[noreturn]] void OnTerminate()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            SayNoMemoryToStart();
            _exit(1);
        } catch (...) {
        }
    }
    StopHolding();
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

// A library that ends the program while starting (OpenMP's runtime does, when
// an allocation fails): its own words if they are not about memory.
void OnExitBeforeMain()
{
    if (mainReached)
        return;
    char text[4096];
    const size_t size = HeldText(text, sizeof text - 1);
    text[size] = '\0';
    if (std::strstr(text, "memory")) {
        SayNoMemoryToStart();
        return;
    }
    Put(StandardError(), text, size);
}

void BeforeTheLibraries(int, char**, char**)
{
    // Every write is checked, so a file size limit is a write error like any
    // other ("File too large"), standard output and error included, and the
    // start-up lines held below too.
    std::signal(SIGXFSZ, SIG_IGN);
    previousTerminate = std::set_terminate(OnTerminate);
    std::atexit(OnExitBeforeMain);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A sanitizer's report at this stage must reach the terminal: it ends
    // the program without running the exit handler that would pass it on.
    heldLines = memfd_create("zelbrin-render-start", MFD_CLOEXEC);
    if (heldLines < 0)
        return;
    realStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (realStandardError < 0 || dup2(heldLines, STDERR_FILENO) < 0) {
        if (realStandardError >= 0)
            close(realStandardError);
        close(heldLines);
        realStandardError = heldLines = -1;
    }
#endif
}

// Run before any library's own set-up: the program's pre-initialisers come
// first of all.
[[gnu::section(".preinit_array"), gnu::used]] void (*const beforeTheLibraries)(int, char**,
                                                                                 char**) = BeforeTheLibraries;

}  // namespace

void MainReached()
{
    mainReached = true;
    char text[4096];
    const int real = realStandardError;
    for (off_t at = 0; real >= 0;) {
        const ssize_t n = pread(heldLines, text, sizeof text, at);
        if (n <= 0)
            break;
        Put(real, text, static_cast<size_t>(n));
        at += n;
    }
    StopHolding();
    std::set_terminate(previousTerminate);
}

void SayNoMemoryToStart()
{
    static constexpr char line[] = "zelbrin-render: not enough memory to start\n";
    Put(StandardError(), line, sizeof line - 1);
}

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Headroom.h"

#include <QtGlobal>
#include <QString>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <new>

namespace zelbrin::tool {

namespace {

// One per process, not per QuietLibraries, so it can still be read after the object that caught it
// is gone; each new message replaces the one before.
std::string lastNote;

void KeepNote(QtMsgType, const QMessageLogContext&, const QString& text) { lastNote = text.toStdString(); }

}  // namespace

void EnsureAddressSpace(size_t bytes)
{
    // A mapping that is never touched costs no memory, only address space:
    // if it can be had now, it can be had once it is given back.
    void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    munmap(room, bytes);
}

QuietLibraries::QuietLibraries(bool holdStandardError)
{
    previousHandler_ = qInstallMessageHandler(KeepNote);
    if (!holdStandardError)
        return;
    // Text still buffered belongs to the real standard error, so it goes out before descriptor 2
    // is redirected.
    std::fflush(stderr);
    const int held = memfd_create("zelbrin-render-notes", MFD_CLOEXEC);
    if (held < 0)
        return;
    // From 3 up, so the copy cannot take the place of a standard descriptor that happens to be
    // closed.
    savedStandardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (savedStandardError_ < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (savedStandardError_ >= 0)
            close(savedStandardError_);
        // Tells the destructor that there is nothing to restore.
        savedStandardError_ = -1;
    }
    // After a successful dup2, descriptor 2 alone keeps the memory file alive.
    close(held);
}

QuietLibraries::~QuietLibraries()
{
    qInstallMessageHandler(previousHandler_);
    if (savedStandardError_ >= 0) {
        // Flushed while descriptor 2 is still the memory file, so that leftovers are dropped with
        // it.
        std::fflush(stderr);
        dup2(savedStandardError_, STDERR_FILENO);
        close(savedStandardError_);
    }
}

std::string QuietLibraries::LastNote() { return lastNote; }

void QuietLibraries::ForgetNotes() { lastNote.clear(); }

bool QuietLibraries::LastNoteIsOutOfMemory()
{
    return lastNote.find("insufficient memory") != std::string::npos ||
           lastNote.find("out of memory") != std::string::npos ||
           lastNote.find("Out of memory") != std::string::npos;
}

bool QuietLibraries::LastNoteIsThreadRefused()
{
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return lastNote.rfind("QThread::start: Thread creation error", 0) == 0;
}

}  // namespace zelbrin::tool

// SPDX-License-Identifier: GPL-3.0-or-later
// What the libraries under the tool need from the process, arranged before
// they run. Failure rule: the libraries' own lines never reach the terminal;
// a shortage they report or would crash on becomes std::bad_alloc, which the
// tool says once as "not enough memory for ...".
#pragma once
#include <QtGlobal>

#include <cstddef>
#include <string>

namespace zelbrin::tool {

// Fontconfig and parts of Qt do not survive a failed allocation (a crash in
// QPainter::drawText under a tight address space limit): before they run,
// this much address space is made sure of, or std::bad_alloc is thrown.
void EnsureAddressSpace(size_t bytes);

// While it lives, Qt's messages are kept and not printed; with
// holdStandardError, so is what the libraries write to standard error
// themselves (fontconfig's warnings), into memory that is dropped.
class QuietLibraries {
public:
    explicit QuietLibraries(bool holdStandardError);
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

    // The last message Qt gave (libpng's "libpng error: ..." among them).
    static std::string LastNote();
    static void ForgetNotes();
    // Whether the last message was about memory running short.
    static bool LastNoteIsOutOfMemory();
    // Whether the last message was Qt's failure to create a thread.
    static bool LastNoteIsThreadRefused();

private:
    QtMessageHandler previousHandler_ = nullptr;
    int savedStandardError_ = -1;
};

}  // namespace zelbrin::tool

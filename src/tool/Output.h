// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the render tool puts a finished picture. The picture is encoded in
// memory first, so that this is the only place that writes, and every write
// is checked.
#include <string>
#include <string_view>

#include "Message.h"

namespace zelbrin::tool {

// Temporary files beside the target start with this, so that one left by a
// SIGKILL can be recognised (and removed) by hand.
inline constexpr std::string_view TempPrefix = ".zelbrin-render-";

// A write error reads "cannot write 'FILE': REASON" or "cannot write to
// standard output: REASON"; the program translates these patterns and the
// reasons of our own below (a library's reasons stay as it gives them).
inline constexpr const char* CannotWriteText = QT_TRANSLATE_NOOP("zelbrin-render", "cannot write %1: %2");
inline constexpr const char* CannotWriteStdoutText =
    QT_TRANSLATE_NOOP("zelbrin-render", "cannot write to standard output: %1");
inline constexpr const char* NotWritableKindText =
    QT_TRANSLATE_NOOP("zelbrin-render", "not a regular file, a character device or a FIFO");
inline constexpr const char* ChangedWhileOpenedText = QT_TRANSLATE_NOOP("zelbrin-render", "changed while being opened");
inline constexpr const char* OutOfMemoryText = QT_TRANSLATE_NOOP("zelbrin-render", "out of memory");
// %2 is the C library's "Permission denied".
inline constexpr const char* StickyLinkText = QT_TRANSLATE_NOOP(
    "zelbrin-render", "cannot write %1: %2 (a link in a shared sticky directory, owned by another user)");
inline constexpr const char* SocketText =
    QT_TRANSLATE_NOOP("zelbrin-render", "a socket, which takes no picture; use -o - to write to standard output");
inline constexpr const char* ForeignDescriptorText =
    QT_TRANSLATE_NOOP("zelbrin-render", "an open file of another process, which is not written into");
// The file could be written, but its directory takes no new file beside it
// (%3 the C library's reason): said, as the reason alone would blame the file.
inline constexpr const char* DirectoryRefusedText =
    QT_TRANSLATE_NOOP("zelbrin-render", "cannot write %1: the directory %2 takes no new file: %3");
// The file is new, but a power cut could still bring the old one back.
inline constexpr const char* NotSyncedText =
    QT_TRANSLATE_NOOP("zelbrin-render", "%1 written, but the directory could not be synced: %2");

// "cannot write 'FILE': REASON".
inline Message CannotWrite(const std::string& path, MessageArg reason)
{
    return {CannotWriteText, {Shown(path), std::move(reason)}};
}

// How a write ended; true when the file holds the new picture.
enum Written {
    NotWritten = 0,
    WrittenAndSynced,
    WrittenNotSynced,  // renamed into place, but its directory's sync failed
};

// What every writer returns: how the write ended and, unless the file is in
// place and synced, the one-line reason, which names the path quoted.
struct WriteResult {
    Written Outcome = NotWritten;
    Message Error;
};

// Writes `bytes` to `path`, the bytes of the argument as given:
// - "-" is standard output, and so are the names of the process's own open
//   descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N): the bytes go into
//   the descriptor as it was opened (appending where it appends); a socket
//   is refused;
// - a character device or a FIFO (also through a link) is written straight
//   into, never replaced;
// - otherwise the file is written in full into a temporary file beside the
//   final one, flushed to disk and renamed over it, so that a failure leaves
//   the old file byte for byte as it was and never a partial one. A file the
//   caller may not write is refused (root excepted, as in a shell). A
//   replaced file keeps its mode, access control list and user and security
//   extended attributes, and as root its owner and group too; a new file gets
//   what the umask or the directory's default ACL gives;
// - anything else (a directory, a socket, a block device) is refused.
// The path is walked one name at a time, each held open while the next is
// looked up, and a link anywhere on it is followed only as the kernel's
// protected_symlinks rule allows.
WriteResult WriteOutput(const std::string& path, std::string_view bytes);

// Removes a named temporary file still being written when a signal that
// would end the process arrives, then dies of the signal as it would have.
// Called once at start-up.
void RemoveTempFilesOnSignals();

}  // namespace zelbrin::tool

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

// "cannot write 'FILE': REASON".
inline Message CannotWrite(const std::string& path, MessageArg reason)
{
    return {CannotWriteText, {Shown(path), std::move(reason)}};
}

// Writes `bytes` to `path`, the bytes of the argument as given:
// - "-" is standard output;
// - a character device or a FIFO (also through a link) is written straight
//   into, never replaced;
// - otherwise the file is written in full into a temporary file beside the
//   final one, flushed to disk and renamed over it, so that a failure leaves
//   the old file byte for byte as it was and never a partial one. A replaced
//   file keeps its mode, and as root its owner and group too;
// - anything else (a directory, a socket, a block device) is refused, as is a
//   link that the kernel's protected_symlinks rule forbids following.
// false with a one-line reason that names the path quoted on failure.
bool WriteOutput(const std::string& path, std::string_view bytes, Message& error);

// Removes a named temporary file still being written when SIGINT, SIGTERM or
// SIGHUP arrives, then dies of the signal as it would have. Called once at
// start-up.
void RemoveTempFilesOnSignals();

}  // namespace zelbrin::tool

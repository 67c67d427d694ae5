// SPDX-License-Identifier: GPL-3.0-or-later
// The start before main. Once the loader has mapped the libraries, they set
// themselves up (OpenMP's runtime, Qt's tables) before any code of ours runs;
// under a tight address space limit that is where memory runs out first: Qt
// throws std::bad_alloc where nothing can catch it, OpenMP's runtime gives up
// with a line of its own. Until main begins, both end in the tool's one line
// instead ("not enough memory to start", status 1), set up before the
// libraries' own start (the program's pre-initialisers run first). From
// there on SIGXFSZ is ignored: a file size limit is a write error.
#pragma once

namespace zelbrin::tool {

// Called first in main: from here on, what goes wrong is the tool's to say.
// What the libraries wrote to standard error while they started is passed on.
void MainReached();

// "not enough memory to start" on standard error, without allocating: in
// English, as there is nothing to translate it with yet.
void SayNoMemoryToStart();

}  // namespace zelbrin::tool

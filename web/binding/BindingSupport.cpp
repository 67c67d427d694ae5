// SPDX-License-Identifier: GPL-3.0-or-later
// What both of the page's modules (the atom's and the lessons') give the
// loader: the page's build catches nothing in WebAssembly, so a throw ends
// the call in core-loader.js, which asks here for the message. The core
// throws only standard exceptions.
#include <emscripten/emscripten.h>

#include <exception>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zelbrin_exception_message(const std::exception* thrown) { return thrown->what(); }

}  // extern "C"

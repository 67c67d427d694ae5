// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the core's module factory, before its loader, and replaces the
// loader's way of starting the WebAssembly, which is in this file as base64:
// - compiled at once, on the page's own thread, so the first picture is drawn
//   before the page is first shown, not some frames later;
// - where a browser refuses that (older ones allow only tiny modules on the
//   page's thread), compiled the usual asynchronous way;
// - never fetched, not even as its own data: URL, which a learning platform's
//   content security policy (connect-src) may refuse.
// wasmBinaryFile and tryParseAsDataURI are the loader's own (Emscripten 3.1).
Module['instantiateWasm'] = function (imports, receiveInstance) {
  // The browser's own decoder where there is one: the loader's copies the
  // bytes one by one in cold script, a good part of the start-up.
  var base64 = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
  var bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(base64) : tryParseAsDataURI(wasmBinaryFile);
  var module;
  try {
    module = new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    WebAssembly.instantiate(bytes, imports).then(function (result) {
      receiveInstance(result.instance, result.module);
    }, readyPromiseReject);
    return {};
  }
  receiveInstance(new WebAssembly.Instance(module, imports), module);
  return {};
};

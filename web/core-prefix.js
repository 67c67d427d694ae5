// Runs inside the core's module factory, before its loader. The WebAssembly
// is in this file as base64: without a fetch function in reach, the loader
// decodes it itself instead of fetching its own data: URL, which a learning
// platform's content security policy (connect-src) may refuse.
var fetch = undefined;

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
    if (!(error instanceof RangeError)) return instantiationRefused(error);
    WebAssembly.instantiate(bytes, imports).then(function (result) {
      receiveInstance(result.instance, result.module);
    }, readyPromiseReject);
    return {};
  }
  var instance;
  try {
    instance = new WebAssembly.Instance(module, imports);
  } catch (error) {
    return instantiationRefused(error);
  }
  receiveInstance(instance, module);
  return {};
};
// The loader would only log an error thrown above and wait for ever; the
// page is told instead (a policy without 'wasm-unsafe-eval', a failed
// instantiation), and the loader waits for nothing more.
function instantiationRefused(error) {
  readyPromiseReject(error);
  return {};
}

// The page's AtomPicture over the core's plain C exports (AtomBinding.cpp):
// each method one call into the WebAssembly, named as the export without its
// zelbrin_picture_ prefix, in camel case. HEAPU8 is the loader's view of the
// module's memory, which never grows.
Module['AtomPicture'] = (function () {
  function AtomPicture() { this.handle = Module['_zelbrin_picture_new'](); }
  var call = function (name, args) { return Module['_zelbrin_picture_' + name].apply(null, args); };
  var plain = ['create', 'step', 'setBackgroundColour', 'setWaveColour', 'setCircleColour', 'backgroundColour',
    'waveColour', 'circleColour', 'quantumNumber', 'width', 'height', 'changedLeft', 'changedTop',
    'changedWidth', 'changedHeight'];
  var yesNo = ['create', 'step', 'setBackgroundColour', 'setWaveColour', 'setCircleColour'];
  plain.forEach(function (method) {
    var name = method.replace(/[A-Z]/g, function (c) { return '_' + c.toLowerCase(); });
    var asBool = yesNo.indexOf(method) >= 0;
    AtomPicture.prototype[method] = function () {
      var result = call(name, [this.handle].concat(Array.prototype.slice.call(arguments)));
      return asBool ? result !== 0 : result;
    };
  });
  AtomPicture.prototype.lastError = function () {
    var start = call('last_error', [this.handle]);
    if (HEAPU8[start] === 0) return '';  // the usual answer, once a step: nothing made
    var end = HEAPU8.indexOf(0, start);
    return new TextDecoder().decode(HEAPU8.subarray(start, end));
  };
  AtomPicture.prototype.rgba = function () {
    var start = call('rgba', [this.handle]);
    return HEAPU8.subarray(start, start + this.width() * this.height() * 4);
  };
  return AtomPicture;
})();

// The explorer's exports (SceneBinding.cpp). scene('explore', ...) calls
// zelbrin_scene_explore and gives its flattened scene as a view on the
// module's memory, valid until the next scene; any zelbrin_scene_* builder
// goes the same way. null where the core refused a value.
Module['scene'] = function (builder) {
  var start = Module['_zelbrin_scene_' + builder].apply(null, Array.prototype.slice.call(arguments, 1));
  if (!start) return null;
  return HEAPF64.subarray(start >> 3, (start >> 3) + HEAPF64[start >> 3]);
};
Module['explorerNumbers'] = function (n, laps, width, height, unrolled) {
  var start = Module['_zelbrin_explorer_numbers'](n, laps, width, height, unrolled ? 1 : 0);
  if (!start) return null;
  var v = HEAPF64.subarray(start >> 3, (start >> 3) + 8);
  return { whole: v[0] !== 0, outOfStep: v[1], joinBarLength: v[2], lapsFactor: v[3], circumference: v[4],
    wavelength: v[5], wholeWavelengths: v[6], nodes: v[7] };
};
// The atom's level n of Z: radius and wavelength in metres, speed in m/s,
// angular momentum in ħ, energy in eV; null outside Z 1-3, n 1-10.
Module['atomLevel'] = function (z, n) {
  var start = Module['_zelbrin_atom_level'](z, n);
  if (!start) return null;
  var v = HEAPF64.subarray(start >> 3, (start >> 3) + 5);
  return { radius: v[0], speed: v[1], wavelength: v[2], angularMomentum: v[3], energy: v[4] };
};
// The level under a point of a ladder of width × height; 0 for none.
Module['ladderLevelAt'] = function (width, height, z, x, y) {
  return Math.max(0, Module['_zelbrin_ladder_level_at'](width, height, z, x, y));
};
// A copy of the tone's 16-bit samples.
Module['toneSamples'] = function (n, count) {
  var start = Module['_zelbrin_tone_samples'](n, count);
  return start ? HEAP16.slice(start >> 1, (start >> 1) + count) : null;
};

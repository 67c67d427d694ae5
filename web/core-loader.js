// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the core's WebAssembly and wraps its plain C exports
// (AtomBinding.cpp) into the page's AtomPicture object. No loader library:
// the module asks for five imports, given here. pack-core.mjs puts the
// module in as base64, which the browser decodes natively, and checks that
// its imports are these. The module is never fetched, not even as its own
// data: URL, which a content security policy (connect-src) may refuse.
'use strict';
var createZelbrinCore = (function () {
  var packed = '@ZELBRIN_WASM@';

  var exports = null;
  var heap = null;  // the module's memory as bytes; it never grows

  // The core's real errors are C++ exceptions. The page's build has no
  // catching in WebAssembly (smaller, and no trip through JavaScript for
  // every call that could throw): a throw ends the call here, as an Error
  // with the exception's own message, which the page reports. The frames it
  // leaves keep their stack, a few hundred bytes; the values the page passes
  // give no such error.
  var text = function (start) {
    return new TextDecoder().decode(heap.subarray(start, heap.indexOf(0, start)));
  };
  var imports = {
    env: {
      __cxa_allocate_exception: function (size) { return exports.malloc(size); },
      __cxa_throw: function (thrown) { throw new Error(text(exports.zelbrin_exception_message(thrown))); },
      abort: function () { throw new WebAssembly.RuntimeError('the core stopped (abort)'); },
      emscripten_resize_heap: function () { return 0; },  // no growth: malloc fails, bad_alloc follows
      emscripten_memcpy_big: function (to, from, count) { heap.copyWithin(to, from, from + count); },
    },
  };

  function bytesOf(base64) {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
    var binary = atob(base64);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Compiled at once on the page's thread; where a browser refuses that
  // (older ones allow only small modules there), the asynchronous way.
  function instantiate(bytes) {
    var module;
    try {
      module = new WebAssembly.Module(bytes);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return WebAssembly.instantiate(bytes, imports).then(function (result) { return result.instance; });
    }
    return new WebAssembly.Instance(module, imports);
  }

  function AtomPicture() { this.handle = exports.zelbrin_picture_new(); }
  // Each method one call into the WebAssembly, named as the export without
  // its zelbrin_picture_ prefix, in camel case.
  var methods = ['create', 'step', 'setBackgroundColour', 'setWaveColour', 'setCircleColour', 'backgroundColour',
    'waveColour', 'circleColour', 'quantumNumber', 'width', 'height', 'changedLeft', 'changedTop',
    'changedWidth', 'changedHeight'];
  var yesNo = ['create', 'setBackgroundColour', 'setWaveColour', 'setCircleColour'];
  methods.forEach(function (method) {
    var name = 'zelbrin_picture_' + method.replace(/[A-Z]/g, function (c) { return '_' + c.toLowerCase(); });
    var asBool = yesNo.indexOf(method) >= 0;
    AtomPicture.prototype[method] = function (value) {
      var result = exports[name](this.handle, value);
      return asBool ? result !== 0 : result;
    };
  });
  AtomPicture.prototype.rgba = function () {
    var start = exports.zelbrin_picture_rgba(this.handle);
    return heap.subarray(start, start + this.width() * this.height() * 4);
  };

  // The explorer's exports (SceneBinding.cpp). scene('explore', ...) calls
  // zelbrin_scene_explore and gives its flattened scene as a view on the
  // module's memory, valid until the next scene; any zelbrin_scene_* builder
  // goes the same way. null where the core refused a value.
  function scene(builder) {
    var start = exports['zelbrin_scene_' + builder].apply(null, Array.prototype.slice.call(arguments, 1));
    if (!start) return null;
    var doubles = new Float64Array(heap.buffer);
    return doubles.subarray(start >> 3, (start >> 3) + doubles[start >> 3]);
  }
  function explorerNumbers(n, laps, width, height, unrolled) {
    var start = exports.zelbrin_explorer_numbers(n, laps, width, height, unrolled ? 1 : 0);
    if (!start) return null;
    var v = new Float64Array(heap.buffer, start, 8);
    return { whole: v[0] !== 0, outOfStep: v[1], joinBarLength: v[2], lapsFactor: v[3], circumference: v[4],
      wavelength: v[5], wholeWavelengths: v[6], nodes: v[7] };
  }
  // The atom's level n of Z: radius and wavelength in metres, speed in m/s,
  // angular momentum in ħ, energy in eV; null outside Z 1-3, n 1-10.
  function atomLevel(z, n) {
    var start = exports.zelbrin_atom_level(z, n);
    if (!start) return null;
    var v = new Float64Array(heap.buffer, start, 5);
    return { radius: v[0], speed: v[1], wavelength: v[2], angularMomentum: v[3], energy: v[4] };
  }
  // The level under a point of a ladder of width × height; 0 for none,
  // null where the core refused a value.
  function ladderLevelAt(width, height, z, x, y) {
    var level = exports.zelbrin_ladder_level_at(width, height, z, x, y);
    return level < 0 ? null : level;
  }
  // A copy of the tone's 16-bit samples.
  function toneSamples(n, count) {
    var start = exports.zelbrin_tone_samples(n, count);
    return start ? new Int16Array(heap.buffer.slice(start, start + 2 * count)) : null;
  }

  // The names and ranges the scenes are read by (WireFormat.h), from the core.
  function vocabulary() { return JSON.parse(text(exports.zelbrin_scene_vocabulary())); }

  // The window's controls' bounds, increments and first values, as
  // [min, max, increment, initial], for the page's tests to hold its
  // controls to.
  function controlRanges() {
    return {
      quantum: [exports.zelbrin_quantum_number_min(), exports.zelbrin_quantum_number_max(),
        exports.zelbrin_quantum_number_increment(), exports.zelbrin_quantum_number_default()],
      period: [exports.zelbrin_period_min(), exports.zelbrin_period_max(), exports.zelbrin_period_increment(),
        exports.zelbrin_period_default()],
    };
  }

  // The core, ready: an object with AtomPicture. Rejected with the browser's
  // reason when the module cannot be compiled or instantiated (a policy
  // without 'wasm-unsafe-eval', an old browser).
  function createZelbrinCore() {
    return new Promise(function (resolve) {
      resolve(instantiate(bytesOf(packed)));
    }).then(function (instance) {
      exports = instance.exports;
      heap = new Uint8Array(exports.memory.buffer);
      exports.__wasm_call_ctors();
      return { AtomPicture: AtomPicture, scene: scene, explorerNumbers: explorerNumbers, toneSamples: toneSamples,
        atomLevel: atomLevel, ladderLevelAt: ladderLevelAt, controlRanges: controlRanges, vocabulary: vocabulary };
    });
  }
  return createZelbrinCore;
})();

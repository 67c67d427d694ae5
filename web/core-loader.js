// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the core's WebAssembly and wraps its plain C exports
// (AtomBinding.cpp, SceneBinding.cpp) for the page: the window's picture as
// AtomPicture, the scenes, the lessons' numbers and the vocabulary. No loader
// library: the module asks for five imports, given here. pack-core.mjs puts
// the module in as base64, which the browser decodes natively, and checks that
// its imports are these. The module is never fetched, not even as its own
// data: URL, which a content security policy (connect-src) may refuse.
'use strict';

class ZelbrinCore {
  static Packed = '@ZELBRIN_WASM@';
  // AtomPicture's methods, each one call of the export named as the method
  // with zelbrin_picture_ before it, in snake case; those in YesNo answer a boolean.
  static PictureMethods = ['create', 'step', 'setBackgroundColour', 'setWaveColour', 'setCircleColour',
    'backgroundColour', 'waveColour', 'circleColour', 'quantumNumber', 'width', 'height', 'changedLeft',
    'changedTop', 'changedWidth', 'changedHeight'];
  static YesNo = ['create', 'setBackgroundColour', 'setWaveColour', 'setCircleColour'];

  // The core's real errors are C++ exceptions. The page's build has no
  // catching in WebAssembly (smaller, and no trip through JavaScript for
  // every call that could throw): a throw ends the call here, as an Error
  // with the exception's own message, which the page reports. The frames it
  // leaves keep their stack, a few hundred bytes; the values the page passes
  // give no such error.
  imports() {
    const core = this;
    return {
      env: {
        __cxa_allocate_exception: function (size) { return core.exports.malloc(size); },
        __cxa_throw: function (thrown) { throw new Error(core.text(core.exports.zelbrin_exception_message(thrown))); },
        abort: function () { throw new WebAssembly.RuntimeError('the core stopped (abort)'); },
        emscripten_resize_heap: function () { return 0; },  // no growth: malloc fails, bad_alloc follows
        emscripten_memcpy_big: function (to, from, count) { core.heap.copyWithin(to, from, from + count); },
      },
    };
  }

  static bytesOf(base64) {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Compiled at once on the page's thread; where a browser refuses that
  // (older ones allow only small modules there), the asynchronous way.
  instantiate(bytes) {
    let module;
    try {
      module = new WebAssembly.Module(bytes);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return WebAssembly.instantiate(bytes, this.imports()).then((result) => result.instance);
    }
    return new WebAssembly.Instance(module, this.imports());
  }

  started(instance) {
    this.exports = instance.exports;
    this.heap = new Uint8Array(this.exports.memory.buffer);
    this.exports.__wasm_call_ctors();
    this.AtomPicture = this.pictureClass();
    return this;
  }

  text(start) { return new TextDecoder().decode(this.heap.subarray(start, this.heap.indexOf(0, start))); }

  doubles(start, count) { return new Float64Array(this.heap.buffer, start, count); }

  // The window's picture: a class whose methods call the exports.
  pictureClass() {
    const core = this;
    function AtomPicture() { this.handle = core.exports.zelbrin_picture_new(); }
    ZelbrinCore.PictureMethods.forEach((method) => {
      const name = `zelbrin_picture_${method.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`)}`;
      const asBool = ZelbrinCore.YesNo.includes(method);
      AtomPicture.prototype[method] = function (value) {
        const result = core.exports[name](this.handle, value);
        return asBool ? result !== 0 : result;
      };
    });
    AtomPicture.prototype.rgba = function () {
      const start = core.exports.zelbrin_picture_rgba(this.handle);
      return core.heap.subarray(start, start + this.width() * this.height() * 4);
    };
    return AtomPicture;
  }

  // scene('explore', ...) calls zelbrin_scene_explore and gives its
  // flattened scene as a view on the module's memory, valid until the next
  // scene; any zelbrin_scene_* builder goes the same way. null where the
  // core refused a value.
  scene(builder, ...args) {
    const start = this.exports[`zelbrin_scene_${builder}`](...args);
    if (!start) return null;
    const all = new Float64Array(this.heap.buffer);
    return all.subarray(start >> 3, (start >> 3) + all[start >> 3]);
  }

  // Whether n is whole and how far out of step, the laps' factor, the whole
  // wavelengths and nodes, and Bohr's 2πr and λ in nm for this n and Z.
  explorerNumbers(n, laps, z = 1) {
    const start = this.exports.zelbrin_explorer_numbers(n, laps, z);
    if (!start) return null;
    const v = this.doubles(start, 7);
    return { whole: v[0] !== 0, outOfStep: v[1], lapsFactor: v[2], wholeWavelengths: v[3], nodes: v[4],
      circumferenceNm: v[5], wavelengthNm: v[6] };
  }

  // The atom's level n of Z: radius and wavelength in metres, speed in m/s,
  // angular momentum in ħ, energy in eV; null outside the ranges.
  atomLevel(z, n) {
    const start = this.exports.zelbrin_atom_level(z, n);
    if (!start) return null;
    const v = this.doubles(start, 5);
    return { radius: v[0], speed: v[1], wavelength: v[2], angularMomentum: v[3], energy: v[4] };
  }

  // The level under a point of a ladder of width × height drawn with this
  // jump and look; 0 for none, null where the core refused a value.
  ladderLevelAt(width, height, z, from, to, projector, x, y) {
    const level = this.exports.zelbrin_ladder_level_at(width, height, z, from, to, projector ? 1 : 0, x, y);
    return level < 0 ? null : level;
  }

  // The bench's lines for a gas code, mode, lower level and air (0 or 1),
  // shortest first: { upper, lower, vacuumNm, airNm (0: none), shownNm,
  // energyEv, region (0 ultraviolet, 1 visible, 2 infrared), series (0
  // none, 1-6 Lyman to Humphreys, 7 Fowler, 8 Pickering) }; null where refused.
  spectrumLines(gas, mode, lower, air) {
    const start = this.exports.zelbrin_spectrum_lines(gas, mode, lower, air ? 1 : 0);
    if (!start) return null;
    const count = this.doubles(start, 1)[0];
    const v = this.doubles(start, 1 + 8 * count);
    return Array.from({ length: count }, (_, i) => {
      const at = 1 + 8 * i;
      return { upper: v[at], lower: v[at + 1], vacuumNm: v[at + 2], airNm: v[at + 3], shownNm: v[at + 4],
        energyEv: v[at + 5], region: v[at + 6], series: v[at + 7] };
    });
  }

  // The strip's left and right x and its range in nm on a picture of this size.
  spectrumLayout(width, height, mode, fromNm, toNm, projector) {
    const start = this.exports.zelbrin_spectrum_layout(width, height, mode, fromNm, toNm, projector ? 1 : 0);
    if (!start) return null;
    const [left, right, from, to] = this.doubles(start, 4);
    return { left, right, fromNm: from, toNm: to };
  }

  // A copy of the tone's 16-bit samples.
  toneSamples(n, count) {
    const start = this.exports.zelbrin_tone_samples(n, count);
    return start ? new Int16Array(this.heap.buffer.slice(start, start + 2 * count)) : null;
  }

  // The lessons' questions with their answers (Challenges.h), from the core.
  challenges() { return JSON.parse(this.text(this.exports.zelbrin_challenges())); }

  // The names and ranges the scenes are read by (WireFormat.h), from the core.
  vocabulary() { return JSON.parse(this.text(this.exports.zelbrin_scene_vocabulary())); }

  // The window's controls' bounds, increments and first values, as
  // [min, max, increment, initial], for the page's tests to hold its
  // controls to.
  controlRanges() {
    const x = this.exports;
    return {
      quantum: [x.zelbrin_quantum_number_min(), x.zelbrin_quantum_number_max(), x.zelbrin_quantum_number_increment(),
        x.zelbrin_quantum_number_default()],
      period: [x.zelbrin_period_min(), x.zelbrin_period_max(), x.zelbrin_period_increment(), x.zelbrin_period_default()],
    };
  }
}

// The core, ready. Rejected with the browser's reason when the module cannot
// be compiled or instantiated (a policy without 'wasm-unsafe-eval', an old
// browser).
var createZelbrinCore = function () {
  const core = new ZelbrinCore();
  return new Promise((resolve) => resolve(core.instantiate(ZelbrinCore.bytesOf(ZelbrinCore.Packed))))
    .then((instance) => core.started(instance));
};

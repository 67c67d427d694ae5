// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the core's WebAssembly and wraps its plain C exports for the page:
// the atom's module (AtomBinding.cpp: the window's picture as AtomPicture,
// the controls' ranges) at once, and the lessons' (SceneBinding.cpp: the
// scenes, the lessons' numbers, the tone and the vocabulary) when their pack
// brings it, after the first picture. No loader library: each module asks
// for five imports, given here. pack-core.mjs puts the modules in as base64
// (ZELBRIN_ATOM_WASM and ZELBRIN_LESSONS_WASM, constants its bundles
// define), which the browser decodes natively, and checks that their
// imports are these. A module is never fetched, not even as its own data:
// URL, which a content security policy (connect-src) may refuse.

export class ZelbrinCore {
  static Packed = ZELBRIN_ATOM_WASM;
  // Empty in the page, whose lessons' module comes in their pack.
  static LessonsPacked = ZELBRIN_LESSONS_WASM;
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
  // part holds the module's exports and heap once it has started.
  static imports(part) {
    return {
      env: {
        __cxa_allocate_exception: function (size) { return part.exports.malloc(size); },
        __cxa_throw: function (thrown) {
          throw new Error(ZelbrinCore.textIn(part.heap, part.exports.zelbrin_exception_message(thrown)));
        },
        abort: function () { throw new WebAssembly.RuntimeError('the core stopped (abort)'); },
        emscripten_resize_heap: function () { return 0; },  // no growth: malloc fails, bad_alloc follows
        emscripten_memcpy_big: function (to, from, count) { part.heap.copyWithin(to, from, from + count); },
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
  static instantiate(bytes, part) {
    let module;
    try {
      module = new WebAssembly.Module(bytes);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return WebAssembly.instantiate(bytes, ZelbrinCore.imports(part)).then((result) => result.instance);
    }
    return new WebAssembly.Instance(module, ZelbrinCore.imports(part));
  }

  static begin(instance, part) {
    part.exports = instance.exports;
    part.heap = new Uint8Array(instance.exports.memory.buffer);
    part.exports.__wasm_call_ctors();
  }

  atom = {};
  lessonPart = null;

  get exports() { return this.atom.exports; }
  get heap() { return this.atom.heap; }
  get lessonExports() { return this.lessonPart.exports; }
  get lessonHeap() { return this.lessonPart.heap; }
  get hasLessons() { return this.lessonPart !== null; }

  // The lessons' module, from their pack (or the full loader's own copy).
  startLessons(bytes) {
    const part = {};
    return Promise.resolve(ZelbrinCore.instantiate(bytes, part)).then((instance) => {
      ZelbrinCore.begin(instance, part);
      this.lessonPart = part;
      return this;
    });
  }

  started(instance) {
    ZelbrinCore.begin(instance, this.atom);
    this.AtomPicture = this.pictureClass();
    return this;
  }

  static textIn(heap, start) { return new TextDecoder().decode(heap.subarray(start, heap.indexOf(0, start))); }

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
export const createZelbrinCore = () => {
  const core = new ZelbrinCore();
  return new Promise((resolve) => resolve(ZelbrinCore.instantiate(ZelbrinCore.bytesOf(ZelbrinCore.Packed), core.atom)))
    .then((instance) => core.started(instance))
    .then(() => (ZelbrinCore.LessonsPacked ? core.startLessons(ZelbrinCore.bytesOf(ZelbrinCore.LessonsPacked)) : core));
};

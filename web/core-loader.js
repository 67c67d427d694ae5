// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the core's WebAssembly and wraps its plain C exports
// (AtomBinding.cpp) into the page's AtomPicture object. No loader library:
// the module asks for five imports, given here. pack-core.mjs puts the
// module in, deflated and in base64 (not half the size of the module in
// base64), and checks that its imports are these and that inflate() here
// gives it back byte for byte. The module is never fetched, not even as its
// own data: URL, which a content security policy (connect-src) may refuse.
'use strict';
var createZelbrinCore = (function () {
  var packed = '@ZELBRIN_WASM@';
  var unpackedSize = -1;

  // Raw deflate (RFC 1951) back into size bytes, on the page's thread, so
  // the first picture is drawn while the page loads: the browser's own
  // DecompressionStream answers only in a later task, after the first frame.
  // Codes are read through tables indexed by the next bits of input.
  function inflate(input, size) {
    var damaged = function () { return new Error('the packed core is damaged'); };
    var output = new Uint8Array(size);
    var at = 0;
    var out = 0;
    var buffer = 0;  // bits not yet used, the next one lowest
    var held = 0;
    // Past the end of input come zero bits: a code shorter than its
    // table's index may end there; more than that is cut short.
    var fill = function (n) {
      while (held < n) {
        if (at > input.length + 4) throw new Error('the packed core is cut short');
        buffer |= (at < input.length ? input[at] : 0) << held;
        ++at;
        held += 8;
      }
    };
    var bits = function (n) {
      fill(n);
      var value = buffer & ((1 << n) - 1);
      buffer >>>= n;
      held -= n;
      return value;
    };
    // A canonical Huffman code from its code lengths, as a table over the
    // next `width` bits of input: symbol * 16 + code length, 0 for no code.
    var code = function (lengths) {
      var count = new Uint16Array(16);
      var next = new Uint16Array(16);
      var width = 1;
      for (var s = 0; s < lengths.length; ++s) {
        count[lengths[s]]++;
        if (lengths[s] > width) width = lengths[s];
      }
      count[0] = 0;
      for (var n = 1, first = 0; n < 16; ++n) {
        first = (first + count[n - 1]) << 1;
        next[n] = first;
      }
      var table = new Int32Array(1 << width);
      for (s = 0; s < lengths.length; ++s) {
        var length = lengths[s];
        if (!length) continue;
        var value = next[length]++;
        var reversed = 0;
        for (var k = 0; k < length; ++k) reversed |= ((value >> k) & 1) << (length - 1 - k);
        for (var index = reversed; index < table.length; index += 1 << length) table[index] = s * 16 + length;
      }
      table.width = width;
      return table;
    };
    var decode = function (table) {
      fill(table.width);
      var entry = table[buffer & ((1 << table.width) - 1)];
      if (!entry) throw damaged();
      buffer >>>= entry & 15;
      held -= entry & 15;
      return entry >> 4;
    };
    var lengthBase = [];
    var lengthExtra = [];
    var distanceBase = [];
    var distanceExtra = [];
    for (var i = 0, base = 3; i < 29; ++i) {
      lengthExtra[i] = i < 8 || i === 28 ? 0 : (i - 4) >> 2;
      lengthBase[i] = i === 28 ? 258 : base;
      base += 1 << lengthExtra[i];
    }
    for (i = 0, base = 1; i < 30; ++i) {
      distanceExtra[i] = i < 4 ? 0 : (i - 2) >> 1;
      distanceBase[i] = base;
      base += 1 << distanceExtra[i];
    }
    var order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
    for (var last = 0; !last;) {
      last = bits(1);
      var type = bits(2);
      var literals;
      var distances;
      if (type === 0) {
        at -= held >> 3;  // whole bytes read ahead go back to the input
        buffer = 0;
        held = 0;
        var length = input[at] | (input[at + 1] << 8);
        at += 4;
        if (at + length > input.length) throw new Error('the packed core is cut short');
        if (out + length > size) throw damaged();
        output.set(input.subarray(at, at + length), out);
        at += length;
        out += length;
        continue;
      } else if (type === 1) {
        var fixed = new Uint8Array(288);
        fixed.fill(8, 0, 144);
        fixed.fill(9, 144, 256);
        fixed.fill(7, 256, 280);
        fixed.fill(8, 280, 288);
        literals = code(fixed);
        distances = code(new Uint8Array(30).fill(5));
      } else if (type === 2) {
        var literalCount = bits(5) + 257;
        var distanceCount = bits(5) + 1;
        var lengthCount = bits(4) + 4;
        var lengthLengths = new Uint8Array(19);
        for (i = 0; i < lengthCount; ++i) lengthLengths[order[i]] = bits(3);
        var lengthCode = code(lengthLengths);
        var lengths = new Uint8Array(literalCount + distanceCount);
        for (i = 0; i < lengths.length;) {
          var symbol = decode(lengthCode);
          if (symbol < 16) {
            lengths[i++] = symbol;
            continue;
          }
          var repeated = symbol === 16 ? lengths[i - 1] : 0;
          var times = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
          if (i + times > lengths.length) throw damaged();
          lengths.fill(repeated, i, i + times);
          i += times;
        }
        literals = code(lengths.subarray(0, literalCount));
        distances = code(lengths.subarray(literalCount));
      } else {
        throw damaged();
      }
      // The codes of one block: the hot loop, its reads written out in it.
      var literalWidth = literals.width;
      var literalMask = (1 << literalWidth) - 1;
      var distanceWidth = distances.width;
      var distanceMask = (1 << distanceWidth) - 1;
      for (;;) {
        if (held < literalWidth) fill(literalWidth);
        var entry = literals[buffer & literalMask];
        if (!entry) throw damaged();
        buffer >>>= entry & 15;
        held -= entry & 15;
        var next = entry >> 4;
        if (next < 256) {
          if (out >= size) throw damaged();
          output[out++] = next;
          continue;
        }
        if (next === 256) break;
        next -= 257;
        if (next > 28) throw damaged();
        var count = lengthBase[next];
        var extra = lengthExtra[next];
        if (extra) {
          if (held < extra) fill(extra);
          count += buffer & ((1 << extra) - 1);
          buffer >>>= extra;
          held -= extra;
        }
        if (held < distanceWidth) fill(distanceWidth);
        entry = distances[buffer & distanceMask];
        if (!entry || entry >> 4 > 29) throw damaged();
        buffer >>>= entry & 15;
        held -= entry & 15;
        var distance = distanceBase[entry >> 4];
        extra = distanceExtra[entry >> 4];
        if (extra) {
          if (held < extra) fill(extra);
          distance += buffer & ((1 << extra) - 1);
          buffer >>>= extra;
          held -= extra;
        }
        var from = out - distance;
        if (from < 0 || out + count > size) throw damaged();
        if (distance >= count) {
          output.copyWithin(out, from, from + count);
          out += count;
        } else {
          while (count--) output[out++] = output[from++];  // a copy that repeats itself
        }
      }
    }
    if (out !== size || at - (held >> 3) !== input.length) throw damaged();
    return output;
  }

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
  var yesNo = ['create', 'step', 'setBackgroundColour', 'setWaveColour', 'setCircleColour'];
  methods.forEach(function (method) {
    var name = 'zelbrin_picture_' + method.replace(/[A-Z]/g, function (c) { return '_' + c.toLowerCase(); });
    var asBool = yesNo.indexOf(method) >= 0;
    AtomPicture.prototype[method] = function (value) {
      var result = exports[name](this.handle, value);
      return asBool ? result !== 0 : result;
    };
  });
  AtomPicture.prototype.lastError = function () {
    var start = exports.zelbrin_picture_last_error(this.handle);
    return heap[start] === 0 ? '' : text(start);  // the usual answer, once a step: nothing made
  };
  AtomPicture.prototype.rgba = function () {
    var start = exports.zelbrin_picture_rgba(this.handle);
    return heap.subarray(start, start + this.width() * this.height() * 4);
  };

  // The core, ready: an object with AtomPicture. Rejected with the browser's
  // reason when the module cannot be compiled or instantiated (a policy
  // without 'wasm-unsafe-eval', an old browser).
  function createZelbrinCore() {
    return new Promise(function (resolve) {
      resolve(instantiate(createZelbrinCore.unpacked()));
    }).then(function (instance) {
      exports = instance.exports;
      heap = new Uint8Array(exports.memory.buffer);
      exports.__wasm_call_ctors();
      return { AtomPicture: AtomPicture };
    });
  }
  createZelbrinCore.unpacked = function () { return inflate(bytesOf(packed), unpackedSize); };
  return createZelbrinCore;
})();

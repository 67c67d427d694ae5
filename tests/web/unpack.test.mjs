// SPDX-License-Identifier: GPL-3.0-or-later
// The loader's own inflate(), which gives the page its WebAssembly back from
// the deflated copy it carries: every kind of deflate block, copies reaching
// the whole window back, and damaged input refused with an error, never a
// hang or a module of the wrong bytes. Run in Node, as the build runs it.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { constants, deflateRawSync } from 'node:zlib';

import { packInto, unpackedBy } from '../../web/pack-core.mjs';

const loader = await readFile(path.join(path.dirname(fileURLToPath(import.meta.url)), '../../web/core-loader.js'), 'utf8');

// Bytes that look like no text: a fixed pseudo-random sequence.
const noise = (length, seed = 1) => {
  const bytes = Buffer.alloc(length);
  for (let i = 0, x = seed; i < length; ++i) {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    bytes[i] = x >>> 24;
  }
  return bytes;
};
// Repeats at the window's far end (32768 bytes back) and of the longest
// length (258), between stretches of noise.
const farRepeats = Buffer.concat([noise(32768, 7), noise(32768, 7), Buffer.alloc(1000, 0x41), noise(300, 3)]);
const text = Buffer.from('n = 4: 4 wavelengths round the orbit, 8 nodes; '.repeat(50));

describe('the loader unpacks what the build packed', () => {
  const cases = [
    ['nothing', Buffer.alloc(0), {}],
    ['one byte', Buffer.from([0x2a]), {}],
    ['stored blocks, more than one of them', noise(150000), { level: 0 }],
    ['fixed codes', text, { strategy: constants.Z_FIXED }],
    ['dynamic codes', text, {}],
    ['copies from the far end of the window and of the longest length', farRepeats, {}],
    ['runs of one byte only', Buffer.alloc(70000, 0), { strategy: constants.Z_RLE }],
    ['small blocks of every kind in a row', Buffer.concat([text, noise(5000), farRepeats]), { level: 1, memLevel: 1 }],
  ];
  for (const [name, bytes, options] of cases) {
    test(name, () => {
      const deflated = deflateRawSync(bytes, { level: 9, ...options });
      assert.ok(unpackedBy(packInto(loader, bytes, deflated)).equals(bytes));
    });
  }
});

describe('damaged packing is refused', () => {
  const deflated = deflateRawSync(farRepeats, { level: 9 });
  const cases = [
    ['cut short', deflated.subarray(0, deflated.length >> 1), /cut short/],
    ['noise instead of deflate', noise(4000, 5), /damaged|cut short/],
    ['a block type that does not exist', Buffer.from([0x07, 0, 0, 0]), /damaged/],
    ['more bytes than the module has', deflateRawSync(Buffer.concat([farRepeats, Buffer.from('x')])), /damaged/],
  ];
  for (const [name, packed, message] of cases) {
    test(name, () => {
      assert.throws(() => unpackedBy(packInto(loader, farRepeats, packed)), message);
    });
  }
});

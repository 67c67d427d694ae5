// SPDX-License-Identifier: GPL-3.0-or-later
// The painter's reading of flattened scenes and its numbers, without a
// browser: a damaged buffer is refused whole, never half read.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const context = vm.createContext({});
vm.runInContext(`${await readFile(path.join(root, 'web/scene-painter.js'), 'utf8')}\nthis.painter = zelbrinScenePainter;`, context);
const { painter } = context;

// A scene of one polyline (wave, 2 points), one dot and one label with one argument.
const header = (items, count) => [5 + items.length, 294, 281, 0x000000, count];
const items = [
  0, 0, 1, 0xff0000, 2, 1, 2, 10, 20, 30, 40,
  2, 5, 0, 0xffffff, 2, 2, 7, 8, 3,
  4, 9, 0, 0xffffff, 12, 0, 5, 6, 2, 2, 4, 1, 3.25, 2,
];
const scene = Float64Array.from([...header(items, 3), ...items]);

describe('reading a flattened scene', () => {
  test('every item, its kind, role, style and geometry', () => {
    const read = painter.read(scene);
    assert.equal(read.width, 294);
    assert.equal(read.items.length, 3);
    const [line, dot, label] = read.items;
    assert.equal(line.kind, 'polyline');
    assert.equal(line.role, 'wave');
    assert.equal(line.dashed, true);
    assert.equal(JSON.stringify(line.points), JSON.stringify([{ x: 10, y: 20 }, { x: 30, y: 40 }]));
    assert.equal(dot.role, 'node');
    assert.equal(dot.filled, true);
    assert.equal(dot.radius, 3);
    assert.equal(label.horizontal, 'right');
    assert.equal(label.vertical, 'bottom');
    assert.equal(painter.labelText(label, (pattern, ...args) => `${pattern}|${args.join(',')}`),
      'comes back %1 of a wavelength out of step|3.25');
  });

  for (const [name, buffer] of [
    ['an empty buffer', new Float64Array(0)],
    ['null', null],
    ['a length that is not the buffer\'s', Float64Array.from([...header(items, 3), ...items, 0])],
    ['cut short inside an item', Float64Array.from([scene.length - 3, ...scene.slice(1, -3)])],
    ['more items counted than there are', Float64Array.from([...header(items, 4), ...items])],
    ['fewer items counted than there are', Float64Array.from([...header(items, 2), ...items])],
    ['an unknown kind', Float64Array.from([...header(items, 3), 7, ...items.slice(1)])],
  ]) {
    test(`refuses ${name}`, () => assert.equal(painter.read(buffer), null));
  }
});

describe('numbers in texts', () => {
  for (const [value, decimals, text] of [
    [3.5, 2, '3.5'], [4, 2, '4'], [0.25, 2, '0.25'], [243.19, 1, '243.2'], [754.0, 0, '754'],
    [-0.001, 2, '0'], [-0.5, 2, '-0.5'], [10, 0, '10'], [1234567.5, 0, '1234568'],
  ]) {
    test(`${value} with at most ${decimals} decimals: ${text}`, () => assert.equal(painter.formatNumber(value, decimals), text));
  }
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene the lessons show, built through the real module as the page
// builds it, read and painted by the page's painter without a browser: the
// painter knows every name the core gives (kinds, roles, texts), reads every
// item, writes every label, and refuses a damaged buffer whole. The
// module's refusals are refusals, never an answer.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import vm from 'node:vm';

import { ScenePainter } from '../../web/lessons/lib/scene-painter.js';
import { pagePath } from './support.mjs';

// The packed core as the page loads it, and the painter's module.
const context = vm.createContext({ atob, TextDecoder });
vm.runInContext(`${await readFile(path.join(path.dirname(pagePath), 'zelbrin-core.js'), 'utf8')}
this.createZelbrinCore = createZelbrinCore;`, context);
const core = await context.createZelbrinCore();
const vocabulary = core.vocabulary();
const painter = new ScenePainter(vocabulary);

// A 2D context that records what is drawn; its texts `perCharacter` pixels a
// character wide (none: nothing is ever wrapped).
const recordingContext = (perCharacter = 0) => {
  const calls = [];
  const record = (name) => (...args) => calls.push([name, ...args]);
  const methods = ['beginPath', 'moveTo', 'lineTo', 'stroke', 'arc', 'fill', 'fillRect', 'fillText', 'save', 'restore',
    'setTransform', 'translate', 'rect', 'clip', 'setLineDash'];
  const gradient = (name) => (...args) => {
    calls.push([name, ...args]);
    return { addColorStop: record('addColorStop') };
  };
  return { calls, ...Object.fromEntries(methods.map((name) => [name, record(name)])),
    createConicGradient: gradient('createConicGradient'), createLinearGradient: gradient('createLinearGradient'),
    measureText: (text) => ({ width: text.length * perCharacter }) };
};
// Texts as their pattern and arguments, so that each label's can be checked.
const words = {
  tr: (pattern, ...args) => `${pattern}|${args.join(',')}`,
  trn: (pattern, n, ...args) => `${pattern}|n=${n}|${args.join(',')}`,
};

const Black = 0x000000;
const Red = 0xff0000;
const Yellow = 0xffff00;
// [what, builder, arguments after the size], each at two sizes. The
// explorer's: n, phase, cut, laps, sum, unroll, Z, to scale, projector,
// colours; the ladder's: Z, current, from, to, cursor, projector, colours.
const scenes = [
  ...[0.5, 3.25, 3.5, 4, 10].flatMap((n) => [
    [`the ring at n = ${n}`, 'explore', [n, 0.3, 45, 1, 0, 1, 1, 0, 0, Black, Red, Yellow]],
    [`the ring at n = ${n}, 4 laps and their mean`, 'explore', [n, 0, 0, 4, 1, 1, 2, 0, 0, Black, Red, Yellow]],
    [`the ring at n = ${n} to scale, for a projector`, 'explore', [n, 0, 0, 1, 0, 1, 3, 1, 1, Black, Red, Yellow]],
    [`the unrolled orbit at n = ${n}`, 'unrolled', [n, 0, 0, 1, 0, 1, 1, 0, 0, Black, Red, Yellow]],
    [`the orbit half unrolled at n = ${n}`, 'unrolled', [n, 1, 90, 1, 0, 0.5, 1, 0, 1, 0xffffff, Black, 0x00008b]],
  ]),
  // The two waves': n, phase, show bits (1 clockwise, 2 anticlockwise, 4 sum), drawing, marker, projector, colours.
  ...[[4, 7, 0], [3.5, 7, 1], [10, 5, 2], [0.5, 1, 0], [2, 4, 1]].flatMap(([n, show, drawing]) => [
    [`the two waves at n = ${n}, show ${show}, drawing ${drawing}`, 'waves', [n, 0.9, show, drawing, 30, 0, Black, Red, Yellow]],
    [`the two waves unrolled at n = ${n}, show ${show}, drawing ${drawing}`, 'waves_unrolled',
      [n, 2.2, show, drawing, 200, drawing === 1 ? 1 : 0, Black, Red, Yellow]],
  ]),
  ...[1, 2, 3].flatMap((z) => [
    [`the ladder of Z = ${z}`, 'ladder', [z, 4, 0, 0, 0, 0, Black, Red, Yellow]],
    [`the ladder of Z = ${z}, 3 → 2, the keys on 5`, 'ladder', [z, 3, 3, 2, 5, 0, Black, Red, Yellow]],
    [`the ladder of Z = ${z}, 10 → 9, for a projector`, 'ladder', [z, 0, 10, 9, 0, 1, 0xffffff, Black, 0x00008b]],
    [`the ladder of Z = ${z}, 1 → 6`, 'ladder', [z, 6, 1, 6, 0, 0, Black, Red, Yellow]],
    [`orbits 1 to 7 of Z = ${z} to scale`, 'scale', [z, 7, 0, Black, Red, Yellow]],
  ]),
];

describe('every scene through the real module', () => {
  test('the painter draws every kind the core names', () => {
    for (const kind of vocabulary.kinds) assert.ok(painter.draws(kind), `the painter draws ${kind}`);
  });

  for (const [what, builder, args] of scenes) {
    for (const [width, height] of [[294, 281], [1366, 657]]) {
      test(`${what}, ${width} × ${height}`, () => {
        const buffer = core.scene(builder, width, height, ...args);
        assert.ok(buffer, 'the core built it');
        const scene = painter.read(buffer);
        assert.ok(scene, 'the painter read it whole');
        assert.equal(scene.width, width);
        assert.equal(scene.height, height);
        const labels = scene.items.filter((item) => item.kind === 'label');
        for (const item of scene.items) {
          assert.ok(vocabulary.roles.includes(item.role), `a named role, not ${item.role}`);
          assert.ok(Number.isFinite(item.width) && item.width >= 0, `${item.kind}: a width`);
        }
        for (const label of labels) {
          const text = vocabulary.texts[label.text];
          assert.ok(text, `text ${label.text} is named`);
          const written = painter.labelText(label, words);
          assert.ok(written.startsWith(text.pattern), written);
          // A counting text's count is its first argument.
          if (text.plural) assert.match(written, new RegExp(`\\|n=${Math.round(label.args[0].value)}\\|`));
        }
        // Every label written once, but a description, which is the screen reader's.
        const drawn = recordingContext();
        painter.paint(drawn, scene, words);
        const painted = labels.filter((label) => label.role !== 'description');
        assert.equal(drawn.calls.filter(([name]) => name === 'fillText').length, painted.length, 'every label written');
        assert.ok(drawn.calls.some(([name]) => name === 'stroke'), 'lines drawn');
        // A wrapped label: its words in rows no wider than its wrap width (a longer word alone), in order.
        const perCharacter = 7;
        const wrapped = recordingContext(perCharacter);
        painter.paint(wrapped, scene, words);
        const rows = wrapped.calls.filter(([name]) => name === 'fillText').map(([, text]) => text);
        let at = 0;
        for (const label of painted) {
          const text = painter.labelText(label, words);
          const mine = [];
          while (at < rows.length && mine.join(' ').length < text.length) mine.push(rows[at++]);
          assert.equal(mine.join(' '), text, 'the rows make the label');
          if (!(label.wrap > 0)) assert.equal(mine.length, 1, 'one row unwrapped');
          for (const row of mine) {
            assert.ok(mine.length === 1 || !row.includes(' ') || row.length * perCharacter <= label.wrap, row);
          }
        }
      });
    }
  }

  test('the display: texts sized in CSS pixels, the pixel ratio and the text scale their factors', () => {
    const smallest = () => {
      const scene = painter.read(core.scene('explore', 600, 400, 4, 0, 0, 1, 0, 1, 1, 0, 0, Black, Red, Yellow));
      return Math.min(...scene.items.filter((item) => item.kind === 'label' && item.role !== 'description')
        .map((item) => item.width));
    };
    try {
      // At least 12 CSS px: 12 device pixels at 1, 36 at a phone's 3, 45 with its text half as large again.
      assert.ok(smallest() >= 12, `${smallest()}`);
      assert.ok(core.sceneDisplay(3, 1));
      assert.ok(smallest() >= 36, `${smallest()}`);
      assert.ok(core.sceneDisplay(3, 1.25));
      assert.ok(smallest() >= 45, `${smallest()}`);
      for (const [ratio, scale] of [[0, 1], [9, 1], [Number.NaN, 1], [1, 0.4], [1, 5], [1, Infinity]]) {
        assert.equal(core.sceneDisplay(ratio, scale), false, `${ratio}, ${scale} refused`);
      }
      assert.ok(smallest() >= 45, 'a refused display keeps the last');
    } finally {
      core.sceneDisplay(1, 1);
    }
  });

  test('refused values give no scene and no number', () => {
    const explore = (n, laps = 1, z = 1) => core.scene('explore', 294, 281, n, 0, 0, laps, 0, 1, z, 0, 0, Black, Red, Yellow);
    assert.ok(explore(vocabulary.ranges.quantumNumber.max));
    assert.equal(explore(vocabulary.ranges.quantumNumber.max + 0.01), null);
    assert.equal(explore(vocabulary.ranges.quantumNumber.min - 0.01), null);
    assert.equal(explore(Number.NaN), null);
    assert.equal(explore(4, vocabulary.ranges.laps.max + 1), null);
    assert.equal(explore(4, 1, 4), null, 'no Z = 4');
    assert.equal(core.scene('explore', 0, 281, 4, 0, 0, 1, 0, 1, 1, 0, 0, Black, Red, Yellow), null);
    assert.equal(core.scene('explore', vocabulary.ranges.sceneSide.max + 1, 281, 4, 0, 0, 1, 0, 1, 1, 0, 0, Black, Red,
      Yellow), null);
    assert.equal(core.scene('ladder', 800, 500, 4, 0, 0, 0, 0, 0, Black, Red, Yellow), null, 'no Z = 4');
    assert.equal(core.scene('ladder', 800, 500, 1, 11, 0, 0, 0, 0, Black, Red, Yellow), null, 'no level 11');
    assert.equal(core.scene('ladder', 800, 500, 1, 4, 0, 0, 11, 0, Black, Red, Yellow), null, 'no cursor on level 11');
    assert.equal(core.scene('scale', 400, 400, 1, 4, 0, 0x1000000, Red, Yellow), null, 'no colour above 0xFFFFFF');
    assert.equal(core.ladderLevelAt(800, 500, 4, 0, 0, false, 100, 100), null, 'a refused point is no answer, not "no level"');
    assert.equal(core.ladderLevelAt(800, 500, 1, 0, 0, false, 0, 0), 0, 'a point on no level');
    assert.equal(core.atomLevel(1, 11), null);
    assert.equal(core.toneSamples(4, 0), null);
    assert.equal(core.explorerNumbers(4, 1, 4), null);
    const waves = (show, drawing, marker = 45) => core.scene('waves', 640, 640, 4, 0, show, drawing, marker, 0, Black, Red, Yellow);
    assert.ok(waves(7, 2, 359));
    assert.equal(waves(0, 0), null, 'nothing shown');
    assert.equal(waves(8, 0), null, 'no fourth wave');
    assert.equal(waves(7, 3), null, 'no fourth drawing');
    assert.equal(waves(7, 0, 361), null, 'a marker past a turn');
    assert.equal(waves(7, 0, Number.NaN), null);
  });
});

describe('reading a flattened scene', () => {
  const good = core.scene('unrolled', 294, 281, 3.5, 0, 0, 1, 0, 1, 1, 0, 0, Black, Red, Yellow).slice();
  for (const [name, buffer] of [
    ['an empty buffer', new Float64Array(0)],
    ['null', null],
    ['a length that is not the buffer\'s', Float64Array.from([...good, 0])],
    ['cut short inside an item', Float64Array.from([good.length - 3, ...good.slice(1, -3)])],
    ['more items counted than there are', Float64Array.from([...good.slice(0, 4), good[4] + 1, ...good.slice(5)])],
    ['fewer items counted than there are', Float64Array.from([...good.slice(0, 4), good[4] - 1, ...good.slice(5)])],
    ['an unknown kind', Float64Array.from([...good.slice(0, 5), vocabulary.kinds.length, ...good.slice(6)])],
    ['an unknown role', Float64Array.from([...good.slice(0, 6), vocabulary.roles.length, ...good.slice(7)])],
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

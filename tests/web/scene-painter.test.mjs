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
const lessonRow = (name) => vocabulary.lessons.find((lesson) => lesson.name === name);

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

const Desk = { projector: false, background: 0x000000, wave: 0xff0000, orbit: 0xffff00 };
const Projector = { projector: true, background: 0xffffff, wave: 0x000000, orbit: 0x00008b };
// [what, scene, settings by field, phase and look], each at two sizes.
const scenes = [
  ...[0.5, 3.25, 3.5, 4, 10].flatMap((n) => [
    [`the ring at n = ${n}`, 'explore', { n, cut: 45 }, { phase: 0.3 }],
    [`the ring at n = ${n}, 4 laps and their mean`, 'explore', { n, laps: 4, sum: 1, z: 2 }, {}],
    [`the ring at n = ${n} to scale, for a projector`, 'explore', { n, z: 3, toScale: 1 }, { look: Projector }],
    [`the unrolled orbit at n = ${n}`, 'unrolled', { n }, {}],
    [`the orbit half unrolled at n = ${n}`, 'unrolled', { n, unroll: 0.5 }, { phase: 1, look: Projector }],
  ]),
  // The two waves': show bits (1 clockwise, 2 anticlockwise, 4 sum), the drawing's index.
  ...[[4, 7, 0], [3.5, 7, 1], [10, 5, 2], [0.5, 1, 0], [2, 4, 1]].flatMap(([n, show, look]) => [
    [`the two waves at n = ${n}, show ${show}, drawing ${look}`, 'waves', { n, show, look, marker: 30 }, { phase: 0.9 }],
    [`the two waves unrolled at n = ${n}, show ${show}, drawing ${look}`, 'waves_unrolled', { n, show, look, marker: 200 },
      { phase: 2.2, look: look === 1 ? Projector : Desk }],
  ]),
  ...[1, 2, 3].flatMap((z) => [
    [`the ladder of Z = ${z}`, 'ladder', { z, n: 4 }, {}],
    [`the ladder of Z = ${z}, 3 → 2, the keys on 5`, 'ladder', { z, n: 3, from: 3, to: 2, cursor: 5 }, {}],
    [`the ladder of Z = ${z}, 10 → 9, no level marked, for a projector`, 'ladder', { z, n: 0, from: 10, to: 9 },
      { look: Projector }],
    [`the ladder of Z = ${z}, 1 → 6`, 'ladder', { z, n: 6, from: 1, to: 6 }, {}],
    [`orbits 1 to 7 of Z = ${z} to scale`, 'scale', { z, n: 7 }, {}],
  ]),
  ...['H', 'D', 'He+', 'Li2+'].flatMap((gas) => [
    [`the light of ${gas}, a line picked`, 'spectrum', { gas, air: true, from: 380, to: 780, pickedUpper: 3, pickedLower: 2 }, {}],
    [`${gas} through a cool gas in n = 2, unnamed`, 'spectrum', { gas, mode: 'absorption', lower: 2, named: false },
      { look: Projector }],
    [`the bench's ladder of ${gas}, 4 → 2`, 'gas_ladder', { gas, pickedUpper: 4, pickedLower: 2 }, {}],
  ]),
];

describe('every scene through the real module', () => {
  test('the painter draws every kind the core names', () => {
    for (const kind of vocabulary.kinds) assert.ok(painter.draws(kind), `the painter draws ${kind}`);
  });

  for (const [what, name, settings, { phase = 0, look = Desk }] of scenes) {
    for (const [width, height] of [[294, 281], [1366, 657]]) {
      test(`${what}, ${width} × ${height}`, () => {
        const buffer = core.lessonScene(name, width, height, settings, { phase, look });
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
    const smallest = (display = {}) => {
      const scene = painter.read(core.lessonScene('explore', 600, 400, { n: 4, cut: 0, laps: 1, sum: 0, unroll: 1, z: 1,
        toScale: 0 }, { look: { ...Desk, ...display } }));
      return Math.min(...scene.items.filter((item) => item.kind === 'label' && item.role !== 'description')
        .map((item) => item.width));
    };
    // At least 12 CSS px: 12 device pixels at 1, 36 at a phone's 3, 45 with its text half as large again.
    assert.ok(smallest() >= 12, `${smallest()}`);
    assert.ok(smallest({ pixelRatio: 3 }) >= 36, `${smallest({ pixelRatio: 3 })}`);
    assert.ok(smallest({ pixelRatio: 3, textScale: 1.25 }) >= 45, `${smallest({ pixelRatio: 3, textScale: 1.25 })}`);
    for (const [pixelRatio, textScale] of [[0, 1], [9, 1], [Number.NaN, 1], [1, 0.4], [1, 5], [1, Infinity]]) {
      assert.equal(core.lessonScene('explore', 600, 400, {}, { look: { ...Desk, pixelRatio, textScale } }), null,
        `${pixelRatio}, ${textScale} refused`);
    }
    // The display is the look's alone: none is kept from one call to the next.
    assert.ok(smallest() < 36, `${smallest()}`);
  });

  // A view reads a point in a picture in the look the picture was drawn in,
  // the display too; these displays move every level and the strip's ends.
  const pointingLooks = [Desk, { ...Desk, pixelRatio: 2, textScale: 1.5 }, { ...Projector, pixelRatio: 2 },
    { ...Desk, pixelRatio: 1.25, textScale: 2 }];
  test('the ladder\'s level under a point lands on the line drawn for it, in every look', () => {
    for (const look of pointingLooks) {
      const scene = painter.read(core.lessonScene('ladder', 900, 600, { n: 3, from: 3, to: 2 }, { look }));
      // The main ladder's lines, the current level's among them, bottom up: n = 1 to 10.
      const lines = scene.items.filter((item) => (item.role === 'level' || item.role === 'highlight')
        && item.kind === 'polyline' && item.points.length === 2 && item.points[0].y === item.points[1].y)
        .sort((a, b) => b.points[0].y - a.points[0].y);
      assert.equal(lines.length, 10, JSON.stringify(look));
      for (const [i, { points: [a, b] }] of lines.entries()) {
        assert.equal(core.ladderLevelAt(900, 600, 1, 3, 2, look, (a.x + b.x) / 2, a.y), i + 1, `${JSON.stringify(look)}: n = ${i + 1}`);
      }
    }
  });
  test('the strip\'s ends are where the bench drew its strip, in every look', () => {
    for (const look of pointingLooks) {
      for (const [mode, from, to] of [[0, 380, 780], [1, 400, 700], [2, 100, 2000]]) {
        const scene = painter.read(core.lessonScene('spectrum', 900, 500, { gas: 0, mode, from, to }, { look }));
        // The strip's outline, round its whole range.
        const outline = scene.items.find((item) => item.role === 'spectrum' && item.kind === 'polyline').points.map(({ x }) => x);
        const layout = core.spectrumLayout(900, 500, mode, from, to, look);
        assert.deepEqual({ ...layout }, { left: Math.min(...outline), right: Math.max(...outline), fromNm: from, toNm: to },
          `${JSON.stringify(look)}, mode ${mode}`);
      }
    }
  });

  test('refused values give no scene and no number', () => {
    const explore = (settings) => core.lessonScene('explore', 294, 281, settings);
    const n = lessonRow('explore').controls.find((control) => control.field === 'n');
    assert.ok(explore({ n: n.max }));
    for (const wrong of [n.max + n.step, n.min - n.step, Number.NaN]) assert.equal(explore({ n: wrong }), null, `n = ${wrong}`);
    assert.equal(explore({ z: 4 }), null, 'no Z = 4');
    assert.equal(core.lessonScene('explore', 0, 281), null);
    assert.equal(core.lessonScene('explore', vocabulary.ranges.sceneSide.max + 1, 281), null);
    assert.equal(core.lessonScene('ladder', 800, 500, { n: 11 }), null, 'no level 11');
    assert.equal(core.lessonScene('ladder', 800, 500, { cursor: 11 }), null, 'no cursor on level 11');
    assert.equal(core.lessonScene('scale', 400, 400, {}, { look: { ...Desk, wave: 0x1000000 } }), null, 'no colour above 0xFFFFFF');
    assert.equal(core.ladderLevelAt(800, 500, 4, 0, 0, Desk, 100, 100), null, 'a refused point is no answer, not "no level"');
    assert.equal(core.ladderLevelAt(800, 500, 1, 0, 0, Desk, 0, 0), 0, 'a point on no level');
    assert.equal(core.ladderLevelAt(800, 500, 1, 0, 0, { ...Desk, pixelRatio: 9 }, 0, 0), null, 'no point in a refused look');
    assert.ok(core.spectrumLayout(800, 500, 0, 380, 780, Desk));
    assert.equal(core.spectrumLayout(800, 500, 0, 380, 780, { ...Desk, textScale: 5 }), null, 'no strip in a refused look');
    assert.equal(core.atomLevel(1, 11), null);
    assert.equal(core.toneSamples(4, 0), null);
    assert.equal(core.explorerNumbers(4, 1, 4), null);
    const waves = (show, look, marker = 45) => core.lessonScene('waves', 640, 640, { show, look, marker });
    assert.ok(waves(7, 2, 359));
    assert.equal(waves(0, 0), null, 'nothing shown');
    assert.equal(waves(8, 0), null, 'no fourth wave');
    assert.equal(waves(7, 3), null, 'no fourth drawing');
    assert.equal(waves(7, 0, 360), null, 'a marker once round is 0');
    assert.equal(waves(7, 0, Number.NaN), null);
  });
});

describe('reading a flattened scene', () => {
  const good = core.lessonScene('unrolled', 294, 281, { n: 3.5 }).slice();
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

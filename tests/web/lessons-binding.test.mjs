// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' rows through the real module, without a browser: every scene
// of every lesson built by the one generic export from its rows' defaults
// and from a table of settings, each setting reaching its scene; settings
// by name and by code the same; each control takes its bounds and refuses
// one step outside, and what its kind cannot hold (NaN, infinities, a
// fraction of a whole number); the rules that bind two controls refuse an
// address the tool refuses, naming the rule.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import vm from 'node:vm';

import { pagePath } from './support.mjs';

const context = vm.createContext({ atob, TextDecoder });
vm.runInContext(`${await readFile(path.join(path.dirname(pagePath), 'zelbrin-core.js'), 'utf8')}
this.createZelbrinCore = createZelbrinCore;`, context);
const core = await context.createZelbrinCore();
const vocabulary = core.vocabulary();
const lessonNamed = (name) => vocabulary.lessons.find((lesson) => lesson.name === name);

const Desk = { projector: false, background: 0x000000, wave: 0xff0000, orbit: 0xffff00 };
const Projector = { projector: true, background: 0xffffff, wave: 0x000000, orbit: 0x00008b };

// A lesson's settings (field → value as the module takes it) with the rows' defaults.
const rowDefaults = (lesson) => Object.fromEntries(lesson.controls.map((control) => [control.field, control.default]));

const built = (name, settings, { phase = 0, look = Desk, width = 480, height = 360 } = {}) => {
  const scene = core.lessonScene(name, width, height, settings, { phase, look });
  return scene && [...scene];
};

// A table of settings for each scene, as a view sets them: each field given
// is one its scene reads and differs from its default, so the scene with
// that field back at its default must differ (the value reached the builder).
const cases = [
  ['explore', { n: 3.25, cut: 45, laps: 4, sum: 1, toScale: 1 }, { phase: 0.3, look: Projector }],
  ['explore', { n: 10, cut: 359, laps: 10, sum: 1 }, { phase: 2 * Math.PI * 19 / 20 }],
  ['unrolled', { n: 4.5, unroll: 0.5 }, { phase: 1 }],
  // Z sizes the orbit in nm, which only a whole n has.
  ['unrolled', { n: 3, unroll: 0.5, z: 3 }, {}],
  ['unrolled', { n: 0.5, unroll: 0 }, { look: Projector }],
  ['ladder', { n: 3, from: 3, to: 2, cursor: 5, z: 2 }, {}],
  ['ladder', { n: 10, from: 10, to: 9, z: 3 }, { look: Projector }],
  ['scale', { n: 7, z: 3 }, {}],
  ['scale', { n: 1 }, { look: Projector }],
  ['waves', { n: 3.5, show: 5, look: 2, marker: 200 }, { phase: 0.9 }],
  ['waves', { n: 10, show: 1, look: 1, marker: 0 }, { phase: 2.2, look: Projector }],
  ['waves_unrolled', { n: 2, show: 4, look: 1, marker: 359 }, { phase: 2.2 }],
  ['spectrum', { gas: 2, mode: 1, lower: 2, air: 1, from: 100, to: 780, pickedUpper: 4, pickedLower: 2, named: 0 }, {}],
  ['spectrum', { gas: 1, air: 1, from: 655.5, to: 657 }, { look: Projector }],
  ['spectrum', { gas: 3, mode: 2, from: 1, to: 50000 }, {}],
  ['gas_ladder', { gas: 1, mode: 1, pickedUpper: 3, pickedLower: 2 }, {}],
  ['gas_ladder', { gas: 2, pickedUpper: 6, pickedLower: 4 }, { look: Projector }],
];

// Fields a rule binds go back to their defaults together.
const partnerOf = (name, field) => vocabulary.scenes.find((scene) => scene.name === name).rules
  .filter((rule) => rule.relation === 'together').flatMap((rule) => rule.controls)
  .filter((other, _, pair) => pair.includes(field) && other !== field);

describe('the generic export builds every scene from its settings', () => {
  for (const lesson of vocabulary.lessons) {
    for (const scene of lesson.scenes) {
      test(`${lesson.name}: ${scene.name} from the rows' defaults, given or not`, () => {
        const byDefault = built(scene.name, {});
        assert.ok(byDefault?.length > 5, 'a scene with items');
        assert.deepEqual(built(scene.name, rowDefaults(lesson)), byDefault);
      });
    }
  }
  for (const [name, settings, options] of cases) {
    test(`${name} ${JSON.stringify(settings)}: each setting reaches the scene`, () => {
      const scene = built(name, settings, options);
      assert.ok(scene, 'built');
      const reads = vocabulary.scenes.find((each) => each.name === name).controls;
      for (const field of Object.keys(settings)) {
        assert.ok(reads.includes(field), `${name} reads ${field}`);
        const without = { ...settings };
        for (const gone of [field, ...partnerOf(name, field)]) delete without[gone];
        assert.notDeepEqual(built(name, without, options), scene, `${field} changes the scene`);
      }
    });
  }
  test('the phase and the look reach the scenes that take them', () => {
    assert.notDeepEqual(built('explore', {}, { phase: 1 }), built('explore', {}), 'the phase');
    assert.notDeepEqual(built('waves', {}, { look: Projector }), built('waves', {}), 'the projector');
    assert.notDeepEqual(built('spectrum', {}, { look: { ...Desk, background: 0x102030 } }), built('spectrum', {}),
      'the colours');
  });
  test('settings by name: a switch as true or false, a choice and a set by their names', () => {
    const byName = core.lessonScene('waves', 300, 300, { show: ['clockwise', 'sum'], look: 'average' });
    const byCode = core.lessonScene('waves', 300, 300, { show: 5, look: 2 });
    assert.deepEqual([...byName], [...byCode]);
    const spectrum = core.lessonScene('spectrum', 300, 200, { gas: 'He+', mode: 'absorption', air: true });
    assert.deepEqual([...spectrum], [...core.lessonScene('spectrum', 300, 200, { gas: 2, mode: 1, air: 1 })]);
    assert.equal(core.lessonScene('waves', 300, 300, { show: ['left'] }), null);
    assert.equal(core.lessonScene('spectrum', 300, 200, { gas: 'He' }), null);
    assert.equal(core.lessonScene('no-such-scene', 300, 200), null);
  });
  test('no level marked: the ladder without one, the orbits to scale with nothing to draw', () => {
    const ladder = core.lessonScene('ladder', 400, 300, { n: 0 });
    assert.ok(ladder, 'the ladder');
    assert.notDeepEqual([...ladder], built('ladder', {}, { width: 400, height: 300 }));
    const scale = [...core.lessonScene('scale', 400, 300, { n: 0 })];
    assert.deepEqual(scale.slice(1, 5), [400, 300, 0, 0], 'its size, the background and no item');
  });
});

// One step past a bound: a whole number's next one, a number's step.
const outside = (control) => [control.min - control.step, control.max + control.step]
  .filter((value) => !(control.none === value));

describe('every control of every lesson takes its bounds and refuses one step outside', () => {
  for (const lesson of vocabulary.lessons) {
    for (const control of lesson.controls) {
      test(`${lesson.name}: ${control.field}`, () => {
        const check = (value) => core.lessonCheck(lesson.name, { [control.field]: value });
        // A rule may still refuse a value on its own (from with no to): never the control.
        const taken = (value) => assert.equal(check(value)?.field, undefined, `${control.field} = ${value}`);
        const refused = (value) => assert.equal(check(value)?.field, control.field, `${control.field} = ${value}`);
        taken(control.default);
        for (const value of [Number.NaN, Infinity, -Infinity]) refused(value);
        if (control.kind === 'number' || control.kind === 'whole') {
          taken(control.min);
          taken(control.max);
          for (const value of outside(control)) refused(value);
          if (control.kind === 'whole') refused(control.min + 0.5);
          if ('none' in control) {
            taken(control.none);
            refused(control.none - control.step);
          }
        } else if (control.kind === 'choice') {
          taken(0);
          taken(control.choices.length - 1);
          refused(control.choices.length);
          refused(-1);
          refused(0.5);
          for (const choice of control.choices) taken(choice.name);
        } else if (control.kind === 'switch') {
          taken(false);
          taken(true);
          refused(2);
        } else {
          taken(control.choices.map((choice) => choice.name));
          refused(0);
          refused(2 ** control.choices.length);
          refused(1.5);
        }
        // Through every scene that reads it, where no rule binds it: the scene
        // is built at a bound and refused one step outside.
        for (const scene of lesson.scenes.filter((s) => s.controls.includes(control.field))) {
          const bound = vocabulary.scenes.find((s) => s.name === scene.name).rules
            .some((rule) => rule.controls.includes(control.field));
          if (bound || !('min' in control)) continue;
          assert.ok(core.lessonScene(scene.name, 200, 200, { [control.field]: control.max }), `${scene.name} at the max`);
          for (const value of outside(control)) {
            assert.equal(core.lessonScene(scene.name, 200, 200, { [control.field]: value }), null, `${scene.name} at ${value}`);
          }
        }
      });
    }
  }
});

describe('the rules that bind two controls', () => {
  const refusals = [
    ['explore', { ladder: true, from: 3, to: 3 }, 'jump-different'],
    ['explore', { ladder: true, from: 5, to: 0 }, 'jump-together'],
    ['numbers', { from: 0, to: 5 }, 'jump-together'],
    ['spectrum', { from: 600, to: 300 }, 'range-width'],
    ['spectrum', { from: 500, to: 500.5 }, 'range-width'],
    ['spectrum', { from: 49999, to: 2 }, 'range-width'],
    ['spectrum', { from: 10, to: 10.99 }, 'range-width'],
  ];
  for (const [lesson, settings, rule] of refusals) {
    test(`#${lesson} ${JSON.stringify(settings)} is refused by ${rule}`, () => {
      const refused = core.lessonCheck(lesson, settings);
      assert.equal(refused?.rule, rule);
      const named = lessonNamed(lesson).rules.find((r) => r.name === rule);
      assert.deepEqual(refused.fields, named.controls);
      assert.ok(vocabulary.texts[named.text].pattern.includes('%1'), 'its message names the controls');
    });
  }
  const taken = [
    ['explore', { ladder: true, from: 3, to: 2 }],
    ['explore', {}],
    ['spectrum', { from: 1.3, to: 2.3 }],
    ['spectrum', { from: 49999, to: 50000 }],
    ['spectrum', { from: 127.17, to: 128.17 }],
  ];
  for (const [lesson, settings] of taken) {
    test(`#${lesson} ${JSON.stringify(settings)} is taken`, () => {
      assert.equal(core.lessonCheck(lesson, settings), null);
    });
  }
  test('a scene is not built where its rule fails', () => {
    assert.equal(core.lessonScene('ladder', 400, 300, { from: 3, to: 3 }), null);
    assert.equal(core.lessonScene('spectrum', 400, 300, { from: 600, to: 300 }), null);
    assert.ok(core.lessonScene('spectrum', 400, 300, { from: 1.3, to: 2.3 }));
  });
  test('a lesson the core does not have is named back', () => {
    assert.deepEqual({ ...core.lessonCheck('optics', {}) }, { lesson: 'optics' });
  });
});

// The display travels in the generic export's look and nowhere else: the
// module keeps none from one call to the next; a look not given is the
// desk's at one device pixel a CSS pixel.
describe('the generic export\'s display', () => {
  const displays = [
    ['explore', { n: 3.5, laps: 3, sum: 1 }, 3, 1],
    ['waves_unrolled', { n: 3, show: 7 }, 2, 1.5],
    ['ladder', { n: 3, from: 3, to: 2 }, 1.25, 2],
    ['spectrum', { gas: 1, air: 1, from: 400, to: 700 }, 0.5, 1],
  ];
  for (const [name, settings, pixelRatio, textScale] of displays) {
    test(`${name} at ${pixelRatio} device pixels a CSS pixel, text × ${textScale}`, () => {
      for (const look of [Desk, Projector]) {
        // Copied at once: a scene's view is valid until the next scene.
        const plain = [...core.lessonScene(name, 480, 360, settings, { look })];
        const byDisplay = [...core.lessonScene(name, 480, 360, settings, { look: { ...look, pixelRatio, textScale } })];
        assert.ok(byDisplay.length);
        assert.notDeepEqual(byDisplay, plain, 'the display reaches the scene');
        assert.deepEqual([...core.lessonScene(name, 480, 360, settings, { look })], plain, 'no display left behind');
        assert.deepEqual([...core.lessonScene(name, 480, 360, settings, { look: { ...look, pixelRatio, textScale } })],
          byDisplay, 'the same display, the same scene');
      }
    });
  }
  test('a look not given is the desk\'s at 1 : 1', () => {
    assert.deepEqual(Object.keys(vocabulary.lookDefaults), [...vocabulary.look]);
    assert.deepEqual([...core.lessonScene('explore', 480, 360)],
      [...core.lessonScene('explore', 480, 360, {}, { look: { ...Desk, pixelRatio: 1, textScale: 1 } })]);
  });
});

describe('the generic export refuses what is not a scene\'s call', () => {
  test('sizes, phases and looks out of range', () => {
    const ok = core.lessonScene('explore', 294, 281);
    assert.ok(ok);
    for (const [width, height] of [[0, 281], [294, 0], [vocabulary.ranges.sceneSide.max + 1, 281], [294.5, 281]]) {
      assert.equal(core.lessonScene('explore', width, height), null, `${width} × ${height}`);
    }
    assert.equal(core.lessonScene('explore', 294, 281, {}, { phase: Number.NaN }), null);
    assert.equal(core.lessonScene('explore', 294, 281, {}, { phase: Infinity }), null);
    for (const look of [{ background: 0x1000000 }, { wave: -1 }, { orbit: 1.5 }, { projector: 2 }, { background: Number.NaN },
      { pixelRatio: 0.2 }, { pixelRatio: 8.5 }, { pixelRatio: Number.NaN }, { textScale: 0.4 }, { textScale: 4.5 },
      { textScale: Infinity }]) {
      assert.equal(core.lessonScene('explore', 294, 281, {}, { look }), null, JSON.stringify(look));
    }
  });
  test('a call with too few or too many values, or none', () => {
    const exports = core.lessonExports;
    const at = exports.zelbrin_scene_input(3);
    assert.equal(exports.zelbrin_scene(0, 294, 281, 0, at, 3, at, 0), 0, 'too few values and no look');
    assert.equal(exports.zelbrin_scene(-1, 294, 281, 0, at, 0, at, 0), 0, 'no such scene');
    assert.equal(exports.zelbrin_scene(vocabulary.scenes.length, 294, 281, 0, at, 0, at, 0), 0, 'no such scene');
    assert.equal(exports.zelbrin_scene_input(100000), 0, 'no room for so many');
    assert.equal(exports.zelbrin_lesson_check(0, at, 1), -1, 'too few values');
    assert.equal(exports.zelbrin_lesson_check(vocabulary.lessons.length, at, 0), -1, 'no such lesson');
    assert.equal(exports.zelbrin_lesson_check(0.5, at, 0), -1, 'no lesson between two');
    assert.equal(exports.zelbrin_scene(Number.NaN, 294, 281, 0, at, 0, at, 0), 0, 'NaN is no scene');
  });
});

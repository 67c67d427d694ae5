// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' module's exports (SceneBinding.cpp) wrapped for the lessons,
// on the core that core-loader.js starts: the scenes, the lessons' numbers,
// the tone, the questions and the vocabulary. It travels with the lessons,
// in their pack (and in zelbrin-core.js for the build's tools and the
// tests), so the first picture does not read it. The core's class is handed
// in (the lessons take it from the page's core), so that the pack carries
// no second copy of the loader.
// A setting as the module takes it, by its control's kind: a switch 0 or 1,
// a choice its index, a set its bits; the default where it is not given.
// What the row cannot hold goes as it is (or NaN), for the module to refuse.
const valueOf = (control, given) => {
  if (given === undefined) return control.default;
  const names = (control.choices || []).map((choice) => choice.name);
  if (control.kind === 'switch' && typeof given === 'boolean') return given ? 1 : 0;
  if (control.kind === 'choice' && typeof given === 'string') return names.indexOf(given);
  if (control.kind === 'set' && Array.isArray(given)) {
    return given.reduce((bits, name) => (names.includes(name) ? bits | (1 << names.indexOf(name)) : Number.NaN), 0);
  }
  return typeof given === 'number' ? given : Number.NaN;
};

export const addLessonWrappers = (ZelbrinCore) => Object.assign(ZelbrinCore.prototype, {
  // The lessons' module's text and numbers at start.
  text(start) { return ZelbrinCore.textIn(this.lessonHeap, start); },

  doubles(start, count) { return new Float64Array(this.lessonHeap.buffer, start, count); },

  // Whether n is whole and how far out of step, the laps' factor, the whole
  // wavelengths and nodes, and Bohr's 2πr and λ in nm for this n and Z.
  explorerNumbers(n, laps, z = 1) {
    const start = this.lessonExports.zelbrin_explorer_numbers(n, laps, z);
    if (!start) return null;
    const v = this.doubles(start, 7);
    return { whole: v[0] !== 0, outOfStep: v[1], lapsFactor: v[2], wholeWavelengths: v[3], nodes: v[4],
      circumferenceNm: v[5], wavelengthNm: v[6] };
  },

  // The atom's level n of Z: radius and wavelength in metres, speed in m/s,
  // angular momentum in ħ, energy in eV; null outside the ranges.
  atomLevel(z, n) {
    const start = this.lessonExports.zelbrin_atom_level(z, n);
    if (!start) return null;
    const v = this.doubles(start, 5);
    return { radius: v[0], speed: v[1], wavelength: v[2], angularMomentum: v[3], energy: v[4] };
  },

  // The level under a point of a ladder of width × height drawn with this
  // jump and in this look (as lessonScene takes it: the picture's own, so
  // that the point lands where it drew); 0 for none, null where the core
  // refused a value.
  ladderLevelAt(width, height, z, from, to, look, x, y) {
    const values = this.lookValues(look);
    const at = this.input(values);
    if (!at) return null;
    const level = this.lessonExports.zelbrin_ladder_level_at(width, height, z, from, to, at, values.length, x, y);
    return level < 0 ? null : level;
  },

  // The bench's lines for a gas code, mode, lower level and air (0 or 1),
  // shortest first: { upper, lower, vacuumNm, airNm (0: none), shownNm,
  // energyEv, region (0 ultraviolet, 1 visible, 2 infrared), series (0
  // none, 1-6 Lyman to Humphreys, 7 Fowler, 8 Pickering) }; null where refused.
  spectrumLines(gas, mode, lower, air) {
    const start = this.lessonExports.zelbrin_spectrum_lines(gas, mode, lower, air ? 1 : 0);
    if (!start) return null;
    const count = this.doubles(start, 1)[0];
    const v = this.doubles(start, 1 + 8 * count);
    return Array.from({ length: count }, (_, i) => {
      const at = 1 + 8 * i;
      return { upper: v[at], lower: v[at + 1], vacuumNm: v[at + 2], airNm: v[at + 3], shownNm: v[at + 4],
        energyEv: v[at + 5], region: v[at + 6], series: v[at + 7] };
    });
  },

  // The strip's left and right x and its range in nm on a picture of this
  // size in this look (as lessonScene takes it); null where refused.
  spectrumLayout(width, height, mode, fromNm, toNm, look) {
    const values = this.lookValues(look);
    const at = this.input(values);
    if (!at) return null;
    const start = this.lessonExports.zelbrin_spectrum_layout(width, height, mode, fromNm, toNm, at, values.length);
    if (!start) return null;
    const [left, right, from, to] = this.doubles(start, 4);
    return { left, right, fromNm: from, toNm: to };
  },

  // A copy of the tone's 16-bit samples.
  toneSamples(n, count) {
    const start = this.lessonExports.zelbrin_tone_samples(n, count);
    return start ? new Int16Array(this.lessonHeap.buffer.slice(start, start + 2 * count)) : null;
  },

  // The lessons' questions with their answers (Challenges.h), from the core.
  challenges() { return JSON.parse(this.text(this.lessonExports.zelbrin_challenges())); },

  // The worksheets' titles by lesson name, as scene texts.
  lessonTitles() { return JSON.parse(this.text(this.lessonExports.zelbrin_lesson_titles())); },

  // A lesson's scene by name ('waves_unrolled'), from its settings by field
  // (a field not given takes its row's default; a switch true or false, a
  // choice its name, a set its names or its bits), at the phase in radians
  // and in the look ({ projector, background, wave, orbit, pixelRatio,
  // textScale }, colours 0xRRGGBB, the display's device pixels a CSS pixel
  // and the page's text size against its default; a key not given takes
  // the vocabulary's lookDefaults): its flattened scene (WireFormat.h) as a
  // view on the module's memory, valid until the next scene; null where the
  // core refused a value or a rule.
  lessonScene(name, width, height, settings = {}, { phase = 0, look = {} } = {}) {
    const rows = this.lessonRows();
    const index = rows.scenes.findIndex((scene) => scene.name === name);
    if (index < 0) return null;
    const values = rows.scenes[index].controls.map((field) => valueOf(rows.sceneControls[name][field], settings[field]));
    const lookValues = this.lookValues(look);
    const at = this.input([...values, ...lookValues]);
    if (!at) return null;
    const start = this.lessonExports.zelbrin_scene(index, width, height, phase, at, values.length,
      at + 8 * values.length, lookValues.length);
    if (!start) return null;
    const all = new Float64Array(this.lessonHeap.buffer);
    return all.subarray(start >> 3, (start >> 3) + all[start >> 3]);
  },

  // A lesson's settings by field checked against its rows and rules without
  // drawing: null where they hold; { field, key } for the first control
  // refused, { rule, fields } for the first rule that fails; { lesson } for
  // a lesson the core does not have.
  lessonCheck(name, settings = {}) {
    const rows = this.lessonRows();
    const index = rows.lessons.findIndex((lesson) => lesson.name === name);
    if (index < 0) return { lesson: name };
    const { controls, rules } = rows.lessons[index];
    const values = controls.map((control) => valueOf(control, settings[control.field]));
    const code = this.lessonExports.zelbrin_lesson_check(index, this.input(values), values.length);
    if (code === 0) return null;
    if (code > 0 && code <= controls.length) return { field: controls[code - 1].field, key: controls[code - 1].key };
    const rule = rules[code - 1 - controls.length];
    return rule ? { rule: rule.name, fields: rule.controls } : { lesson: name };
  },

  // The vocabulary's scenes, lessons and look (its names and defaults),
  // with each scene's controls by field (a scene's controls are those of
  // the lesson that shows it).
  lessonRows() {
    if (!this.lessonRowsRead) {
      const { scenes, lessons, look, lookDefaults } = this.vocabulary();
      const sceneControls = {};
      for (const lesson of lessons) {
        const byField = Object.fromEntries(lesson.controls.map((control) => [control.field, control]));
        for (const scene of lesson.scenes) sceneControls[scene.name] ??= byField;
      }
      this.lessonRowsRead = { scenes, lessons, look, lookDefaults, sceneControls };
    }
    return this.lessonRowsRead;
  },

  // A look by key as the module takes it, in the vocabulary's order, a key
  // not given its default.
  lookValues(look = {}) {
    const { look: keys, lookDefaults } = this.lessonRows();
    return keys.map((key) => Number(look[key] ?? lookDefaults[key]));
  },

  // The values written where the module reads a call's input; its address,
  // or 0 where there is no room for them.
  input(values) {
    const at = this.lessonExports.zelbrin_scene_input(values.length);
    if (at) new Float64Array(this.lessonHeap.buffer, at, values.length).set(values);
    return at;
  },

  // The names and ranges the scenes are read by (WireFormat.h), from the core.
  vocabulary() { return JSON.parse(this.text(this.lessonExports.zelbrin_scene_vocabulary())); }
});

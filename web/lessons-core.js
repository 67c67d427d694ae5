// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' module's exports (SceneBinding.cpp) wrapped for the lessons,
// on the core that core-loader.js starts: the scenes, the lessons' numbers,
// the tone, the questions and the vocabulary. It travels with the lessons,
// in their pack (and in zelbrin-core.js for the build's tools and the
// tests), so the first picture does not read it.
'use strict';

Object.assign(ZelbrinCore.prototype, {
  // The lessons' module's text and numbers at start.
  text(start) { return ZelbrinCore.textIn(this.lessonHeap, start); },

  doubles(start, count) { return new Float64Array(this.lessonHeap.buffer, start, count); },

  // scene('explore', ...) calls zelbrin_scene_explore and gives its
  // flattened scene as a view on the module's memory, valid until the next
  // scene; any zelbrin_scene_* builder goes the same way. null where the
  // core refused a value.
  scene(builder, ...args) {
    const start = this.lessonExports[`zelbrin_scene_${builder}`](...args);
    if (!start) return null;
    const all = new Float64Array(this.lessonHeap.buffer);
    return all.subarray(start >> 3, (start >> 3) + all[start >> 3]);
  },

  // The display the next scenes are built for: device pixels a CSS pixel and
  // the page's text size against its default; false where one is refused.
  sceneDisplay(pixelRatio, textScale) { return this.lessonExports.zelbrin_scene_display(pixelRatio, textScale) === 1; },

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
  // jump and look; 0 for none, null where the core refused a value.
  ladderLevelAt(width, height, z, from, to, projector, x, y) {
    const level = this.lessonExports.zelbrin_ladder_level_at(width, height, z, from, to, projector ? 1 : 0, x, y);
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

  // The strip's left and right x and its range in nm on a picture of this size.
  spectrumLayout(width, height, mode, fromNm, toNm, projector) {
    const start = this.lessonExports.zelbrin_spectrum_layout(width, height, mode, fromNm, toNm, projector ? 1 : 0);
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

  // The names and ranges the scenes are read by (WireFormat.h), from the core.
  vocabulary() { return JSON.parse(this.text(this.lessonExports.zelbrin_scene_vocabulary())); }
});

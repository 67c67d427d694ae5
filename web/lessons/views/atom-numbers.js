// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers in the Explore view: for the view's ion and n, the
// orbit's radius, speed, wavelength, angular momentum and energy from the
// core, the orbits to scale, and the energy ladder, where two levels picked
// by mouse or by keys draw a jump and its light. It follows the Explore
// view's state (the n it has taken, the ion, its projector, whether it
// shows), never its elements; its own choices (the ladder, the keyboard's
// level, the jump) live in a ViewState of their own. The view says a new n
// and what the numbers gain from it; this says a new ion, the ladder's keys
// and jumps, each once.

import { SceneCanvas, viewColours } from '../lib/scene-canvas.js';
import { ViewState } from '../lib/view-state.js';

export class AtomNumbers {
  static SpeedOfLight = 299792458;  // m/s, exact

  constructor(page, painter, explore) {
    Object.assign(this, { page, painter, explore, core: page.core, levels: painter.ranges.level });
    const byId = (id) => document.getElementById(id);
    this.zSelect = byId('atom-z');
    this.valuesList = byId('atom-values');
    this.scaleCanvas = byId('atom-scale');
    this.ladderCell = byId('atom-ladder-cell');
    this.ladder = byId('atom-ladder');
    this.status = byId('atom-status');
    this.followed = explore.state.values;
    // cursor: the level the keys are on; from, to: the jump (0 for none).
    const { levels } = this;
    this.state = new ViewState({
      cursor: { value: 1, ...levels, step: 1 },
      from: { value: 0, min: 0, max: levels.max, step: 1 },
      to: { value: 0, min: 0, max: levels.max, step: 1 },
      ladder: { value: false },
      focused: { value: false },
    });
    this.mine = this.state.values;
    this.makePictures(byId('atom-ladder-words'));
    this.state.subscribe((changed) => this.changed(changed));
    explore.state.subscribe((changed) => {
      if (changed.includes('z')) this.update({ speak: true });
      else if (changed.some((name) => ['n', 'shown', 'projector'].includes(name))) this.update();
    });
    this.wire(byId('atom-show-ladder'));
    this.update();
  }

  say(text) { this.status.textContent = text; }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  // The explorer's n where it is a level, else 0.
  wholeN() {
    const { n } = this.followed;
    return Number.isInteger(n) && n >= this.levels.min && n <= this.levels.max ? n : 0;
  }

  makePictures(ladderWords) {
    const { page, painter, core, mine, followed } = this;
    const look = () => {
      const { background, wave, orbit } = viewColours();
      return [followed.projector ? 1 : 0, background, wave, orbit];
    };
    this.scale = new SceneCanvas(this.scaleCanvas, {
      page, painter, shown: () => followed.shown && this.wholeN() > 0,
      build: (width, height) => core.scene('scale', width, height, followed.z, this.wholeN(), ...look()),
      name: (words) => page.tr('The atom to scale: %1', words),
    });
    this.ladderPicture = new SceneCanvas(this.ladder, {
      page, painter, words: ladderWords, shown: () => followed.shown && mine.ladder,
      build: (width, height) => core.scene('ladder', width, height, followed.z, this.wholeN(), mine.from, mine.to,
        mine.focused ? mine.cursor : 0, ...look()),
      name: (words) => page.tr('The energy ladder: %1', words),
    });
  }

  // The numbers, one line each; for a non-whole n, why there are none.
  numberLines() {
    const { tr } = this.page;
    const n = this.wholeN();
    if (!n) {
      return [tr('n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.', this.number(this.followed.n, 2))];
    }
    const { z } = this.followed;
    const level = this.core.atomLevel(z, n);
    const nm = 1e9;
    return [
      tr('r = %1 nm = n²/Z × a₀ = %2 × a₀', this.number(level.radius * nm, 4), this.number((n * n) / z, 4)),
      tr('v = %1 km/s = %2 % of c', this.number(level.speed / 1e3, 1),
        this.number((100 * level.speed) / AtomNumbers.SpeedOfLight, 3)),
      tr('λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm', this.number(level.wavelength * nm, 4),
        this.number(n * level.wavelength * nm, 4), this.number(2 * Math.PI * level.radius * nm, 4)),
      tr('L = nħ = %1 ħ', this.number(level.angularMomentum, 0)),
      tr('E = %1 eV', this.number(level.energy, 3)),
    ];
  }

  showNumbers() {
    const lines = this.numberLines();
    this.valuesList.replaceChildren(...lines.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    return lines;
  }

  // The ladder is a control whose value is the keyboard's level.
  showCursor() {
    this.ladder.setAttribute('aria-valuenow', String(this.mine.cursor));
    this.ladder.setAttribute('aria-valuetext', this.levelText(this.mine.cursor));
  }

  paint() {
    this.scaleCanvas.hidden = !this.wholeN();
    this.scale.paint();
    this.ladderPicture.paint();
  }

  update({ speak = false } = {}) {
    if (!this.followed.shown) return;
    this.zSelect.value = String(this.followed.z);
    const lines = this.showNumbers();
    this.showCursor();
    this.paint();
    if (speak) this.say(`${this.page.tr(this.zSelect.selectedOptions[0].dataset.text)}: ${lines.join('; ')}`);
  }

  changed(changed) {
    if (changed.includes('ladder')) {
      this.ladderCell.hidden = !this.mine.ladder;
      this.explore.arrange();
    }
    if (changed.includes('cursor')) this.showCursor();
    this.ladderPicture.paint();
  }

  // --- Picking levels: the first pick starts a jump, the second ends it.
  jumpWords() {
    return (this.ladderPicture.scene?.items ?? [])
      .filter((item) => item.kind === 'label' && (item.role === 'jump' || item.role === 'swatch'))
      .map((item) => this.painter.labelText(item, this.page.i18n)).join('; ');
  }

  pick(level) {
    const { mine, state } = this;
    if (level < this.levels.min || level > this.levels.max) return;
    if (!mine.from || mine.to || level === mine.from) {
      state.set({ cursor: level, from: level, to: 0 });
      this.say(this.page.tr('From level %1: pick a second level.', level));
      return;
    }
    state.set({ cursor: level, to: level });
    this.say(this.jumpWords());
  }

  levelText(level) {
    const energy = this.core.atomLevel(this.followed.z, level)?.energy ?? 0;
    return this.page.tr('Level %1: %2 eV', level, this.number(energy, 3));
  }

  // Up and Down move the keyboard's level (the ladder's value text says it),
  // Enter or Space picks it, Escape clears the jump.
  ladderKeys(e) {
    const { mine, state, levels } = this;
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };
    if (Object.hasOwn(moves, e.key) || e.key === 'Home' || e.key === 'End') {
      const wanted = e.key === 'Home' ? levels.min : e.key === 'End' ? levels.max : mine.cursor + moves[e.key];
      state.set({ cursor: wanted });
    } else if (e.key === 'Enter' || e.key === ' ') {
      this.pick(mine.cursor);
    } else if (e.key === 'Escape' && (mine.from || mine.to)) {
      state.set({ from: 0, to: 0 });
      this.say(this.page.tr('pick two levels to see the light of a jump'));
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  }

  ladderClick(e) {
    const { ladder, mine, followed } = this;
    const ratio = ladder.width / Math.max(1, ladder.clientWidth);
    const box = ladder.getBoundingClientRect();
    const level = this.core.ladderLevelAt(ladder.width, ladder.height, followed.z, mine.from, mine.to,
      followed.projector, (e.clientX - box.left) * ratio - 0.5, (e.clientY - box.top) * ratio - 0.5);
    if (level) this.pick(level);
  }

  wire(ladderBox) {
    const { ladder, state } = this;
    this.zSelect.addEventListener('change', () => this.explore.state.set({ z: Number(this.zSelect.value) }));
    ladderBox.addEventListener('change', () => state.set({ ladder: ladderBox.checked }));
    state.subscribe(() => { ladderBox.checked = this.mine.ladder; });
    ladder.addEventListener('keydown', (e) => this.ladderKeys(e));
    ladder.addEventListener('click', (e) => this.ladderClick(e));
    ladder.addEventListener('focus', () => state.set({ focused: true }));
    ladder.addEventListener('blur', () => state.set({ focused: false }));
    this.page.onLanguage(() => this.update());
  }
}

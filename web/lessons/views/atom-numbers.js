// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers, a part of a view (Explore's side column, and the
// view of their own, numbers-view.js): for the view's ion and n, the orbit's
// radius, speed, wavelength, angular momentum and energy from the core, the
// orbits to scale, and the energy ladder, where two levels picked by mouse
// or by keys draw a jump and its light. It follows its view's state (n, z,
// ladder, from, to), never its elements; the keyboard's level and a first
// pick waiting for its second are its own, so that the address only ever
// holds a whole jump. It says a new ion, the ladder's keys and jumps, each
// once.
import { ViewState } from '../lib/view-state.js';

// Marks a text the table of texts carries (text-table.mjs collects it).
const marked = (text) => text;

export class AtomNumbers {
  static SpeedOfLight = 299792458;  // m/s, exact

  // The ions' names for the menu of Z.
  static IonWords = {
    1: marked('hydrogen H (Z = 1)'), 2: marked('helium ion He⁺ (Z = 2)'), 3: marked('lithium ion Li²⁺ (Z = 3)'),
  };

  // view: the LessonView it is part of; ids: its elements' (values, scale,
  // ladderCell, ladder, ladderWords, status, zSelect).
  constructor(view, ids) {
    Object.assign(this, { view, page: view.page, painter: view.painter, core: view.core });
    for (const [name, id] of Object.entries(ids)) this[name] = document.getElementById(id);
    this.levels = view.control('from');
    this.followed = view.values;
    // cursor: the level the keys are on; pending: a first pick, or 0.
    this.state = new ViewState({
      cursor: { value: 1, min: this.levels.min, max: this.levels.max, step: 1 },
      pending: { value: 0, min: 0, max: this.levels.max, step: 1 },
      focused: { value: false },
    });
    this.mine = this.state.values;
    this.pictures = this.makePictures();
    this.state.subscribe((changed) => this.changed(changed));
  }

  say(text) { this.status.textContent = text; }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  // The view's n where it is a level, else 0.
  wholeN() {
    const { n } = this.followed;
    return Number.isInteger(n) && n >= this.levels.min && n <= this.levels.max ? n : 0;
  }

  // The jump drawn: the view's, or none while a first pick waits.
  jump() { return this.mine.pending ? { from: 0, to: 0 } : { from: this.followed.from, to: this.followed.to }; }

  makePictures() {
    const { view } = this;
    this.scalePicture = view.picture(this.scale, 'scale', {
      name: marked('The atom to scale: %1'),
      settings: () => ({ z: this.followed.z, n: this.wholeN() }),
      shown: () => view.shown && this.wholeN() > 0,
    });
    this.ladderPicture = view.picture(this.ladder, 'ladder', {
      name: marked('The energy ladder: %1'), words: this.ladderWords,
      settings: () => ({ z: this.followed.z, n: this.wholeN(), ...this.jump(), cursor: this.mine.focused ? this.mine.cursor : 0 }),
      shown: () => view.shown && this.followed.ladder,
    });
    return [this.scalePicture, this.ladderPicture];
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
    this.values.replaceChildren(...lines.map((line) => {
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

  // What the view shows of it, before the view paints (changed: the view's
  // fields that changed, null for all): its numbers, its ladder or none;
  // a new ion is said with its numbers.
  show(changed = null) {
    if (changed && !changed.some((name) => ['n', 'z', 'ladder', 'from', 'to'].includes(name))) return;
    this.ladderCell.hidden = !this.followed.ladder;
    this.scale.hidden = !this.wholeN();
    this.showCursor();
    const lines = this.showNumbers();
    if (changed?.includes('z') && !this.view.reading) {
      this.say(`${this.page.tr(this.zSelect.selectedOptions[0].dataset.text)}: ${lines.join('; ')}`);
    }
  }

  changed(changed) {
    if (changed.includes('cursor')) this.showCursor();
    this.ladderPicture.paint();
  }

  // --- Picking levels: the first pick waits, the second makes the jump.
  jumpWords() {
    return (this.ladderPicture.scene?.items ?? [])
      .filter((item) => item.kind === 'label' && (item.role === 'jump' || item.role === 'swatch'))
      .map((item) => this.painter.labelText(item, this.page.i18n)).join('; ');
  }

  pick(level) {
    const { mine, state, levels } = this;
    if (level < levels.min || level > levels.max) return;
    if (!mine.pending || level === mine.pending) {
      state.set({ cursor: level, pending: level });
      this.say(this.page.tr('From level %1: pick a second level.', level));
      return;
    }
    const from = mine.pending;
    state.set({ cursor: level, pending: 0 });
    this.view.state.set({ from, to: level });
    this.say(this.jumpWords());
  }

  clear() {
    this.state.set({ pending: 0 });
    this.view.state.set({ from: 0, to: 0 });
    this.say(this.page.tr('pick two levels to see the light of a jump'));
  }

  levelText(level) {
    const energy = this.core.atomLevel(this.followed.z, level)?.energy ?? 0;
    return this.page.tr('Level %1: %2 eV', level, this.number(energy, 3));
  }

  // Up and Down move the keyboard's level (the ladder's value text says it),
  // Enter or Space picks it, Escape clears the jump; Escape stays here even
  // with no jump to clear, so that it never leaves the lesson from the ladder.
  ladderKeys(e) {
    const { mine, state, levels } = this;
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };
    if (Object.hasOwn(moves, e.key) || e.key === 'Home' || e.key === 'End') {
      const wanted = e.key === 'Home' ? levels.min : e.key === 'End' ? levels.max : mine.cursor + moves[e.key];
      state.set({ cursor: wanted });
    } else if (e.key === 'Enter' || e.key === ' ') {
      this.pick(mine.cursor);
    } else if (e.key === 'Escape') {
      if (mine.pending || this.followed.from || this.followed.to) this.clear();
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  }

  ladderClick(e) {
    const { ladder, followed } = this;
    const ratio = ladder.width / Math.max(1, ladder.clientWidth);
    const box = ladder.getBoundingClientRect();
    const { from, to } = this.jump();
    const level = this.core.ladderLevelAt(ladder.width, ladder.height, followed.z, from, to,
      this.view.look(), (e.clientX - box.left) * ratio - 0.5, (e.clientY - box.top) * ratio - 0.5);
    if (level) this.pick(level);
  }

  wire() {
    const { ladder, state, levels } = this;
    ladder.setAttribute('aria-valuemin', String(levels.min));
    ladder.setAttribute('aria-valuemax', String(levels.max));
    ladder.addEventListener('keydown', (e) => this.ladderKeys(e));
    ladder.addEventListener('click', (e) => this.ladderClick(e));
    ladder.addEventListener('focus', () => state.set({ focused: true }));
    ladder.addEventListener('blur', () => state.set({ focused: false }));
  }
}

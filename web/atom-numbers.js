// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers in the Explore view: for the chosen ion and the
// explorer's n, the orbit's radius, speed, wavelength, angular momentum and
// energy from the core, the orbits to scale, and the energy ladder, where two
// levels picked by mouse or by keys draw a jump and its light. Every value
// and jump is said in a polite live region. It follows the Explore view's
// state (the n it has taken, its projector, whether it shows), never its
// elements; its own choices live in a ViewState of their own.

class AtomNumbers {
  static SpeedOfLight = 299792458;  // m/s, exact

  constructor(page, painter, explore) {
    Object.assign(this, { page, painter, core: page.core, levels: painter.ranges.level });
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
      z: { value: 1, ...painter.ranges.nuclearCharge, step: 1 },
      cursor: { value: 1, ...levels, step: 1 },
      from: { value: 0, min: 0, max: levels.max, step: 1 },
      to: { value: 0, min: 0, max: levels.max, step: 1 },
      ladder: { value: false },
    });
    this.mine = this.state.values;
    this.makePictures();
    this.state.subscribe((changed) => this.changed(changed));
    explore.state.subscribe((changed) => {
      if (changed.includes('n')) this.update({ speak: true });
      else if (changed.includes('shown')) this.update();
      else if (changed.includes('projector')) this.paint();
    });
    this.wire(byId('atom-show-ladder'));
    this.update();
  }

  say(text) { this.status.textContent = text; }

  colours() { return viewColours(this.followed.projector); }

  // The explorer's n where it is a level, else 0.
  wholeN() {
    const { n } = this.followed;
    return Number.isInteger(n) && n >= this.levels.min && n <= this.levels.max ? n : 0;
  }

  makePictures() {
    const { page, painter, core, mine, followed } = this;
    this.scale = new SceneCanvas(this.scaleCanvas, {
      page, painter, shown: () => followed.shown && this.wholeN() > 0,
      build: (width, height) => {
        const { background, wave, orbit } = this.colours();
        return core.scene('scale', width, height, mine.z, this.wholeN(), background, wave, orbit);
      },
      name: (words) => page.tr('The atom to scale: %1', words),
    });
    this.ladderPicture = new SceneCanvas(this.ladder, {
      page, painter, shown: () => followed.shown && mine.ladder,
      build: (width, height) => {
        const { background, wave, orbit } = this.colours();
        return core.scene('ladder', width, height, mine.z, this.wholeN(), mine.from, mine.to, background, wave, orbit);
      },
      name: (words) => page.tr('The energy ladder: %1', words),
    });
  }

  // The numbers, one line each; for a non-whole n, why there are none.
  numberLines() {
    const { tr } = this.page;
    const format = this.painter.formatNumber;
    const n = this.wholeN();
    if (!n) {
      return [tr('n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.', format(this.followed.n, 2))];
    }
    const { z } = this.mine;
    const level = this.core.atomLevel(z, n);
    const nm = 1e9;
    return [
      tr('r = %1 nm = n²/Z × a₀ = %2 × a₀', format(level.radius * nm, 4), format((n * n) / z, 4)),
      tr('v = %1 km/s = %2 % of c', format(level.speed / 1e3, 1), format((100 * level.speed) / AtomNumbers.SpeedOfLight, 3)),
      tr('λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm', format(level.wavelength * nm, 4),
        format(n * level.wavelength * nm, 4), format(2 * Math.PI * level.radius * nm, 4)),
      tr('L = nħ = %1 ħ', format(level.angularMomentum, 0)),
      tr('E = %1 eV', format(level.energy, 3)),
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

  // The level the keys are on, outlined while the ladder has the focus.
  markCursor(scene) {
    if (!scene || document.activeElement !== this.ladder) return;
    const line = scene.items.find((item) => item.kind === 'polyline' && item.index === this.mine.cursor
      && (item.role === 'level' || item.role === 'highlight'));
    if (!line) return;
    const context = this.ladder.getContext('2d');
    const [a, b] = [line.points[0], line.points[line.points.length - 1]];
    context.save();
    context.strokeStyle = this.painter.css(this.colours().wave);
    context.lineWidth = 2;
    context.setLineDash([4, 3]);
    context.strokeRect(a.x - 4, a.y - 6, b.x - a.x + 8, 12);
    context.restore();
  }

  paintLadder() { this.markCursor(this.ladderPicture.paint()); }

  paint() {
    this.scaleCanvas.hidden = !this.wholeN();
    this.scale.paint();
    this.paintLadder();
  }

  update({ speak = false } = {}) {
    if (!this.followed.shown) return;
    const lines = this.showNumbers();
    this.paint();
    if (speak) this.say(`${this.page.tr(this.zSelect.selectedOptions[0].dataset.text)}: ${lines.join('; ')}`);
  }

  changed(changed) {
    if (changed.includes('z')) {
      this.update({ speak: true });
    } else if (changed.includes('ladder')) {
      this.ladderCell.hidden = !this.mine.ladder;
      this.paintLadder();
    } else if (changed.some((name) => ['cursor', 'from', 'to'].includes(name))) {
      this.paintLadder();
    }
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
    return this.page.tr('Level %1: %2 eV', level, this.painter.formatNumber(this.core.atomLevel(this.mine.z, level).energy, 3));
  }

  ladderKeys(e) {
    const { mine, state, levels } = this;
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };
    if (Object.hasOwn(moves, e.key) || e.key === 'Home' || e.key === 'End') {
      const wanted = e.key === 'Home' ? levels.min : e.key === 'End' ? levels.max : mine.cursor + moves[e.key];
      state.set({ cursor: wanted });
      this.say(this.levelText(mine.cursor));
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
    const { ladder } = this;
    const ratio = ladder.width / Math.max(1, ladder.clientWidth);
    const box = ladder.getBoundingClientRect();
    const level = this.core.ladderLevelAt(ladder.width, ladder.height, this.mine.z,
      (e.clientX - box.left) * ratio - 0.5, (e.clientY - box.top) * ratio - 0.5);
    if (level) this.pick(level);
  }

  wire(ladderBox) {
    const { ladder, state } = this;
    this.zSelect.addEventListener('change', () => state.set({ z: Number(this.zSelect.value) }));
    ladderBox.addEventListener('change', () => state.set({ ladder: ladderBox.checked }));
    ladder.addEventListener('keydown', (e) => this.ladderKeys(e));
    ladder.addEventListener('click', (e) => this.ladderClick(e));
    ladder.addEventListener('focus', () => this.paintLadder());
    ladder.addEventListener('blur', () => this.paintLadder());
    this.page.onLanguage(() => this.update());
  }
}

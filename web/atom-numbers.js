// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers in the Explore view: for the chosen ion and the
// explorer's n, the orbit's radius, speed, wavelength, angular momentum and
// energy from the core, the orbits to scale, and the energy ladder, where two
// levels picked by mouse or by keys draw a jump and its light. Every value
// and jump is said in a polite live region. It follows the Explore view's
// state (the n it has taken, its projector, whether it shows), never its
// elements; its own choices live in a ViewState of their own.

const createAtomNumbers = (page, painter, explore) => {
  const { core, tr } = page;
  const byId = (id) => document.getElementById(id);
  const SpeedOfLight = 299792458;  // m/s, exact
  const format = painter.formatNumber;
  const { level: levels } = painter.ranges;
  const zSelect = byId('atom-z');
  const valuesList = byId('atom-values');
  const scaleCanvas = byId('atom-scale');
  const ladderBox = byId('atom-show-ladder');
  const ladderCell = byId('atom-ladder-cell');
  const ladder = byId('atom-ladder');
  const status = byId('atom-status');
  const followed = explore.state.values;

  // cursor: the level the keys are on; from, to: the jump (0 for none).
  const state = new ViewState({
    z: { value: 1, ...painter.ranges.nuclearCharge, step: 1 },
    cursor: { value: 1, ...levels, step: 1 },
    from: { value: 0, min: 0, max: levels.max, step: 1 },
    to: { value: 0, min: 0, max: levels.max, step: 1 },
    ladder: { value: false },
  });
  const mine = state.values;
  const say = (text) => { status.textContent = text; };
  // The explorer's n where it is a level, else 0.
  const wholeN = () => {
    const n = followed.n;
    return Number.isInteger(n) && n >= levels.min && n <= levels.max ? n : 0;
  };
  const colours = () => viewColours(followed.projector);

  // --- The numbers, one line each; for a non-whole n, why there are none.
  const numberLines = () => {
    const n = wholeN();
    if (!n) {
      return [tr('n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.', format(followed.n, 2))];
    }
    const level = core.atomLevel(mine.z, n);
    const nm = 1e9;
    return [
      tr('r = %1 nm = n²/Z × a₀ = %2 × a₀', format(level.radius * nm, 4), format((n * n) / mine.z, 4)),
      tr('v = %1 km/s = %2 % of c', format(level.speed / 1e3, 1), format((100 * level.speed) / SpeedOfLight, 3)),
      tr('λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm', format(level.wavelength * nm, 4),
        format(n * level.wavelength * nm, 4), format(2 * Math.PI * level.radius * nm, 4)),
      tr('L = nħ = %1 ħ', format(level.angularMomentum, 0)),
      tr('E = %1 eV', format(level.energy, 3)),
    ];
  };
  const showNumbers = () => {
    const lines = numberLines();
    valuesList.replaceChildren(...lines.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    return lines;
  };

  // --- Pictures at their canvases' device size.
  const scale = new SceneCanvas(scaleCanvas, {
    page, painter, shown: () => followed.shown && wholeN() > 0,
    build: (width, height) => {
      const { background, wave, orbit } = colours();
      return core.scene('scale', width, height, mine.z, wholeN(), background, wave, orbit);
    },
    name: (words) => tr('The atom to scale: %1', words),
  });
  const ladderPicture = new SceneCanvas(ladder, {
    page, painter, shown: () => followed.shown && mine.ladder,
    build: (width, height) => {
      const { background, wave, orbit } = colours();
      return core.scene('ladder', width, height, mine.z, wholeN(), mine.from, mine.to, background, wave, orbit);
    },
    name: (words) => tr('The energy ladder: %1', words),
  });
  // The level the keys are on, outlined while the ladder has the focus.
  const markCursor = (scene) => {
    if (!scene || document.activeElement !== ladder) return;
    const line = scene.items.find((item) => item.kind === 'polyline' && item.index === mine.cursor
      && (item.role === 'level' || item.role === 'highlight'));
    if (!line) return;
    const context = ladder.getContext('2d');
    const [a, b] = [line.points[0], line.points[line.points.length - 1]];
    context.save();
    context.strokeStyle = painter.css(colours().wave);
    context.lineWidth = 2;
    context.setLineDash([4, 3]);
    context.strokeRect(a.x - 4, a.y - 6, b.x - a.x + 8, 12);
    context.restore();
  };
  const paintLadder = () => markCursor(ladderPicture.paint());
  const paint = () => {
    scaleCanvas.hidden = !wholeN();
    scale.paint();
    paintLadder();
  };
  const update = ({ speak = false } = {}) => {
    if (!followed.shown) return;
    const lines = showNumbers();
    paint();
    if (speak) say(`${tr(zSelect.selectedOptions[0].dataset.text)}: ${lines.join('; ')}`);
  };

  // --- Picking levels: the first pick starts a jump, the second ends it.
  const jumpWords = () => (ladderPicture.scene?.items ?? [])
    .filter((item) => item.kind === 'label' && (item.role === 'jump' || item.role === 'swatch'))
    .map((item) => painter.labelText(item, page.i18n)).join('; ');
  const pick = (level) => {
    if (level < levels.min || level > levels.max) return;
    if (!mine.from || mine.to || level === mine.from) {
      state.set({ cursor: level, from: level, to: 0 });
      say(tr('From level %1: pick a second level.', level));
      return;
    }
    state.set({ cursor: level, to: level });
    say(jumpWords());
  };
  const levelText = (level) => tr('Level %1: %2 eV', level, format(core.atomLevel(mine.z, level).energy, 3));
  const ladderKeys = (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };
    if (Object.hasOwn(moves, e.key) || e.key === 'Home' || e.key === 'End') {
      const wanted = e.key === 'Home' ? levels.min : e.key === 'End' ? levels.max : mine.cursor + moves[e.key];
      state.set({ cursor: wanted });
      say(levelText(mine.cursor));
    } else if (e.key === 'Enter' || e.key === ' ') {
      pick(mine.cursor);
    } else if (e.key === 'Escape' && (mine.from || mine.to)) {
      state.set({ from: 0, to: 0 });
      say(tr('pick two levels to see the light of a jump'));
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  };
  const ladderClick = (e) => {
    const ratio = ladder.width / Math.max(1, ladder.clientWidth);
    const box = ladder.getBoundingClientRect();
    const level = core.ladderLevelAt(ladder.width, ladder.height, mine.z, (e.clientX - box.left) * ratio - 0.5,
      (e.clientY - box.top) * ratio - 0.5);
    if (level) pick(level);
  };

  state.subscribe((changed) => {
    if (changed.includes('z')) {
      update({ speak: true });
    } else if (changed.includes('ladder')) {
      ladderCell.hidden = !mine.ladder;
      paintLadder();
    } else if (changed.some((name) => ['cursor', 'from', 'to'].includes(name))) {
      paintLadder();
    }
  });
  explore.state.subscribe((changed) => {
    if (changed.includes('n')) update({ speak: true });
    else if (changed.includes('shown')) update();
    else if (changed.includes('projector')) paint();
  });
  zSelect.addEventListener('change', () => state.set({ z: Number(zSelect.value) }));
  ladderBox.addEventListener('change', () => state.set({ ladder: ladderBox.checked }));
  ladder.addEventListener('keydown', ladderKeys);
  ladder.addEventListener('click', ladderClick);
  ladder.addEventListener('focus', paintLadder);
  ladder.addEventListener('blur', paintLadder);
  page.onLanguage(() => update());
  update();
};

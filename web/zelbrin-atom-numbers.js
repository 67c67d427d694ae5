// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers in the Explore view: for the chosen ion and the
// explorer's n, the orbit's radius, speed, wavelength, angular momentum and
// energy from the core, the orbits to scale, and the energy ladder, where two
// levels picked by mouse or by keys draw a jump and its light. Every value
// and jump is said in a polite live region. Wired only once the page's
// script has drawn its first picture.
(() => {
  const byId = (id) => document.getElementById(id);
  const marked = (source) => source;
  const SpeedOfLight = 299792458;  // m/s, exact

  const init = (page) => {
    const { core, tr } = page;
    const painter = zelbrinScenePainter;
    const format = painter.formatNumber;
    const view = byId('explore-view');
    const nField = byId('explore-n');
    const nSlider = byId('explore-n-slider');
    const projector = byId('explore-projector');
    const zSelect = byId('atom-z');
    const values = byId('atom-values');
    const scaleCanvas = byId('atom-scale');
    const ladderBox = byId('atom-show-ladder');
    const ladderCell = byId('atom-ladder-cell');
    const ladder = byId('atom-ladder');
    const status = byId('atom-status');

    // cursor: the level the keys are on; from, to: the jump (0 for none).
    const state = { z: 1, cursor: 1, from: 0, to: 0 };
    let ladderScene = null;
    const say = (text) => { status.textContent = text; };
    const currentN = () => Number(nField.value);
    const wholeN = () => {
      const n = currentN();
      return Number.isInteger(n) && n >= 1 && n <= 10 ? n : 0;
    };
    const colours = () => painter.viewColours(projector.getAttribute('aria-pressed') === 'true');

    // --- The numbers, one line each; for a non-whole n, why there are none.
    const numberLines = () => {
      const n = wholeN();
      if (!n) {
        return [tr('n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.', format(currentN(), 2))];
      }
      const level = core.atomLevel(state.z, n);
      const nm = 1e9;
      return [
        tr('r = %1 nm = n²/Z × a₀ = %2 × a₀', format(level.radius * nm, 4), format((n * n) / state.z, 4)),
        tr('v = %1 km/s = %2 % of c', format(level.speed / 1e3, 1), format((100 * level.speed) / SpeedOfLight, 3)),
        tr('λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm', format(level.wavelength * nm, 4),
          format(n * level.wavelength * nm, 4), format(2 * Math.PI * level.radius * nm, 4)),
        tr('L = nħ = %1 ħ', format(level.angularMomentum, 0)),
        tr('E = %1 eV', format(level.energy, 3)),
      ];
    };
    const showNumbers = () => {
      const lines = numberLines();
      values.replaceChildren(...lines.map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
      }));
      return lines;
    };

    // --- Pictures at their canvases' device size.
    const paintScene = (canvas, buffer, name) => {
      const scene = painter.read(buffer);
      if (!scene) return null;
      if (canvas.width !== scene.width) canvas.width = scene.width;
      if (canvas.height !== scene.height) canvas.height = scene.height;
      painter.paint(canvas.getContext('2d'), scene, tr);
      const words = scene.items.filter((item) => item.kind === 'label').map((item) => painter.labelText(item, tr));
      canvas.setAttribute('aria-label', tr(name, words.join('; ')));
      return scene;
    };
    const paintScale = () => {
      const n = wholeN();
      scaleCanvas.hidden = !n;
      if (!n) return;
      const [width, height] = painter.deviceSize(scaleCanvas);
      const { background, wave, orbit } = colours();
      paintScene(scaleCanvas, core.scene('scale', width, height, state.z, n, background, wave, orbit),
        marked('The atom to scale: %1'));
    };
    // The level the keys are on, outlined while the ladder has the focus.
    const markCursor = () => {
      if (!ladderScene || document.activeElement !== ladder) return;
      const line = ladderScene.items.find((item) => item.kind === 'polyline' && item.index === state.cursor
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
    const paintLadder = () => {
      if (ladderCell.hidden) return;
      const [width, height] = painter.deviceSize(ladder);
      const { background, wave, orbit } = colours();
      ladderScene = paintScene(ladder, core.scene('ladder', width, height, state.z, wholeN(), state.from, state.to,
        background, wave, orbit), marked('The energy ladder: %1'));
      markCursor();
    };
    const paint = () => {
      if (view.hidden) return;
      paintScale();
      paintLadder();
    };
    const update = ({ speak = false } = {}) => {
      if (view.hidden) return;
      const lines = showNumbers();
      paint();
      if (speak) say(`${tr(zSelect.selectedOptions[0].dataset.text)}: ${lines.join('; ')}`);
    };

    // --- Picking levels: the first pick starts a jump, the second ends it.
    const jumpWords = () => (ladderScene?.items ?? [])
      .filter((item) => item.kind === 'label' && (item.role === 'jump' || item.role === 'swatch'))
      .map((item) => painter.labelText(item, tr)).join('; ');
    const pick = (level) => {
      if (level < 1 || level > 10) return;
      state.cursor = level;
      if (!state.from || state.to || level === state.from) {
        state.from = level;
        state.to = 0;
        paintLadder();
        say(tr('From level %1: pick a second level.', level));
        return;
      }
      state.to = level;
      paintLadder();
      say(jumpWords());
    };
    const levelText = (level) => tr('Level %1: %2 eV', level, format(core.atomLevel(state.z, level).energy, 3));
    const ladderKeys = (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const moves = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };
      if (Object.hasOwn(moves, e.key) || e.key === 'Home' || e.key === 'End') {
        const wanted = e.key === 'Home' ? 1 : e.key === 'End' ? 10 : state.cursor + moves[e.key];
        state.cursor = Math.min(10, Math.max(1, wanted));
        paintLadder();
        say(levelText(state.cursor));
      } else if (e.key === 'Enter' || e.key === ' ') {
        pick(state.cursor);
      } else if (e.key === 'Escape' && (state.from || state.to)) {
        state.from = 0;
        state.to = 0;
        paintLadder();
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
      const level = core.ladderLevelAt(ladder.width, ladder.height, state.z, (e.clientX - box.left) * ratio - 0.5,
        (e.clientY - box.top) * ratio - 0.5);
      if (level) pick(level);
    };

    zSelect.addEventListener('change', () => {
      state.z = Number(zSelect.value);
      update({ speak: true });
    });
    ladderBox.addEventListener('change', () => {
      ladderCell.hidden = !ladderBox.checked;
      paintLadder();
      // The stage's other pictures share their room with it now.
      window.dispatchEvent(new Event('resize'));
    });
    ladder.addEventListener('keydown', ladderKeys);
    ladder.addEventListener('click', ladderClick);
    ladder.addEventListener('focus', paintLadder);
    ladder.addEventListener('blur', paintLadder);
    // The explorer's n is shown in its slider's words; a change there is a new n.
    new MutationObserver(() => update({ speak: true })).observe(nSlider, { attributeFilter: ['aria-valuetext'] });
    new MutationObserver(() => update()).observe(view, { attributeFilter: ['hidden'] });
    new MutationObserver(paint).observe(projector, { attributeFilter: ['aria-pressed'] });
    byId('language').addEventListener('change', () => update());
    new ResizeObserver(paint).observe(scaleCanvas);
    new ResizeObserver(paintLadder).observe(ladder);
    update();
  };

  if (window.zelbrinPage) init(window.zelbrinPage);
  else document.addEventListener('zelbrin-started', () => init(window.zelbrinPage), { once: true });
})();

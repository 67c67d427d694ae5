// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bench: the light of a gas (H, D, He⁺, Li²⁺) from a hot gas,
// through a cool gas or from a hot solid, on a strip linear in wavelength
// that zooms to 1 nm; its lines as a list a screen reader walks, the picked
// one's jump on the ladder; and an unknown sample to name. Its values live in
// one ViewState that the address follows; its elements only show them.

import { SceneCanvas, viewColours } from '../lib/scene-canvas.js';
import { ViewAddress } from '../lib/view-address.js';
import { ViewState } from '../lib/view-state.js';

export class SpectrumView {
  static Zoom = 2;  // each Zoom in or out halves or doubles the range

  constructor(page, painter) {
    Object.assign(this, { page, painter, core: page.core, ranges: painter.ranges });
    this.gases = painter.choices.gas;
    this.modes = painter.choices.mode;
    const byId = (id) => document.getElementById(id);
    this.byId = byId;
    // By their ids without "spectrum-", in camel case.
    this.elements = Object.fromEntries(['atom', 'spectrum-view', 'spectrum-open', 'spectrum-stage', 'spectrum-strip',
      'spectrum-sample-strip', 'spectrum-sample-cell', 'spectrum-ladder', 'spectrum-gas', 'spectrum-lower',
      'spectrum-lower-row', 'spectrum-air', 'spectrum-from', 'spectrum-to', 'spectrum-zoom-in', 'spectrum-zoom-out',
      'spectrum-zoom-visible', 'spectrum-zoom-all', 'spectrum-lines', 'spectrum-status', 'spectrum-sample',
      'spectrum-guess', 'spectrum-check', 'spectrum-fullscreen', 'spectrum-close']
      .map((id) => [id.replace(/^spectrum-/, '').replace(/-(.)/g, (whole, c) => c.toUpperCase()), byId(id)]));
    this.wired = false;
    this.lines = [];
    // By the core's series codes: none, Lyman to Humphreys, Fowler, Pickering.
    const { marked } = page.i18n;
    this.seriesTexts = [null, marked('Lyman series'), marked('Balmer series'), marked('Paschen series'),
      marked('Brackett series'), marked('Pfund series'), marked('Humphreys series'), marked('Fowler series'),
      marked('Pickering series')];
    this.state = new ViewState({
      gas: { value: 'H' },
      mode: { value: 'emission' },
      lower: { value: 1, min: 1, max: 2, step: 1 },
      air: { value: false },
      from: { value: 10, min: 1, max: 49999, step: 0.01 },
      to: { value: 2000, min: 2, max: 50000, step: 0.01 },
      picked: { value: '' },  // "upper-lower", or none
      sample: { value: '' },  // the unknown sample's gas, or none
      solved: { value: false },
      shown: { value: false },
    });
    this.values = this.state.values;
    this.pictures = this.makePictures();
    this.state.subscribe((changed) => this.changed(changed));
    this.elements.open.addEventListener('click', () => this.openFrom(null));
    window.addEventListener('hashchange', () => this.followAddress());
  }

  gasCode(gas = this.values.gas) { return this.gases.indexOf(gas); }

  modeCode() { return this.modes.indexOf(this.values.mode); }

  pickedLevels() {
    const [upper = 0, lower = 0] = this.values.picked.split('-').map(Number);
    return [upper, lower];
  }

  makePictures() {
    const { page, painter, core, values } = this;
    const { marked } = page.i18n;
    const stripName = marked('The spectrum: %1'), ladderName = marked('The energy ladder: %1');
    const strip = (canvas, gasOf, named, shown) => new SceneCanvas(canvas, {
      page, painter, shown,
      build: (width, height) => {
        const { background, wave, orbit } = viewColours();
        const [upper, lower] = this.pickedLevels();
        return core.scene('spectrum', width, height, this.gasCode(gasOf()), this.modeCode(), values.lower,
          values.air ? 1 : 0, values.from, values.to, upper, lower, named() ? 1 : 0, 0, background, wave, orbit);
      },
      name: (text) => page.tr(stripName, text),
    });
    return {
      strip: strip(this.elements.strip, () => values.gas, () => true, () => values.shown),
      sample: strip(this.elements.sampleStrip, () => values.sample, () => values.solved,
        () => values.shown && values.sample !== ''),
      ladder: new SceneCanvas(this.elements.ladder, {
        page, painter, shown: () => values.shown,
        build: (width, height) => {
          const { background, wave, orbit } = viewColours();
          const [upper, lower] = this.pickedLevels();
          // The jump as the source makes it: down in a hot gas, up in a cool one.
          const [from, to] = values.mode === 'absorption' ? [lower, upper] : [upper, lower];
          return core.scene('gas_ladder', width, height, this.gasCode(), from, to, 0, background, wave, orbit);
        },
        name: (text) => page.tr(ladderName, text),
      }),
    };
  }

  say(text) { this.elements.status.textContent = text; }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  gasName(gas) { return this.page.tr(this.elements.gas.querySelector(`option[value="${gas}"]`).dataset.text); }

  // --- Words.
  lineText(line) {
    const { tr } = this.page;
    const regions = [tr('ultraviolet'), tr('visible'), tr('infrared')];
    const series = this.seriesTexts[line.series];
    const [from, to] = this.values.mode === 'absorption' ? [line.lower, line.upper] : [line.upper, line.lower];
    const jump = tr('%1 nm: n = %2 → %3', this.number(line.shownNm, 2), from, to);
    return [jump, series && tr(series), regions[line.region]].filter(Boolean).join(', ');
  }

  pickedText(line) {
    const { tr } = this.page;
    const words = [this.lineText(line), tr('photon of %1 eV', this.number(line.energyEv, 3)),
      tr('λ = %1 nm in vacuum', this.number(line.vacuumNm, 2))];
    if (line.airNm) words.push(tr('λ = %1 nm in air', this.number(line.airNm, 2)));
    return words.join('; ');
  }

  sourceText() {
    const { tr } = this.page;
    return {
      emission: tr('A hot gas: bright lines on dark, drawn alike (this model gives no intensities).'),
      absorption: tr('White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.', this.values.lower),
      continuous: tr('A hot solid: every colour, no lines.'),
    }[this.values.mode];
  }

  rangeText() {
    return this.page.tr('From %1 to %2 nm.', this.number(this.values.from, 2), this.number(this.values.to, 2));
  }

  // What a change is said as, once.
  announcement(changed) {
    const { tr } = this.page;
    const { trn } = this.page;
    const inView = () => trn('%n line(s) in view.', this.visibleLines().length);
    const table = [
      ['sample', () => (this.values.sample ? tr('An unknown sample: compare its lines with the gases\' and name it.') : '')],
      ['gas', () => `${this.gasName(this.values.gas)}. ${inView()}`],
      ['mode', () => `${this.sourceText()} ${inView()}`],
      ['lower', () => `${this.sourceText()} ${inView()}`],
      ['air', () => (this.values.air ? tr('Wavelengths in air, from 200 nm up.') : tr('Wavelengths in vacuum.'))],
      ['from', () => `${this.rangeText()} ${inView()}`],
      ['to', () => `${this.rangeText()} ${inView()}`],
    ];
    const found = table.find(([name]) => changed.includes(name));
    return found ? found[1]() : null;
  }

  visibleLines() {
    const { from, to } = this.values;
    return this.lines.filter((line) => line.shownNm >= from && line.shownNm <= to);
  }

  // --- The controls show the state.
  showLines() {
    const { core, values, elements } = this;
    this.lines = core.spectrumLines(this.gasCode(), this.modeCode(), values.lower, values.air) ?? [];
    const items = this.visibleLines().map((line) => {
      const item = document.createElement('li');
      item.id = `spectrum-line-${line.upper}-${line.lower}`;
      item.setAttribute('role', 'option');
      item.dataset.line = `${line.upper}-${line.lower}`;
      item.textContent = this.lineText(line);
      item.setAttribute('aria-selected', String(values.picked === item.dataset.line));
      return item;
    });
    if (!items.length) {
      const none = document.createElement('li');
      none.setAttribute('role', 'option');
      none.setAttribute('aria-disabled', 'true');
      none.textContent = this.page.tr('No line in this range.');
      items.push(none);
    }
    elements.lines.replaceChildren(...items);
    const picked = values.picked && this.byId(`spectrum-line-${values.picked}`);
    if (picked) elements.lines.setAttribute('aria-activedescendant', picked.id);
    else elements.lines.removeAttribute('aria-activedescendant');
  }

  showControls() {
    const { values, elements } = this;
    elements.gas.value = values.gas;
    for (const mode of this.modes) this.byId(`spectrum-mode-${mode}`).checked = values.mode === mode;
    elements.lower.value = String(values.lower);
    elements.lowerRow.hidden = values.mode !== 'absorption';
    elements.air.checked = values.air;
    for (const [field, value] of [[elements.from, values.from], [elements.to, values.to]]) {
      if (Number(field.value) !== value) field.value = String(value);
    }
    elements.sample.setAttribute('aria-pressed', String(values.sample !== ''));
    elements.sampleCell.hidden = values.sample === '';
    elements.guess.disabled = elements.check.disabled = values.sample === '';
    this.showLines();
  }

  paint() {
    if (!this.values.shown) return;
    for (const picture of Object.values(this.pictures)) picture.paint();
    this.elements.stage.style.backgroundColor = this.painter.css(viewColours().background);
  }

  changed(changed) {
    if (!this.values.shown) return;
    this.showControls();
    this.paint();
    const said = changed.includes('shown') || changed.includes('picked') ? null : this.announcement(changed);
    if (said) this.say(said);
  }

  // --- Picking a line.
  pick(key) {
    const line = this.lines.find((each) => `${each.upper}-${each.lower}` === key);
    if (!line) return;
    this.state.set({ picked: key });
    this.say(this.pickedText(line));
  }

  // Up and Down (or Left and Right) go along the list, Home and End to its
  // ends; + and − zoom round the picked line.
  listKeys(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const keys = this.visibleLines().map((line) => `${line.upper}-${line.lower}`);
    const at = keys.indexOf(this.values.picked);
    const moves = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };
    if (Object.hasOwn(moves, e.key) && keys.length) {
      this.pick(keys[Math.min(keys.length - 1, Math.max(0, at < 0 ? 0 : at + moves[e.key]))]);
    } else if ((e.key === 'Home' || e.key === 'End') && keys.length) {
      this.pick(keys[e.key === 'Home' ? 0 : keys.length - 1]);
    } else if (e.key === '+' || e.key === '=') {
      this.zoom(1 / SpectrumView.Zoom);
    } else if (e.key === '-' || e.key === '−') {
      this.zoom(SpectrumView.Zoom);
    } else {
      return;
    }
    e.preventDefault();
  }

  // --- Zoom: a range of at least 1 nm within 1 to 50000 nm.
  setRange(from, to) {
    const { min, max } = { min: 1, max: 50000 };
    let a = Math.max(min, Math.min(from, to)), b = Math.min(max, Math.max(from, to));
    if (b - a < 1) {
      const middle = Math.min(max - 0.5, Math.max(min + 0.5, (a + b) / 2));
      a = middle - 0.5;
      b = middle + 0.5;
    }
    const round = (value) => Math.round(value * 100) / 100;
    this.state.set({ from: round(a), to: round(b) });
  }

  // Round the picked line, or the middle of the range.
  zoom(factor) {
    const { from, to } = this.values;
    const line = this.lines.find((each) => `${each.upper}-${each.lower}` === this.values.picked);
    const centre = line && line.shownNm >= from && line.shownNm <= to ? line.shownNm : (from + to) / 2;
    const half = ((to - from) * factor) / 2;
    this.setRange(centre - half, centre + half);
  }

  // A drag across the strip zooms to it; a click picks the line there.
  stripPointer() {
    const { strip } = this.elements;
    let start = null;
    const nmAt = (e) => {
      const layout = this.core.spectrumLayout(strip.width, strip.height, this.modeCode(), this.values.from, this.values.to, false);
      const x = e.offsetX * strip.width / Math.max(1, strip.clientWidth);
      return { x, nm: layout.fromNm + (layout.toNm - layout.fromNm) * (x - layout.left) / (layout.right - layout.left) };
    };
    strip.addEventListener('pointerdown', (e) => {
      strip.setPointerCapture(e.pointerId);
      start = nmAt(e);
    });
    strip.addEventListener('pointerup', (e) => {
      if (!start) return;
      const end = nmAt(e);
      if (Math.abs(end.x - start.x) > 6) {
        this.setRange(start.nm, end.nm);
      } else {
        const near = this.visibleLines().reduce((best, line) => (
          Math.abs(line.shownNm - end.nm) < Math.abs((best?.shownNm ?? Infinity) - end.nm) ? line : best), null);
        const pixelsPerNm = (strip.width * 0.9) / (this.values.to - this.values.from);
        if (near && Math.abs(near.shownNm - end.nm) * pixelsPerNm < 8) this.pick(`${near.upper}-${near.lower}`);
      }
      start = null;
    });
  }

  // --- The unknown sample.
  startSample(gas = null) {
    const { gases } = this;
    const sample = gas ?? gases[Math.floor(Math.random() * gases.length)];
    this.state.set({ sample, solved: false });
  }

  check() {
    const { tr } = this.page;
    const guess = this.elements.guess.value;
    if (!this.values.sample || !guess) return;
    if (guess === this.values.sample) {
      this.state.set({ solved: true });
      this.say(tr('Right: the sample is %1.', this.gasName(guess)));
    } else {
      this.say(tr('Not %1: compare the sample\'s lines with the gases\' again; zoom in where two lie close.', this.gasName(guess)));
    }
  }

  wireControls() {
    const { elements, state } = this;
    elements.gas.addEventListener('change', () => state.set({ gas: elements.gas.value, picked: '' }));
    for (const mode of this.modes) {
      this.byId(`spectrum-mode-${mode}`).addEventListener('change', () => state.set({ mode, picked: '' }));
    }
    elements.lower.addEventListener('change', () => state.set({ lower: Number(elements.lower.value), picked: '' }));
    elements.air.addEventListener('change', () => state.set({ air: elements.air.checked }));
    const typed = () => {
      const from = Number(elements.from.value), to = Number(elements.to.value);
      if (Number.isFinite(from) && Number.isFinite(to)) this.setRange(from, to);
      this.showControls();
    };
    elements.from.addEventListener('change', typed);
    elements.to.addEventListener('change', typed);
    elements.zoomIn.addEventListener('click', () => this.zoom(1 / SpectrumView.Zoom));
    elements.zoomOut.addEventListener('click', () => this.zoom(SpectrumView.Zoom));
    elements.zoomVisible.addEventListener('click', () => this.setRange(380, 780));
    elements.zoomAll.addEventListener('click', () => this.setRange(10, 2000));
    elements.lines.addEventListener('keydown', (e) => this.listKeys(e));
    elements.lines.addEventListener('click', (e) => {
      const item = e.target.closest('li[data-line]');
      if (item) this.pick(item.dataset.line);
    });
    this.stripPointer();
    elements.sample.addEventListener('click', () => {
      if (this.values.sample) state.set({ sample: '', solved: false });
      else this.startSample();
    });
    elements.check.addEventListener('click', () => this.check());
  }

  wire() {
    const { elements } = this;
    this.wired = true;
    this.wireControls();
    this.page.fullScreen(elements.fullscreen, (text) => this.say(text));
    elements.close.addEventListener('click', () => this.close());
    elements.view.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        this.close();
      }
    });
    this.page.onLanguage(() => {
      if (!this.values.shown) return;
      this.showControls();
      this.paint();
    });
  }

  followAddress() {
    if (this.address.shows()) this.open();
    else this.close();
  }

  openFrom(other) {
    other?.close();
    this.open();
  }

  open() {
    const { elements } = this;
    const opening = !this.values.shown;
    if (!this.wired) this.wire();
    const refused = this.address?.shows() ? this.address.read() : [];
    if (!opening && !refused.length) return;
    elements.atom.classList.add('exploring');
    elements.view.hidden = false;
    this.state.set({ shown: true });
    this.showControls();
    this.paint();
    this.page.ticker.drive(() => {}, this.page.period(), false);
    this.say(refused.length ? this.page.tr('The address\'s %1 was left out: it is not a value this view takes.', refused.join(', '))
      : `${this.gasName(this.values.gas)}. ${this.sourceText()}`);
    this.address?.follow(true);
    if (opening) elements.gas.focus({ preventScroll: true });
  }

  close() {
    const { elements } = this;
    if (!this.values.shown) return;
    const own = this.address?.shows();
    this.address?.follow(false);
    this.state.set({ shown: false });
    elements.view.hidden = true;
    elements.atom.classList.remove('exploring');
    this.page.backToClassic();
    this.say('');
    elements.open.focus({ preventScroll: true });
    if (own) ViewAddress.replace('');
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bench: the light of a gas (H, D, He⁺, Li²⁺) from a hot gas,
// through a cool gas or from a hot solid, on a strip linear in wavelength
// that zooms to 1 nm; its lines as a list a screen reader walks, the picked
// one's jump on the ladder; and an unknown sample to name. What every
// lesson does is LessonView's.
import { LessonView } from '../lib/lesson-view.js';

// Marks a text the table of texts carries (text-table.mjs collects it).
const marked = (text) => text;

export class SpectrumView extends LessonView {
  static Zoom = 2;  // each Zoom in or out halves or doubles the range

  static Inputs = {
    gas: 'spectrum-gas', air: 'spectrum-air',
    mode: { id: 'spectrum-mode', prefix: 'spectrum-mode', words: {
      emission: marked('a hot gas (emission)'), absorption: marked('white light through a cool gas (absorption)'),
      continuous: marked('a hot solid'),
    } },
    lower: { id: 'spectrum-lower', words: {
      1: marked('n = 1 (all in the ground level)'), 2: marked('n = 2 (as in a hot star\'s atmosphere)'),
    } },
    from: null, to: null, pickedUpper: null, pickedLower: null, named: null, sample: null,
  };

  // The unknown sample: one of the gases, or none.
  static own(row) {
    const gas = row.controls.find((control) => control.field === 'gas');
    return [{ field: 'sample', key: 'sample', kind: 'choice', default: 0, choices: [{ name: '' }, ...gas.choices] }];
  }

  static Local = { solved: { value: false } };

  // By the core's series codes: none, Lyman to Humphreys, Fowler, Pickering.
  static SeriesTexts = [null, marked('Lyman series'), marked('Balmer series'), marked('Paschen series'),
    marked('Brackett series'), marked('Pfund series'), marked('Humphreys series'), marked('Fowler series'),
    marked('Pickering series')];

  constructor(shell, row) {
    super(shell, row);
    this.lines = [];
    this.gases = this.control('gas').choices.map((choice) => choice.name);
  }

  makePictures() {
    const { marked: mark } = this.page.i18n;
    const stripName = mark('The spectrum: %1'), ladderName = mark('The energy ladder: %1');
    return {
      strip: this.picture(this.element('strip'), 'spectrum', { name: stripName }),
      sample: this.picture(this.element('sample-strip'), 'spectrum', {
        name: stripName,
        settings: () => ({ ...this.settings(), gas: this.values.sample, named: this.values.solved }),
        shown: () => this.shown && this.values.sample !== '',
      }),
      ladder: this.picture(this.element('ladder'), 'gas_ladder', { name: ladderName }),
    };
  }

  picked() { return [this.values.pickedUpper, this.values.pickedLower]; }

  lineKey(line) { return `${line.upper}-${line.lower}`; }

  pickedLine() {
    const [upper, lower] = this.picked();
    return this.lines.find((line) => line.upper === upper && line.lower === lower) ?? null;
  }

  gasName(gas) {
    const choice = this.control('gas').choices.find((each) => each.name === gas);
    return this.page.tr(this.painter.names.texts[choice.text].pattern);
  }

  // --- Words.
  lineText(line) {
    const { tr } = this.page;
    const regions = [tr('ultraviolet'), tr('visible'), tr('infrared')];
    const series = SpectrumView.SeriesTexts[line.series];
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

  openingWords() { return `${this.gasName(this.values.gas)}. ${this.sourceText()}`; }

  // What a change is said as, once; a picked line says itself.
  announcement(changed) {
    const { tr, trn } = this.page;
    if (changed.includes('pickedUpper') || changed.includes('pickedLower')) return null;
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

  // --- The state shown.
  showLines() {
    const { core, values } = this;
    const list = this.element('lines');
    this.lines = core.spectrumLines(this.gases.indexOf(values.gas), this.control('mode').choices
      .findIndex((choice) => choice.name === values.mode), values.lower, values.air) ?? [];
    const picked = this.pickedLine();
    const items = this.visibleLines().map((line) => {
      const item = document.createElement('li');
      item.id = `spectrum-line-${this.lineKey(line)}`;
      item.setAttribute('role', 'option');
      item.dataset.line = this.lineKey(line);
      item.textContent = this.lineText(line);
      item.setAttribute('aria-selected', String(line === picked));
      return item;
    });
    if (!items.length) {
      const none = document.createElement('li');
      none.setAttribute('role', 'option');
      none.setAttribute('aria-disabled', 'true');
      none.textContent = this.page.tr('No line in this range.');
      items.push(none);
    }
    list.replaceChildren(...items);
    const shown = picked && document.getElementById(`spectrum-line-${this.lineKey(picked)}`);
    if (shown) list.setAttribute('aria-activedescendant', shown.id);
    else list.removeAttribute('aria-activedescendant');
  }

  showOwn() {
    const { values } = this;
    this.element('lower-row').hidden = values.mode !== 'absorption';
    for (const [field, value] of [[this.element('from'), values.from], [this.element('to'), values.to]]) {
      if (Number(field.value) !== value) field.value = String(value);
    }
    this.element('sample').setAttribute('aria-pressed', String(values.sample !== ''));
    this.element('sample-cell').hidden = values.sample === '';
    this.element('guess').disabled = this.element('check').disabled = values.sample === '';
    this.showLines();
  }

  // --- Picking a line.
  pick(key) {
    const line = this.lines.find((each) => this.lineKey(each) === key);
    if (!line) return;
    this.state.set({ pickedUpper: line.upper, pickedLower: line.lower });
    this.say(this.pickedText(line));
  }

  // Up and Down (or Left and Right) go along the list, Home and End to its
  // ends; + and − zoom round the picked line.
  listKeys(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const keys = this.visibleLines().map((line) => this.lineKey(line));
    const picked = this.pickedLine();
    const at = picked ? keys.indexOf(this.lineKey(picked)) : -1;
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

  // --- Zoom: a range of at least the rows' narrowest width, within their bounds.
  setRange(from, to) {
    const { min, max } = this.control('from');
    const narrowest = this.row.rules.find((rule) => rule.relation === 'atLeastAbove')?.bound ?? 1;
    let a = Math.max(min, Math.min(from, to)), b = Math.min(max, Math.max(from, to));
    if (b - a < narrowest) {
      const middle = Math.min(max - narrowest / 2, Math.max(min + narrowest / 2, (a + b) / 2));
      a = middle - narrowest / 2;
      b = middle + narrowest / 2;
    }
    const round = (value) => Math.round(value * 100) / 100;
    this.state.set({ from: round(a), to: round(b) });
  }

  // Round the picked line, or the middle of the range.
  zoom(factor) {
    const { from, to } = this.values;
    const line = this.pickedLine();
    const centre = line && line.shownNm >= from && line.shownNm <= to ? line.shownNm : (from + to) / 2;
    const half = ((to - from) * factor) / 2;
    this.setRange(centre - half, centre + half);
  }

  // A drag across the strip zooms to it; a click picks the line there.
  stripPointer() {
    const strip = this.element('strip');
    let start = null;
    const nmAt = (e) => {
      const mode = this.control('mode').choices.findIndex((choice) => choice.name === this.values.mode);
      const layout = this.core.spectrumLayout(strip.width, strip.height, mode, this.values.from, this.values.to,
        this.look());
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
        if (near && Math.abs(near.shownNm - end.nm) * pixelsPerNm < 8) this.pick(this.lineKey(near));
      }
      start = null;
    });
  }

  // --- The unknown sample.
  startSample() {
    const { gases } = this;
    this.state.set({ sample: gases[Math.floor(Math.random() * gases.length)], solved: false });
  }

  check() {
    const { tr } = this.page;
    const guess = this.element('guess').value;
    if (!this.values.sample || !guess) return;
    if (guess === this.values.sample) {
      this.state.set({ solved: true });
      this.say(tr('Right: the sample is %1.', this.gasName(guess)));
    } else {
      this.say(tr('Not %1: compare the sample\'s lines with the gases\' again; zoom in where two lie close.', this.gasName(guess)));
    }
  }

  wireOwn() {
    const { state } = this;
    // A new gas or source has lines of its own: none is picked.
    state.subscribe((changed) => {
      if (changed.some((name) => ['gas', 'mode', 'lower'].includes(name))) state.set({ pickedUpper: 0, pickedLower: 0 });
    });
    for (const field of ['from', 'to']) {
      const { min, max, step } = this.state.fields[field];
      Object.assign(this.element(field), { min: String(min), max: String(max), step: String(step) });
    }
    const typed = () => {
      const from = Number(this.element('from').value), to = Number(this.element('to').value);
      if (Number.isFinite(from) && Number.isFinite(to)) this.setRange(from, to);
      this.showOwn();
    };
    this.element('from').addEventListener('change', typed);
    this.element('to').addEventListener('change', typed);
    const button = (suffix, action) => this.element(suffix).addEventListener('click', action);
    button('zoom-in', () => this.zoom(1 / SpectrumView.Zoom));
    button('zoom-out', () => this.zoom(SpectrumView.Zoom));
    button('zoom-visible', () => this.setRange(380, 780));
    button('zoom-all', () => this.setRange(this.control('from').default, this.control('to').default));
    const list = this.element('lines');
    list.addEventListener('keydown', (e) => this.listKeys(e));
    list.addEventListener('click', (e) => {
      const item = e.target.closest('li[data-line]');
      if (item) this.pick(item.dataset.line);
    });
    this.stripPointer();
    button('sample', () => {
      if (this.values.sample) state.set({ sample: '', solved: false });
      else this.startSample();
    });
    button('check', () => this.check());
    const guess = this.element('guess');
    guess.append(...this.control('gas').choices.map((choice) => {
      const option = document.createElement('option');
      option.value = choice.name;
      option.dataset.text = this.painter.names.texts[choice.text].pattern;
      option.textContent = this.page.tr(option.dataset.text);
      return option;
    }));
  }
}

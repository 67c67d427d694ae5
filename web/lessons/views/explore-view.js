// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: why n must be whole. The ring and the unrolled orbit for
// any n the core takes, with the cut, the laps and their mean, the unroll,
// the tone, and beside them the atom's numbers and their ladder
// (atom-numbers.js), each change said once. What every lesson does (its
// state and address from its row, the inputs, the breathing, the commands)
// is LessonView's.
import { LessonView } from '../lib/lesson-view.js';
import { QuantumControl } from '../lib/quantum-control.js';
import { angleKeys, onceRound, wireRing } from '../lib/ring-angle.js';
import { Tone } from '../lib/tone.js';
import { AtomNumbers } from './atom-numbers.js';

export class ExploreView extends LessonView {
  static Breathes = true;
  static Inputs = {
    n: null, laps: 'explore-laps', sum: 'explore-sum', cut: 'explore-cut', unroll: 'explore-unroll', z: { id: 'atom-z', words: AtomNumbers.IonWords },
    toScale: 'explore-to-scale', ladder: 'atom-show-ladder', from: null, to: null,
  };

  static Narrowed = { cut: { max: 359 } };

  constructor(shell, row) {
    super(shell, row);
    this.tone = new Tone(this.core, this.painter.ranges);
    this.quantum = new QuantumControl(this.page, this.state, {
      field: this.element('n'), slider: this.element('n-slider'), valueText: () => this.nText(), say: (text) => this.say(text),
    });
    this.numbers = new AtomNumbers(this, {
      values: 'atom-values', scale: 'atom-scale', ladderCell: 'atom-ladder-cell', ladder: 'atom-ladder',
      ladderWords: 'atom-ladder-words', status: 'atom-status', zSelect: 'atom-z',
    });
    new ResizeObserver(() => this.arrange()).observe(this.element('stage'));
  }

  makePictures() {
    const { marked } = this.page.i18n;
    return [
      this.picture(this.element('ring'), 'explore', { name: marked('The wave round the orbit: %1'), words: this.element('ring-words') }),
      this.picture(this.element('unrolled'), 'unrolled', { name: marked('The orbit unrolled: %1') }),
    ];
  }

  allPictures() { return [...this.pictures, ...(this.numbers?.pictures ?? [])]; }

  // Side by side on a landscape stage, when that gives each picture more room.
  arrange() {
    const stage = this.element('stage');
    const ladder = this.values.ladder;
    const width = stage.clientWidth, height = stage.clientHeight;
    const stacked = Math.min(width, height * (ladder ? 0.25 : 0.5));
    const beside = Math.min(width / 2, height * (ladder ? 0.5 : 1));
    stage.classList.toggle('side-by-side', width > height && beside > stacked);
    stage.classList.toggle('with-ladder', ladder);
  }

  fromInput(field, value) { return field === 'cut' ? onceRound(value) : value; }

  // --- Words.
  nText() {
    const { tr, trn } = this.page;
    const { n, laps, z } = this.values;
    // Whole or not, and how far out of step, as the core draws it.
    const numbers = this.core.explorerNumbers(n, laps, z);
    const outOfStep = Math.abs(numbers.outOfStep);
    if (numbers.whole) {
      // What the numbers gain: the orbit's radius and energy, with the view's words.
      const level = this.core.atomLevel(z, n);
      return tr('%1; %2', tr('n = %1: %2, %3, the wave joins itself: an allowed orbit', this.number(n, 2),
        trn('%n wavelength(s)', n), trn('%n node(s)', 2 * n)),
      tr('r = %1 nm, E = %2 eV', this.number(level.radius * 1e9, 4), this.number(level.energy, 3)));
    }
    if (Math.abs(outOfStep - 0.5) < 1e-9) {
      return tr('n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit',
        this.number(n, 2));
    }
    return tr('n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit',
      this.number(n, 2), this.number(outOfStep, 2));
  }

  lapsText() {
    const { tr, trn } = this.page;
    const { n, laps, sum } = this.values;
    const round = trn('%n lap(s) round the orbit', laps);
    if (!sum) return round;
    const factor = this.core.explorerNumbers(n, laps)?.lapsFactor ?? 1;
    return tr('%1; %2', round, trn('mean of %n lap(s): %2 × one lap', laps, laps, this.number(factor, 2)));
  }

  valueText(field) {
    const { tr } = this.page;
    return {
      laps: () => this.lapsText(),
      cut: () => tr('%1 degrees', this.values.cut),
      unroll: () => tr('%1 per cent unrolled', Math.round(this.values.unroll * 100)),
    }[field]?.() ?? null;
  }

  openingWords() { return this.nText(); }

  toneText() {
    const { tr } = this.page;
    const frequency = this.tone.frequency(this.values.n);
    return frequency !== null ? tr('Playing the wave: %1 Hz, one pure tone.', frequency)
      : tr('Playing the wave: it buzzes, with a jump at the join on every lap.');
  }

  // What a change is said as, and the control that says it itself when it
  // has the focus (its value text), so that it is said once.
  announcement(changed) {
    const { tr } = this.page;
    const nSaid = () => (this.tone.playing ? tr('%1; %2', this.nText(), this.toneText()) : this.nText());
    const announcements = [
      ['n', nSaid, [this.element('n-slider')]],
      ['laps', () => this.lapsText(), [this.element('laps')]],
      ['sum', () => this.lapsText(), []],
      ['cut', () => tr('The cut is at %1°; the break goes with it.', this.values.cut), [this.element('cut'), this.element('ring')]],
      ['unroll', () => this.valueText('unroll'), [this.element('unroll')]],
      ['toScale', () => (this.values.toScale ? tr('The ring to scale: its radius grows as n², so λ grows with n.')
        : tr('The ring at one size again.')), []],
    ];
    const found = announcements.find(([name]) => changed.includes(name));
    if (!found) return null;
    return found[2].includes(document.activeElement) ? null : found[1]();
  }

  // --- The state shown.
  showOwn(changed) {
    const { cut } = this.values;
    if (!changed || changed.includes('n') || changed.includes('z')) this.quantum.show();
    this.element('cut-value').textContent = `${cut}°`;
    const ring = this.element('ring');
    ring.setAttribute('aria-valuenow', String(cut));
    ring.setAttribute('aria-valuetext', this.valueText('cut'));
    this.numbers.show(changed);
    if (!changed || changed.includes('ladder')) this.arrange();
    if (changed?.includes('n') && this.tone.playing) this.tone.play(this.values.n);
  }

  wireOwn() {
    const { tr } = this.page;
    this.quantum.wire();
    for (const button of this.element('try').querySelectorAll('button[data-try]')) {
      button.addEventListener('click', () => {
        const laps = Number(button.dataset.laps);
        this.state.set({ n: Number(button.dataset.try), laps, sum: laps > 1 });
      });
    }
    const ring = this.element('ring');
    const { min, max } = this.state.fields.cut;
    ring.setAttribute('aria-valuemin', String(min));
    ring.setAttribute('aria-valuemax', String(max));
    const setCut = (degrees) => this.state.set({ cut: onceRound(degrees) });
    wireRing(ring, this.pictures[0], setCut, () => this.values.cut);
    angleKeys(this.element('cut'), setCut, () => this.values.cut);
    this.element('listen').addEventListener('click', () => {
      if (this.stopTone()) {
        this.say(tr('Sound off.'));
      } else if (this.tone.start(this.values.n)) {
        this.element('listen').setAttribute('aria-pressed', 'true');
        this.say(this.toneText());
      } else {
        this.say(tr('This browser cannot play sound here.'));
      }
    });
    window.addEventListener('pagehide', () => this.stopTone());
    this.numbers.wire();
  }

  stopTone() {
    this.element('listen').setAttribute('aria-pressed', 'false');
    return this.tone.stop();
  }

  closing() { this.stopTone(); }
}

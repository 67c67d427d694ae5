// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson "Two waves make one": the standing wave as two waves running
// round the orbit in opposite directions and their sum, on the ring and on
// the unrolled orbit, drawn three ways (their height, a ring coloured by
// their sign, the mean of the square), with a marker whose height the
// ring's trace follows, a card on what is waving and the waves' angular
// momentum. What every lesson does is LessonView's.
import { LessonView } from '../lib/lesson-view.js';
import { QuantumControl } from '../lib/quantum-control.js';
import { angleKeys, onceRound, wireRing } from '../lib/ring-angle.js';

// Marks a text the table of texts carries (text-table.mjs collects it).
const marked = (text) => text;

export class WavesView extends LessonView {
  static Breathes = true;
  static Inputs = {
    n: null,
    look: { id: 'waves-looks', prefix: 'waves-look', words: {
      displacement: marked('displacement'), brightness: marked('signed brightness'), average: marked('time-averaged brightness'),
    } },
    show: { id: 'waves-show', prefix: 'waves', words: {
      clockwise: marked('the wave running clockwise'), anticlockwise: marked('the wave running anticlockwise'),
      sum: marked('their sum'),
    } },
    marker: 'waves-marker',
  };

  constructor(shell, row) {
    super(shell, row);
    this.quantum = new QuantumControl(this.page, this.state, {
      field: this.element('n'), slider: this.element('n-slider'), valueText: () => this.nText(), say: (text) => this.say(text),
    });
    new ResizeObserver(() => this.arrange()).observe(this.element('stage'));
  }

  makePictures() {
    const { marked: mark } = this.page.i18n;
    return [
      this.picture(this.element('ring'), 'waves', { name: mark('The two waves round the orbit: %1'), words: this.element('ring-words') }),
      this.picture(this.element('unrolled'), 'waves_unrolled', { name: mark('The two waves along the unrolled orbit: %1') }),
    ];
  }

  shows(name) { return this.values.show.split(',').includes(name); }

  // Side by side on a wide stage, when that gives each picture more room.
  arrange() {
    const stage = this.element('stage');
    const width = stage.clientWidth, height = stage.clientHeight;
    stage.classList.toggle('side-by-side', width > height && Math.min(width / 2, height) > Math.min(width, height / 2));
  }

  fromInput(field, value) { return field === 'marker' ? onceRound(value) : value; }

  // --- Words.
  nText() {
    const { tr } = this.page;
    const { n } = this.values;
    return Number.isInteger(n)
      ? tr('n = %1: the two waves add up to a standing wave that stays in place', this.number(n, 2))
      : tr('n = %1: each wave breaks at the cut, so their sum cannot stand', this.number(n, 2));
  }

  openingWords() { return this.nText(); }

  // What moves in what is shown, for the eye and the ear.
  movesText() {
    const { tr } = this.page;
    const [clockwise, anticlockwise, sum] = ['clockwise', 'anticlockwise', 'sum'].map((name) => this.shows(name));
    const parts = [];
    if (clockwise && anticlockwise) parts.push(tr('The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.'));
    else if (clockwise) parts.push(tr('The crests of the clockwise wave run round the orbit clockwise.'));
    else if (anticlockwise) parts.push(tr('The crests of the anticlockwise wave run round the orbit the other way.'));
    if (sum) parts.push(tr('Their sum does not run: it only grows and shrinks in place, and its nodes never move.'));
    if (!sum && clockwise !== anticlockwise) parts.push(tr('One direction only: at the marker the height goes up and down, but the crest it shows moves on.'));
    return parts.join(' ');
  }

  momentumLines() {
    const { tr } = this.page;
    const { n } = this.values;
    if (!Number.isInteger(n)) return [tr('n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.', this.number(n, 2))];
    return [
      tr('Running clockwise: L = +%1ħ', n),
      tr('Running anticlockwise: L = %1ħ', this.number(-n, 0)),
      tr('Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr\'s L = nħ is its size.', n, this.number(-n, 0)),
    ];
  }

  lookText() {
    const { tr } = this.page;
    return {
      displacement: tr('Displacement: each wave\'s height drawn out from the orbit.'),
      brightness: tr('Signed brightness: the wave\'s colour where it points outwards, blue where inwards, none at zero.'),
      average: tr('Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.'),
    }[this.values.look];
  }

  valueText(field) { return field === 'marker' ? this.page.tr('%1 degrees', this.values.marker) : null; }

  // The one announcement of a change, unless the focused control says it.
  announcement(changed) {
    const { tr } = this.page;
    const announcements = [
      ['n', () => this.nText(), [this.element('n-slider')]],
      ['look', () => this.lookText(), []],
      ['show', () => this.movesText(), []],
      ['marker', () => tr('The marker is at %1°.', this.values.marker), [this.element('marker'), this.element('ring')]],
    ];
    const found = announcements.find(([name]) => changed.includes(name));
    if (!found) return null;
    return found[2].includes(document.activeElement) ? null : found[1]();
  }

  // --- The state shown.
  showOwn() {
    const { marker } = this.values;
    this.quantum.show();
    this.element('marker-value').textContent = `${marker}°`;
    const ring = this.element('ring');
    ring.setAttribute('aria-valuetext', this.valueText('marker'));
    ring.setAttribute('aria-valuenow', String(marker));
    this.element('moves').textContent = this.movesText();
    this.element('momentum').replaceChildren(...this.momentumLines().map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
  }

  wireOwn() {
    this.quantum.wire();
    this.element('one-way').addEventListener('click', () => this.state.set({ show: 'clockwise' }));
    const ring = this.element('ring');
    const { min, max } = this.state.fields.marker;
    ring.setAttribute('aria-valuemin', String(min));
    ring.setAttribute('aria-valuemax', String(max));
    const setMarker = (degrees) => this.state.set({ marker: onceRound(degrees) });
    wireRing(ring, this.pictures[0], setMarker, () => this.values.marker);
    angleKeys(this.element('marker'), setMarker, () => this.values.marker);
  }
}

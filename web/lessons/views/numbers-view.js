// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers as a view of their own, for the whole class to read:
// the ring at a whole n (the Explore lesson's ring, still), the orbits to
// scale, the energy ladder where a jump is picked, and the numbers in large
// type (atom-numbers.js, as beside Explore's controls).
import { LessonView } from '../lib/lesson-view.js';
import { AtomNumbers } from './atom-numbers.js';

export class NumbersView extends LessonView {
  static Inputs = {
    n: 'numbers-n', z: { id: 'numbers-z', words: AtomNumbers.IonWords }, ladder: 'numbers-show-ladder',
    from: null, to: null, cursor: null,
  };

  // Here n is always a level.
  static Narrowed = { n: { none: undefined } };

  constructor(shell, row) {
    super(shell, row);
    this.numbers = new AtomNumbers(this, {
      values: 'numbers-values', scale: 'numbers-scale', ladderCell: 'numbers-ladder-cell', ladder: 'numbers-ladder',
      ladderWords: 'numbers-ladder-words', status: 'numbers-status', zSelect: 'numbers-z',
    });
    new ResizeObserver(() => this.arrange()).observe(this.element('stage'));
  }

  makePictures() {
    const { marked } = this.page.i18n;
    return [this.picture(this.element('ring'), 'explore', {
      name: marked('The wave round the orbit: %1'),
      settings: () => ({ n: this.values.n, z: this.values.z }),
    })];
  }

  allPictures() { return [...this.pictures, ...(this.numbers?.pictures ?? [])]; }

  printed() { return this.allPictures().map((picture) => picture.canvas); }

  // The ring and the orbits to scale side by side on a landscape stage, the
  // ladder under both.
  arrange() {
    const stage = this.element('stage');
    const ladder = this.values.ladder;
    const width = stage.clientWidth, height = stage.clientHeight;
    stage.classList.toggle('side-by-side', width > height * (ladder ? 1 : 1.2));
    stage.classList.toggle('with-ladder', ladder);
  }

  valueText(field) {
    return field === 'n' ? this.page.tr('n = %1', this.values.n) : null;
  }

  openingWords() {
    const { tr } = this.page;
    const ion = this.element('z').selectedOptions[0].dataset.text;
    return `${tr(ion)}, ${tr('n = %1', this.values.n)}`;
  }

  announcement(changed) {
    return changed.includes('n') && document.activeElement !== this.element('n') ? this.valueText('n') : null;
  }

  showOwn(changed) {
    this.numbers.show(changed);
    if (!changed || changed.includes('ladder')) this.arrange();
  }

  wireOwn() { this.numbers.wire(); }
}

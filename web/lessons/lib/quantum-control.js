// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's quantum number: a field and a slider that show one field of a
// view's ViewState and set it. The keys: Up and Down (and on the slider Left
// and Right) 0.05, Page Up and Page Down one, Home and End the ends; a drag
// lands on a whole n within 0.03; the field takes the digits and one decimal
// mark, a point or a comma, and a number out of range at the nearer end,
// saying so. The slider's value text is the view's words for n. Its range
// and step are its state's field's, the lesson's row.
export class QuantumControl {
  static SnapN = 0.03;

  // valueText(): what the slider says for the state's n; say(text): the
  // view's status line.
  constructor(page, state, { field, slider, valueText, say, name = 'n' }) {
    Object.assign(this, { page, state, field, slider, valueText, say, name });
    this.range = state.fields[name];
  }

  get value() { return this.state.get(this.name); }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  show() {
    const text = this.value.toFixed(2).replace('.', this.page.i18n.decimalMark);
    if (this.field.value !== text) this.field.value = text;
    this.slider.value = String(this.value);
    this.slider.setAttribute('aria-valuetext', this.valueText());
  }

  set(wanted, { snap = false } = {}) {
    let n = this.state.fit(this.name, wanted);
    if (snap && Math.abs(n - Math.round(n)) <= QuantumControl.SnapN + 1e-9) n = Math.round(n);
    if (!this.state.set({ [this.name]: n }).length) this.show();
  }

  keys(e, withSides) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const forward = getComputedStyle(this.slider).direction === 'rtl' ? -1 : 1;
    const by = {
      ArrowUp: 0.05, ArrowDown: -0.05, PageUp: 1, PageDown: -1,
      ...(withSides ? { ArrowRight: 0.05 * forward, ArrowLeft: -0.05 * forward } : {}),
    };
    if (Object.hasOwn(by, e.key)) this.set(this.value + by[e.key]);
    else if (e.key === 'Home' && withSides) this.set(this.range.min);
    else if (e.key === 'End' && withSides) this.set(this.range.max);
    else if (e.key === 'Enter' && !withSides) this.fieldDone();
    else return;
    e.preventDefault();
  }

  fieldDone() {
    const { tr } = this.page;
    const { min, max } = this.range;
    const text = this.field.value.trim().replace(',', '.');
    if (!/^[0-9]+(\.[0-9]*)?$|^\.[0-9]+$/.test(text)) {
      this.say(tr('Type a number from %1 to %2.', this.number(min, 2), this.number(max, 2)));
      this.show();
      return;
    }
    const typed = Number(text);
    this.set(typed);
    this.show();
    const shown = this.number(this.value, 2);
    if (typed > max) this.say(tr('%1 is more than %2: n = %3', this.number(typed, 6), this.number(max, 2), shown));
    else if (typed < min) this.say(tr('%1 is less than %2: n = %3', this.number(typed, 6), this.number(min, 2), shown));
  }

  wire() {
    const { field, slider } = this;
    slider.min = String(this.range.min);
    slider.max = String(this.range.max);
    slider.step = String(this.range.step);
    slider.addEventListener('keydown', (e) => this.keys(e, true));
    field.addEventListener('keydown', (e) => this.keys(e, false));
    // A drag (or a screen reader's own step) moves in hundredths.
    slider.addEventListener('input', () => this.set(Number(slider.value), { snap: true }));
    field.addEventListener('beforeinput', (e) => {
      if (e.data && /[^0-9.,]/.test(e.data)) e.preventDefault();
    });
    field.addEventListener('change', () => this.fieldDone());
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// An integer edit with arrow buttons and the Up and Down keys; typing,
// pasting and dropping are refused, as in the window. Its bounds, increment
// and first value are the element's min, max, step and value. onChange runs
// once for each change of the shown value, and only then.
export class SpinEdit {
  constructor(input, { onChange }) {
    this.input = input;
    this.min = Number(input.min);
    this.max = Number(input.max);
    this.increment = Number(input.step);
    this.onChange = onChange;
    this.value = Number(input.defaultValue);
    this.show();
    input.addEventListener('keydown', (e) => this.keyDown(e));
    input.addEventListener('beforeinput', (e) => e.preventDefault());
    input.addEventListener('input', () => this.fromElement());
    input.addEventListener('change', () => this.show());
    input.addEventListener('blur', () => this.show());
    // Scrolling over a focused number field changes it natively; it would
    // only be taken back, so it is not offered.
    input.addEventListener('wheel', (e) => { if (document.activeElement === input) e.preventDefault(); }, { passive: false });
    for (const arrow of input.parentElement.querySelectorAll('button[data-step]')) {
      // The press moves the focus to the field, not to the arrow.
      arrow.addEventListener('pointerdown', (e) => { e.preventDefault(); input.focus(); });
      arrow.addEventListener('click', () => this.stepBy(Number(arrow.dataset.step)));
    }
  }

  setValue(wanted) {
    const value = Math.min(this.max, Math.max(this.min, wanted));
    if (!Number.isInteger(value) || value === this.value) {
      this.show();
      return;
    }
    this.value = value;
    this.show();
    this.onChange(value);
  }

  stepBy(direction) { this.setValue(this.value + direction * this.increment); }

  // Shows a value the page set elsewhere (its state, an address), without onChange.
  follow(value) {
    this.value = Math.min(this.max, Math.max(this.min, value));
    this.show();
  }

  // The arrows go one increment, Page Up and Page Down ten, Home and End
  // to the ends.
  keyDown(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = {
      ArrowUp: () => this.stepBy(1),
      ArrowDown: () => this.stepBy(-1),
      PageUp: () => this.stepBy(10),
      PageDown: () => this.stepBy(-10),
      Home: () => this.setValue(this.min),
      End: () => this.setValue(this.max),
    };
    if (Object.hasOwn(moves, e.key)) {
      e.preventDefault();
      moves[e.key]();
    }
  }

  // The element changed without us: the browser's own stepping (a screen
  // reader's increment) is one increment either way; anything else is put back.
  fromElement() {
    const shown = Number(this.input.value);
    if (Number.isInteger(shown) && Math.abs(shown - this.value) === this.increment) this.setValue(shown);
    else this.show();
  }

  show() {
    const text = String(this.value);
    if (this.input.value !== text) this.input.value = text;
  }
}

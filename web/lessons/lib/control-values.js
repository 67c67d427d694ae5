// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's control (a row of the core's vocabulary: field, key, kind,
// default, min, max, step, none, choices) and its value as the page holds
// it: a number as itself, a switch true or false, a choice its name, a set
// the names of its members in the row's order with commas ("clockwise,sum").
// The same value as the address writes it and reads it, and as the core
// takes it; the address is read as the render tool reads its options, so
// that a link and a command line agree on what is a value.

// Digits, with at most one point between digits: no sign, no exponent, no
// space ("4", "2.50", "0656.3"; not "-0", ".5", "5.", "1e1").
const PlainDecimal = /^[0-9]+(\.[0-9]+)?$/;

// The exact value a plain decimal names, as its whole digits and its
// fraction's without the zeros that change nothing.
const digitsOf = (text) => {
  const [whole, fraction = ''] = text.split('.');
  return { whole: whole.replace(/^0+/, ''), fraction: fraction.replace(/0+$/, '') };
};

// -1, 0 or 1 as the decimal a is below, at or above the decimal b, both
// compared as written: 10.0000000000000000001 is above 10.
const compareDecimals = (a, b) => {
  const [x, y] = [digitsOf(a), digitsOf(b)];
  if (x.whole.length !== y.whole.length) return x.whole.length < y.whole.length ? -1 : 1;
  if (x.whole !== y.whole) return x.whole < y.whole ? -1 : 1;
  return x.fraction === y.fraction ? 0 : x.fraction < y.fraction ? -1 : 1;
};


const names = (control) => (control.choices ?? []).map((choice) => choice.name);

// The digits after the point a number's step asks for: 2 for 0.01 and 0.05.
export const decimalsOf = (control) => (control.step > 0 && control.step < 1
  ? Math.ceil(-Math.log10(control.step) - 1e-9) : 0);

// The row's default as the page holds it.
export const defaultOf = (control) => {
  switch (control.kind) {
    case 'switch': return control.default !== 0;
    case 'choice': return names(control)[control.default] ?? '';
    case 'set': return names(control).filter((name, i) => control.default & (1 << i)).join(',');
    default: return control.default;
  }
};

// The ViewState field for a control: its default and, for a number, its
// range and step (a view may narrow the range: the cut's slider stops at
// 359; a level the view always has takes no none).
export const fieldOf = (control, narrowed = {}) => {
  if (control.kind !== 'number' && control.kind !== 'whole') return { value: defaultOf(control) };
  const { min, max, step, none } = { ...control, ...narrowed };
  return { value: control.default, min: none === undefined ? min : Math.min(min, none), max, step };
};

// The value an address's text stands for, or undefined where the row (or
// the view's narrower range) refuses it: a number within the bounds as
// written, on its step; a whole number without a fraction, or none where
// the row has one; a switch 1 or 0; a choice's name; a set's names, each
// once, at least one.
export const parseValue = (control, text, narrowed = {}) => {
  switch (control.kind) {
    case 'switch': return text === '1' ? true : text === '0' ? false : undefined;
    case 'choice': return names(control).includes(text) ? text : undefined;
    case 'set': {
      const words = text.split(',');
      const all = names(control);
      if (!text || new Set(words).size !== words.length || !words.every((word) => all.includes(word))) return undefined;
      return all.filter((name) => words.includes(name)).join(',');
    }
    default: {
      if (!PlainDecimal.test(text)) return undefined;
      const { min, max, step, none } = { ...control, ...narrowed };
      const value = Number(text);
      if (control.kind === 'whole' && digitsOf(text).fraction !== '') return undefined;
      if (none !== undefined && value === none) return value;
      // A bound's shortest form is the decimal the row means (0.5, 50000).
      if (compareDecimals(text, String(min)) < 0 || compareDecimals(text, String(max)) > 0) return undefined;
      const onStep = !(step > 0) || (digitsOf(text).fraction.length <= decimalsOf({ step })
        && Math.abs(Math.round(value / step) * step - value) < 1e-9);
      return onStep ? value : undefined;
    }
  }
};

// The value as the address writes it.
export const valueText = (control, value) => {
  switch (control.kind) {
    case 'switch': return value ? '1' : '0';
    case 'choice': case 'set': return value;
    default: return value.toFixed(decimalsOf(control)).replace(/(\.[0-9]*?)0+$/, '$1').replace(/\.$/, '');
  }
};

// The value as the core takes it by field (lessons-core.js): a set as its names.
export const coreValue = (control, value) => (control.kind === 'set' ? value.split(',') : value);

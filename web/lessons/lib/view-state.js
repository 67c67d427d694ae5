// SPDX-License-Identifier: GPL-3.0-or-later
// A view's state: named values, each kept in its range, in one object. The
// view's own parts and other views follow it by subscribing to its changes,
// never by reading its elements, which only show it.
export class ViewState {
  // fields: name → { value, min, max, step } for a number (min, max and step
  // optional), or { value } for anything else.
  constructor(fields) {
    this.fields = fields;
    this.values = Object.fromEntries(Object.entries(fields).map(([name, field]) => [name, field.value]));
    this.listeners = [];
  }

  get(name) { return this.values[name]; }

  // The value as its field takes it: a number clamped to its range and
  // rounded to its step (hundredths exactly for a step of 0.01); NaN refused.
  fit(name, value) {
    const { min = -Infinity, max = Infinity, step = 0 } = this.fields[name];
    if (typeof this.fields[name].value !== 'number') return value;
    if (typeof value !== 'number' || Number.isNaN(value)) return this.values[name];
    const clamped = Math.min(max, Math.max(min, value));
    if (!(step > 0)) return clamped;
    const inverse = Math.round(1 / step);
    return step < 1 ? Math.round(clamped * inverse) / inverse : Math.round(clamped / step) * step;
  }

  // Sets several values at once; each listener hears once which changed, if
  // any did. Answers the names that changed.
  set(changes) {
    const changed = [];
    for (const [name, value] of Object.entries(changes)) {
      const fitted = this.fit(name, value);
      if (fitted === this.values[name]) continue;
      this.values[name] = fitted;
      changed.push(name);
    }
    if (changed.length) for (const listener of this.listeners) listener(changed, this.values);
    return changed;
  }

  subscribe(listener) { this.listeners.push(listener); }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A view's settings in the page's address, so that a link shares the view as
// it is: "#explore&n=4.5&laps=5&sum=1". Each setting is one field of a view's
// ViewState; numbers are written with a point in every language. Opening an
// address sets what it holds, a value the field does not take is left out
// (and said), and every change writes the address again in place (no new
// history entry).
export class ViewAddress {
  // view: the hash's first word ("explore"); settings: key → { state, field,
  // decimals } (booleans are 0 and 1), { state, field, choices } (one of the
  // words), or { state, set } (set: word → a boolean field; written as the
  // words of the true ones with commas, at least one).
  constructor(view, settings) {
    Object.assign(this, { view, settings });
    this.writing = false;
    for (const state of new Set(Object.values(settings).map((setting) => setting.state))) {
      state.subscribe((changed) => {
        const mine = Object.values(settings).some((setting) => setting.state === state
          && ViewAddress.fieldsOf(setting).some((field) => changed.includes(field)));
        if (mine && this.writing) this.write();
      });
    }
  }

  static fieldsOf(setting) { return setting.set ? Object.values(setting.set) : [setting.field]; }

  shows() { return location.hash === `#${this.view}` || location.hash.startsWith(`#${this.view}&`); }

  // Sets the settings the address holds; the keys whose values were left out.
  read() {
    const refused = [];
    const parts = location.hash.slice(1).split('&').slice(1);
    const changes = new Map();
    for (const part of parts) {
      const [key, text = ''] = part.split('=');
      const name = ViewAddress.decoded(key), shown = ViewAddress.decoded(text);
      const setting = name !== null && Object.hasOwn(this.settings, name) ? this.settings[name] : undefined;
      const value = setting && shown !== null ? ViewAddress.parse(setting, shown) : undefined;
      if (value === undefined) {
        refused.push(ViewAddress.decoded(part) ?? part);
        continue;
      }
      if (!changes.has(setting.state)) changes.set(setting.state, {});
      Object.assign(changes.get(setting.state), setting.set ? value : { [setting.field]: value });
    }
    for (const [state, values] of changes) state.set(values);
    return refused;
  }

  // The text an address part stands for; null where its %-escapes are broken.
  static decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch {
      return null;
    }
  }

  // The value a setting takes from the address's text, or undefined.
  static parse({ state, field, choices, set }, text) {
    if (choices) return choices.includes(text) ? text : undefined;
    if (set) {
      const words = text.split(',');
      if (new Set(words).size !== words.length || !words.every((word) => Object.hasOwn(set, word))) return undefined;
      return Object.fromEntries(Object.entries(set).map(([word, name]) => [name, words.includes(word)]));
    }
    const range = state.fields[field];
    if (typeof range.value === 'boolean') return text === '1' ? true : text === '0' ? false : undefined;
    if (!/^-?[0-9]+(\.[0-9]+)?$/.test(text)) return undefined;
    const value = Number(text);
    const { min = -Infinity, max = Infinity } = range;
    return value >= min && value <= max && state.fit(field, value) === value ? value : undefined;
  }

  // The address for the settings as they are.
  text() {
    const parts = [this.view];
    for (const [key, { state, field, decimals = 0, set }] of Object.entries(this.settings)) {
      if (set) {
        parts.push(`${key}=${Object.keys(set).filter((word) => state.get(set[word])).join(',')}`);
        continue;
      }
      const value = state.get(field);
      const shown = typeof value === 'string' ? value : typeof value === 'boolean' ? (value ? '1' : '0')
        : value.toFixed(decimals).replace(/(\.[0-9]*?)0+$/, '$1').replace(/\.$/, '');
      parts.push(`${key}=${shown}`);
    }
    return `#${parts.join('&')}`;
  }

  write() {
    ViewAddress.replace(this.text());
  }

  // Writes the address while the view shows; clears it when it closes.
  follow(shown) {
    this.writing = shown;
    if (shown) this.write();
  }

  static replace(hash) {
    try {
      history.replaceState(history.state, '', `${location.pathname}${location.search}${hash}`);
    } catch {
      // An address the browser will not rewrite only loses the view on reload.
    }
  }
}

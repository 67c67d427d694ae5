// SPDX-License-Identifier: GPL-3.0-or-later
// A view's settings in the page's address, so that a link shares the view as
// it is: "#explore&n=4.5&laps=5&sum=1". The first word names the view, each
// part after it one control by its key (control-values.js reads and writes
// its value). Reading says which parts were left out; what the address does
// not name is the viewer's business (lesson-view.js gives it its default).
import { parseValue, valueText } from './control-values.js';

// The text an address part stands for; null where its %-escapes are broken.
const decoded = (text) => {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
};

export class ViewAddress {
  // view: the address's first word; controls: [{ control, narrowed }] for
  // each control the address holds, in the address's order.
  constructor(view, controls) {
    Object.assign(this, { view, controls });
    this.byKey = new Map(controls.map((entry) => [entry.control.key, entry]));
  }

  // The view an address names: its first word ('' for the classic view).
  static viewOf(hash) { return decoded(hash.replace(/^#/, '').split('&')[0]) ?? ''; }

  // The values the address holds by field with the parts that gave them,
  // and the parts it left out, as they read (a key given twice counts as
  // the last).
  read(hash) {
    const given = new Map(), parts = new Map(), refused = [];
    for (const part of hash.replace(/^#/, '').split('&').slice(1)) {
      const [key, text = ''] = part.split('=');
      const name = decoded(key), shown = decoded(text);
      const entry = name !== null && this.byKey.has(name) ? this.byKey.get(name) : undefined;
      const value = entry && shown !== null ? parseValue(entry.control, shown, entry.narrowed) : undefined;
      if (value === undefined) refused.push(decoded(part) ?? part);
      else {
        given.set(entry.control.field, value);
        parts.set(entry.control.field, `${name}=${shown}`);
      }
    }
    return { given, parts, refused };
  }

  // The address for these values by field; the names of the core's choices
  // need no escapes in an address's fragment ("He+", "clockwise,sum").
  text(values) {
    const parts = this.controls.map(({ control }) => `${control.key}=${valueText(control, values[control.field])}`);
    return `#${[this.view, ...parts].join('&')}`;
  }

  // The address written in place (no new history entry), or as a new entry.
  static replace(hash) { ViewAddress.write(hash, 'replaceState'); }

  static push(hash) { ViewAddress.write(hash, 'pushState'); }

  static write(hash, how) {
    try {
      history[how](null, '', `${location.pathname}${location.search}${hash}`);
    } catch {
      // An address the browser will not rewrite only loses the view on reload.
    }
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's shell: it owns the views and shows exactly one, the one the
// address names ("#waves&n=4", or none for the classic atom), whatever
// order addresses come in. It keeps what belongs to the page rather than a
// view, in one ViewState every view follows: the quantum number (a view
// that takes n opens at the page's, rounded into its range, unless its
// address says otherwise), the projector (kept in every lesson's address)
// and the colours (the classic picture's, which the lessons paint in).
//
// Navigation: a button that opens a view adds a history entry, so Back
// returns to the view before it; "Show me" and every change of a view's
// settings rewrite the entry in place; Back and Forward, a link and a typed
// address are followed. Opening moves the focus to the new view's heading
// (before the old one is hidden, so a screen reader hears the move) and
// the document's title follows the view.
//
// A view is an object with: name ('' for the classic atom), root or parts
// (what is hidden while another shows), heading (where the focus goes),
// open(hash), close(), takeTicks(), pageChanged(), languageChanged(),
// and a title for the document.
import { ViewAddress } from './view-address.js';
import { ViewState } from './view-state.js';

// The classic atom as a view of the shell: the page's own first picture
// (page/classic-view.js), reached through zelbrinPage.
class ClassicEntry {
  constructor(shell) {
    Object.assign(this, { shell, name: '', classic: shell.page.classic });
  }

  get heading() { return null; }

  title() { return this.shell.page.tr('The Zelbrin Atom'); }

  reveal() { this.classic.show(true); }

  // Its n is a whole one: the page's, rounded into its range.
  open() {
    this.reveal();
    this.classic.setQuantum(this.shell.settings.values.n);
  }

  close() { this.classic.show(false); }

  takeTicks() { this.shell.page.backToClassic(); }

  pageChanged() {}

  languageChanged() {}
}

export class Shell {
  constructor(page, painter) {
    Object.assign(this, { page, painter });
    const { classic } = page;
    this.settings = new ViewState({
      n: { value: classic.quantum() },
      projector: { value: false },
      ...Object.fromEntries(Object.entries(classic.colours()).map(([name, value]) => [name, { value }])),
    });
    // The projector as the address writes it, a row like a lesson's.
    this.projectorControl = { field: 'projector', key: 'projector', kind: 'switch', default: 0 };
    this.classic = new ClassicEntry(this);
    this.views = new Map([['', this.classic]]);
    this.current = this.classic;
    // The address as the shown view last wrote it: a browser that says a
    // change twice (popstate, then hashchange) is followed once.
    this.written = null;
    classic.onQuantum((n) => this.settings.set({ n }));
    classic.onColours((colours) => this.settings.set(colours));
    this.settings.subscribe((changed) => {
      if (changed.some((name) => name !== 'n')) this.current.pageChanged(changed);
      document.getElementById('atom').classList.toggle('projector', this.settings.values.projector);
    });
    page.onLanguage(() => {
      this.current.languageChanged();
      this.showTitle();
    });
  }

  add(view) { this.views.set(view.name, view); }

  // The shown view follows the address from now on; buttons that name a
  // view (data-view, '' for the classic atom) open it.
  start() {
    for (const button of document.querySelectorAll('button[data-view]')) {
      button.addEventListener('click', () => this.go(button.dataset.view));
    }
    window.addEventListener('hashchange', () => this.follow());
    window.addEventListener('popstate', () => this.follow());
    this.follow();
  }

  // Opens a view as a button does: a new history entry with the view's
  // defaults (and the page's settings), which the view writes out whole.
  go(name) {
    if (!this.views.has(name)) return;
    ViewAddress.push(name ? `#${name}` : '');
    this.follow();
  }

  // Shows an address in place of the one shown, as "Show me" does.
  showInPlace(hash) {
    ViewAddress.replace(hash);
    this.follow();
  }

  // The view the address names, with its settings. An address the same
  // view already shows is read again (a link, "Show me"); another view's
  // takes its place.
  follow() {
    const hash = location.hash;
    if (hash === this.written) return;
    const next = this.views.get(ViewAddress.viewOf(hash)) ?? this.classic;
    if (next === this.current) {
      if (next !== this.classic) next.open(hash);
      this.written = location.hash;
      return;
    }
    const previous = this.current;
    this.current = next;
    // The new view first, with the focus in it, and only then the old one
    // hidden: the focus never falls with a hidden element.
    next.open(hash);
    this.focusIn(next, previous);
    previous.close();
    next.takeTicks();
    this.showTitle();
    this.written = location.hash;
  }

  // A view's settings written into the address in place, as they change.
  write(hash) {
    ViewAddress.replace(hash);
    this.written = location.hash;
  }

  // A lesson's heading; back at the atom, the button that opened the view
  // just left, where the user was.
  focusIn(next, previous) {
    const target = next.heading ?? document.getElementById(`${previous.name}-open`) ?? document.getElementById('picture');
    target?.focus({ preventScroll: true });
  }

  showTitle() {
    const { tr } = this.page;
    const title = this.current.title();
    document.title = this.current === this.classic ? title : tr('%1 – %2', title, tr('The Zelbrin Atom'));
  }
}

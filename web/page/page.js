// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: its language, the core, the classic picture first, the
// controls after the first frame, and the one object the lessons' scripts
// (which run after this one) start from, zelbrinPage.

import { ClassicView } from './classic-view.js';
import { createZelbrinCore } from './core-loader.js';
import { createTranslator, marked, pageTexts } from './i18n.js';
import { unpackLessons } from './lessons-unpack.js';
import { SpinEdit } from './spin-edit.js';
import { Ticker } from './ticker.js';

const byId = (id) => document.getElementById(id);
const status = byId('status');
const languageMenu = byId('language');
const interactive = [byId('stage'), byId('controls'), byId('lessons'), byId('commands')];

// A status line goes after a while, as it no longer says what is; one that
// tells why the page cannot work stays.
const StatusMs = 6000;
let statusTimer = 0;
const say = (text, { lasting = false } = {}) => {
  if (statusTimer) clearTimeout(statusTimer);
  statusTimer = 0;
  status.textContent = text;
  if (text && !lasting) statusTimer = setTimeout(() => { statusTimer = 0; status.textContent = ''; }, StatusMs);
};

const i18n = createTranslator(pageTexts());
const { tr } = i18n;
const ticker = new Ticker();
const classic = new ClassicView({ i18n, ticker, say, byId });
const languageListeners = [];

// Work that can wait until the first picture is on screen: a task after
// the next frame. A hidden page makes no frames and shows nothing yet.
const afterFirstFrame = (work) => {
  if (document.hidden) {
    work();
    return;
  }
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => work();
    channel.port2.postMessage(null);
  });
};

// The controls, after the first frame; then the lessons' scripts start from
// zelbrinPage: the core, the texts, the ticker, the classic view's period
// and Animate, and a way back to the classic view's ticks.
const wire = (core) => {
  // Live first: an inert picture cannot take the focus.
  for (const part of interactive) part.inert = false;
  byId('atom').removeAttribute('aria-busy');
  classic.wire();
  window.zelbrinPage = {
    core, i18n, tr: i18n.tr, trn: i18n.trn, ticker, SpinEdit,
    period: () => classic.periodMs(),
    animating: () => classic.animating(),
    // The classic picture's ticks again, when a lesson closes.
    backToClassic: () => classic.takeTicks(),
    // The classic view for the lessons' shell: shown or hidden, its n and
    // its colours, and who hears of their changes.
    classic: {
      show: (shown) => classic.show(shown),
      quantum: () => classic.quantum.value,
      setQuantum: (n) => classic.setQuantum(n),
      onQuantum: (listener) => classic.listeners.quantum.push(listener),
      colours: () => classic.colours(),
      onColours: (listener) => classic.listeners.colours.push(listener),
    },
    fullScreen: (button, sayIn) => classic.attachFullScreen(button, sayIn),
    onLanguage: (listener) => languageListeners.push(listener),
  };
  document.dispatchEvent(new Event('zelbrin-started'));
  // The lessons, once the whole page (their pack last) is read.
  const unpack = () => unpackLessons(window.zelbrinPage, translateWithin).catch((error) => {
    byId('lessons').hidden = true;
    say(tr('The lessons cannot start: %1.', String(error.message || error).trim().replace(/\.$/, '')), { lasting: true });
  });
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', unpack, { once: true });
  else unpack();
};

// The first picture first: drawn, coloured, described and fitted while the
// page loads, with the controls not laid out yet (the style sheet leaves
// them out while the page is busy); they are wired and shown after the
// first frame. A further view's start-up belongs in wire(), or later.
const start = (core) => {
  classic.start(core);
  byId('atom').classList.add('drawn');
  afterFirstFrame(() => wire(core));
};

// --- Start-up. Its messages, translated in the table of texts like the
// rest; the line in the page (#no-start), for when no script runs, stays
// in English.
const StartTexts = {
  noWebAssembly: marked('The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).'),
  policy: marked('The Zelbrin Atom cannot start: this site\'s content security policy forbids WebAssembly (it must allow \'wasm-unsafe-eval\').'),
  failed: marked('The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).'),
};
const startText = (key, error = '') => tr(StartTexts[key], error);

byId('no-start').remove();

// The texts of one language in every element that shows one, the
// language menu and the document's language and direction.
const translateWithin = (root) => {
  for (const element of root.querySelectorAll('[data-text]')) element.textContent = tr(element.dataset.text);
  for (const element of root.querySelectorAll('[data-text-label]')) {
    element.setAttribute('aria-label', tr(element.dataset.textLabel));
  }
};

const applyLanguage = (code) => {
  i18n.setLanguage(code);
  document.documentElement.lang = i18n.languageTag(code);
  document.documentElement.dir = code === 'ar' ? 'rtl' : 'ltr';
  // A browser that shows a number field's value in the page's numbering
  // system is held to the digits 0-9.
  for (const input of document.querySelectorAll('input[type="number"]')) input.lang = `${i18n.languageTag(code)}-u-nu-latn`;
  translateWithin(document);
  languageMenu.value = code;
  classic.describe();
  say('');
};

// ?lang=xx in the address first, then the browser's languages.
const asked = new URLSearchParams(location.search).get('lang');
applyLanguage(i18n.pickLanguage([asked, ...(navigator.languages || [navigator.language])]));
// The menu's choice is kept in the address, so a reload or a shared link
// keeps it.
languageMenu.addEventListener('change', () => {
  applyLanguage(i18n.pickLanguage([languageMenu.value]));
  const address = new URL(location.href);
  address.searchParams.set('lang', i18n.language);
  try {
    history.replaceState(history.state, '', address);
  } catch {
    // An address the browser will not rewrite (some file: pages) only
    // loses the choice on reload.
  }
  classic.fitPicture();
  for (const listener of languageListeners) listener(i18n.language);
});
// The ring round the picture the page focused at load shows once the
// keyboard is used.
document.addEventListener('keydown', () => classic.canvas.classList.remove('quiet-focus'), { capture: true, once: true });

for (const part of interactive) part.inert = true;
// A refusal by the page's policy is in the error's message; in case a
// browser words it otherwise, also noted from the event it sends.
let refusedByPolicy = false;
document.addEventListener('securitypolicyviolation', () => { refusedByPolicy = true; });
// No picture, so no controls: only the line that says why.
const cannotStart = (key, error) => {
  for (const part of [...interactive, byId('caption'), byId('motion-note')]) part.hidden = true;
  byId('atom').removeAttribute('aria-busy');
  say(startText(key, error), { lasting: true });
};
if (typeof WebAssembly !== 'object') {
  cannotStart('noWebAssembly');
} else {
  createZelbrinCore().then(start, (error) => {
    const message = classic.failure(error).replace(/\.$/, '');
    const policy = refusedByPolicy || /content.security.policy|\bCSP\b|unsafe-eval/i.test(message);
    cannotStart(policy ? 'policy' : 'failed', message);
  });
}

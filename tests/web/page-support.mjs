// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests of the page's languages, layout and words: the page
// opened at an address with a query, in a given window, with given browser
// languages, and read once the layout has settled.
import assert from 'node:assert/strict';
import { after, afterEach, before } from 'node:test';

import { launchBrowser, lessonsStarted, pageUrl, watchConsole } from './support.mjs';

// A new page on the built file, ready. query is added to the address
// ("lang=de"); languages replaces navigator.languages; viewport is
// puppeteer's; setUp runs on the page before it loads.
export async function openPageWith(browser, { query = '', languages = null, viewport = null, setUp = null } = {}) {
  const page = await browser.newPage();
  const problems = watchConsole(page);
  if (viewport) await page.setViewport(viewport);
  if (languages) {
    await page.evaluateOnNewDocument((wanted) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => wanted, configurable: true });
      Object.defineProperty(Navigator.prototype, 'language', { get: () => wanted[0], configurable: true });
    }, languages);
  }
  if (setUp) await setUp(page);
  await page.goto(query ? `${pageUrl}?${query}` : pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 'mutation' });
  await lessonsStarted(page);
  await settled(page);
  return { page, problems };
}

// Resolves after two frames: the resize observers have run and the layout
// they changed is done.
export const settled = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

// Picks a language in the page's menu, as a user does.
export async function chooseLanguage(page, code) {
  await page.select('#language', code);
  await settled(page);
}

// The texts of the page's elements that a user sees or hears: every text
// node outside scripts, style sheets and noscript (closed dialogs included,
// as they open later), the text alternatives and the title.
export const shownTexts = (page) => page.evaluate(() => {
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (parent.closest('script, style, noscript') || node.data.trim() === '') continue;
    texts.push({ where: parent.id || parent.closest('[id]')?.id || parent.tagName, text: node.data.trim(),
      ownLanguage: parent.closest('[lang]') !== document.documentElement });
  }
  for (const element of document.querySelectorAll('[aria-label], [aria-valuetext], [title], [alt], [placeholder]')) {
    for (const name of ['aria-label', 'aria-valuetext', 'title', 'alt', 'placeholder']) {
      if (element.hasAttribute(name)) texts.push({ where: `${element.id || element.tagName}[${name}]`, text: element.getAttribute(name), ownLanguage: false });
    }
  }
  texts.push({ where: 'title', text: document.title, ownLanguage: false });
  return texts;
});

// One browser for a file's tests (or a describe block's). A test opens its
// page through open(opener, options), opener being openPage or
// openPageWith; after the test that page is closed and must have logged no
// error or warning.
export function browserForTests() {
  const session = {
    browser: null,
    opened: null,
    async open(opener, options) {
      this.opened = await opener(this.browser, options);
      return this.opened;
    },
  };
  before(async () => { session.browser = await launchBrowser(); });
  after(async () => { await session.browser?.close(); });
  afterEach(async () => {
    const opened = session.opened;
    session.opened = null;
    await opened?.page.close();
    if (opened) assert.deepEqual(opened.problems, [], 'the page logged errors or warnings');
  });
  return session;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's shell: exactly one view shows, whichever view comes after which
// and however (an address, a button, the browser's Back); the focus goes
// into it, on its heading, which says its title once; no control of another
// view is visible or can be focused; the document's title follows. Buttons
// add a history entry and Back returns to the view before; "Show me" and
// every setting rewrite the entry in place. The quantum number and the
// projector follow the class from view to view, and Copy link in every
// lesson gives an address that opens the same view in a new page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { openPage, watchConsole } from './support.mjs';

let page;
let problems;
const session = browserForTests();

// The views, '' the classic atom, with the words their headings say.
const Views = {
  '': 'The Zelbrin Atom',
  explore: 'Explore: why n must be whole',
  numbers: 'The atom\'s numbers',
  waves: 'Two waves make one',
  spectrum: 'The spectrum bench',
};
const Names = Object.keys(Views);
const label = (name) => name || 'the atom';

// Keeps what the page puts on the clipboard as text.
const clipboardSpy = () => {
  window.copiedTexts = [];
  if (typeof Clipboard !== 'function') return;
  Clipboard.prototype.writeText = async function keptText(text) {
    window.copiedTexts.push(text);
  };
};

async function open(hash = '') {
  ({ page, problems } = await session.open(openPage, {
    setUp: async (p) => {
      await p.setViewport({ width: 1366, height: 768 });
      await p.evaluateOnNewDocument(clipboardSpy);
    },
  }));
  if (hash) await go((wanted) => { location.hash = wanted; }, hash);
}

// Runs a step on the page (given arg, the hash by default) and waits until
// the view the hash names shows.
async function go(step, hash, arg = hash) {
  const name = hash.replace(/^#/, '').split('&')[0];
  await page.evaluate(step, arg);
  await page.waitForFunction((wanted) => (wanted
    ? document.getElementById(`${wanted}-view`)?.hidden === false : !document.getElementById('stage').hidden),
  { polling: 'mutation' }, name);
  await settled(page);
}

// What shows: the views laid out, where the focus is, what else could take
// it, the document's title and the address.
const shown = () => page.evaluate((names) => {
  const rootOf = (name) => (name ? [document.getElementById(`${name}-view`)]
    : ['stage', 'caption', 'side'].map((id) => document.getElementById(id)));
  const laidOut = (element) => element.getClientRects().length > 0;
  const views = names.filter((name) => rootOf(name).some(laidOut));
  const inside = (element, name) => rootOf(name).some((root) => root.contains(element));
  const focusable = [...document.querySelectorAll('#atom button, #atom input, #atom select, #atom canvas, #atom [tabindex]')]
    .filter((element) => laidOut(element) && !element.closest('[inert]') && element.tabIndex >= 0);
  return {
    views,
    focus: document.activeElement?.id || document.activeElement?.tagName,
    focusIn: names.filter((name) => inside(document.activeElement, name)),
    others: focusable.filter((element) => !views.some((name) => inside(element, name))).map((element) => element.id || element.outerHTML.slice(0, 50)),
    title: document.title,
    hash: location.hash,
    length: history.length,
  };
}, Names);

// Exactly the view `name` shows, with the focus in it and on its heading
// where it has one, and nothing of another view can be focused.
const assertOnly = async (name, why) => {
  const now = await shown();
  assert.deepEqual(now.views, [name], `${why}: only ${label(name)} shows`);
  assert.deepEqual(now.focusIn, [name], `${why}: the focus is in ${label(name)} (on ${now.focus})`);
  if (name) assert.equal(now.focus, `${name}-title`, `${why}: on its heading`);
  assert.deepEqual(now.others, [], `${why}: no other view's control takes the focus`);
  assert.equal(now.title, name ? `${Views[name]} – The Zelbrin Atom` : 'The Zelbrin Atom', `${why}: the document's title`);
  return now;
};

describe('one view at a time', () => {
  for (const from of Names) {
    test(`from ${label(from)} to every other by the address, and Back`, async () => {
      await open(from && `#${from}`);
      await assertOnly(from, `${label(from)} at first`);
      for (const to of Names.filter((name) => name !== from)) {
        const before = (await shown()).hash;
        await go((hash) => { location.hash = hash; }, `#${to}`);
        await assertOnly(to, `${label(from)} → ${label(to)}`);
        await go(() => history.back(), before || '#');
        await assertOnly(from, `${label(from)} → ${label(to)}, Back`);
        assert.equal((await shown()).hash, before, 'Back gives the address as it was');
      }
    });
  }

  // [from, the button, to]: every button that opens a view.
  const buttons = [
    ...Names.filter(Boolean).flatMap((name) => [['', `${name}-open`, name], [name, `${name}-close`, '']]),
    ['explore', 'explore-waves', 'waves'], ['explore', 'explore-numbers', 'numbers'], ['explore', 'explore-spectrum', 'spectrum'],
  ];
  for (const [from, button, to] of buttons) {
    test(`#${button}: from ${label(from)} to ${label(to)}, a history entry, and Back returns`, async () => {
      await open(from && `#${from}`);
      const before = await shown();
      await go((id) => document.getElementById(id).click(), to ? `#${to}` : '', button);
      const after = await assertOnly(to, `${button}`);
      assert.equal(after.length, before.length + 1, 'one new history entry');
      await go(() => history.back(), from ? `#${from}` : '');
      await assertOnly(from, `${button}, then Back`);
      assert.equal((await shown()).hash, before.hash, 'the address before');
      if (!from) assert.equal((await shown()).focus, button.replace(/-close$/, '-open'), 'back on the button that opened it');
    });
  }

  test('Escape goes back to the atom from a lesson, but not from an answer box, a menu or the ladder', async () => {
    await open('#numbers&ladder=1');
    for (const selector of ['#challenge-radius-answer', '#numbers-z', '#numbers-ladder']) {
      await page.focus(selector);
      await page.keyboard.press('Escape');
      assert.deepEqual((await shown()).views, ['numbers'], `Escape on ${selector}`);
    }
    await page.focus('#numbers-show-ladder');
    await page.keyboard.press('Escape');
    await assertOnly('', 'Escape on a tick box');
  });

  test('Control+C in a lesson does not copy the hidden atom', async () => {
    await open('#waves');
    await page.focus('#waves-ring');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    assert.equal(await page.$eval('#status', (status) => status.textContent), '');
  });
});

describe('said once', () => {
  // The title, counted in the focused element's name and every live region.
  const heard = (title) => page.evaluate((words) => {
    const count = (text) => text.split(words).length - 1;
    const focused = document.activeElement;
    const regions = [...document.querySelectorAll('[aria-live], [role="status"]')];
    return count(focused.getAttribute('aria-label') || focused.textContent) + regions.reduce((sum, region) => sum + count(region.textContent), 0);
  }, title);

  for (const name of Names.filter(Boolean)) {
    test(`opening ${name} by its button says its title once`, async () => {
      await open();
      await go((id) => document.getElementById(id).click(), `#${name}`, `${name}-open`);
      assert.equal(await heard(Views[name]), 1);
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'H2');
      // A visible heading, not one hidden from sight.
      const box = await page.$eval(`#${name}-title`, (title) => title.getBoundingClientRect().width);
      assert.ok(box > 20, `the heading is ${box} px wide`);
    });
  }
});

describe('the first view leads into the lessons', () => {
  test('a visible title, then the lessons as a named group, the atom\'s numbers among them, before the commands', async () => {
    await open();
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const group = document.getElementById('lessons');
      return {
        title: document.querySelector('h1').textContent,
        titleWidth: box('page-title').width,
        name: document.getElementById(group.getAttribute('aria-labelledby')).textContent,
        entries: [...group.querySelectorAll('button')].map((button) => button.id),
        above: box('lessons').bottom <= box('colours').top,
        before: Boolean(group.compareDocumentPosition(document.getElementById('commands')) & Node.DOCUMENT_POSITION_FOLLOWING),
      };
    });
    assert.deepEqual(layout, { title: 'The Zelbrin Atom', titleWidth: layout.titleWidth, name: 'Lessons',
      entries: ['explore-open', 'numbers-open', 'waves-open', 'spectrum-open', 'teacher-open'], above: true, before: true });
    assert.ok(layout.titleWidth > 20, 'a title that shows');
  });
});

describe('settings that belong to the page', () => {
  // [what, the steps, the view at the end, its n]
  const cases = [
    ['classic n = 6, then Explore', ['#quantum=6', 'explore-open'], 'explore', 6],
    ['Explore at 3, then Two waves', ['#explore&n=3', 'explore-waves'], 'waves', 3],
    ['Explore at 4.5, then the numbers, rounded to a level', ['#explore&n=4.5', 'explore-numbers'], 'numbers', 5],
    ['Two waves at 3.25, then back to the atom', ['#waves&n=3.25', 'waves-close'], '', 3],
    ['the numbers at 9, then the bench, then Explore', ['#numbers&n=9', '#spectrum', '#explore'], 'explore', 9],
    ['classic n = 6, then an address that names n: its own', ['#quantum=6', '#waves&n=7'], 'waves', 7],
  ];
  for (const [what, steps, end, n] of cases) {
    test(`n follows: ${what}`, async () => {
      await open();
      for (const step of steps) {
        if (step.startsWith('#quantum=')) {
          await page.focus('#quantum');
          for (let k = 4; k < Number(step.split('=')[1]); ++k) await page.keyboard.press('ArrowUp');
        } else if (step.startsWith('#')) {
          await go((hash) => { location.hash = hash; }, step);
        } else {
          const to = step === 'explore-open' ? 'explore' : step.endsWith('-close') ? '' : step.split('-')[1];
          await go((id) => document.getElementById(id).click(), to ? `#${to}` : '', step);
        }
      }
      await assertOnly(end, what);
      const shownN = end ? await page.evaluate((name) => window.zelbrinPage.lessons[name].values.n, end)
        : await page.$eval('#quantum', (input) => Number(input.value));
      assert.equal(shownN, n);
      if (end) assert.match((await shown()).hash, new RegExp(`&n=${n}&`));
    });
  }

  test('Projector is the page\'s: pressed in one lesson, every lesson paints for it and says so in its address', async () => {
    await open('#waves');
    await page.click('#waves-projector');
    for (const name of ['waves', 'explore', 'numbers', 'spectrum']) {
      if (name !== 'waves') await go((hash) => { location.hash = hash; }, `#${name}`);
      assert.equal(await page.$eval(`#${name}-projector`, (button) => button.getAttribute('aria-pressed')), 'true', name);
      assert.match((await shown()).hash, /&projector=1$/, name);
      const backgrounds = await page.evaluate((view) => window.zelbrinPage.lessons[view].allPictures()
        .filter((picture) => picture.scene && picture.canvas.getClientRects().length).map((picture) => picture.scene.background), name);
      assert.ok(backgrounds.length && backgrounds.every((background) => background === 0xffffff), `${name}: ${backgrounds}`);
    }
  });

  for (const [name, hash] of [
    ['explore', '#explore&n=4.25&laps=3&sum=1&cut=150&z=2'],
    ['numbers', '#numbers&n=7&z=3&ladder=1&from=7&to=2'],
    ['waves', '#waves&n=2.5&look=brightness&show=anticlockwise&marker=200'],
    ['spectrum', '#spectrum&gas=He%2B&mode=absorption&lower=2&air=1&from=100&to=700'],
  ]) {
    test(`Copy link in ${name}: its address opens the same view in a new page`, async () => {
      await open(hash);
      await page.click(`#${name}-projector`);
      await page.click(`#${name}-copy-link`);
      await page.waitForFunction(() => window.copiedTexts.length > 0, { polling: 100, timeout: 5000 });
      const [copied] = await page.evaluate(() => window.copiedTexts);
      assert.equal(copied, await page.evaluate(() => location.href));
      const state = (p) => p.evaluate((view) => ({ values: window.zelbrinPage.lessons[view].values,
        projector: window.zelbrinPage.lessons.shell.settings.values.projector, hash: location.hash }), name);
      const wanted = await state(page);
      const again = await session.browser.newPage();
      const againProblems = watchConsole(again);
      try {
        await again.goto(copied, { waitUntil: 'load' });
        await again.waitForFunction((view) => document.getElementById(`${view}-view`)?.hidden === false,
          { polling: 'mutation' }, name);
        // The breathing's phase is the clock's, not the link's.
        const got = await state(again);
        assert.deepEqual({ ...got, values: { ...got.values, step: 0 } }, { ...wanted, values: { ...wanted.values, step: 0 } });
        assert.deepEqual(againProblems, []);
      } finally {
        await again.close();
      }
    });
  }
});

describe('Show me', () => {
  // What the view shows once the question is shown: its address and every
  // scene it painted (the clock stands still, so the breathing does too).
  const showMe = async (id) => {
    await page.click(`#challenge-${id} button`);
    await settled(page);
    return page.evaluate((view) => ({
      hash: location.hash,
      scenes: window.zelbrinPage.lessons[view].allPictures().map((picture) => (picture.scene && picture.canvas.getClientRects().length
        ? JSON.stringify(picture.scene) : null)),
    }), (await shown()).views[0]);
  };
  const questions = (name) => page.$$eval(`#${name}-challenges .challenge`, (items) => items.map((item) => item.id.replace(/^challenge-/, '')));

  for (const name of Names.filter(Boolean)) {
    test(`in ${name}: every question shows the same after every other as on a fresh page, in place`, async () => {
      await open(`#${name}`);
      const ids = await questions(name);
      assert.ok(ids.length >= 3, `${ids.length} questions`);
      const fresh = {};
      for (const id of ids) {
        await session.opened.page.close();
        session.opened = null;
        await open(`#${name}`);
        fresh[id] = await showMe(id);
        assert.match(fresh[id].hash, new RegExp(`^#${name}&`), `${id} shows its own lesson`);
      }
      const length = (await shown()).length;
      for (const id of ids) {
        for (const before of ids.filter((other) => other !== id)) {
          await showMe(before);
          assert.deepEqual(await showMe(id), fresh[id], `${id} after ${before}`);
        }
      }
      assert.equal((await shown()).length, length, 'no history entry of their own');
    });
  }

  test('the answer\'s words stand beside its question and are heard once', async () => {
    await open('#explore');
    await page.focus('#challenge-nodes-answer');
    await page.keyboard.type('14');
    await page.keyboard.press('Enter');
    const said = await page.evaluate(() => {
      const question = document.getElementById('challenge-nodes');
      const feedback = document.getElementById('challenge-nodes-feedback');
      const [q, f] = [question.getBoundingClientRect(), feedback.getBoundingClientRect()];
      return { text: feedback.textContent, inside: question.contains(feedback), shown: f.height > 0, near: f.top - q.top,
        heard: document.getElementById('explore-challenge-status').textContent, hidden: feedback.getAttribute('aria-hidden') };
    });
    assert.deepEqual({ ...said, near: said.near < 200 }, { text: 'Right: 14 nodes: two for each wavelength, 2n.', inside: true,
      shown: true, near: true, heard: 'Right: 14 nodes: two for each wavelength, 2n.', hidden: 'true' });
  });
});

// SPDX-License-Identifier: GPL-3.0-or-later
// For the teacher: the notes dialog from every view, in the page's language,
// its links setting a lesson; predict and check, by the keyboard alone,
// "Show me" setting the view and saying whether the answer was right (the
// answers worked out again here: nodes 2n, the laps factor
// |sin(πnK)/(K·sin πn)|, rₙ = n²a₀/Z); and the printed worksheet, which the
// print style sheet shows alone.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { inFirefox, openPage } from './support.mjs';

let page;
let problems;
const session = browserForTests();

async function open(hash = '', query = '') {
  ({ page, problems } = await session.open(openPage, { query, setUp: (p) => p.setViewport({ width: 1366, height: 900 }) }));
  if (hash) {
    await page.evaluate((wanted) => { location.hash = wanted; }, hash);
    await settled(page);
  }
}

const dialogOpen = () => page.$eval('#teacher-box', (box) => box.open);

describe('the notes', () => {
  test('from the atom and from every lesson, closed by Escape, the focus back on its button', async () => {
    await open();
    for (const [hash, button] of [['', 'teacher-open'], ['#explore', 'explore-teacher'], ['#waves', 'waves-teacher'],
      ['#spectrum', 'spectrum-teacher']]) {
      if (hash) await page.evaluate((wanted) => { location.hash = wanted; }, hash);
      await settled(page);
      await page.click(`#${button}`);
      assert.equal(await dialogOpen(), true, button);
      await page.keyboard.press('Escape');
      assert.equal(await dialogOpen(), false);
      assert.equal(await page.evaluate(() => document.activeElement.id), button);
    }
  });

  test('what the model leaves out, what students think with its sources, and a sequence whose links set each step', async () => {
    await open();
    await page.click('#teacher-open');
    const text = await page.$eval('#teacher-box', (box) => box.textContent);
    for (const part of ['656.28 nm measured, 656.29 nm here', 'no line intensities'.replace('no', 'No'),
      'Institute of Physics, IOP Spark', 'Ivanjek, Shaffer, Planinic and McDermott', 'L = +nħ and −nħ']) {
      assert.ok(text.includes(part), part);
    }
    await page.click('#teacher-box a[href^="#waves"]');
    await settled(page);
    assert.equal(await dialogOpen(), false);
    assert.equal(await page.$eval('#waves-view', (view) => view.hidden), false);
  });

  test('in German', async () => {
    await open('', 'lang=de');
    await page.click('#teacher-open');
    assert.equal(await page.$eval('#teacher-title', (title) => title.textContent), 'Für Lehrkräfte');
    assert.match(await page.$eval('#teacher-box', (box) => box.textContent), /Keine Feinstruktur: Hα des Wasserstoffs misst 656,28 nm/);
  });
});

describe('predict and check', () => {
  test('at least 12 questions, each a .challenge in its lesson\'s view', async () => {
    await open();
    const counts = await page.evaluate(() => ['explore-challenges', 'numbers-challenges', 'waves-challenges',
      'spectrum-challenges'].map((id) => document.querySelectorAll(`#${id} .challenge`).length));
    assert.ok(counts.every((count) => count >= 3), `${counts}`);
    assert.ok(counts.reduce((a, b) => a + b) >= 12);
  });

  test('by the keyboard alone: a typed answer, Enter, the view set and the answer judged', async () => {
    await open('#explore');
    // n = 7 has 2n = 14 nodes.
    await page.focus('#challenge-nodes-answer');
    await page.keyboard.type('14');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('explore-challenge-status').textContent !== '', { polling: 'mutation' });
    assert.equal(await page.$eval('#explore-challenge-status', (s) => s.textContent), 'Right: 14 nodes: two for each wavelength, 2n.');
    assert.equal(await page.evaluate(() => location.hash.startsWith('#explore&n=7&')), true);
    assert.equal(await page.evaluate(() => window.zelbrinPage.lessons.explore.values.n), 7);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'challenge-nodes-answer', 'the focus stays');
    // The mean of 3 laps at n = 4.5: |sin(13.5π) / (3 sin 4.5π)| = ⅓; 0.8 is wrong.
    const factor = Math.abs(Math.sin(Math.PI * 4.5 * 3) / (3 * Math.sin(Math.PI * 4.5)));
    await page.focus('#challenge-laps-mean-answer');
    await page.keyboard.type('0.8');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('explore-challenge-status').textContent.startsWith('Not quite'),
      { polling: 'mutation' });
    assert.equal(await page.$eval('#explore-challenge-status', (s) => s.textContent),
      `Not quite: |sin(πnK) / (K·sin πn)| = ${factor.toFixed(2)} of one lap.`);
    assert.deepEqual(await page.evaluate(() => {
      const { laps, sum, n } = window.zelbrinPage.lessons.explore.values;
      return { laps, sum, n };
    }), { laps: 3, sum: true, n: 4.5 });
  });

  test('a choice picked by the keyboard, and Show me without an answer', async () => {
    await open('#spectrum');
    await page.focus('#challenge-which-jump-answer');
    // 486.1 nm is Hβ: 4 → 2, the second choice.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#challenge-which-jump-answer', (select) => select.value), '1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('spectrum-challenge-status').textContent !== '', { polling: 'mutation' });
    assert.match(await page.$eval('#spectrum-challenge-status', (s) => s.textContent), /^Right: n = 4 → 2: 486\.1\d nm in air\.$/);
    assert.equal((await page.evaluate(() => window.zelbrinPage.lessons.spectrum.values)).from, 480);
    await page.click('#challenge-deuterium ~ * button, #challenge-deuterium button');
    await page.waitForFunction(() => document.getElementById('spectrum-challenge-status').textContent.startsWith('Here it is'),
      { polling: 'mutation' });
    assert.equal((await page.evaluate(() => window.zelbrinPage.lessons.spectrum.values)).gas, 'D');
  });

  test('the radius asked for is Bohr\'s, and a comma counts as the point in German', async () => {
    await open('#numbers', 'lang=de');
    const radius = 9 * 5.29177210903e-2;  // n²a₀, nm
    await page.focus('#challenge-radius-answer');
    await page.keyboard.type(radius.toFixed(3).replace('.', ','));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('numbers-challenge-status').textContent !== '', { polling: 'mutation' });
    assert.match(await page.$eval('#numbers-challenge-status', (s) => s.textContent), new RegExp(`^Richtig: r = n²a₀/Z = ${radius.toFixed(4).replace('.', ',')}\\snm\\.$`));
  });
});

describe('the worksheet', () => {
  test('Print worksheet fills the sheet, and the print style sheet shows it alone', async () => {
    await open('#waves');
    await page.evaluate(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await page.click('#waves-print');
    assert.equal(await page.evaluate(() => window.printed), 1);
    const sheet = await page.$eval('#worksheet', (section) => ({
      title: section.querySelector('h2').textContent,
      questions: section.querySelectorAll('li').length,
      pictures: section.querySelectorAll('img').length,
    }));
    assert.deepEqual(sheet, { title: 'Worksheet: two waves make one', questions: 3, pictures: 2 });
    const shown = () => page.evaluate(() => ['atom', 'worksheet', 'teacher-box'].map((id) => getComputedStyle(document.getElementById(id)).display));
    assert.deepEqual((await shown()).slice(0, 2), ['grid', 'none'], 'on screen: the page, not the sheet');
    if (inFirefox) {
      // Firefox's driver emulates no print media: the style sheet's print rules are read instead.
      const rules = await page.evaluate(() => [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
        .filter((rule) => rule.media?.mediaText === 'print').flatMap((rule) => [...rule.cssRules].map((inner) => inner.cssText)));
      assert.ok(rules.some((rule) => /body > :not\(#worksheet\) \{ display: none !important; \}/.test(rule)), rules.join('\n'));
      assert.ok(rules.some((rule) => /#worksheet \{[^}]*display: block/.test(rule)), rules.join('\n'));
      return;
    }
    await page.emulateMediaType('print');
    assert.deepEqual(await shown(), ['none', 'block', 'none'], 'in print: the sheet alone');
    await page.emulateMediaType('screen');
  });
});

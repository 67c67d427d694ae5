// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bench: opened by #spectrum with its settings, from the atom
// and from Explore; the lines of each source as a list a screen reader
// walks, picked by the keys and by the mouse, with their jump; the zoom that
// parts hydrogen's Hα from deuterium's; and the unknown sample. Wavelengths
// are held to the reference values (CODATA 2018, the IAU air formula):
// H 3 → 2 656.4696 nm in vacuum, 656.2883 nm in air; D 3 → 2 656.1098 nm in air.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { openPage } from './support.mjs';

let page;
let problems;
const session = browserForTests();

async function openSpectrum({ hash = '#spectrum', query = '', viewport = { width: 1366, height: 657 } } = {}) {
  ({ page, problems } = await session.open(openPage, { query, setUp: (p) => p.setViewport(viewport) }));
  await page.evaluate((wanted) => { location.hash = wanted; }, hash);
  await page.waitForFunction(() => document.getElementById('spectrum-view')?.hidden === false, { polling: 'mutation' });
  await settled(page);
}

const statusText = () => page.$eval('#spectrum-status', (status) => status.textContent);
const items = () => page.$$eval('#spectrum-lines li', (lines) => lines.map((line) => line.textContent));
const values = () => page.evaluate(() => ({ ...window.zelbrinPage.lessons.spectrum.values }));
// The picked line as "upper-lower".
const picked = async () => {
  const { pickedUpper, pickedLower } = await values();
  return `${pickedUpper}-${pickedLower}`;
};
const Visible = '#spectrum&gas=H&mode=emission&air=1&from=380&to=780';

describe('opening', () => {
  test('#spectrum with its settings, the strip sized to its box, from the atom and from Explore', async () => {
    await openSpectrum({ hash: Visible });
    assert.deepEqual(await page.evaluate(() => location.hash), `${Visible.replace('&air', '&lower=1&air')}&sample=&projector=0`);
    const size = await page.$eval('#spectrum-strip', (strip) => [strip.width, strip.height,
      Math.round(strip.clientWidth * devicePixelRatio), Math.round(strip.clientHeight * devicePixelRatio)]);
    assert.deepEqual(size.slice(0, 2), size.slice(2));
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#spectrum-view', (view) => view.hidden), true);
    await page.click('#spectrum-open');
    assert.equal(await page.$eval('#spectrum-view', (view) => view.hidden), false);
    await page.click('#spectrum-close');
    await page.click('#explore-open');
    await page.click('#explore-spectrum');
    assert.equal(await page.$eval('#explore-view', (view) => view.hidden), true);
    assert.match(await page.evaluate(() => location.hash), /^#spectrum&/);
  });
});

describe('the lines', () => {
  test('hydrogen\'s visible lines as a list, in air, to a hundredth of a nanometre', async () => {
    await openSpectrum({ hash: Visible });
    // 1/λ = R∞/(1 + mₑ/mₚ)·(1/4 − 1/n²), then the IAU air formula (Morton 2000).
    const air = (vacuumNm) => {
      const s2 = (1e3 / vacuumNm) ** 2;
      return vacuumNm / (1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2));
    };
    const balmer = (n) => air(1e9 / ((10973731.568160 / (1 + 1 / 1836.15267343)) * (1 / 4 - 1 / (n * n))));
    assert.deepEqual(await items(), [9, 8, 7, 6, 5, 4, 3].map((n) => `${balmer(n).toFixed(2)} nm: n = ${n} → 2, Balmer series, visible`));
    assert.equal(balmer(3).toFixed(4), '656.2883', 'the reference value');
    assert.equal(await page.$eval('#spectrum-lines', (list) => list.getAttribute('role')), 'listbox');
  });

  test('picked by the keys: the list\'s active line, its words, and its jump on the ladder', async () => {
    await openSpectrum({ hash: Visible });
    await page.focus('#spectrum-lines');
    await page.keyboard.press('End');
    assert.equal(await picked(), '3-2');
    assert.equal(await statusText(), '656.29 nm: n = 3 → 2, Balmer series, visible; photon of 1.889 eV; '
      + 'λ = 656.47 nm in vacuum; λ = 656.29 nm in air');
    assert.equal(await page.$eval('#spectrum-lines', (list) => list.getAttribute('aria-activedescendant')), 'spectrum-line-3-2');
    assert.equal(await page.$eval('#spectrum-line-3-2', (item) => item.getAttribute('aria-selected')), 'true');
    await page.keyboard.press('ArrowUp');
    assert.equal(await picked(), '4-2');
    const jump = await page.evaluate(() => window.zelbrinPage.lessons.spectrum.pictures.ladder.scene.items
      .filter((item) => item.role === 'jump' && item.kind === 'label')
      .map((item) => window.zelbrinPage.painter.labelText(item, window.zelbrinPage.i18n)));
    assert.ok(jump.some((words) => words.startsWith('n = 4 → 2: gives off a photon')), jump.join(' | '));
    // + zooms in round the picked line.
    await page.keyboard.press('+');
    const { from, to } = await values();
    assert.ok(to - from < 400 / 1.9 && from < 486.14 && to > 486.14, `${from} to ${to}`);
  });

  test('picked by the mouse on the strip, and a drag across it zooms', async () => {
    await openSpectrum({ hash: Visible });
    const at = await page.evaluate((nm) => {
      const strip = document.getElementById('spectrum-strip');
      // In the look the view drew the strip in (the display too).
      const layout = window.zelbrinPage.core.spectrumLayout(strip.width, strip.height, 0, 380, 780,
        window.zelbrinPage.lessons.spectrum.look());
      const rect = strip.getBoundingClientRect();
      const ratio = strip.width / strip.clientWidth;
      const x = layout.left + (layout.right - layout.left) * (nm - layout.fromNm) / (layout.toNm - layout.fromNm);
      return { x: rect.left + x / ratio, y: rect.top + rect.height / 3, toX: (value) => value };
    }, 656.2883);
    await page.mouse.click(at.x, at.y);
    assert.equal(await picked(), '3-2');
    await page.mouse.move(at.x - 200, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x + 5, at.y, { steps: 5 });
    await page.mouse.up();
    const { from, to } = await values();
    assert.ok(to < 660 && from > 500 && to - from > 50, `${from} to ${to}`);
  });

  // A point on the strip read in the look it was drawn in: on the projector
  // the strip's ends move in by its larger texts, several nanometres here.
  for (const projector of [0, 1]) {
    test(`a drag from Hβ's line to Hα's zooms to them, projector ${projector}`, async () => {
      await openSpectrum({ hash: `${Visible}&projector=${projector}` });
      // Each wavelength's place on the strip as the picture drew it: its outline's ends are 380 and 780 nm.
      const [beta, alpha] = await page.evaluate((wanted) => {
        const strip = document.getElementById('spectrum-strip');
        const { scene } = window.zelbrinPage.lessons.spectrum.pictures.strip;
        const ends = scene.items.find((item) => item.role === 'spectrum' && item.kind === 'polyline').points.map(({ x }) => x);
        const [left, right] = [Math.min(...ends), Math.max(...ends)];
        const rect = strip.getBoundingClientRect();
        const ratio = strip.width / strip.clientWidth;
        return wanted.map((nm) => ({ x: rect.left + (left + (right - left) * (nm - 380) / 400) / ratio,
          y: rect.top + rect.height / 3 }));
      }, [486.135, 656.2883]);
      await page.mouse.move(beta.x, beta.y);
      await page.mouse.down();
      await page.mouse.move(alpha.x, alpha.y, { steps: 5 });
      await page.mouse.up();
      // Hβ 4 → 2 in air 486.135 nm, Hα 656.2883 nm: to half a nanometre (a CSS pixel is 0.4 nm here).
      const { from, to } = await values();
      assert.ok(Math.abs(from - 486.135) < 0.5 && Math.abs(to - 656.2883) < 0.5, `${from} to ${to}`);
    });
  }
});

describe('the sources', () => {
  for (const [what, hash, expected] of [
    ['a cool hydrogen gas in n = 1 takes nothing visible out of white light', '#spectrum&gas=H&mode=absorption&lower=1&air=1&from=380&to=780', 0],
    ['a cool lithium ion gas in n = 1 neither', '#spectrum&gas=Li2%2B&mode=absorption&lower=1&air=1&from=380&to=780', 0],
    ['with its atoms in n = 2, hydrogen\'s Balmer lines appear dark', '#spectrum&gas=H&mode=absorption&lower=2&air=1&from=380&to=780', 7],
    ['a hot solid shows none', '#spectrum&gas=He%2B&mode=continuous&air=1&from=380&to=780', 0],
  ]) {
    test(what, async () => {
      await openSpectrum({ hash });
      const marks = await page.evaluate(() => window.zelbrinPage.lessons.spectrum.pictures.strip.scene.items
        .filter((item) => item.role === 'lineMark').map((item) => item.colour));
      assert.equal(marks.length, expected);
      if (hash.includes('absorption')) assert.ok(marks.every((colour) => colour === 0), 'dark lines');
      if (!expected) assert.deepEqual(await items(), ['No line in this range.']);
    });
  }
});

describe('the zoom and the sample', () => {
  test('zoomed to 655.5–657 nm the gases\' Hα lines stand apart', async () => {
    await openSpectrum({ hash: '#spectrum&gas=H&air=1&from=655.5&to=657' });
    assert.deepEqual(await items(), ['656.29 nm: n = 3 → 2, Balmer series, visible']);
    await page.select('#spectrum-gas', 'D');
    assert.deepEqual(await items(), ['656.11 nm: n = 3 → 2, Balmer series, visible']);
    await page.select('#spectrum-gas', 'He+');
    assert.deepEqual(await items(), ['656.02 nm: n = 6 → 4, Pickering series, visible']);
  });

  test('an unknown sample from the address: unnamed, checked, named once right', async () => {
    await openSpectrum({ hash: '#spectrum&gas=H&air=1&from=655.5&to=657&sample=D' });
    assert.equal(await page.$eval('#spectrum-sample-cell', (cell) => cell.hidden), false);
    const sampleWords = () => page.$eval('#spectrum-sample-strip', (strip) => strip.getAttribute('aria-label'));
    assert.match(await sampleWords(), /^The spectrum: unknown sample/);
    await page.select('#spectrum-guess', 'H');
    await page.click('#spectrum-check');
    assert.match(await statusText(), /^Not hydrogen H \(Z = 1\): compare/);
    await page.select('#spectrum-guess', 'D');
    await page.click('#spectrum-check');
    assert.equal(await statusText(), 'Right: the sample is deuterium D (Z = 1).');
    assert.match(await sampleWords(), /^The spectrum: deuterium D/);
    await page.click('#spectrum-sample');
    assert.equal(await page.$eval('#spectrum-sample-cell', (cell) => cell.hidden), true);
  });

  test('the Unknown sample button picks one of the four gases', async () => {
    await openSpectrum();
    await page.click('#spectrum-sample');
    assert.ok(['H', 'D', 'He+', 'Li2+'].includes((await values()).sample));
    assert.match(await statusText(), /^An unknown sample/);
  });
});

describe('its words', () => {
  test('in German, with a decimal comma', async () => {
    await openSpectrum({ hash: Visible, query: 'lang=de' });
    const lines = await items();
    assert.equal(lines.at(-1), '656,29 nm: n = 3 → 2, Balmer-Serie, sichtbar');
  });

  test('a bad value is left out and said', async () => {
    await openSpectrum({ hash: '#spectrum&gas=Xe&mode=laser&from=380&to=780' });
    assert.equal(await statusText(), 'The address\'s gas=Xe, mode=laser was left out: it is not a value this view takes.');
    assert.equal((await values()).gas, 'H');
  });

  // A range the tool refuses (reversed, or narrower than 1 nm) is left out
  // whole, and the strip shows the default range instead.
  for (const [range, from, to] of [['from=600&to=300', 600, 300], ['from=500&to=500.5', 500, 500.5]]) {
    test(`a range the core refuses is left out and said: ${range}`, async () => {
      await openSpectrum({ hash: `#spectrum&gas=H&${range}` });
      assert.equal(await statusText(), `The address's from=${from}, to=${to} was left out: it is not a value this view takes.`);
      const v = await values();
      assert.deepEqual([v.from, v.to], [10, 2000]);
      assert.ok(await page.evaluate(() => window.zelbrinPage.lessons.spectrum.pictures.strip.scene), 'a strip drawn');
    });
  }
});

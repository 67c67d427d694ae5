// SPDX-License-Identifier: GPL-3.0-or-later
// The atom's numbers in the Explore view: the values follow the ion and n
// (checked against Bohr's formulas worked out here), a non-whole n says why
// there is no orbit, the orbits to scale, and the ladder, where a jump is
// picked by the keyboard alone or by the mouse: the keys' level said by the
// ladder's value text, the jump in the live region.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, openPageWith, settled } from './page-support.mjs';

let page;
let problems;
const session = browserForTests();

// CODATA 2018, written out again.
const BohrRadiusNm = 5.29177210903e-2;
const Alpha = 7.2973525693e-3;
const C = 299792458;
const RydbergEv = 13.605693122994;

async function openExplore(query = '', viewport = null) {
  ({ page, problems } = await session.open(openPageWith, { query, viewport }));
  await page.evaluate(() => { location.hash = '#explore'; });
  await page.waitForFunction(() => document.getElementById('explore-view')?.hidden === false, { polling: 'mutation' });
  await settled(page);
}

const values = () => page.$$eval('#atom-values li', (items) => items.map((item) => item.textContent));
const atomStatus = () => page.$eval('#atom-status', (status) => status.textContent);
// As the page writes numbers in English: trailing zeros dropped, the real minus sign.
const fixed = (value, decimals) => value.toFixed(decimals).replace(/(\.[0-9]*?)0+$/, '$1').replace(/\.$/, '')
  .replace('-', '\u2212');

async function typeN(text) {
  await page.click('#explore-n', { count: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

describe('the numbers', () => {
  // Each case changes the ion or n (the view opens on hydrogen, n = 4), so
  // each is said.
  const cases = [
    { z: 1, n: 1 }, { z: 1, n: 4 }, { z: 2, n: 2 }, { z: 2, n: 7 }, { z: 3, n: 3 }, { z: 3, n: 10 },
  ];
  test('follow the ion and n, with the digits 0-9', async () => {
    await openExplore();
    let shownZ = 1;
    for (const { z, n } of cases) {
      await page.select('#atom-z', String(z));
      await typeN(String(n));
      await page.waitForFunction((want) => document.querySelector('#atom-values li')?.textContent.includes(want),
        { polling: 'mutation' }, fixed((n * n * BohrRadiusNm) / z, 4));
      const [r, v, lambda, l, e] = await values();
      const radius = (n * n * BohrRadiusNm) / z;
      const speed = (z * Alpha * C) / n;
      assert.equal(r, `r = ${fixed(radius, 4)} nm = n²/Z × a₀ = ${fixed((n * n) / z, 4)} × a₀`, `Z ${z} n ${n}`);
      assert.equal(v, `v = ${fixed(speed / 1000, 1)} km/s = ${fixed((100 * speed) / C, 3)} % of c`);
      // n·λ and 2πr side by side, the same number.
      const wavelength = (2 * Math.PI * radius) / n;
      assert.equal(lambda, `λ = ${fixed(wavelength, 4)} nm; n·λ = ${fixed(2 * Math.PI * radius, 4)} nm = 2πr = `
        + `${fixed(2 * Math.PI * radius, 4)} nm`);
      assert.equal(l, `L = nħ = ${n} ħ`);
      assert.equal(e, `E = ${fixed((-RydbergEv * z * z) / (n * n), 3)} eV`);
      if (z !== shownZ) assert.match(await atomStatus(), /^(hydrogen|helium|lithium)/, 'a new ion is said');
      shownZ = z;
      assert.equal(await page.$eval('#atom-scale', (canvas) => canvas.hidden), false);
    }
  });

  test('a non-whole n has no orbit, and says why', async () => {
    await openExplore();
    await typeN('3.5');
    await page.waitForFunction(() => document.querySelector('#atom-values li')?.textContent.includes('3.5'),
      { polling: 'mutation' });
    assert.deepEqual(await values(), ['n = 3.5 is not a whole number: the wave does not join itself round the orbit, '
      + 'so there is no such orbit and no energy level.']);
    assert.equal(await page.$eval('#atom-scale', (canvas) => canvas.hidden), true);
    await typeN('6');
    await page.waitForFunction(() => !document.getElementById('atom-scale').hidden, { polling: 'mutation' });
  });

  test('the to-scale picture names itself and its scale', async () => {
    await openExplore();
    const label = await page.$eval('#atom-scale', (canvas) => canvas.getAttribute('aria-label'));
    assert.match(label, /orbits n = 1 to 4 at their true sizes/);
    assert.match(label, /n = 4: r = 0\.8467 nm, λ = 2πr\/n = 1\.33 nm/);
    assert.match(label, /\d nm/);
  });

  test('in German, the numbers keep their digits and take a decimal comma', async () => {
    await openExplore('lang=de');
    const [r, v, , , e] = await values();
    assert.match(r, /^r = 0,8467\u00a0nm/);
    const speed = (Alpha * C) / 4;
    assert.match(v, new RegExp(`^v = ${fixed(speed / 1000, 1).replace('.', ',')}\\skm/s = ${fixed((100 * speed) / C, 3)
      .replace('.', ',')}\\s% von c$`));
    assert.match(e, /^E = \u22120,85\u00a0eV$/);
  });
});

describe('the ladder', () => {
  const showLadder = async () => {
    await page.focus('#atom-show-ladder');
    await page.keyboard.press(' ');
    await page.waitForFunction(() => !document.getElementById('atom-ladder-cell').hidden, { polling: 'mutation' });
  };

  test('a jump by the keyboard alone, said in the live region', async () => {
    // A classroom screen: room in the ladder for the jump's swatch and strip.
    await openExplore('', { width: 1366, height: 900 });
    await showLadder();
    // The ladder stands in the stage, before the controls: back there by Shift+Tab.
    await page.keyboard.down('Shift');
    for (let k = 0; k < 40 && await page.evaluate(() => document.activeElement.id) !== 'atom-ladder'; ++k) {
      await page.keyboard.press('Tab');
    }
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'atom-ladder');
    const ladderSays = () => page.$eval('#atom-ladder', (canvas) => canvas.getAttribute('aria-valuetext'));
    await page.keyboard.press('Home');
    assert.equal(await ladderSays(), `Level 1: ${fixed(-RydbergEv, 3)} eV`);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await ladderSays(), `Level 3: ${fixed(-RydbergEv / 9, 3)} eV`);
    assert.equal(await atomStatus(), '', 'said by the ladder\'s value text alone');
    assert.equal(await page.$eval('#atom-ladder', (canvas) => canvas.getAttribute('aria-valuenow')), '3');
    await page.keyboard.press('Enter');
    assert.equal(await atomStatus(), 'From level 3: pick a second level.');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await atomStatus(), 'n = 3 → 2: gives off a photon of 1.889 eV; λ = 656.47 nm in vacuum; '
      + 'λ = 656.29 nm in air; Balmer series; visible');
    assert.match(await page.$eval('#atom-ladder-words', (words) => words.textContent), /Balmer series/);
    // The swatch painted in the line's red where the scene puts it; the strip's bands in their colours.
    const [swatch, bands, marks] = await page.evaluate(() => {
      const canvas = document.getElementById('atom-ladder');
      const scene = window.zelbrinPage.lessons.explore.numbers.ladderPicture.scene;
      const rects = scene.items.filter((item) => item.kind === 'rectangle');
      // One read of the whole picture.
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const pixel = (rect) => {
        const at = 4 * (Math.round(rect.top + rect.h / 2) * canvas.width + Math.round(rect.left + rect.w / 2));
        return [...data.slice(at, at + 4)];
      };
      const rgba = (colour) => [colour >> 16, (colour >> 8) & 0xff, colour & 0xff, 255];
      const spectrum = rects.filter((rect) => rect.role === 'spectrum' && !rect.hatched && rect.w >= 2);
      // The current level, the keys' level and the atom's jump: three marks of their own, each in the key
      // (the jump's an arrow, as it is drawn: never the level's line, even in one red).
      const words = (item) => window.zelbrinPage.painter.labelText(item, window.zelbrinPage.i18n);
      return [pixel(rects.find((rect) => rect.role === 'swatch')),
        spectrum.map((rect) => ({ painted: pixel(rect), colour: rgba(rect.colour) })),
        {
          currentDot: scene.items.some((item) => item.role === 'highlight' && item.kind === 'dot'),
          cursorDashed: scene.items.find((item) => item.role === 'cursor')?.dashed,
          arrowHead: scene.items.find((item) => item.role === 'jump' && item.kind === 'polyline')?.points.length,
          key: scene.items.filter((item) => item.role === 'key' && item.kind === 'label').map(words),
          jumpSample: scene.items.filter((item) => item.role === 'key' && item.kind === 'polyline').pop()?.points.length,
        }];
    });
    assert.deepEqual(swatch, [255, 0, 0, 255]);
    assert.deepEqual(marks, { currentDot: true, cursorDashed: true, arrowHead: 5,
      key: ['the level n', 'the keys\' level', 'the atom\'s jump'], jumpSample: 5 });
    assert.ok(bands.length > 0);
    for (const band of bands) assert.deepEqual(band.painted, band.colour);
    await page.keyboard.press('Escape');
    assert.equal(await atomStatus(), 'pick two levels to see the light of a jump');
    // Into the infrared, 5 → 4 (Brackett α): 1/λ = R_H (1/16 − 1/25), R_H = R∞ / (1 + mₑ/mₚ), in µm.
    const brackettUm = 1e6 / ((10973731.568160 / (1 + 1 / 1836.15267343)) * (1 / 16 - 1 / 25));
    await page.keyboard.press('Home');
    for (let k = 0; k < 4; ++k) await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    const infrared = (await atomStatus()).match(/λ = ([0-9.]+) µm in vacuum/);
    assert.ok(infrared, await atomStatus());
    assert.ok(Math.abs(Number(infrared[1]) - brackettUm) < 0.001, `${infrared[1]} µm against ${brackettUm}`);
    // Still in the view: Escape on the ladder clears the jump only.
    assert.equal(await page.$eval('#explore-view', (view) => view.hidden), false);
  });

  // The view's n is the one it has taken: a number typed into its field
  // and not yet entered is not n, whatever makes the numbers look again.
  test('typed and not entered, then a resize: the numbers and the ladder keep the n the view has taken', async () => {
    await openExplore('', { width: 1366, height: 900 });
    await showLadder();
    await page.click('#explore-n', { count: 3 });
    await page.keyboard.type('7');
    await page.setViewport({ width: 1200, height: 800 });
    await settled(page);
    const [r] = await values();
    assert.equal(r, `r = ${fixed(16 * BohrRadiusNm, 4)} nm = n²/Z × a₀ = 16 × a₀`);
    // Level 4, not 7, in the wave's colour on the ladder, where the core puts it.
    const painted = await page.evaluate(() => {
      const canvas = document.getElementById('atom-ladder');
      const scene = window.zelbrinPage.lessons.explore.numbers.ladderPicture.scene;
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const colourOf = (n) => {
        const line = scene.items.find((item) => item.kind === 'polyline' && item.index === n
          && (item.role === 'level' || item.role === 'highlight'));
        const at = 4 * (Math.round(line.points[0].y) * canvas.width + Math.round((line.points[0].x + line.points[1].x) / 2));
        return { role: line.role, rgb: (data[at] << 16) | (data[at + 1] << 8) | data[at + 2] };
      };
      return { four: colourOf(4), seven: colourOf(7) };
    });
    assert.deepEqual(painted.four, { role: 'highlight', rgb: 0xff0000 });
    assert.deepEqual(painted.seven, { role: 'level', rgb: 0xffff00 });
  });

  // A click read in the look the ladder was drawn in: the display (two device
  // pixels a CSS pixel) and the projector's larger texts move its levels; the
  // projector's in a laptop's window, where its levels 4 and 5 stand apart.
  for (const [what, viewport, projector] of [['', null, false],
    [', two device pixels a CSS pixel', { width: 1366, height: 768, deviceScaleFactor: 2 }, false],
    [', on the projector', { width: 1366, height: 768 }, true]]) {
    test(`a jump by the mouse, up from the ground level of He⁺${what}`, async () => {
      await openExplore('', viewport);
      if (projector) await page.click('#explore-projector');
      await page.select('#atom-z', '2');
      await showLadder();
      // Where the ladder as painted now puts level n, in CSS pixels.
      const place = (n) => page.evaluate((level) => {
        const canvas = document.getElementById('atom-ladder');
        const scene = window.zelbrinPage.lessons.explore.numbers.ladderPicture.scene;
        const ratio = canvas.width / canvas.clientWidth;
        const box = canvas.getBoundingClientRect();
        const line = scene.items.find((item) => item.kind === 'polyline' && item.index === level
          && (item.role === 'level' || item.role === 'highlight'));
        return { x: box.left + (line.points[0].x + line.points[1].x) / 2 / ratio,
          y: box.top + (line.points[0].y + 0.5) / ratio };
      }, n);
      const first = await place(1);
      await page.mouse.click(first.x, first.y);
      assert.equal(await atomStatus(), 'From level 1: pick a second level.');
      const second = await place(4);
      await page.mouse.click(second.x, second.y);
      assert.match(await atomStatus(), /^n = 1 → 4: takes in a photon of 51\.0\d* eV; λ = 24\.3\d* nm in vacuum; ultraviolet$/);
    });
  }
});

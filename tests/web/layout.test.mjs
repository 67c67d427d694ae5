// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout on the screens a classroom has: the picture as large as
// a whole-number scale of device pixels allows beside the controls, whole on
// the smallest windows (400 % zoom), every control reachable by scrolling
// down; targets large enough to touch; borders that can be seen; the stage
// in the picture's background colour.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { PictureHeight, PictureWidth } from './support.mjs';
import { browserForTests, chooseLanguage, openPageWith, settled } from './page-support.mjs';

let page;
let problems;
const session = browserForTests();

// Where the picture, the stage and every visible control are, in CSS px.
const measure = () => page.evaluate(() => {
  const box = (element) => {
    const rect = element.getBoundingClientRect();
    return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, width: rect.width, height: rect.height };
  };
  const stage = document.getElementById('stage');
  const controls = [...document.querySelectorAll('#atom button, #atom input, #atom select')]
    .filter((element) => element.getClientRects().length > 0)
    .map((element) => ({ id: element.id || element.outerHTML.slice(0, 60), ...box(element) }));
  return {
    ratio: window.devicePixelRatio,
    viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
    scrollWidth: document.documentElement.scrollWidth,
    picture: box(document.getElementById('picture')),
    stage: { width: stage.clientWidth, height: stage.clientHeight },
    controls,
  };
});

describe('the picture on each screen', () => {
  // [name, viewport, least scale in device pixels or 0 (shrunk to fit), wide layout, query]
  for (const [name, viewport, least, wide, query = ''] of [
    ['a Chromebook, 1366 × 657', { width: 1366, height: 657 }, 2, true],
    ['a 1024 × 768 projector', { width: 1024, height: 768 }, 2, true],
    ['a 1024 × 768 projector in Arabic', { width: 1024, height: 768 }, 2, true, 'lang=ar'],
    ['a 1920 × 1080 projector at 200 %', { width: 960, height: 540, deviceScaleFactor: 2 }, 3, true],
    ['a 1920 × 1080 screen', { width: 1920, height: 1080 }, 3, true],
    ['a phone in landscape', { width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, 3, true],
    ['a phone upright', { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, 3, false],
    ['320 × 480', { width: 320, height: 480 }, 1, false],
    ['1280 × 1024 at 400 %: 320 × 256', { width: 320, height: 256 }, 0, false],
    ['1366 × 768 at 400 %: 341 × 192', { width: 341, height: 192 }, 0, false],
    ['320 × 180', { width: 320, height: 180 }, 0, false],
  ]) {
    test(`${name}: ${least ? `at least ${least} device pixels a pixel` : 'the whole picture, shrunk'}`, async () => {
      ({ page, problems } = await session.open(openPageWith, { viewport, query }));
      const m = await measure();
      const scale = m.picture.width * m.ratio / PictureWidth;
      // Layout keeps sizes in 1/64 px.
    assert.ok(Math.abs(m.picture.height * m.ratio / PictureHeight - scale) < 1 / 64, 'the same scale both ways');
      if (least) {
        assert.ok(Number.isInteger(scale), `a whole number of device pixels: ${scale}`);
        assert.ok(scale >= least, `scale ${scale}, wanted at least ${least}`);
      } else {
        assert.ok(scale < 1, `shrunk only where one device pixel a pixel does not fit: ${scale}`);
      }
      if (wide && least) {
        const larger = scale + 1;
        assert.ok(PictureWidth * larger / m.ratio > m.stage.width || PictureHeight * larger / m.ratio > m.stage.height,
          'the largest whole scale that fits');
      }
      // Whole and on the first screen.
      assert.ok(m.picture.left >= 0 && m.picture.top >= 0, JSON.stringify(m.picture));
      assert.ok(m.picture.right <= m.viewport.width + 0.01 && m.picture.bottom <= m.viewport.height + 0.01,
        `${JSON.stringify(m.picture)} in ${JSON.stringify(m.viewport)}`);
      // Scrolled in one direction only: nothing sticks out sideways.
      assert.ok(m.scrollWidth <= m.viewport.width, `the page is ${m.scrollWidth} px wide`);
      for (const control of m.controls) {
        assert.ok(control.left >= 0 && control.right <= m.viewport.width + 0.01, `${control.id} within the width`);
      }
    });
  }

  for (const [name, viewport, least] of [
    ['a Chromebook, 1366 × 657', { width: 1366, height: 657 }, 2],
    ['a 1920 × 1080 projector at 200 %', { width: 960, height: 540, deviceScaleFactor: 2 }, 3],
  ]) {
    test(`${name}: the scale holds in every language, with the longest caption`, async () => {
      ({ page, problems } = await session.open(openPageWith, { viewport }));
      await page.click('#animate');  // "Stopped: …" is the longer caption
      const scales = {};
      for (const code of await page.$$eval('#language option', (options) => options.map((option) => option.value))) {
        await chooseLanguage(page, code);
        const m = await measure();
        scales[code] = m.picture.width * m.ratio / PictureWidth;
      }
      assert.deepEqual(Object.entries(scales).filter(([, scale]) => scale < least), [], JSON.stringify(scales));
    });
  }

  test('the layout follows the window when it changes', async () => {
    ({ page, problems } = await session.open(openPageWith, { viewport: { width: 1366, height: 657 } }));
    await page.setViewport({ width: 341, height: 192 });
    await settled(page);
    let m = await measure();
    assert.ok(m.picture.bottom <= m.viewport.height + 0.01 && m.picture.width < PictureWidth, JSON.stringify(m.picture));
    await page.setViewport({ width: 1024, height: 768 });
    await settled(page);
    m = await measure();
    assert.equal(m.picture.width, 2 * PictureWidth);
  });
});

describe('targets and borders', () => {
  for (const viewport of [{ width: 1024, height: 768 }, { width: 320, height: 480, hasTouch: true, isMobile: true }]) {
    test(`every target is at least 24 × 24 CSS px, the steppers 44 × 44 (${viewport.width} × ${viewport.height})`, async () => {
      ({ page, problems } = await session.open(openPageWith, { viewport }));
      await page.click('#animate');  // Step shows
      await page.click('#picture', { count: 2 });  // the period shows
      await settled(page);
      const small = [];
      for (const control of (await measure()).controls) {
        const least = control.id.includes('data-step') ? 44 : 24;
        if (control.width < least || control.height < least) small.push(`${control.id}: ${control.width} × ${control.height}`);
      }
      assert.deepEqual(small, []);
      assert.equal(await page.$$eval('#stage button[data-step], #controls button[data-step]', (buttons) => buttons.length), 4,
        'a - and a + for n and the period');
    });
  }

  test('control borders reach 3:1 against what lies on either side of them', async () => {
    ({ page, problems } = await session.open(openPageWith, { viewport: { width: 1024, height: 768 } }));
    await page.click('#animate');
    await page.click('#picture', { count: 2 });
    const weak = await page.evaluate(() => {
      const parse = (text) => {
        const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
        return { rgb: [r, g, b], a };
      };
      const luminance = ({ rgb }) => {
        const [r, g, b] = rgb.map((v) => {
          const c = v / 255;
          return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const contrast = (x, y) => {
        const [high, low] = [luminance(x), luminance(y)].sort((p, q) => q - p);
        return (high + 0.05) / (low + 0.05);
      };
      const backgroundOf = (element) => {
        for (let at = element; at; at = at.parentElement) {
          const colour = parse(getComputedStyle(at).backgroundColor);
          if (colour.a > 0) return colour;
        }
        return parse('rgb(255, 255, 255)');
      };
      const found = [];
      for (const element of document.querySelectorAll('button, select, input[type="color"], .spin, #period-box')) {
        const style = getComputedStyle(element);
        if (element.getClientRects().length === 0 || parseFloat(style.borderTopWidth) === 0) continue;
        const border = parse(style.borderTopColor);
        for (const [side, colour] of [['inside', backgroundOf(element)], ['outside', backgroundOf(element.parentElement)]]) {
          const ratio = contrast(border, colour);
          if (ratio < 3) found.push(`${element.id || element.className || element.tagName} ${side}: ${ratio.toFixed(2)}`);
        }
      }
      return found;
    });
    assert.deepEqual(weak, []);
  });
});

describe('the stage', () => {
  test('takes the picture\'s background colour, also after a new n', async () => {
    ({ page, problems } = await session.open(openPageWith, { viewport: { width: 1024, height: 768 } }));
    const stage = () => page.$eval('#stage', (element) => getComputedStyle(element).backgroundColor);
    assert.equal(await stage(), 'rgb(0, 0, 0)');
    await page.$eval('#background', (input) => {
      input.value = '#ffffff';
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    assert.equal(await stage(), 'rgb(255, 255, 255)');
    await page.focus('#quantum');
    await page.keyboard.press('ArrowUp');
    assert.equal(await stage(), 'rgb(0, 0, 0)', 'a new n brings back the default colours');
  });
});

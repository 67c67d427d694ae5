// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says and how it answers the hand and the keyboard: the
// caption and the quantum field's value text, the keys dialog, the steppers
// and their keys, the focus ring, status lines that go, a page that starts
// still for those who ask for less motion, and the period's number handing
// the focus back to the picture. The page's clock moves only when a test
// moves it.
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { inFirefox, launchBrowser, openPage } from './support.mjs';
import { browserForTests } from './page-support.mjs';

let page;
let problems;
const session = browserForTests();

const noClipboard = (p) => p.evaluateOnNewDocument(() => {
  Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined, configurable: true });
});
const caption = () => page.$eval('#caption', (element) => element.textContent);
const valueText = () => page.$eval('#quantum', (input) => input.getAttribute('aria-valuetext'));
const valueOf = (selector) => page.$eval(selector, (element) => element.value);
const activeId = () => page.evaluate(() => document.activeElement.id);
const statusText = () => page.$eval('#status', (status) => status.textContent);
const pendingTimers = () => page.evaluate(() => testClock.pending());
const chooseColour = (id, value) => page.$eval(`#${id}`, (input, chosen) => {
  input.value = chosen;
  input.dispatchEvent(new Event('change', { bubbles: true }));
}, value);

describe('the caption', () => {
  test('says what the picture shows and follows n, the colours and the mode; the quantum field says the same', async () => {
    ({ page, problems } = await session.open(openPage));
    assert.equal(await caption(),
      'n = 4: 4 wavelengths round the orbit, 8 nodes; red: the wave, yellow: the orbit, black: the background. Animating.');
    assert.equal(await valueText(), await caption());
    await page.click('#animate');
    await page.focus('#quantum');
    await page.keyboard.press('Home');
    await chooseColour('background', '#ffffff');
    assert.equal(await caption(),
      'n = 1: 1 wavelength round the orbit, 2 nodes; red: the wave, yellow: the orbit, white: the background. Stopped: Step moves the wave on.');
    assert.equal(await valueText(), await caption());
  });

  test('a step does not change it', async () => {
    ({ page, problems } = await session.open(openPage));
    const before = await caption();
    await page.evaluate(() => testClock.advance(500));
    assert.equal(await caption(), before);
  });

  for (const [colour, name] of [
    ['#ff0000', 'red'], ['#ff8000', 'orange'], ['#8b4513', 'brown'], ['#ffff00', 'yellow'], ['#00ff80', 'green'],
    ['#00ffff', 'cyan'], ['#2040ff', 'blue'], ['#800080', 'purple'], ['#ff00ff', 'magenta'], ['#ffc0cb', 'pink'],
    ['#808080', 'grey'], ['#102030', 'black'], ['#fffff8', 'white'],
  ]) {
    test(`names the wave's colour ${colour} "${name}"`, async () => {
      ({ page, problems } = await session.open(openPage));
      await chooseColour('wavefunction', colour);
      assert.match(await caption(), new RegExp(`; ${name}: the wave,`));
    });
  }
});

describe('the keys dialog', () => {
  test('Keys opens it with the page\'s keys; Escape closes it and the focus returns to Keys', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.click('#keys');
    assert.equal(await page.$eval('#keys-box', (dialog) => dialog.open), true);
    const text = await page.$eval('#keys-box', (dialog) => dialog.textContent);
    for (const key of ['Enter', 'Space', 'Control+C', 'double click', 'Escape', 'Up and Down', 'Page Up', 'Home', 'End', 'Tab']) {
      assert.ok(text.includes(key), `it names ${key}`);
    }
    assert.equal(await page.$eval('#animate', (box) => box.checked), true, 'the wave goes on meanwhile');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#keys-box', (dialog) => dialog.open), false);
    assert.equal(await activeId(), 'keys');
  });
});

describe('steppers and their keys', () => {
  test('- and + change n and the period by touch', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.setViewport({ width: 400, height: 700, hasTouch: true, isMobile: true });
    await page.tap('#quantum-panel button[data-step="1"]');
    await page.tap('#quantum-panel button[data-step="1"]');
    assert.equal(await valueOf('#quantum'), '6');
    await page.tap('#quantum-panel button[data-step="-1"]');
    assert.equal(await valueOf('#quantum'), '5');
    await page.tap('#picture');
    await page.tap('#picture');
    assert.equal(await page.$eval('#period-box', (box) => box.hidden), false, 'two taps show the period');
    await page.tap('#period-box button[data-step="-1"]');
    assert.equal(await valueOf('#period'), '75');
    assert.equal(await page.$eval('#period-box', (box) => box.hidden), false, 'the period stays shown');
    assert.deepEqual(await pendingTimers(), [75]);
    await page.tap('#picture');
    await page.tap('#picture');
    assert.equal(await page.$eval('#period-box', (box) => box.hidden), true, 'two more hide it');
  });

  // [field, key, value from the start (n = 4, period 100)]
  for (const [field, key, expected] of [
    ['quantum', 'Home', '1'], ['quantum', 'End', '10'], ['quantum', 'PageUp', '10'], ['quantum', 'PageDown', '1'],
    ['period', 'Home', '25'], ['period', 'End', '1000'], ['period', 'PageUp', '350'], ['period', 'PageDown', '25'],
  ]) {
    test(`${key} in the ${field} field gives ${expected}`, async () => {
      ({ page, problems } = await session.open(openPage));
      if (field === 'period') await page.click('#picture', { count: 2 });
      await page.focus(`#${field}`);
      const before = await page.evaluate(() => testClock.puts());
      await page.keyboard.press(key);
      assert.equal(await valueOf(`#${field}`), expected);
      assert.equal(await page.evaluate(() => testClock.puts()) - before, field === 'quantum' ? 1 : 0, 'one redraw for a new n');
      if (['1', '10', '25', '1000'].includes(expected)) {
        await page.keyboard.press(key);
        assert.equal(await valueOf(`#${field}`), expected, 'and stays there');
      }
    });
  }
});

describe('focus', () => {
  const outline = (selector) => page.$eval(selector, (element) => getComputedStyle(element).outlineStyle);

  test('no ring round the picture at load; a ring once the keyboard is used', async () => {
    ({ page, problems } = await session.open(openPage));
    assert.equal(await activeId(), 'picture');
    assert.equal(await outline('#picture'), 'none');
    await page.keyboard.press('Tab');
    assert.equal(await activeId(), 'quantum');
    assert.notEqual(await outline('#quantum'), 'none');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await activeId(), 'picture');
    assert.notEqual(await outline('#picture'), 'none');
  });

  test('a click on the period\'s number hides it and gives the picture the focus, where Enter copies', async () => {
    ({ page, problems } = await session.open(openPage, { setUp: noClipboard }));
    await page.click('#picture', { count: 2 });
    await page.click('#period');
    assert.equal(await page.$eval('#period-box', (box) => box.hidden), true);
    assert.equal(await activeId(), 'picture');
    await page.keyboard.press('Enter');
    assert.match(await statusText(), /^Could not copy the picture: /);
  });
});

describe('status lines', () => {
  test('go after six seconds; a new one starts its own six', async () => {
    ({ page, problems } = await session.open(openPage, { setUp: noClipboard }));
    await page.click('#copy');
    const message = await statusText();
    assert.match(message, /^Could not copy the picture: /);
    await page.evaluate(() => testClock.advance(4000));
    await page.click('#copy');
    await page.evaluate(() => testClock.advance(5999));
    assert.equal(await statusText(), message);
    await page.evaluate(() => testClock.advance(1));
    assert.equal(await statusText(), '');
  });
});

describe('less motion', () => {
  // Firefox's driver cannot emulate a media feature: there the setting is the
  // browser's own preference, given when it starts.
  const ownBrowsers = [];
  after(async () => { await Promise.all(ownBrowsers.map((own) => own.close())); });
  const openWithMotion = async (value) => {
    if (!inFirefox) {
      return session.open(openPage, { setUp: (p) => p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value }]) });
    }
    const own = await launchBrowser('firefox', { reducedMotion: value === 'reduce' });
    ownBrowsers.push(own);
    session.opened = await openPage(own);
    return session.opened;
  };

  test('a system that asks for it starts the page still, says why, and Animate still starts the wave', async () => {
    ({ page, problems } = await openWithMotion('reduce'));
    assert.equal(await page.$eval('#animate', (box) => box.checked), false);
    assert.equal(await page.$eval('#step', (button) => button.hidden), false);
    const note = await page.$eval('#motion-note', (element) => (element.hidden ? '' : element.textContent));
    assert.match(note, /less motion/);
    assert.deepEqual(await pendingTimers(), []);
    assert.match(await caption(), /Stopped/);
    await page.click('#animate');
    assert.deepEqual(await pendingTimers(), [100]);
    assert.equal(await page.$eval('#motion-note', (element) => element.hidden), true);
  });

  test('without it the page starts animating and shows no note', async () => {
    ({ page, problems } = await openWithMotion('no-preference'));
    assert.equal(await page.$eval('#animate', (box) => box.checked), true);
    assert.equal(await page.$eval('#motion-note', (element) => element.hidden), true);
  });
});

describe('names', () => {
  test('the period\'s field is named by its visible caption', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.click('#picture', { count: 2 });
    // Found by role and name in the browser's accessibility tree.
    const named = await page.$$('aria/Period (ms)[role="spinbutton"]');
    assert.deepEqual(await Promise.all(named.map((element) => element.evaluate((e) => e.id))), ['period']);
    assert.equal(await page.$eval('#period', (input) => input.hasAttribute('aria-label')), false);
  });
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls behave as the window's: the timer, Animate and Step,
// the quantum number and the period, the colours, About, the keyboard walk,
// the text alternative and the picture's scale. The page's clock stands still
// unless a test moves it, so every tick is counted, never waited for.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';

import {
  canvasRgba, chooseQuantumNumber, launchBrowser, openPage, pictureDifference, renderRgba,
} from './support.mjs';

let browser;
let page;
let problems;

before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
beforeEach(async () => { ({ page, problems } = await openPage(browser)); });
afterEach(async () => {
  await page.close();
  assert.deepEqual(problems, [], 'the page logged errors or warnings');
});

const puts = () => page.evaluate(() => testClock.puts());
const advance = (ms) => page.evaluate((by) => testClock.advance(by), ms);
const pendingTimers = () => page.evaluate(() => testClock.pending());
const isHidden = (selector) => page.$eval(selector, (element) => element.hidden);
const valueOf = (selector) => page.$eval(selector, (element) => element.value);
const label = () => page.$eval('#picture', (canvas) => canvas.getAttribute('aria-label'));

async function assertPicture(options, message) {
  const expected = await renderRgba(options);
  const difference = pictureDifference(await canvasRgba(page), expected.rgba);
  assert.equal(difference, null, `${message}: ${difference}`);
}

// Sets a colour as the browser's chooser does when the user picks one.
const chooseColour = (id, value) => page.$eval(`#${id}`, (input, chosen) => {
  input.value = chosen;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
}, value);

const stopAnimation = () => page.click('#animate');

describe('at start', () => {
  test('shows the window\'s first picture, animating, with the focus on the picture', async () => {
    assert.equal(await valueOf('#quantum'), '4');
    assert.equal(await page.$eval('#animate', (box) => box.checked), true);
    assert.equal(await isHidden('#step'), true);
    assert.equal(await isHidden('#period-box'), true);
    assert.equal(await valueOf('#period'), '100');
    assert.deepEqual(await Promise.all(['#background', '#wavefunction', '#circle'].map(valueOf)),
      ['#000000', '#ff0000', '#ffff00']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
    assert.equal(await label(), 'Standing wave, quantum number 4: 4 wavelengths and 8 nodes round the orbit, animating.');
    await assertPicture(['--quantum', '4', '--steps', '0'], 'the first picture');
  });

  test('the quantum number and the period take their bounds, increments and first values from the core', async () => {
    const attributes = ['min', 'max', 'step', 'value'];
    const shown = await page.evaluate((names) => Object.fromEntries(['quantum', 'period'].map((id) => [id,
      names.map((name) => Number(document.getElementById(id).getAttribute(name)))])), attributes);
    await page.waitForFunction(() => window.zelbrinPage);
    const core = await page.evaluate(() => window.zelbrinPage.core.controlRanges());
    assert.deepEqual(core, { quantum: [1, 10, 1, 4], period: [25, 1000, 25, 100] });
    assert.deepEqual(shown, core);
  });
});

describe('the timer', () => {
  test('ticks once per period on a fixed grid', async () => {
    const first = await puts();
    await advance(99);
    assert.equal(await puts(), first, 'no tick before one period');
    await advance(1);
    assert.equal(await puts(), first + 1);
    await advance(1000);
    assert.equal(await puts(), first + 11);
    assert.deepEqual(await pendingTimers(), [100], 'the next tick one period on, not later');
    await assertPicture(['--steps', '11'], 'after 11 ticks');
  });

  test('ticks missed in a short stall are taken when it ends, keeping to the grid', async () => {
    await advance(100);
    const before = await puts();
    await page.evaluate(() => testClock.jump(230));  // the clock at 330: the ticks of 200 and 300 missed
    await advance(0);
    assert.equal(await puts(), before + 2);
    assert.deepEqual(await pendingTimers(), [70], 'the next at 400, on the grid');
    await assertPicture(['--steps', '3'], 'after 3 ticks');
  });

  test('a tick held back long steps once and starts the grid again: no burst of catching up', async () => {
    await advance(300);
    const before = await puts();
    await page.evaluate(() => testClock.jump(10000));
    await advance(0);
    assert.equal(await puts(), before + 1, 'one step for ten seconds held back');
    assert.deepEqual(await pendingTimers(), [100]);
    await advance(100);
    assert.equal(await puts(), before + 2);
    await assertPicture(['--steps', '5'], 'after 5 ticks');
  });

  test('a hidden page takes no ticks and goes on from where it was when shown', async () => {
    await advance(200);
    const before = await puts();
    await page.evaluate(() => testClock.setHidden(true));
    assert.deepEqual(await pendingTimers(), []);
    await advance(60000);
    assert.equal(await puts(), before);
    await page.evaluate(() => testClock.setHidden(false));
    await advance(99);
    assert.equal(await puts(), before);
    await advance(1);
    assert.equal(await puts(), before + 1);
    await assertPicture(['--steps', '3'], 'after 2 ticks, a pause and 1 tick');
  });
});

describe('Animate and Step', () => {
  test('clearing Animate stops the timer and shows Step; ticking it again goes on where the wave was', async () => {
    await advance(200);
    await stopAnimation();
    assert.equal(await isHidden('#step'), false);
    assert.deepEqual(await pendingTimers(), []);
    assert.match(await label(), /stopped/);
    await page.click('#step');
    await page.click('#step');
    await page.click('#animate');
    assert.equal(await isHidden('#step'), true);
    assert.match(await label(), /, animating\.$/);
    assert.deepEqual(await pendingTimers(), [100], 'the first tick one full period after');
    await advance(100);
    await assertPicture(['--steps', '5'], '2 ticks, 2 steps, 1 tick');
  });

  test('keys on Step: Enter steps once, Space twice, a character once, Tab not at all', async () => {
    await stopAnimation();
    await page.focus('#step');
    const cases = [['Enter', 1], [' ', 2], ['KeyX', 1], ['Digit7', 1], ['Tab', 0]];
    let steps = 0;
    for (const [key, expected] of cases) {
      await page.focus('#step');
      const before = await puts();
      await page.keyboard.press(key);
      assert.equal(await puts() - before, expected, JSON.stringify(key));
      steps += expected;
    }
    await assertPicture(['--steps', String(steps)], 'after the keys');
  });

  test('twenty steps from phase 0 give the first picture again', async () => {
    await stopAnimation();
    for (let k = 0; k < 20; ++k) await page.click('#step');
    await assertPicture(['--steps', '0'], 'after a whole period');
    await assertPicture(['--steps', '20'], 'the same as the render tool\'s 20 steps');
  });

  test('the text alternative changes with the mode and n, not with a step', async () => {
    await stopAnimation();
    const stopped = await label();
    await page.click('#step');
    assert.equal(await label(), stopped);
    await chooseQuantumNumber(page, 1);
    assert.equal(await label(), 'Standing wave, quantum number 1: 1 wavelength and 2 nodes round the orbit, stopped.');
  });
});

describe('the quantum number', () => {
  test('a new n keeps the phase and brings back the default colours', async () => {
    await stopAnimation();
    for (let k = 0; k < 7; ++k) await page.click('#step');
    await chooseColour('wavefunction', '#00ff00');
    await chooseColour('background', '#102030');
    await assertPicture(['--steps', '7', '--wave', '#00FF00', '--background', '#102030'], 'after the colour choices');
    await chooseQuantumNumber(page, 5);
    await assertPicture(['--quantum', '5', '--steps', '7'], 'n = 5 at the same phase, default colours');
    assert.deepEqual(await Promise.all(['#background', '#wavefunction', '#circle'].map(valueOf)),
      ['#000000', '#ff0000', '#ffff00']);
  });

  test('the arrows stop at 1 and 10 and redraw nothing there', async () => {
    await stopAnimation();
    for (const [limit, key] of [[10, 'ArrowUp'], [1, 'ArrowDown']]) {
      await chooseQuantumNumber(page, limit);
      const before = await puts();
      await page.keyboard.press(key);
      await page.click(`#quantum-panel button[data-step="${key === 'ArrowUp' ? 1 : -1}"]`);
      assert.equal(await valueOf('#quantum'), String(limit));
      assert.equal(await puts(), before, `nothing redrawn at ${limit}`);
    }
  });

  test('the arrow buttons step it and leave the focus in the field', async () => {
    await stopAnimation();
    await page.click('#quantum-panel button[data-step="1"]');
    assert.equal(await valueOf('#quantum'), '5');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'quantum');
    await page.click('#quantum-panel button[data-step="-1"]');
    await page.click('#quantum-panel button[data-step="-1"]');
    assert.equal(await valueOf('#quantum'), '3');
    await assertPicture(['--quantum', '3'], 'n = 3');
  });

  test('typing, pasting and scripting junk into it changes nothing', async () => {
    await stopAnimation();
    const before = await puts();
    await page.focus('#quantum');
    await page.keyboard.type('7x-+.e9 ');
    for (const key of ['Backspace', 'Delete', 'Enter']) await page.keyboard.press(key);
    await page.keyboard.sendCharacter('8');  // text arriving without keys, as from an input method
    await page.evaluate(() => document.execCommand('insertText', false, '10'));
    await page.$eval('#quantum', (input) => {
      const paste = new DataTransfer();
      paste.setData('text/plain', '9');
      input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: paste, bubbles: true, cancelable: true }));
      // Only values a number field takes from a script: others it empties
      // itself, with a warning of its own.
      for (const junk of ['99', '0', '-4', '4.5', '1e1', '', '3.0001', '-1e308']) {
        input.value = junk;
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.dispatchEvent(new Event('change', { bubbles: true }));
      }
      input.blur();
    });
    assert.equal(await valueOf('#quantum'), '4');
    assert.equal(await puts(), before, 'nothing redrawn');
    await assertPicture(['--quantum', '4'], 'n = 4 still');
  });
});

describe('the period', () => {
  test('a double click on the picture shows it, another hides it; a click on its number hides it, its arrows do not', async () => {
    await page.click('#picture', { count: 2 });
    assert.equal(await isHidden('#period-box'), false);
    await page.click('#picture', { count: 2 });
    assert.equal(await isHidden('#period-box'), true);
    await page.click('#picture', { count: 2 });
    await page.click('#period-box button[data-step="1"]');
    assert.equal(await isHidden('#period-box'), false);
    assert.equal(await valueOf('#period'), '125');
    await page.click('#period');
    assert.equal(await isHidden('#period-box'), true);
  });

  test('P on the picture shows it for the keyboard, Escape hides it', async () => {
    await page.focus('#picture');
    await page.keyboard.press('KeyP');
    assert.equal(await isHidden('#period-box'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'period');
    await page.keyboard.press('Escape');
    assert.equal(await isHidden('#period-box'), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
  });

  test('runs from 25 to 1000 in steps of 25, and a change times the next tick from itself', async () => {
    await page.click('#picture', { count: 2 });
    await page.focus('#period');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await valueOf('#period'), '25');
    await advance(10);
    const before = await puts();
    await page.keyboard.press('ArrowUp');
    assert.equal(await valueOf('#period'), '50');
    assert.deepEqual(await pendingTimers(), [50], 'one new period after the change');
    await advance(500);
    assert.equal(await puts(), before + 10);
    for (let i = 0; i < 45; ++i) await page.keyboard.press('ArrowUp');
    assert.equal(await valueOf('#period'), '1000');
    await page.$eval('#period', (input) => {
      input.value = '1025';
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    assert.equal(await valueOf('#period'), '1000');
    assert.deepEqual(await pendingTimers(), [1000]);
  });

  test('a change while stepping does not start the timer; Animate then ticks at the new period', async () => {
    await stopAnimation();
    await page.click('#picture', { count: 2 });
    await page.focus('#period');
    for (let i = 0; i < 36; ++i) await page.keyboard.press('ArrowUp');
    assert.equal(await valueOf('#period'), '1000');
    assert.deepEqual(await pendingTimers(), []);
    await page.click('#animate');
    assert.deepEqual(await pendingTimers(), [1000]);
    const before = await puts();
    await advance(999);
    assert.equal(await puts(), before);
    await advance(1);
    assert.equal(await puts(), before + 1);
  });

  test('a new n does not disturb the ticking', async () => {
    await advance(40);
    await chooseQuantumNumber(page, 6);
    assert.deepEqual(await pendingTimers(), [60]);
  });
});

describe('colours', () => {
  for (const [id, option, colour] of [
    ['background', '--background', '#2040ff'],
    ['wavefunction', '--wave', '#00ff80'],
    ['circle', '--circle', '#ff00ff'],
  ]) {
    test(`choosing the ${id} colour redraws the picture at the phase reached`, async () => {
      await stopAnimation();
      for (let k = 0; k < 3; ++k) await page.click('#step');
      const before = await puts();
      await chooseColour(id, colour);
      assert.equal(await puts(), before + 1);
      assert.equal(await valueOf(`#${id}`), colour);
      await assertPicture(['--steps', '3', option, colour.toUpperCase()], `${id} ${colour}`);
    });
  }

  test('a wave coloured as the background vanishes; the crossings take both colours', async () => {
    await stopAnimation();
    await chooseColour('wavefunction', '#000000');
    await assertPicture(['--wave', '#000000'], 'an invisible wave');
  });
});

describe('About', () => {
  test('stops the animation, then shows the notice; OK closes it', async () => {
    await page.click('#about');
    assert.equal(await page.$eval('#animate', (box) => box.checked), false);
    assert.equal(await isHidden('#step'), false);
    assert.deepEqual(await pendingTimers(), []);
    assert.equal(await page.$eval('#about-box', (box) => box.open), true);
    assert.equal(await page.$eval('#about-title', (title) => title.textContent), 'Information');
    assert.equal(await page.$eval('#about-text', (text) => text.textContent), 'The Zelbrin Atom, 2026, by the Zelbrin Atom project team.');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#about-box', (box) => box.open), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'about');
  });

  test('while stepping only shows the notice', async () => {
    await stopAnimation();
    await page.click('#step');
    await page.click('#about');
    assert.equal(await page.$eval('#animate', (box) => box.checked), false);
    await page.keyboard.press('Escape');
    await assertPicture(['--steps', '1'], 'the wave where it was');
  });
});

describe('the keyboard alone', () => {
  async function focusWalk(key, count) {
    const walk = [];
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press(key);
      walk.push(await page.evaluate(() => document.activeElement.id));
    }
    return walk;
  }

  test('walks the window\'s order, then the lessons, then the menu\'s commands', async () => {
    await page.focus('#picture');
    assert.deepEqual(await focusWalk('Tab', 16),
      ['quantum', 'animate', 'explore-open', 'numbers-open', 'waves-open', 'spectrum-open', 'teacher-open',
        'background', 'wavefunction', 'circle', 'copy', 'save', 'fullscreen', 'keys', 'about', 'language']);
  });

  test('reaches the period before the picture and Step after Animate when they show', async () => {
    await stopAnimation();
    await page.click('#picture', { count: 2 });
    await page.focus('#picture');
    await page.keyboard.down('Shift');
    const back = await focusWalk('Tab', 1);
    await page.keyboard.up('Shift');
    assert.deepEqual(back, ['period']);
    assert.deepEqual(await focusWalk('Tab', 4), ['picture', 'quantum', 'animate', 'step']);
    await page.keyboard.press(' ');  // on Step: two steps
    await page.keyboard.down('Shift');
    await focusWalk('Tab', 1);
    await page.keyboard.up('Shift');
    await page.keyboard.press(' ');  // on Animate: animating again
    assert.equal(await page.$eval('#animate', (box) => box.checked), true);
    assert.equal(await isHidden('#step'), true);
    await assertPicture(['--steps', '2'], 'after Space on Step');
  });
});

describe('the picture\'s size', () => {
  for (const [width, height] of [[1920, 1080], [1024, 768], [360, 640]]) {
    test(`a whole-number scale that fits a ${width} × ${height} window`, async () => {
      await page.setViewport({ width, height });
      const box = await page.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => requestAnimationFrame(() => {
          const canvas = document.getElementById('picture');
          const stage = document.getElementById('stage');
          resolve({
            width: canvas.getBoundingClientRect().width,
            height: canvas.getBoundingClientRect().height,
            stageWidth: stage.clientWidth,
            stageHeight: stage.clientHeight,
            rendering: getComputedStyle(canvas).imageRendering,
          });
        }));
      }));
      const scale = box.width / 294;
      assert.ok(Number.isInteger(scale) && scale >= 1, `scale ${scale}`);
      assert.equal(box.height, 281 * scale);
      assert.ok(box.width <= box.stageWidth || scale === 1);
      assert.ok(box.height <= box.stageHeight || scale === 1);
      assert.ok(294 * (scale + 1) > box.stageWidth || 281 * (scale + 1) > box.stageHeight, 'the largest that fits');
      assert.equal(box.rendering, 'pixelated');
    });
  }
});

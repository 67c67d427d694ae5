// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: opened by its button, by the keyboard alone and by
// #explore in the address; the quantum number's slider and field, their keys
// and the drag's snap to a whole n; the cut, the laps, the breathing and the
// tone; the words of its live region; and its pictures against the core's
// scene numbers. The classic view's timer stands still while it shows.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { decodePng, inFirefox, openPage, pageUrl, watchConsole } from './support.mjs';

let page;
let problems;
const session = browserForTests();

// Counts the audio contexts made and the tone's sources started and
// stopped, without sound.
const audioSpy = () => {
  window.audioCounts = { contexts: 0, started: 0, stopped: 0, loopLength: 0 };
  const Original = window.AudioContext;
  if (typeof Original !== 'function') return;
  window.AudioContext = class CountedContext extends Original {
    constructor(...args) {
      super(...args);
      window.audioCounts.contexts += 1;
    }
  };
  const { start, stop } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function countedStart(...args) {
    window.audioCounts.started += 1;
    window.audioCounts.loopLength = this.loop ? this.buffer.length : 0;
    return start.apply(this, args);
  };
  AudioBufferSourceNode.prototype.stop = function countedStop(...args) {
    window.audioCounts.stopped += 1;
    return stop.apply(this, args);
  };
};

// The page, its clock in the test's hands, switched to the Explore view by
// #explore in the address.
async function openExplore({ viewport = null } = {}) {
  ({ page, problems } = await session.open(openPage, {
    setUp: async (p) => {
      if (viewport) await p.setViewport(viewport);
      await p.evaluateOnNewDocument(audioSpy);
    },
  }));
  await page.evaluate(() => { location.hash = '#explore'; });
  await page.waitForFunction(() => !document.getElementById('explore-view').hidden, { polling: 'mutation' });
  await settled(page);
}

const statusText = () => page.$eval('#explore-status', (status) => status.textContent);
const activeId = () => page.evaluate(() => document.activeElement.id);
const nValue = () => page.$eval('#explore-n-slider', (slider) => Number(slider.value));
const isHidden = (selector) => page.$eval(selector, (element) => element.hidden || element.offsetParent === null);

// Types n into the field and presses Enter, as a user would.
async function typeN(text) {
  await page.click('#explore-n', { count: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

describe('opening and closing', () => {
  test('#explore in the address opens it at load, the classic picture hidden', async () => {
    page = await session.browser.newPage();
    problems = watchConsole(page);
    session.opened = { page, problems };
    await page.goto(`${pageUrl}#explore`, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('explore-view').hidden, { polling: 'mutation' });
    assert.equal(await isHidden('#stage'), true);
    assert.equal(await isHidden('#side'), true);
    assert.equal(await statusText(), 'n = 4: 4 wavelengths, 8 nodes, the wave joins itself: an allowed orbit');
    assert.equal(await page.$eval('#explore-status', (status) => status.getAttribute('aria-live')), 'polite');
    assert.equal(await activeId(), 'explore-n');
  });

  test('the classic picture stands still behind it and goes on after it', async () => {
    ({ page, problems } = await session.open(openPage));
    const classicPuts = () => page.evaluate(() => window.testClock.puts());
    await page.click('#explore-open');
    const before = await classicPuts();
    await page.evaluate(() => window.testClock.advance(2000));
    assert.equal(await classicPuts(), before, 'no classic step while exploring');
    await page.keyboard.press('Escape');
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.equal(await activeId(), 'explore-open', 'the focus goes back to the button that opened it');
    await page.evaluate(() => window.testClock.advance(1000));
    assert.equal(await classicPuts(), before + 10, 'ten ticks of 100 ms once it is back');
  });

  test('by mouse: the button opens it with #explore in the address, Back to the atom closes it', async () => {
    ({ page, problems } = await session.open(openPage));
    assert.equal(await isHidden('#explore-view'), true, 'the classic view is the default');
    await page.click('#explore-open');
    assert.equal(await isHidden('#explore-view'), false);
    assert.equal(await page.evaluate(() => location.hash), '#explore');
    await page.click('#explore-close');
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await isHidden('#stage'), false);
  });

  test('by the keyboard alone: Tab to its button, Enter, every control in order, each named and ringed, Escape', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.focus('#picture');
    for (let i = 0; i < 12; ++i) await page.keyboard.press('Tab');
    assert.equal(await activeId(), 'explore-open');
    await page.keyboard.press('Enter');
    assert.equal(await activeId(), 'explore-n');
    const walk = async (key, count) => {
      const ids = [];
      for (let i = 0; i < count; ++i) {
        await page.keyboard.press(key);
        ids.push(await activeId());
      }
      return ids;
    };
    const forward = await walk('Tab', 8);
    assert.deepEqual(forward, ['explore-n-slider', 'explore-cut', 'explore-laps', 'explore-sum', 'explore-unroll',
      'explore-animate', 'explore-listen', 'explore-projector']);
    await page.focus('#explore-n');
    await page.keyboard.down('Shift');
    // Firefox also stops on the side column itself when it has to scroll, so
    // that the keyboard can scroll it: a stop, but not a control.
    const back = (await walk('Tab', inFirefox ? 3 : 2)).filter((id) => id !== 'explore-side').slice(0, 2);
    await page.keyboard.up('Shift');
    assert.deepEqual(back, ['explore-close', 'explore-ring']);
    for (const id of ['explore-ring', 'explore-close', 'explore-n', ...forward]) {
      await page.focus(`#${id}`);
      await page.keyboard.press('Shift');  // a key, so the focus shows as after keyboard use
      const { name, outline } = await page.$eval(`#${id}`, (element) => ({
        name: element.labels?.[0]?.textContent.trim() || element.getAttribute('aria-label') || element.textContent.trim(),
        outline: getComputedStyle(element).outlineStyle,
      }));
      assert.ok(name, `${id} has a name`);
      assert.notEqual(outline, 'none', `${id} shows its focus`);
    }
    await page.keyboard.press('Escape');
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await activeId(), 'explore-open');
  });
});

describe('the quantum number', () => {
  test('the slider\'s and the field\'s keys', async () => {
    await openExplore();
    const cases = [
      // [where, keys, n after them, starting from 4]
      ['slider', ['ArrowUp'], 4.05],
      ['slider', ['ArrowRight', 'ArrowRight'], 4.1],
      ['slider', ['ArrowDown'], 3.95],
      ['slider', ['ArrowLeft'], 3.95],
      ['slider', ['PageUp'], 5],
      ['slider', ['PageDown', 'PageDown'], 2],
      ['slider', ['Home'], 0.5],
      ['slider', ['Home', 'ArrowDown', 'PageDown'], 0.5],
      ['slider', ['End', 'ArrowUp', 'PageUp'], 10],
      ['slider', ['PageDown', 'ArrowUp', 'ArrowUp', 'ArrowDown'], 3.05],
      ['field', ['ArrowUp'], 4.05],
      ['field', ['PageDown'], 3],
    ];
    for (const [where, keys, expected] of cases) {
      await typeN('4');
      await page.focus(where === 'slider' ? '#explore-n-slider' : '#explore-n');
      for (const key of keys) await page.keyboard.press(key);
      assert.equal(await nValue(), expected, `${where}: ${keys.join(', ')}`);
      if (where === 'slider') {
        assert.equal(await page.$eval('#explore-n', (field) => field.value), expected.toFixed(2), 'the field follows');
      }
    }
  });

  test('a drag lands on a whole n within 0.03, and only there', async () => {
    await openExplore();
    for (const [dragged, expected] of [[3.97, 4], [4.03, 4], [9.98, 10], [1.02, 1], [3.96, 3.96], [4.04, 4.04],
      [0.52, 0.52], [2.5, 2.5]]) {
      await page.$eval('#explore-n-slider', (slider, value) => {
        slider.value = String(value);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      }, dragged);
      assert.equal(await nValue(), expected, `dragged to ${dragged}`);
    }
    // The keys go in steps of 0.05 and never snap.
    await typeN('3.95');
    await page.focus('#explore-n-slider');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await nValue(), 4.05);
  });

  test('the field takes a typed n, a comma as the point, and refuses the rest', async () => {
    await openExplore();
    for (const [typed, expected] of [['3.25', 3.25], ['7,5', 7.5], ['12', 10], ['0.1', 0.5], ['6.789', 6.79]]) {
      await typeN(typed);
      assert.equal(await nValue(), expected, `typed ${typed}`);
    }
    await typeN('x-1e5');  // letters and signs are refused as they are typed: "15" is left
    assert.equal(await nValue(), 10);
    await typeN('.');
    assert.equal(await statusText(), 'Type a number from 0.5 to 10.');
    assert.equal(await nValue(), 10, 'and n stays');
  });
});

describe('the live region', () => {
  for (const [n, expected] of [
    ['4', 'n = 4: 4 wavelengths, 8 nodes, the wave joins itself: an allowed orbit'],
    ['1', 'n = 1: 1 wavelength, 2 nodes, the wave joins itself: an allowed orbit'],
    ['3.5', 'n = 3.5: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit'],
    ['0.5', 'n = 0.5: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit'],
    ['3.25', 'n = 3.25: the wave comes back 0.25 of a wavelength out of step and breaks at the cut: not an allowed orbit'],
    ['9.9', 'n = 9.9: the wave comes back 0.1 of a wavelength out of step and breaks at the cut: not an allowed orbit'],
  ]) {
    test(`n = ${n}`, async () => {
      await openExplore();
      await typeN(n === '4' ? '5' : '4');
      await typeN(n);
      assert.equal(await statusText(), expected);
      assert.equal(await page.$eval('#explore-n-slider', (slider) => slider.getAttribute('aria-valuetext')), expected);
    });
  }

  test('the laps, their mean, the cut and the projector are said as they change', async () => {
    await openExplore();
    await typeN('3.25');
    await page.focus('#explore-laps');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowUp');
    assert.equal(await statusText(), '4 laps round the orbit');
    await page.click('#explore-sum');
    assert.equal(await statusText(), '4 laps round the orbit; mean of 4 laps: 0 × one lap');
    await page.focus('#explore-cut');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    assert.equal(await statusText(), 'The cut is at 90°; the break goes with it.');
    assert.equal(await page.$eval('#explore-cut-value', (output) => output.textContent), '90°');
    await page.click('#explore-projector');
    assert.equal(await statusText(), 'Projector colours: white background, black wave, dark blue orbit.');
  });

  test('a drag on the ring moves the cut to where the pointer is; Unroll bends the orbit', async () => {
    await openExplore();
    await typeN('3.5');
    const { box, centre } = await page.evaluate(() => {
      const ring = document.getElementById('explore-ring');
      const scene = window.zelbrinPage.painter.read(window.zelbrinPage.core.scene('explore', ring.width, ring.height, 3.5, 0, 0,
        1, 0, 1, 0, 0, 0));
      const rect = ring.getBoundingClientRect();
      return { box: { x: rect.left, y: rect.top }, centre: scene.items.find((item) => item.kind === 'circle').centre };
    });
    const at = (dx, dy) => [box.x + centre.x + 0.5 + dx, box.y + centre.y + 0.5 + dy];
    await page.mouse.move(...at(60, 0));
    await page.mouse.down();
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '0');
    await page.mouse.move(...at(0, 60), { steps: 4 });
    await page.mouse.up();
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '90', 'below the centre: 90°, angles growing clockwise');
    assert.equal(await statusText(), 'The cut is at 90°; the break goes with it.');
    await page.mouse.move(...at(-60, -60));
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '90', 'no drag without a press');

    const unrolled = () => page.$eval('#explore-unrolled', (canvas) => canvas.toDataURL());
    const straight = await unrolled();
    await page.focus('#explore-unroll');
    await page.keyboard.press('Home');
    assert.equal(await statusText(), 'Unrolled: 0 %');
    assert.notEqual(await unrolled(), straight, 'bent back into the ring');
    await page.keyboard.press('End');
    assert.equal(await statusText(), 'Unrolled: 100 %');
    assert.equal(await unrolled(), straight, 'and straight again');
  });

  test('in the page\'s language', async () => {
    page = await session.browser.newPage();
    problems = watchConsole(page);
    session.opened = { page, problems };
    await page.goto(`${pageUrl}?lang=de#explore`, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('explore-view').hidden, { polling: 'mutation' });
    await typeN('3.5');
    assert.equal(await statusText(),
      'n = 3.5: die Welle kommt eine halbe Wellenlänge versetzt zurück und bricht am Schnitt: keine erlaubte Bahn');
    assert.match(await page.$eval('#explore-ring', (ring) => ring.getAttribute('aria-label')), /keine erlaubte Bahn/);
    await page.select('#language', 'pl');
    assert.match(await page.$eval('#explore-ring', (ring) => ring.getAttribute('aria-label')), /orbita/);
    assert.equal(await page.$eval('#explore-close', (button) => button.textContent), 'Powrót do atomu');
  });
});

// The ring's pixels against the scene the core builds for them.
describe('the pictures', () => {
  // The ring's orbit and the join bar's ends, from the core, in device pixels.
  const ringGeometry = () => page.evaluate(() => {
    const ring = document.getElementById('explore-ring');
    const n = Number(document.getElementById('explore-n-slider').value);
    const cut = Number(document.getElementById('explore-cut').value);
    const scene = window.zelbrinPage.painter.read(window.zelbrinPage.core.scene('explore', ring.width, ring.height, n, 0, cut,
      1, 0, 1, 0, 0xff0000, 0xffff00));
    const orbit = scene.items.find((item) => item.kind === 'circle');
    const bar = scene.items.find((item) => item.role === 'joinBar');
    const numbers = window.zelbrinPage.core.explorerNumbers(n, 1, ring.width, ring.height, false);
    return { orbit, bar: bar?.points ?? null, numbers, width: ring.width, height: ring.height,
      cssWidth: ring.clientWidth };
  });
  // The ring canvas's colours, read once through a lossless PNG (a read the
  // page does not see); pixelAt gives one as 0xRRGGBB.
  let picture = null;
  const readRing = async () => {
    const url = await page.$eval('#explore-ring', (ring) => ring.toDataURL('image/png'));
    picture = decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  };
  const pixelAt = (x, y) => {
    const at = (Math.round(y) * picture.width + Math.round(x)) * 4;
    return (picture.rgba[at] << 16) | (picture.rgba[at + 1] << 8) | picture.rgba[at + 2];
  };
  const stopped = () => page.click('#explore-animate');

  for (const [n, cutKeys, cut] of [['3.5', [], 0], ['3.25', ['PageUp', 'PageUp'], 90], ['4', [], 0]]) {
    test(`the join bar at n = ${n}, cut ${cut}°, where the core puts it, ${Number(n) % 1 ? 'cyan' : 'absent'}`, async () => {
      await openExplore({ viewport: { width: 1200, height: 800, deviceScaleFactor: 2 } });
      await stopped();
      await typeN(n);
      await page.focus('#explore-cut');
      for (const key of cutKeys) await page.keyboard.press(key);
      const { orbit, bar, numbers, width, cssWidth } = await ringGeometry();
      await readRing();
      assert.equal(width, 2 * cssWidth, 'the scene is built in device pixels');
      const along = (t, [a, b]) => ({ x: a.x + t * (b.x - a.x), y: a.y + t * (b.y - a.y) });
      if (numbers.whole) {
        assert.equal(bar, null);
        // At phase 0 the wave starts on the cut's ray, A out from the orbit, in its own colour.
        const amplitude = orbit.radius / 4;
        assert.equal(pixelAt(orbit.centre.x + orbit.radius + amplitude, orbit.centre.y), 0xff0000, 'the wave where it starts');
        const ray = [{ x: orbit.centre.x + orbit.radius - 20, y: orbit.centre.y },
          { x: orbit.centre.x + orbit.radius + 20, y: orbit.centre.y }];
        for (let t = 0; t <= 1; t += 0.1) {
          const p = along(t, ray);
          assert.notEqual(pixelAt(p.x, p.y), 0x00ffff, 'no join bar');
        }
        return;
      }
      const length = Math.hypot(bar[1].x - bar[0].x, bar[1].y - bar[0].y);
      assert.ok(Math.abs(length - numbers.joinBarLength) < 1e-9, `bar ${length} against ${numbers.joinBarLength}`);
      // It starts on the envelope, R + A out on the cut's ray.
      const amplitude = numbers.joinBarLength / Math.abs(1 - Math.cos(2 * Math.PI * Number(n)));
      const angle = cut * Math.PI / 180;
      const start = { x: orbit.centre.x + Math.cos(angle) * (orbit.radius + amplitude),
        y: orbit.centre.y + Math.sin(angle) * (orbit.radius + amplitude) };
      assert.ok(Math.hypot(start.x - bar[0].x, start.y - bar[0].y) < 1e-6, 'from where the wave starts');
      for (const t of [0.2, 0.5, 0.8]) {
        const p = along(t, bar);
        assert.equal(pixelAt(p.x, p.y), 0x00ffff, `cyan ${t} of the way along the bar`);
      }
      // Beyond its ends, along the same ray, it is not drawn.
      const beyond = along(1 + 12 / length, bar);
      assert.notEqual(pixelAt(beyond.x, beyond.y), 0x00ffff, 'nothing past its end');
    });
  }

  test('the projector colours: a white picture, black wave, dark blue orbit', async () => {
    await openExplore();
    await stopped();
    await page.click('#explore-projector');
    const { orbit } = await ringGeometry();
    await readRing();
    assert.equal(pixelAt(2, 2), 0xffffff);
    // n = 4, phase 0: at the orbit's bottom the wave is at a crest, A away, so the orbit is unmixed there.
    const bottom = pixelAt(orbit.centre.x, orbit.centre.y + orbit.radius);
    assert.equal(bottom, 0x00008b, `orbit colour ${bottom.toString(16)}`);
    assert.equal(await page.$eval('#explore-stage', (stage) => getComputedStyle(stage).backgroundColor), 'rgb(255, 255, 255)');
  });
});

describe('breathing and the tone', () => {
  const ringPicture = () => page.$eval('#explore-ring', (ring) => ring.toDataURL());

  test('Animate steps on the classic period; Step goes one phase step; 20 steps are a whole period', async () => {
    await openExplore();
    const start = await ringPicture();
    await page.evaluate(() => window.testClock.advance(100));
    const moved = await ringPicture();
    assert.notEqual(moved, start, 'one tick at 100 ms moved the wave');
    await page.click('#explore-animate');
    assert.equal(await isHidden('#explore-step'), false, 'Step shows when stopped');
    await page.evaluate(() => window.testClock.advance(1000));
    assert.equal(await ringPicture(), moved, 'stopped, the clock moves nothing');
    for (let i = 0; i < 19; ++i) await page.click('#explore-step');
    assert.equal(await ringPicture(), start, 'after 1 tick and 19 steps, where it started');
  });

  test('Listen starts the tone only when pressed, and leaving the view stops it', async (t) => {
    await openExplore();
    const counts = () => page.evaluate(() => window.audioCounts);
    if (!(await page.evaluate(() => typeof AudioContext === 'function'))) {
      t.skip('this browser has no Web Audio');
      return;
    }
    assert.equal((await counts()).contexts, 0, 'no sound before a press');
    await page.click('#explore-listen');
    assert.equal(await page.$eval('#explore-listen', (button) => button.getAttribute('aria-pressed')), 'true');
    assert.equal(await statusText(), 'Playing the wave: 440 Hz, one pure tone.');
    assert.deepEqual(await counts(), { contexts: 1, started: 1, stopped: 0, loopLength: 4410 });
    await typeN('3.5');  // a new tone in place of the old one
    assert.equal((await counts()).started, 2);
    assert.equal((await counts()).stopped, 1);
    await page.click('#explore-close');
    assert.equal((await counts()).stopped, 2, 'stopped on leaving the view');
    await page.click('#explore-open');
    assert.equal(await page.$eval('#explore-listen', (button) => button.getAttribute('aria-pressed')), 'false');
  });
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: opened by its button, by the keyboard alone and by
// #explore in the address; the quantum number's slider and field, their keys
// and the drag's snap to a whole n; the cut, the laps, the breathing and the
// tone; each change said once; and its pictures against the scenes the view
// painted and the physics worked out here. The classic view's timer stands
// still while it shows.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { decodePng, inFirefox, openPage, pageUrl, watchConsole } from './support.mjs';

let page;
let problems;
const session = browserForTests();

// CODATA 2018, written out again: the Bohr radius and the Rydberg energy.
const BohrRadiusNm = 5.29177210903e-2;
const RydbergEv = 13.605693122994;
const Minus = '\u2212';

// At most `decimals` digits after the point, trailing zeros dropped, the
// real minus sign: as the page writes numbers in English.
const fixed = (value, decimals) => value.toFixed(decimals).replace(/(\.[0-9]*?)0+$/, '$1').replace(/\.$/, '')
  .replace('-', Minus);
// What the live region adds for a whole n of hydrogen: its orbit's radius and energy.
const levelWords = (n, z = 1) => `r = ${fixed((n * n * BohrRadiusNm) / z, 4)} nm, E = ${fixed((-RydbergEv * z * z) / (n * n), 3)} eV`;

// Counts the audio contexts made and the tone's sources started and
// stopped, and keeps every gain ramp, without sound.
const audioSpy = () => {
  window.audioCounts = { contexts: 0, started: 0, stopped: 0, loopLength: 0, ramps: [], stops: [] };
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
  AudioBufferSourceNode.prototype.stop = function countedStop(when = 0, ...args) {
    window.audioCounts.stopped += 1;
    window.audioCounts.stops.push(when - this.context.currentTime);
    return stop.call(this, when, ...args);
  };
  const { linearRampToValueAtTime } = AudioParam.prototype;
  AudioParam.prototype.linearRampToValueAtTime = function keptRamp(value, when) {
    window.audioCounts.ramps.push({ value, after: when - (window.audioCounts.context?.currentTime ?? 0) });
    return linearRampToValueAtTime.call(this, value, when);
  };
  const { createGain } = BaseAudioContext.prototype;
  BaseAudioContext.prototype.createGain = function keptContext() {
    window.audioCounts.context = this;
    return createGain.call(this);
  };
};

// Keeps what the page puts on the clipboard as text, granted or not.
const clipboardSpy = () => {
  window.copiedTexts = [];
  if (typeof Clipboard !== 'function') return;
  Clipboard.prototype.writeText = async function keptText(text) {
    window.copiedTexts.push(text);
  };
};

// The page, its clock in the test's hands, switched to the Explore view by
// the address (#explore, or one with settings).
async function openExplore({ viewport = null, hash = '#explore', query = '', emulate = null } = {}) {
  ({ page, problems } = await session.open(openPage, {
    setUp: async (p) => {
      if (viewport) await p.setViewport(viewport);
      if (emulate) await p.emulateMediaFeatures(emulate);
      await p.evaluateOnNewDocument(audioSpy);
      await p.evaluateOnNewDocument(clipboardSpy);
    },
    query,
  }));
  await page.evaluate((wanted) => { location.hash = wanted; }, hash);
  await page.waitForFunction(() => document.getElementById('explore-view')?.hidden === false, { polling: 'mutation' });
  await settled(page);
}

const statusText = () => page.$eval('#explore-status', (status) => status.textContent);
const activeId = () => page.evaluate(() => {
  const active = document.activeElement;
  return active.id || (active.dataset.try ? `try ${active.dataset.try}` : active.tagName);
});
const nValue = () => page.$eval('#explore-n-slider', (slider) => Number(slider.value));
const isHidden = (selector) => page.$eval(selector, (element) => element.hidden || element.offsetParent === null);
const attribute = (selector, name) => page.$eval(selector, (element, wanted) => element.getAttribute(wanted), name);
const viewValues = () => page.evaluate(() => ({ ...window.zelbrinPage.lessons.explore.values }));
const ringWords = () => page.$eval('#explore-ring-words', (words) => words.textContent);

// The scene a picture of the view last painted: 0 the ring, 1 the unrolled orbit.
const paintedScene = (which) => page.evaluate((index) => window.zelbrinPage.lessons.explore.pictures[index].scene, which);

// Types n into the field and presses Enter, as a user would.
async function typeN(text) {
  await page.click('#explore-n', { count: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

const stopped = () => page.click('#explore-animate');

describe('opening and closing', () => {
  test('#explore in the address opens it at load, the classic picture hidden', async () => {
    page = await session.browser.newPage();
    problems = watchConsole(page);
    session.opened = { page, problems };
    await page.goto(`${pageUrl}#explore`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('explore-view')?.hidden === false, { polling: 'mutation' });
    assert.equal(await isHidden('#stage'), true);
    assert.equal(await isHidden('#side'), true);
    assert.equal(await statusText(),
      `n = 4: 4 wavelengths, 8 nodes, the wave joins itself: an allowed orbit; ${levelWords(4)}`);
    assert.equal(await attribute('#explore-status', 'aria-live'), 'polite');
    assert.equal(await activeId(), 'explore-title', 'on its heading, where no soft keyboard rises');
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

  test('by mouse: the button opens it with its settings in the address, Back to the atom closes it', async () => {
    ({ page, problems } = await session.open(openPage));
    assert.equal(await isHidden('#explore-view'), true, 'the classic view is the default');
    await page.click('#explore-open');
    assert.equal(await isHidden('#explore-view'), false);
    assert.match(await page.evaluate(() => location.hash), /^#explore&n=4&/);
    await page.click('#explore-close');
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await isHidden('#stage'), false);
  });

  test('by the keyboard alone: Tab to its button, Enter, every control in order, each named and ringed, Escape', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.focus('#picture');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
    assert.equal(await activeId(), 'explore-open');
    await page.keyboard.press('Enter');
    assert.equal(await activeId(), 'explore-title');
    // Each stop of a walk: the control, its name and whether its focus shows.
    const stops = [];
    const walk = async (key, count) => {
      const ids = [];
      for (let i = 0; i < count; ++i) {
        await page.keyboard.press(key);
        ids.push(await activeId());
        stops.push(await page.evaluate(() => {
          const element = document.activeElement;
          return {
            id: element.id || element.dataset.try || element.tagName,
            name: element.labels?.[0]?.textContent.trim() || element.getAttribute('aria-label')
              || document.getElementById(element.getAttribute('aria-labelledby'))?.textContent.trim() || element.textContent.trim(),
            outline: getComputedStyle(element).outlineStyle,
          };
        }));
      }
      return ids;
    };
    // From the heading the ring, the view's first stop, then every control;
    // the side column that scrolls is no stop of its own (Firefox made it one).
    assert.deepEqual(await walk('Tab', 1), ['explore-ring']);
    stops.length = 0;
    const forward = await walk('Tab', 23);
    assert.deepEqual(forward, ['explore-close', 'explore-fullscreen', 'explore-projector', 'explore-copy-link', 'explore-n',
      'explore-n-slider', 'try 4', 'try 4.5', 'try 4.25', 'try 4.1', 'explore-laps', 'explore-sum', 'atom-show-ladder',
      'explore-listen', 'explore-waves', 'explore-numbers', 'explore-spectrum', 'explore-cut', 'explore-unroll',
      'explore-animate', 'explore-to-scale', 'atom-z', 'challenge-nodes-answer']);
    await page.keyboard.down('Shift');
    assert.deepEqual(await walk('Tab', 23), [...forward.slice(0, -1).reverse(), 'explore-ring']);
    await page.keyboard.up('Shift');
    // Firefox's walk may also leave the page past the last control: not a stop of the view's.
    const visited = new Set(forward.map((id) => id.replace(/^try /, '')));
    for (const { id, name, outline } of stops.filter((stop) => visited.has(stop.id))) {
      assert.ok(name, `${id} has a name`);
      assert.notEqual(outline, 'none', `${id} shows its focus`);
    }
    // The ring too, once the keyboard is in use.
    await page.focus('#explore-ring');
    await page.keyboard.press('Shift');
    assert.ok(await attribute('#explore-ring', 'aria-label'));
    assert.notEqual(await page.$eval('#explore-ring', (ring) => getComputedStyle(ring).outlineStyle), 'none', 'the ring shows its focus');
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

  test('the field takes a typed n, a comma as the point, says a number out of range, and refuses the rest', async () => {
    await openExplore();
    for (const [typed, expected, said] of [
      ['3.25', 3.25, null], ['7,5', 7.5, null], ['6.789', 6.79, null],
      ['12', 10, '12 is more than 10: n = 10'], ['0.1', 0.5, '0.1 is less than 0.5: n = 0.5'],
      ['10.5', 10, '10.5 is more than 10: n = 10'],
    ]) {
      await typeN(typed);
      assert.equal(await nValue(), expected, `typed ${typed}`);
      if (said) assert.equal(await statusText(), said, `typed ${typed}`);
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
    ['4', `n = 4: 4 wavelengths, 8 nodes, the wave joins itself: an allowed orbit; ${levelWords(4)}`],
    ['1', `n = 1: 1 wavelength, 2 nodes, the wave joins itself: an allowed orbit; ${levelWords(1)}`],
    ['10', `n = 10: 10 wavelengths, 20 nodes, the wave joins itself: an allowed orbit; ${levelWords(10)}`],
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
      assert.equal(await attribute('#explore-n-slider', 'aria-valuetext'), expected);
    });
  }

  test('for He⁺ the whole n\'s radius and energy are the ion\'s', async () => {
    await openExplore();
    await page.select('#atom-z', '2');
    await typeN('3');
    assert.equal(await statusText(),
      `n = 3: 3 wavelengths, 6 nodes, the wave joins itself: an allowed orbit; ${levelWords(3, 2)}`);
  });

  test('changes no focused control says: the mean of the laps, the projector, the scale, the stepping', async () => {
    await openExplore();
    await typeN('3.25');
    await page.focus('#explore-laps');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowUp');
    await page.click('#explore-sum');
    assert.equal(await statusText(), '4 laps round the orbit; mean of 4 laps: 0 × one lap');
    await page.click('#explore-projector');
    assert.equal(await statusText(),
      'Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.');
    await page.click('#explore-to-scale');
    assert.equal(await statusText(), 'The ring to scale: its radius grows as n², so λ grows with n.');
    await stopped();
    assert.equal(await statusText(), 'Stopped: Step moves the wave on.');
  });

  test('in the page\'s language, its decimal comma and its pictures\' words', async () => {
    page = await session.browser.newPage();
    problems = watchConsole(page);
    session.opened = { page, problems };
    await page.goto(`${pageUrl}?lang=de#explore`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('explore-view')?.hidden === false, { polling: 'mutation' });
    await typeN('3,5');
    assert.equal(await statusText(),
      'n = 3,5: die Welle kommt eine halbe Wellenlänge versetzt zurück und hat am Schnitt einen Sprung: keine erlaubte Bahn');
    assert.equal(await page.$eval('#explore-n', (field) => field.value), '3,50');
    assert.match(await ringWords(), /^Die Welle .*keine erlaubte Bahn/);
    assert.match(await attribute('#explore-unrolled', 'aria-label'), /^Die abgewickelte Bahn: /);
    await typeN('4');
    assert.match(await statusText(), /; r = 0,8467\snm, E = −0,85\seV$/);
    assert.match(await attribute('#explore-unrolled', 'aria-label'), /2πr = n·λ: 5,32\snm = 4 × 1,33\snm/);
    assert.doesNotMatch(await attribute('#explore-unrolled', 'aria-label'), /[0-9]\.[0-9]/, 'no decimal point in German');
    await page.select('#language', 'pl');
    assert.match(await ringWords(), /orbit/);
    assert.equal(await page.$eval('#explore-close', (button) => button.textContent), 'Powrót do atomu');
  });
});

// Each change is said in one place: the focused control's value text, or
// the status line when no focused control says it.
describe('said once', () => {
  test('a slider\'s step is said by its value text, with its unit, and not again in the status line', async () => {
    await openExplore();
    await typeN('3.25');
    const before = await statusText();
    for (const [selector, keys, valueText] of [
      ['#explore-n-slider', ['ArrowUp'], 'n = 3.3: the wave comes back 0.3 of a wavelength out of step and breaks at the cut: not an allowed orbit'],
      ['#explore-cut', ['PageUp', 'PageUp'], '90 degrees'],
      ['#explore-ring', ['ArrowLeft'], '85 degrees'],
      ['#explore-unroll', ['Home'], '0 per cent unrolled'],
      ['#explore-unroll', ['End'], '100 per cent unrolled'],
      ['#explore-laps', ['ArrowUp', 'ArrowUp'], '3 laps round the orbit'],
    ]) {
      await page.focus(selector);
      for (const key of keys) await page.keyboard.press(key);
      assert.equal(await attribute(selector, 'aria-valuetext'), valueText, `${selector}: ${keys}`);
      assert.equal(await statusText(), before, `${selector}: the status line stays`);
    }
    // The cut's number beside its slider is for the eye; the slider says it.
    assert.equal(await attribute('#explore-cut-value', 'aria-hidden'), 'true');
  });

  test('the ring and the ladder are sliders the keyboard works, with a value and its words', async () => {
    await openExplore();
    for (const id of ['explore-ring', 'atom-ladder']) {
      assert.equal(await attribute(`#${id}`, 'role'), 'slider', id);
      assert.ok(await attribute(`#${id}`, 'aria-valuenow'), `${id} has a value`);
      assert.ok(await attribute(`#${id}`, 'aria-valuetext'), `${id} says it`);
      assert.equal(await attribute(`#${id}`, 'tabindex'), '0', `${id} takes the focus`);
    }
  });
});

// The pictures against the scenes the view painted and the wave's own
// formula, worked out here: r(θ) = R + A·cos(nθ')·cos φ, θ' from the cut.
describe('the pictures', () => {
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
  const along = (t, [a, b]) => ({ x: a.x + t * (b.x - a.x), y: a.y + t * (b.y - a.y) });
  const lengthOf = ([a, b]) => Math.hypot(b.x - a.x, b.y - a.y);
  const Cyan = 0x00ffff;

  for (const [n, cutKeys, cut] of [[3.5, [], 0], [3.25, ['PageUp', 'PageUp'], 90], [0.5, ['PageDown'], 315]]) {
    test(`the join bar at n = ${n}, cut ${cut}°: as long as the break at each phase, over its faint full mark`, async () => {
      await openExplore({ viewport: { width: 1200, height: 800, deviceScaleFactor: 2 } });
      await stopped();
      await typeN(String(n));
      await page.focus('#explore-cut');
      for (const key of cutKeys) await page.keyboard.press(key);
      const broken = Math.abs(1 - Math.cos(2 * Math.PI * n));
      // Phase steps of π/10: 0 the full break, 3 cos 54°, 5 a quarter period (none), 8 past it.
      let at = 0;
      let amplitude = null;
      for (const step of [0, 3, 5, 8]) {
        for (; at < step; ++at) await page.click('#explore-step');
        const scene = await paintedScene(0);
        const orbit = scene.items.find((item) => item.kind === 'circle' && item.role === 'orbit');
        // A: at phase 0 the wave's farthest reach beyond the orbit.
        amplitude ??= Math.max(...scene.items.find((item) => item.role === 'wave' && item.kind === 'polyline').points
          .map((p) => Math.hypot(p.x - orbit.centre.x, p.y - orbit.centre.y))) - orbit.radius;
        assert.equal(scene.width, 2 * await page.$eval('#explore-ring', (ring) => ring.clientWidth), 'device pixels');
        const mark = scene.items.find((item) => item.role === 'joinMark');
        assert.ok(Math.abs(lengthOf(mark.points) - amplitude * broken) < 1e-6, 'the faint mark: the full break');
        const bar = scene.items.find((item) => item.role === 'joinBar' && item.kind === 'polyline');
        const wanted = amplitude * broken * Math.abs(Math.cos((step * Math.PI) / 10));
        if (wanted < 0.25) {
          assert.equal(bar, undefined, `step ${step}: the wave meets itself, no bar`);
        } else {
          assert.ok(Math.abs(lengthOf(bar.points) - wanted) < 1e-6, `step ${step}: ${lengthOf(bar.points)} against ${wanted}`);
          // On the cut's ray, from where the wave starts, R + A·cos φ out.
          const angle = (cut * Math.PI) / 180, out = orbit.radius + amplitude * Math.cos((step * Math.PI) / 10);
          const start = { x: orbit.centre.x + Math.cos(angle) * out, y: orbit.centre.y + Math.sin(angle) * out };
          assert.ok(Math.hypot(start.x - bar.points[0].x, start.y - bar.points[0].y) < 1e-6, 'from where the wave starts');
          await readRing();
          for (const t of [0.3, 0.5, 0.7]) {
            const p = along(t, bar.points);
            assert.equal(pixelAt(p.x, p.y), Cyan, `step ${step}: cyan ${t} of the way along, whatever its length`);
          }
        }
      }
    });
  }

  test('a whole n: the cut marked on the ring and on both unrolled ends, joining wherever it is', async () => {
    await openExplore();
    await stopped();
    for (const cut of [0, 90]) {
      if (cut) {
        await page.focus('#explore-cut');
        await page.keyboard.press('PageUp');
        await page.keyboard.press('PageUp');
      }
      const ring = await paintedScene(0);
      const orbit = ring.items.find((item) => item.kind === 'circle' && item.role === 'orbit');
      const [mark, ...more] = ring.items.filter((item) => item.role === 'cutMark');
      assert.equal(more.length, 0);
      assert.equal(ring.items.find((item) => item.role === 'joinBar' && item.kind === 'polyline'), undefined, 'no bar');
      // Across the wave on the cut's ray: both ends on it, either side of the orbit.
      const angle = (cut * Math.PI) / 180;
      const distances = mark.points.map((p) => Math.hypot(p.x - orbit.centre.x, p.y - orbit.centre.y));
      for (const p of mark.points) {
        const across = (p.x - orbit.centre.x) * Math.sin(angle) - (p.y - orbit.centre.y) * Math.cos(angle);
        assert.ok(Math.abs(across) < 1e-6, `the mark lies on the ray at ${cut}°`);
      }
      assert.ok(Math.min(...distances) < orbit.radius * 0.75 && Math.max(...distances) > orbit.radius * 1.25, 'across the wave');
      assert.equal((await paintedScene(1)).items.filter((item) => item.role === 'cutMark').length, 2, 'both unrolled ends');
    }
    assert.match(await ringWords(), /joins here — wherever you cut/);
  });

  test('the projector: white picture, black wave, dark blue orbit, lines twice as thick, texts half as large again', async () => {
    await openExplore({ viewport: { width: 1366, height: 657 } });
    await stopped();
    // The thickest line and the font (the largest caption) of each of the view's pictures.
    const looks = () => page.evaluate(() => {
      const { explore } = window.zelbrinPage.lessons;
      const look = ({ items }) => ({
        line: Math.max(...items.filter((item) => item.kind !== 'label' && item.kind !== 'rectangle').map((item) => item.width)),
        text: Math.max(...items.filter((item) => item.kind === 'label' && item.role === 'caption').map((item) => item.width)),
        least: Math.min(...items.filter((item) => item.kind === 'label' && item.role !== 'description').map((item) => item.width)),
      });
      return [...explore.pictures, explore.numbers.ladderPicture, explore.numbers.scalePicture]
        .map((picture) => picture.scene && look(picture.scene));
    });
    const compare = (desk, projected, names) => {
      for (const [i, name] of names.entries()) {
        if (!name) continue;
        assert.equal(projected[i].line, 2 * desk[i].line, `${name}'s lines`);
        // Every text at least the projector's least, half as large again as the desk's (12 CSS px):
        // a caption as wide as the picture is made smaller on its own down to it.
        if (Number.isFinite(desk[i].text)) {
          assert.ok(projected[i].least >= 1.5 * 12 - 1e-9, `${name}'s least text: ${projected[i].least}`);
          assert.ok(projected[i].text >= desk[i].text - 1e-9, `${name}'s texts: ${projected[i].text} against ${desk[i].text}`);
        }
      }
    };
    // The view's two pictures on the classroom's screen.
    const desk = await looks();
    await page.click('#explore-projector');
    assert.equal(await attribute('#explore-projector', 'aria-pressed'), 'true');
    compare(desk, await looks(), ['ring', 'unrolled']);
    // The ladder and the orbits to scale, beside them.
    await page.click('#atom-show-ladder');
    await settled(page);
    const projectedAtom = await looks();
    await page.click('#explore-projector');
    compare(await looks(), projectedAtom, [null, null, 'ladder', 'to scale']);
    await page.click('#explore-projector');
    await page.click('#atom-show-ladder');
    await settled(page);
    const scene = await paintedScene(0);
    const orbit = scene.items.find((item) => item.kind === 'circle' && item.role === 'orbit');
    await readRing();
    assert.equal(pixelAt(2, 2), 0xffffff);
    // n = 4, phase 0: at the orbit's bottom the wave is at a crest, A away, so the orbit is unmixed there.
    assert.equal(pixelAt(orbit.centre.x, orbit.centre.y + orbit.radius), 0x00008b);
    assert.equal(pixelAt(orbit.centre.x, orbit.centre.y + orbit.radius * 1.25), 0x000000, 'the wave at its crest below');
    assert.equal(await page.$eval('#explore-stage', (stage) => getComputedStyle(stage).backgroundColor), 'rgb(255, 255, 255)');
  });
});

describe('says what it shows', () => {
  // The key's words, from the picture's words, in painting order.
  const keyTexts = (which) => paintedScene(which).then((scene) => scene)
    .then(async (scene) => page.evaluate((items) => items.filter((item) => item.kind === 'label' && item.role === 'key')
      .map((item) => window.zelbrinPage.painter.labelText(item, window.zelbrinPage.i18n)), scene.items));

  test('a key inside each picture for what it shows', async () => {
    await openExplore();
    await stopped();
    assert.deepEqual(await keyTexts(0), ['the wave', 'the orbit', 'the cut']);
    await typeN('3.5');
    await page.focus('#explore-laps');
    for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowUp');
    await page.click('#explore-sum');
    assert.deepEqual(await keyTexts(0), ['the wave', 'the orbit, dashed: not allowed', 'further laps, fading', 'their mean',
      'the break at the cut']);
    // The unrolled orbit beside it keys only what the ring does not show.
    assert.deepEqual(await keyTexts(1), ['nodes', 'start and end', 'where the start would go on', 'one wavelength λ']);
    // Its words say the state, not the key.
    assert.match(await ringWords(), /^The wave round the orbit: n = 3.5; 5 laps of the wave; not an allowed orbit; /);
    assert.doesNotMatch(await ringWords(), /the wave; the orbit|model/);
  });

  test('the drag shows: a visible hint, a grab cursor, and why laps matter', async () => {
    await openExplore({ viewport: { width: 1366, height: 657 } });
    assert.equal(await isHidden('#explore-ring-keys'), false);
    assert.equal(await page.$eval('#explore-ring', (ring) => getComputedStyle(ring).cursor), 'grab');
    assert.equal(await isHidden('#explore-laps-why'), false);
    assert.match(await page.$eval('#explore-laps-why', (why) => why.textContent), /again and again.*cancel/);
  });

  for (const [button, n, laps, sum] of [['4', 4, 1, false], ['4.5', 4.5, 5, true], ['4.25', 4.25, 1, false],
    ['4.1', 4.1, 1, false]]) {
    test(`Try this: ${button}`, async () => {
      await openExplore({ hash: '#explore&n=7&laps=3&sum=0' });
      await page.click(`#explore-try button[data-try="${button}"]`);
      const values = await viewValues();
      assert.deepEqual({ n: values.n, laps: values.laps, sum: values.sum }, { n, laps, sum });
      assert.equal(await page.$eval('#explore-sum', (box) => box.checked), sum);
      assert.match(await statusText(), new RegExp(`^n = ${button}`));
    });
  }
});

describe('real numbers, not pixels', () => {
  // 2πr and λ = 2πr/n of orbit n of Z, in nm.
  const circumference = (n, z) => 2 * Math.PI * ((n * n * BohrRadiusNm) / z);

  test('2πr = n·λ in nm for the chosen atom, the same in every window', async () => {
    for (const [viewport, n, z] of [[{ width: 1366, height: 657 }, 4, 1], [{ width: 1920, height: 1080 }, 4, 1],
      [{ width: 390, height: 844, isMobile: true, hasTouch: true }, 4, 1], [{ width: 1366, height: 657 }, 3, 2],
      [{ width: 1024, height: 768 }, 2, 3]]) {
      await openExplore({ viewport, hash: `#explore&n=${n}&z=${z}` });
      const c = circumference(n, z);
      const caption = `2πr = n·λ: ${fixed(c, 3)} nm = ${fixed(n, 2)} × ${fixed(c / n, 3)} nm`;
      assert.ok((await attribute('#explore-unrolled', 'aria-label')).includes(caption),
        `${viewport.width} × ${viewport.height}, n ${n}, Z ${z}: ${caption}`);
      await session.opened.page.close();
      assert.deepEqual(problems, []);
      session.opened = null;
    }
  });

  test('to scale, the ring\'s radius follows n², so the drawn λ grows with n', async () => {
    await openExplore({ hash: '#explore&n=2&scale=1' });
    await stopped();
    const radius = async (n) => {
      await typeN(String(n));
      return (await paintedScene(0)).items.find((item) => item.kind === 'circle' && item.role === 'orbit').radius;
    };
    const [r2, r4, r8] = [await radius(2), await radius(4), await radius(8)];
    assert.ok(Math.abs(r4 / r2 - 4) < 0.02 && Math.abs(r8 / r4 - 4) < 0.02, `${r2} ${r4} ${r8}`);
    assert.ok(2 * Math.PI * r8 / 8 > 2 * Math.PI * r4 / 4, 'λ drawn grows with n');
    await page.click('#explore-to-scale');
    assert.ok(await radius(2) > 2 * r2, 'at one size again, n = 2 drawn large');
  });
});

describe('in a classroom', () => {
  const bottomOf = (selector) => page.$eval(selector, (element) => element.getBoundingClientRect().bottom);

  for (const viewport of [{ width: 1366, height: 657 }, { width: 1024, height: 768 }]) {
    test(`at ${viewport.width} × ${viewport.height} the lesson's controls are above the fold`, async () => {
      await openExplore({ viewport });
      for (const selector of ['#explore-n', '#explore-laps', '#explore-sum', '#explore-listen', '#atom-show-ladder']) {
        const bottom = await bottomOf(selector);
        assert.ok(bottom <= viewport.height, `${selector} ends at ${bottom}`);
      }
    });
  }

  test('on a 390 × 844 phone the ring and the n control are on the first screen', async () => {
    await openExplore({ viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
    for (const selector of ['#explore-ring', '#explore-n', '#explore-n-slider']) {
      const bottom = await bottomOf(selector);
      assert.ok(bottom <= 844, `${selector} ends at ${bottom}`);
    }
  });

  test('in landscape the two pictures side by side when each is larger so, stacked in portrait', async () => {
    await openExplore({ viewport: { width: 1920, height: 1080 } });
    const boxes = () => page.evaluate(() => ['explore-ring', 'explore-unrolled'].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return { left: box.left, right: box.right, top: box.top, bottom: box.bottom, side: Math.min(box.width, box.height) };
    }));
    const [ring, unrolled] = await boxes();
    assert.ok(ring.right <= unrolled.left + 1 && Math.abs(ring.top - unrolled.top) < 1, 'side by side');
    await page.setViewport({ width: 800, height: 1200 });
    await settled(page);
    const [high, low] = await boxes();
    assert.ok(high.bottom <= low.top + 1, 'stacked');
  });

  test('Full screen in the view, and back', async (t) => {
    await openExplore();
    if (await isHidden('#explore-fullscreen')) {
      t.skip('this browser offers no full screen');
      return;
    }
    await page.click('#explore-fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { polling: 100, timeout: 5000 });
    await page.waitForFunction(() => document.getElementById('explore-fullscreen').textContent === 'Leave full screen',
      { polling: 100, timeout: 5000 });
    assert.equal(await isHidden('#explore-view'), false, 'still exploring');
    await page.click('#explore-fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null, { polling: 100, timeout: 5000 });
  });

  // Each label's box as the canvas measures its text, against every other
  // label's and the wave's points.
  const overlaps = () => page.evaluate(() => {
    const { explore } = window.zelbrinPage.lessons;
    const { painter, i18n } = window.zelbrinPage;
    const found = [];
    for (const [which, picture] of explore.pictures.entries()) {
      const context = picture.canvas.getContext('2d');
      const scene = picture.scene;
      // Each painted row of each label (a description is not painted; a wrapped label is rows).
      const boxes = scene.items.filter((item) => item.kind === 'label' && item.role !== 'description').flatMap((item) => {
        const text = painter.labelText(item, i18n);
        context.font = `${item.width}px system-ui, sans-serif`;
        context.textAlign = item.horizontal;
        context.textBaseline = item.vertical;
        const rows = painter.rows(context, text, item.wrap);
        const step = painter.contract.rowSpacing * item.width;
        const first = item.vertical === 'top' ? 0 : item.vertical === 'middle' ? -((rows.length - 1) * step) / 2
          : -(rows.length - 1) * step;
        return rows.map((row, k) => {
          const m = context.measureText(row);
          const y = item.anchor.y + first + k * step;
          return { text: row, left: item.anchor.x - m.actualBoundingBoxLeft, right: item.anchor.x + m.actualBoundingBoxRight,
            top: y - m.actualBoundingBoxAscent, bottom: y + m.actualBoundingBoxDescent };
        });
      });
      const inside = (b, p) => p.x > b.left + 1 && p.x < b.right - 1 && p.y > b.top + 1 && p.y < b.bottom - 1;
      for (const [i, a] of boxes.entries()) {
        if (a.left < -1 || a.right > scene.width + 1) found.push(`${which}: "${a.text}" runs off the picture`);
        for (const b of boxes.slice(i + 1)) {
          if (a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1) {
            found.push(`${which}: "${a.text}" over "${b.text}"`);
          }
        }
        for (const wave of scene.items.filter((item) => item.role === 'wave' && item.kind === 'polyline')) {
          if (wave.points.some((p) => inside(a, p))) found.push(`${which}: "${a.text}" over the wave`);
        }
      }
    }
    return found;
  });

  for (const [viewport, hash] of [
    [{ width: 1366, height: 657 }, '#explore&n=3.25&laps=4&sum=1'],
    [{ width: 1920, height: 1080 }, '#explore&n=4.5&laps=5&sum=1&projector=1'],
    [{ width: 1024, height: 768 }, '#explore&n=7&unroll=0'],
    [{ width: 1366, height: 657 }, '#explore&n=0.5&unroll=0.5'],
    [{ width: 390, height: 844, isMobile: true, hasTouch: true }, '#explore&n=4'],
    [{ width: 390, height: 844, isMobile: true, hasTouch: true }, '#explore&n=9.75&laps=3&sum=1&unroll=0'],
  ]) {
    test(`no label over another or over the wave: ${viewport.width} × ${viewport.height}, ${hash}`, async () => {
      await openExplore({ viewport, hash });
      await stopped();
      assert.deepEqual(await overlaps(), []);
    });
  }
});

describe('right at every size', () => {
  // Each shown picture's canvas holds exactly its box in device pixels.
  const stretched = () => page.evaluate(() => {
    const ratio = window.devicePixelRatio || 1;
    return ['explore-ring', 'explore-unrolled', 'atom-ladder', 'atom-scale'].flatMap((id) => {
      const canvas = document.getElementById(id);
      if (canvas.offsetParent === null || !canvas.clientWidth) return [];
      const wanted = [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)];
      return wanted[0] === canvas.width && wanted[1] === canvas.height ? []
        : [`${id}: ${canvas.width} × ${canvas.height} shown in ${wanted[0]} × ${wanted[1]}`];
    });
  });

  const walk = async () => {
    for (const [step, act] of [
      ['shown', async () => {}],
      ['with the ladder', () => page.click('#atom-show-ladder')],
      ['narrower', () => page.setViewport({ width: 1000, height: 700 })],
      ['without the ladder', () => page.click('#atom-show-ladder')],
      ['wider', () => page.setViewport({ width: 1920, height: 1080 })],
      ['with the ladder again', () => page.click('#atom-show-ladder')],
    ]) {
      await act();
      await settled(page);
      await settled(page);
      assert.deepEqual(await stretched(), [], step);
    }
  };

  test('stopped, the ladder shown and hidden, the window resized', async () => {
    await openExplore({ viewport: { width: 1366, height: 657 } });
    await stopped();
    await walk();
  });

  test('animating, the same', async () => {
    await openExplore({ viewport: { width: 1366, height: 657 } });
    await walk();
  });

  test('under reduced motion, the same', async (t) => {
    if (inFirefox) {
      t.skip('Firefox\'s driver emulates no media feature; words.test.mjs launches one that asks for less motion');
      return;
    }
    await openExplore({ viewport: { width: 1366, height: 657 }, emulate: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
    assert.equal(await page.$eval('#explore-animate', (box) => box.checked), false, 'not animating');
    await walk();
  });
});

describe('shareable by a link', () => {
  // The page's own settings (the projector) after the lesson's.
  const Full = '#explore&n=4.5&laps=5&sum=1&cut=45&unroll=0.5&z=2&scale=0&ladder=1&from=3&to=2&projector=1';

  test('an address with settings opens the view as it holds them, and keeps them in order', async () => {
    await openExplore({ hash: '#explore&n=4.5&laps=5&sum=1&cut=45&unroll=0.5&z=2&from=3&to=2&projector=1&ladder=1' });
    const values = await viewValues();
    const { projector } = await page.evaluate(() => window.zelbrinPage.lessons.shell.settings.values);
    assert.deepEqual({ n: values.n, laps: values.laps, sum: values.sum, cut: values.cut, unroll: values.unroll, z: values.z,
      projector }, { n: 4.5, laps: 5, sum: true, cut: 45, unroll: 0.5, z: 2, projector: true });
    assert.equal(await page.$eval('#atom-z', (select) => select.value), '2');
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '45');
    assert.equal(await page.$eval('#atom-show-ladder', (box) => box.checked), true);
    assert.match(await page.$eval('#atom-ladder-words', (words) => words.textContent), /n = 3 → 2/);
    assert.equal(await page.evaluate(() => location.hash), Full);
  });

  test('every change writes the address in place, with a point in every language', async () => {
    await openExplore({ query: 'lang=de' });
    const length = await page.evaluate(() => history.length);
    await typeN('3,25');
    await page.click('#explore-sum');
    await page.focus('#explore-unroll');
    await page.keyboard.press('Home');
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, /^#explore&n=3\.25&laps=1&sum=1&cut=0&unroll=0&z=1&/);
    assert.equal(await page.evaluate(() => history.length), length, 'no new history entry');
    // The address opened again shows the same.
    const address = await page.evaluate(() => location.href);
    const again = await session.browser.newPage();
    const againProblems = watchConsole(again);
    await again.goto(address, { waitUntil: 'load' });
    await again.waitForFunction(() => document.getElementById('explore-view')?.hidden === false, { polling: 'mutation' });
    assert.deepEqual(await again.evaluate(() => {
      const { n, sum, unroll } = window.zelbrinPage.lessons.explore.values;
      return { n, sum, unroll };
    }), { n: 3.25, sum: true, unroll: 0 });
    assert.equal(await again.evaluate(() => location.hash), hash);
    await again.close();
    assert.deepEqual(againProblems, []);
  });

  test('Copy link puts the address on the clipboard and says so', async () => {
    await openExplore({ hash: '#explore&n=4.5&laps=5&sum=1' });
    await page.click('#explore-copy-link');
    await page.waitForFunction(() => window.copiedTexts.length > 0, { polling: 100, timeout: 5000 });
    const [copied] = await page.evaluate(() => window.copiedTexts);
    assert.equal(copied, await page.evaluate(() => location.href));
    assert.match(copied, /#explore&n=4\.5&laps=5&sum=1&/);
    // Opened from a file, as here: the link opens only on this computer.
    assert.equal(await statusText(),
      'The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.');
  });

  for (const [hash, refused, n] of [
    ['#explore&n=12', 'n=12', 4],
    ['#explore&n=4.5&laps=x&cut=400', 'laps=x, cut=400', 4.5],
    ['#explore&n=3,5&sum=yes', 'n=3,5, sum=yes', 4],
    ['#explore&colour=red&n=2', 'colour=red', 2],
    // A hair outside a bound, or a sign, as the render tool refuses them.
    ['#explore&n=10.0000000000000000001&cut=-0', 'n=10.0000000000000000001, cut=-0', 4],
    // A jump the tool refuses: two equal levels, or half a jump.
    ['#explore&ladder=1&from=3&to=3&n=2', 'from=3, to=3', 2],
    ['#explore&ladder=1&from=5&to=0&n=3', 'from=5, to=0', 3],
  ]) {
    test(`a bad value is left out and said: ${hash}`, async () => {
      await openExplore({ hash });
      assert.equal(await statusText(), `The address's ${refused} was left out: it is not a value this view takes.`);
      assert.equal(await nValue(), n);
      assert.doesNotMatch(await page.evaluate(() => location.hash), /=x|=400|=yes|colour|,/, 'written back without it');
    });
  }
});

describe('breathing and the tone', () => {
  const ringPicture = () => page.$eval('#explore-ring', (ring) => ring.toDataURL());

  test('Animate steps on the classic period; Step goes one phase step; 20 steps are a whole period', async () => {
    await openExplore();
    const start = await ringPicture();
    await page.evaluate(() => window.testClock.advance(100));
    const moved = await ringPicture();
    assert.notEqual(moved, start, 'one tick at 100 ms moved the wave');
    await stopped();
    assert.equal(await isHidden('#explore-step'), false, 'Step shows when stopped');
    await page.evaluate(() => window.testClock.advance(1000));
    assert.equal(await ringPicture(), moved, 'stopped, the clock moves nothing');
    for (let i = 0; i < 19; ++i) await page.click('#explore-step');
    assert.equal(await ringPicture(), start, 'after 1 tick and 19 steps, where it started');
  });

  test('a drag on the ring moves the cut to where the pointer is; Unroll bends the orbit', async () => {
    await openExplore();
    await typeN('3.5');
    const orbit = (await paintedScene(0)).items.find((item) => item.kind === 'circle' && item.role === 'orbit');
    const box = await page.$eval('#explore-ring', (ring) => {
      const rect = ring.getBoundingClientRect();
      return { x: rect.left, y: rect.top, ratio: ring.width / ring.clientWidth };
    });
    const at = (dx, dy) => [box.x + (orbit.centre.x + 0.5) / box.ratio + dx, box.y + (orbit.centre.y + 0.5) / box.ratio + dy];
    await page.mouse.move(...at(60, 0));
    await page.mouse.down();
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '0');
    await page.mouse.move(...at(0, 60), { steps: 4 });
    await page.mouse.up();
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '90', 'below the centre: 90°, angles growing clockwise');
    assert.equal(await attribute('#explore-ring', 'aria-valuetext'), '90 degrees');
    await page.mouse.move(...at(-60, -60));
    assert.equal(await page.$eval('#explore-cut', (cut) => cut.value), '90', 'no drag without a press');

    const unrolled = () => page.$eval('#explore-unrolled', (canvas) => canvas.toDataURL());
    const straight = await unrolled();
    await page.focus('#explore-unroll');
    await page.keyboard.press('Home');
    assert.notEqual(await unrolled(), straight, 'bent back into the ring');
    await page.keyboard.press('End');
    assert.equal(await unrolled(), straight, 'and straight again');
  });

  test('Listen starts the tone only when pressed, a change fades one tone into the next, leaving the view stops it',
    async (t) => {
      await openExplore();
      const counts = () => page.evaluate(() => {
        const { context, ...rest } = window.audioCounts;
        return rest;
      });
      if (!(await page.evaluate(() => typeof AudioContext === 'function'))) {
        t.skip('this browser has no Web Audio');
        return;
      }
      assert.equal((await counts()).contexts, 0, 'no sound before a press');
      await page.click('#explore-listen');
      assert.equal(await attribute('#explore-listen', 'aria-pressed'), 'true');
      assert.equal(await statusText(), 'Playing the wave: 440 Hz, one pure tone.');
      let c = await counts();
      assert.deepEqual([c.contexts, c.started, c.stopped, c.loopLength], [1, 1, 0, 4410]);
      assert.deepEqual(c.ramps.map((ramp) => ramp.value), [0.25], 'faded in');
      await typeN('3.5');  // a new tone in place of the old one
      c = await counts();
      assert.deepEqual([c.started, c.stopped], [2, 1]);
      assert.deepEqual(c.ramps.map((ramp) => ramp.value), [0.25, 0.25, 0], 'the new faded in, the old out');
      assert.ok(c.ramps.slice(1).every((ramp) => ramp.after > 0), 'ramps, not jumps');
      assert.ok(c.stops[0] > 0, 'the old stops after its fade');
      assert.equal(await statusText(), 'n = 3.5: the wave comes back half a wavelength out of step and breaks at the cut: '
        + 'not an allowed orbit; Playing the wave: it buzzes, with a jump at the join on every lap.');
      await page.click('#explore-close');
      assert.equal((await counts()).stopped, 2, 'stopped on leaving the view');
      await page.click('#explore-open');
      assert.equal(await attribute('#explore-listen', 'aria-pressed'), 'false');
    });
});

describe('a control is its row', () => {
  test('a control the template lays out no input for gets one of its own, labelled and ranged by its row', async () => {
    ({ page, problems } = await session.open(openPage));
    // As a lesson would be with a new row and no input in the template yet.
    await page.evaluate(() => document.getElementById('explore-unroll').parentElement.remove());
    await page.click('#explore-open');
    const made = await page.evaluate(() => {
      const input = document.querySelector('#explore-more #explore-unroll');
      const row = window.zelbrinPage.core.lessonRows().lessons[0].controls.find((control) => control.field === 'unroll');
      return input && { type: input.type, min: Number(input.min), max: Number(input.max), step: Number(input.step),
        value: Number(input.value), label: input.labels[0]?.textContent, shown: !document.getElementById('explore-more').hidden,
        row: { min: row.min, max: row.max, step: row.step, value: row.default },
        labelText: window.zelbrinPage.painter.names.texts[row.label].pattern };
    });
    assert.ok(made, 'an input in the view\'s own panel');
    assert.deepEqual({ min: made.min, max: made.max, step: made.step, value: made.value }, made.row);
    assert.deepEqual([made.type, made.label, made.shown], ['range', made.labelText, true]);
    await page.focus('#explore-unroll');
    await page.keyboard.press('Home');
    assert.equal((await viewValues()).unroll, 0);
    assert.match(await page.evaluate(() => location.hash), /&unroll=0&/);
    assert.equal(await attribute('#explore-unroll', 'aria-valuetext'), '0 per cent unrolled');
  });
});

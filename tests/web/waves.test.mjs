// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson "Two waves make one": opened by #waves, from the atom and from
// Explore; the shows, the marker, the three drawings and their keys; the
// breathing; the address; and its words in the page's language. The waves
// are checked against their closed forms worked out here: clockwise
// ½·cos(nθ − φ), anticlockwise ½·cos(nθ + φ), sum cos(nθ)·cos φ.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserForTests, settled } from './page-support.mjs';
import { inFirefox, openPage } from './support.mjs';

let page;
let problems;
const session = browserForTests();

async function openWaves({ hash = '#waves', query = '', viewport = null, emulate = null } = {}) {
  ({ page, problems } = await session.open(openPage, {
    query,
    setUp: async (p) => {
      if (viewport) await p.setViewport(viewport);
      if (emulate) await p.emulateMediaFeatures(emulate);
    },
  }));
  await page.evaluate((wanted) => { location.hash = wanted; }, hash);
  await page.waitForFunction(() => document.getElementById('waves-view')?.hidden === false, { polling: 'mutation' });
  await settled(page);
}

const statusText = () => page.$eval('#waves-status', (status) => status.textContent);
const isHidden = (selector) => page.$eval(selector, (element) => element.hidden || element.offsetParent === null);
const attribute = (selector, name) => page.$eval(selector, (element, wanted) => element.getAttribute(wanted), name);
const values = () => page.evaluate(() => ({ ...window.zelbrinPage.lessons.waves.values }));
const ringScene = () => page.evaluate(() => window.zelbrinPage.lessons.waves.pictures[0].scene);
const stopped = () => page.click('#waves-animate');

describe('opening', () => {
  test('#waves opens the lesson in the classic view\'s place, its ring sized to its box', async () => {
    await openWaves();
    assert.equal(await isHidden('#stage'), true);
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await statusText(), 'n = 4: the two waves add up to a standing wave that stays in place');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'waves-title');
    const size = await page.$eval('#waves-ring', (ring) => [ring.width, ring.height,
      Math.round(ring.clientWidth * devicePixelRatio), Math.round(ring.clientHeight * devicePixelRatio)]);
    assert.deepEqual(size.slice(0, 2), size.slice(2));
    assert.equal(await page.evaluate(() => location.hash),
      '#waves&n=4&look=displacement&show=clockwise,anticlockwise,sum&marker=45&projector=0');
  });

  test('from the atom by its button, and back; from Explore by its button', async () => {
    ({ page, problems } = await session.open(openPage));
    await page.click('#waves-open');
    assert.equal(await isHidden('#waves-view'), false);
    await page.keyboard.press('Escape');
    assert.equal(await isHidden('#waves-view'), true);
    assert.equal(await isHidden('#stage'), false);
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'waves-open');
    await page.click('#explore-open');
    await page.click('#explore-waves');
    assert.equal(await isHidden('#explore-view'), true);
    assert.equal(await isHidden('#waves-view'), false);
    assert.match(await page.evaluate(() => location.hash), /^#waves&/);
  });
});

describe('what is shown', () => {
  const roles = async () => new Set((await ringScene()).items.filter((item) => item.kind === 'polyline').map((item) => item.role));

  test('each wave and their sum shown or hidden; one direction only; one stays shown', async () => {
    await openWaves();
    const first = await roles();
    assert.ok(['wave', 'clockwise', 'anticlockwise'].every((role) => first.has(role)));
    await page.click('#waves-anticlockwise');
    let shown = await roles();
    assert.equal(shown.has('anticlockwise'), false);
    assert.ok(shown.has('clockwise') && shown.has('wave'));
    assert.match(await statusText(), /^The crests of the clockwise wave run round the orbit clockwise\. Their sum does not run/);
    await page.click('#waves-one-way');
    shown = await roles();
    assert.deepEqual([shown.has('clockwise'), shown.has('anticlockwise'), shown.has('wave')], [true, false, false]);
    assert.match(await page.$eval('#waves-moves', (moves) => moves.textContent), /the crest it shows moves on/);
    await page.click('#waves-clockwise');
    assert.equal(await page.$eval('#waves-clockwise', (box) => box.checked), true, 'the last stays ticked');
    assert.equal(await statusText(), 'One of them at least stays shown.');
  });

  test('the waves and the marker\'s dots where the closed forms put them', async () => {
    await openWaves({ hash: '#waves&n=3&marker=30' });
    await stopped();
    for (let k = 0; k < 3; ++k) await page.click('#waves-step');
    const scene = await ringScene();
    const orbit = scene.items.find((item) => item.kind === 'circle' && item.role === 'orbit');
    const phi = (3 * 2 * Math.PI) / 20;
    const radial = (p) => Math.hypot(p.x - orbit.centre.x, p.y - orbit.centre.y) - orbit.radius;
    const sum = scene.items.find((item) => item.role === 'wave' && item.kind === 'polyline');
    const A = radial(sum.points[0]) / Math.cos(phi);  // the sum starts A·cos φ out
    assert.ok(A > 5);
    const forms = {
      clockwise: (theta) => 0.5 * Math.cos(3 * theta - phi),
      anticlockwise: (theta) => 0.5 * Math.cos(3 * theta + phi),
      wave: (theta) => Math.cos(3 * theta) * Math.cos(phi),
    };
    for (const [role, form] of Object.entries(forms)) {
      const line = scene.items.find((item) => item.role === role && item.kind === 'polyline');
      for (let i = 0; i < line.points.length; i += 40) {
        const theta = (2 * Math.PI * i) / (line.points.length - 1);
        assert.ok(Math.abs(radial(line.points[i]) - A * form(theta)) < 1e-6, `${role} at point ${i}`);
      }
    }
    const dots = scene.items.filter((item) => item.role === 'marker' && item.kind === 'dot').map((dot) => radial(dot.centre));
    const at = (30 * Math.PI) / 180;
    // To a millionth of a pixel, a node's zero without its sign.
    const micro = (v) => Math.round(v * 1e6) + 0;
    assert.deepEqual(dots.map(micro), [forms.anticlockwise(at), forms.clockwise(at), forms.wave(at)].map((v) => micro(A * v)));
    // Nodes at θ = (2k + 1)π/2n: six of them.
    const nodes = scene.items.filter((item) => item.role === 'node');
    assert.equal(nodes.length, 6);
    for (const [k, node] of nodes.entries()) {
      const theta = ((2 * k + 1) * Math.PI) / 6;
      assert.ok(Math.hypot(node.centre.x - (orbit.centre.x + orbit.radius * Math.cos(theta)),
        node.centre.y - (orbit.centre.y + orbit.radius * Math.sin(theta))) < 1e-6);
    }
  });

  test('the marker by its slider and keys, by the ring, and said by its value text alone', async () => {
    await openWaves();
    await page.focus('#waves-marker');
    const before = await statusText();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('PageUp');
    assert.equal((await values()).marker, 95);
    assert.equal(await attribute('#waves-marker', 'aria-valuetext'), '95 degrees');
    assert.equal(await statusText(), before, 'said once, by the slider');
    await page.focus('#waves-ring');
    await page.keyboard.press('Home');
    assert.equal((await values()).marker, 0);
    assert.equal(await attribute('#waves-ring', 'aria-valuenow'), '0');
    // A drag below the ring's centre puts it at 90°, angles growing clockwise.
    const orbit = (await ringScene()).items.find((item) => item.kind === 'circle' && item.role === 'orbit');
    const box = await page.$eval('#waves-ring', (ring) => {
      const rect = ring.getBoundingClientRect();
      return { x: rect.left, y: rect.top, ratio: ring.width / ring.clientWidth };
    });
    const cx = box.x + (orbit.centre.x + 0.5) / box.ratio, cy = box.y + (orbit.centre.y + 0.5) / box.ratio;
    await page.mouse.move(cx + 50, cy);
    await page.mouse.down();
    await page.mouse.move(cx, cy + 50, { steps: 4 });
    await page.mouse.up();
    assert.equal((await values()).marker, 90);
  });
});

describe('the three drawings', () => {
  test('displacement, signed brightness and the mean of the square, each with its key and its words', async () => {
    await openWaves();
    await stopped();
    const keys = async (which = 0) => page.evaluate((index) => window.zelbrinPage.lessons.waves.pictures[index].scene.items
      .filter((item) => item.kind === 'label' && item.role === 'key')
      .map((item) => window.zelbrinPage.painter.labelText(item, window.zelbrinPage.i18n)), which);
    // The ring keys the waves, the unrolled orbit beside it the marks on them.
    assert.deepEqual(await keys(), ['running clockwise, half the height', 'running anticlockwise, half the height',
      'their sum: the standing wave']);
    assert.deepEqual(await keys(1), ['nodes', 'the marker', 'each wave\'s height at the marker']);
    await page.click('#waves-look-brightness');
    assert.equal((await values()).look, 'brightness');
    assert.match(await statusText(), /^Signed brightness/);
    assert.deepEqual((await keys()).slice(0, 2), ['outwards', 'inwards']);
    await page.click('#waves-look-average');
    assert.match(await statusText(), /^Time-averaged brightness/);
    const bands = (await ringScene()).items.filter((item) => item.role === 'band');
    assert.equal(bands.length, 3);
    // One travelling wave's mean square is the same all round: one colour a ring.
    for (const index of [1, 2]) {
      const ring = bands.find((band) => band.index === index);
      assert.equal(new Set(ring.stops.map((stop) => stop.colour)).size, 1, `ring ${index}`);
    }
    // The sum's: the wave's colour ×cos²(nθ) over the background, so the background at its nodes.
    const sum = bands.find((band) => band.index === 0);
    for (const stop of sum.stops) {
      const brightness = Math.cos(2 * Math.PI * 4 * stop.t) ** 2;
      assert.ok(Math.abs((stop.colour >> 16) - 255 * brightness) <= 1, `t ${stop.t}: ${stop.colour.toString(16)}`);
    }
    // Painted: the ring's colour at the top of the sum's band (t = ¾, a crest) is the wave's red.
    const { centre, radius } = sum;
    const top = await page.evaluate(({ x, y }) => [...document.getElementById('waves-ring').getContext('2d')
      .getImageData(Math.round(x), Math.round(y), 1, 1).data].slice(0, 3), { x: centre.x, y: centre.y - radius });
    assert.ok(top[0] > 230 && top[1] < 30 && top[2] < 30, `${top}`);
    assert.match(await attribute('#waves-ring', 'aria-describedby'), /waves-ring-words/);
    // Its words say what it shows: n, the look, that the sum stands, its nodes and the marker, and what the mean pictures.
    assert.match(await page.$eval('#waves-ring-words', (words) => words.textContent),
      /^The two waves round the orbit: n = 4; the square's mean over a period; their sum stands still: its nodes never move; 8 nodes; the marker at 45°; the breathing pictures a classical wave/);
  });
});

describe('breathing', () => {
  test('Step goes one phase step; 20 are a period; under reduced motion it opens stopped', async (t) => {
    await openWaves();
    await stopped();
    const picture = () => page.$eval('#waves-ring', (ring) => ring.toDataURL());
    const start = await picture();
    await page.click('#waves-step');
    assert.notEqual(await picture(), start);
    for (let i = 0; i < 19; ++i) await page.click('#waves-step');
    assert.equal(await picture(), start);
    if (inFirefox) {
      t.diagnostic('Firefox\'s driver emulates no media feature: reduced motion is checked in Chromium');
      return;
    }
    await session.opened.page.close();
    session.opened = null;
    await openWaves({ emulate: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
    assert.equal(await page.$eval('#waves-animate', (box) => box.checked), false);
    assert.equal(await isHidden('#waves-step'), false);
  });
});

describe('the address', () => {
  test('holds the view, and a bad value is left out and said', async () => {
    await openWaves({ hash: '#waves&n=3.5&look=average&show=sum,clockwise&marker=90' });
    const v = await values();
    assert.deepEqual([v.n, v.look, v.show, v.marker], [3.5, 'average', 'clockwise,sum', 90]);
    assert.equal(await page.evaluate(() => location.hash), '#waves&n=3.5&look=average&show=clockwise,sum&marker=90&projector=0');
    assert.equal(await page.$eval('#waves-look-average', (radio) => radio.checked), true);
    await session.opened.page.close();
    session.opened = null;
    await openWaves({ hash: '#waves&look=3d&show=sum,sum&n=%E0&constructor=1' });
    assert.equal(await statusText(), 'The address\'s look=3d, show=sum,sum, n=%E0, constructor=1 was left out: it is not a value this view takes.');
    assert.equal((await values()).look, 'displacement');
  });
});

describe('its words', () => {
  for (const [language, status, card] of [
    ['de', 'n = 3,5: Jede Welle hat am Schnitt einen Sprung, daher kann ihre Summe nicht stehen', /^Ist die rote Kurve/],
    ['ar', 'n = 3,5: كل موجة تنكسر عند القطع، فلا يمكن لمجموعهما أن يثبت', /^هل المنحنى الأحمر/],
    ['zh_CN', 'n = 3.5：每列波都在切口处断开，所以它们的和无法驻立', /^红色曲线/],
  ]) {
    test(`in ${language}`, async () => {
      await openWaves({ query: `lang=${language}`, hash: '#waves&n=3.5' });
      assert.equal(await statusText(), language === 'ar' ? status.replace('3,5', '3.5') : status);
      assert.match(await page.$eval('#waves-card-title', (title) => title.textContent), card);
      const momentum = await page.$$eval('#waves-momentum li', (items) => items.map((item) => item.textContent));
      assert.equal(momentum.length, 1);
      assert.doesNotMatch(momentum[0], /not whole/);
    });
  }

  test('the angular momentum of each wave, in ħ, with a real minus sign', async () => {
    await openWaves({ hash: '#waves&n=3' });
    assert.deepEqual(await page.$$eval('#waves-momentum li', (items) => items.map((item) => item.textContent)), [
      'Running clockwise: L = +3ħ', 'Running anticlockwise: L = \u22123ħ',
      'Their sum, the standing wave: an equal mix, so a measurement finds +3ħ or \u22123ħ, each half the time; Bohr\'s L = nħ is its size.']);
  });
});

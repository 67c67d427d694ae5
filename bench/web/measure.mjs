// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's figures, measured in headless Chromium and Firefox
// ESR and printed as one Markdown table for each:
//   the page's size, raw and gzipped;
//   navigation to the first picture drawn and shown, against a blank page with one
//     canvas (blank.html), median of RUNS loads each, alternated in one run;
//   one animation step in the page (the Step handler: core call and canvas
//     update), median and 99th percentile of 2000;
//   ticks counted in 30 s at 100 ms and at 25 ms, against 300 and 1200;
//   CPU of the page's renderer (Chromium's renderer, Firefox's content
//     process; and of all the browser's processes) while it animates at
//     25 ms, over the same 30 s; beside it the same standing still, and
//     animating with the canvas left alone.
//   with --also, other builds of the page (earlier variants) loaded in the
//     same alternation, for their time to the first picture.
//   every lesson's scenes: one scene built by the core and painted on a
//     canvas (the ring with 1 lap, and with 10 and their mean; the unrolled
//     orbit; the two waves in each drawing; the ladder, the orbits to scale,
//     the spectrum and the gas's ladder) at 294 × 281 and 1920 × 1080 device
//     pixels, and one tick of the view (both scenes) full screen at 1920 ×
//     1080, median and 99th percentile of 300; --explorer-only measures
//     only these.
//   the two waves' lesson: one frame (Step: both scenes built and painted)
//     in a 1920 × 1080 window, in each of its three drawings; --waves-only
//     measures only these.
// Usage: node bench/web/measure.mjs [--runs N] [--seconds S] [--browsers chromium,firefox]
//        [--also PAGE.html,...] [--screenshot FILE] [--explorer-only] [--waves-only]
import { readFile, readdir } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { BrowserNames, launchBrowser, openPage, pagePath, pageUrl } from '../../tests/web/support.mjs';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '15' },
    seconds: { type: 'string', default: '30' },
    steps: { type: 'string', default: '2000' },
    browsers: { type: 'string', default: BrowserNames.join(',') },
    also: { type: 'string', default: '' },
    screenshot: { type: 'string' },
    'explorer-only': { type: 'boolean', default: false },
    'waves-only': { type: 'boolean', default: false },
  },
});
const browsers = options.browsers.split(',');
const variants = options.also ? options.also.split(',').map((file) => pathToFileURL(path.resolve(file)).href) : [];
for (const name of browsers) {
  if (!BrowserNames.includes(name)) throw new Error(`--browsers: no browser ${name}; there are ${BrowserNames.join(', ')}`);
}
const runs = Number(options.runs);
const seconds = Number(options.seconds);
const stepCount = Number(options.steps);
const blankUrl = pathToFileURL(path.join(path.dirname(fileURLToPath(import.meta.url)), 'blank.html')).href;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
};

// Before a page's scripts: the time of its first putImageData, and of the
// first frame after it, from navigation start.
const firstPictureProbe = () => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.firstPicture = null;
  CanvasRenderingContext2D.prototype.putImageData = function probedPut(...args) {
    const result = put.apply(this, args);
    if (!window.firstPicture) {
      // received: when the document was in, after the browser's own work
      // (Firefox starts a process for file:// pages on each navigation).
      const received = performance.getEntriesByType('navigation')[0]?.responseEnd ?? 0;
      window.firstPicture = { drawn: performance.now(), received };
      requestAnimationFrame(() => { window.firstPicture.shown = performance.now(); });
    }
    return result;
  };
};

// Counts the picture's updates: each animation step is one putImageData.
// skipCanvas makes them count only, leaving the canvas as it is.
const updateCounter = (skipCanvas) => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.pictureUpdates = 0;
  CanvasRenderingContext2D.prototype.putImageData = function countedPut(...args) {
    window.pictureUpdates += 1;
    return skipCanvas ? undefined : put.apply(this, args);
  };
};

async function timeToFirstPicture(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(firstPictureProbe);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.firstPicture && window.firstPicture.shown, { polling: 10 });
  // The browser's own first contentful paint, once it has one.
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0,
    { polling: 10, timeout: 5000 }).catch(() => {});
  const times = await page.evaluate(() => ({ ...window.firstPicture,
    contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN }));
  await page.close();
  return times;
}

// The page over HTTP with cross-origin isolation, the only way a page's clock
// reads finer than 0.1 ms in Chromium.
async function isolatedServer() {
  const body = await readFile(pagePath);
  const server = http.createServer((request, response) => {
    response.writeHead(200, {
      'Content-Type': 'text/html; charset=utf-8',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

async function stepTimes(browser) {
  const server = await isolatedServer();
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'));
    if (!await page.evaluate(() => window.crossOriginIsolated)) throw new Error('the page is not cross-origin isolated');
    await page.click('#animate');
    const times = await page.evaluate((count) => {
      const step = document.getElementById('step');
      for (let i = 0; i < 200; ++i) step.click();  // warm up
      const result = [];
      for (let i = 0; i < count; ++i) {
        const t0 = performance.now();
        step.click();
        result.push((performance.now() - t0) * 1000);
      }
      const t0 = performance.now();
      for (let i = 0; i < count; ++i) step.click();
      result.mean = (performance.now() - t0) * 1000 / count;
      return { each: result, mean: result.mean };
    }, stepCount);
    await page.close();
    return times;
  } finally {
    server.close();
  }
}

// The Explore view's work per picture: the core builds the scene, the
// painter reads and paints it; a one-pixel read then makes the browser
// finish the drawing now rather than at its next frame, so it is counted.
// Each run takes the next phase step, as animating does. Then one tick of
// the view itself, full screen: its Step button paints both scenes.
const ExplorerRuns = 300;
async function explorerTimes(browser) {
  const server = await isolatedServer();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080 });
    await page.goto(`http://127.0.0.1:${server.address().port}/#explore`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('explore-view')?.hidden === false);
    const results = await page.evaluate((runs) => {
      const { core, i18n, painter } = window.zelbrinPage;
      const time = (work) => {
        for (let i = 0; i < 20; ++i) work(i);  // warm up
        const each = [];
        for (let i = 0; i < runs; ++i) {
          const t0 = performance.now();
          work(i);
          each.push(performance.now() - t0);
        }
        return each;
      };
      const out = {};
      for (const [width, height] of [[294, 281], [1920, 1080]]) {
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d', { alpha: false });
        const look = { projector: false, background: 0, wave: 0xff0000, orbit: 0xffff00 };
        const phase = (i) => i * Math.PI / 10;
        const scene = (name, settings, at = 0) => core.lessonScene(name, width, height, settings, { phase: at, look });
        // Every lesson's scenes, as their views build them: each at a new
        // phase (or a new jump), so nothing is reused from the one before.
        for (const [what, build] of [
          ['the ring', (i) => scene('explore', { n: 3.5 }, phase(i))],
          ['the ring, 10 laps and their mean', (i) => scene('explore', { n: 3.5, laps: 10, sum: true }, phase(i))],
          ['the unrolled orbit', (i) => scene('unrolled', { n: 3.5 }, phase(i))],
          ['two waves and their sum, displacement', (i) => scene('waves', { n: 3.5, look: 'displacement', marker: 30 }, phase(i))],
          ['two waves and their sum, brightness', (i) => scene('waves', { n: 3.5, look: 'brightness', marker: 30 }, phase(i))],
          ['two waves and their sum, average', (i) => scene('waves', { n: 3.5, look: 'average', marker: 30 }, phase(i))],
          ['the two waves unrolled', (i) => scene('waves_unrolled', { n: 3.5, marker: 30 }, phase(i))],
          ['the energy ladder with a jump', (i) => scene('ladder', { n: 4, from: 2 + (i % 8), to: 1 })],
          ['the orbits to scale', (i) => scene('scale', { n: 1 + (i % 10) })],
          ['the spectrum of hydrogen', (i) => scene('spectrum', { pickedUpper: 2 + (i % 8), pickedLower: 1 })],
          ['the gas\'s ladder', (i) => scene('gas_ladder', { pickedUpper: 2 + (i % 8), pickedLower: 1 })],
        ]) {
          out[`${what}, ${width} × ${height}`] = time((i) => {
            painter.paint(context, painter.read(build(i)), i18n);
            context.getImageData(0, 0, 1, 1);
          });
        }
      }
      document.getElementById('explore-animate').click();
      const step = document.getElementById('explore-step');
      const ring = document.getElementById('explore-ring');
      const unrolled = document.getElementById('explore-unrolled');
      out['the view, both scenes, 1920 × 1080 window'] = time(() => {
        step.click();
        ring.getContext('2d').getImageData(0, 0, 1, 1);
        unrolled.getContext('2d').getImageData(0, 0, 1, 1);
      });
      out.sizes = `ring ${ring.width} × ${ring.height}, unrolled ${unrolled.width} × ${unrolled.height}`;
      return out;
    }, ExplorerRuns);
    await page.close();
    return results;
  } finally {
    server.close();
  }
}

// The two waves' lesson, one frame: its Step button builds and paints both
// scenes (the ring with its trace, and the unrolled orbit) in a 1920 × 1080
// window, in each of its three drawings, all three waves shown.
async function wavesTimes(browser) {
  const server = await isolatedServer();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080 });
    await page.goto(`http://127.0.0.1:${server.address().port}/#waves&n=4`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('waves-view')?.hidden === false);
    const results = await page.evaluate((runs) => {
      const out = {};
      document.getElementById('waves-animate').click();
      const step = document.getElementById('waves-step');
      const ring = document.getElementById('waves-ring');
      const unrolled = document.getElementById('waves-unrolled');
      for (const look of ['displacement', 'brightness', 'average']) {
        document.getElementById(`waves-look-${look}`).click();
        const each = [];
        for (let i = 0; i < 20 + runs; ++i) {
          const t0 = performance.now();
          step.click();
          ring.getContext('2d').getImageData(0, 0, 1, 1);
          unrolled.getContext('2d').getImageData(0, 0, 1, 1);
          if (i >= 20) each.push(performance.now() - t0);  // after 20 to warm up
        }
        out[`one frame, both scenes, ${look}`] = each;
      }
      out.sizes = `ring ${ring.width} × ${ring.height}, unrolled ${unrolled.width} × ${unrolled.height}`;
      return out;
    }, ExplorerRuns);
    await page.close();
    return results;
  } finally {
    server.close();
  }
}

function printWaves(results, version) {
  const ms = (value) => `${value.toFixed(2)} ms`;
  console.log('| Two waves make one, 1920 × 1080 window | Median | 99th percentile | Goal | Met |');
  console.log('|---|---|---|---|---|');
  for (const [name, each] of Object.entries(results)) {
    if (name === 'sizes') continue;
    const middle = median(each);
    console.log(`| ${name} | ${ms(middle)} | ${ms(percentile(each, 99))} | < 4 ms | ${middle < 4 ? 'yes' : 'no'} |`);
  }
  console.log('');
  console.log(`${version}, headless, software rendering; ${ExplorerRuns} frames each, n = 4, each the next phase step; its canvases: ${results.sizes}.`);
  console.log('');
}

function printExplorer(results, version) {
  const ms = (value) => `${value.toFixed(2)} ms`;
  console.log('| A lesson\'s scene built and painted | Median | 99th percentile | Goal | Met |');
  console.log('|---|---|---|---|---|');
  for (const [name, each] of Object.entries(results)) {
    if (name === 'sizes') continue;
    const goal = name.includes('294') ? 2 : 8;
    const middle = median(each);
    console.log(`| ${name} | ${ms(middle)} | ${ms(percentile(each, 99))} | ≤ ${goal} ms | ${middle <= goal ? 'yes' : 'no'} |`);
  }
  console.log('');
  console.log(`${version}, headless, software rendering; ${ExplorerRuns} runs each, n = 3.5, each run the next phase step; the view at its start (1 lap); its canvases: ${results.sizes}.`);
  console.log('');
}

const ClockTicks = 100;  // USER_HZ: /proc's CPU times are in hundredths of a second

// A page's renderer: Chromium's renderer processes (which rewrite their
// command line into one string with spaces), Firefox's content processes
// for tabs.
const isRenderer = (command) => {
  const words = command.split(/[\0 ]+/);
  return words.includes('--type=renderer') || (words.includes('-contentproc') && words.includes('tab'));
};

// CPU seconds used so far by each of the browser's processes, by kind.
async function browserCpu(browserPid) {
  const children = new Map();
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = await readFile(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(entry), { ppid: Number(fields[1]), cpu: (Number(fields[11]) + Number(fields[12])) / ClockTicks });
    } catch {
      // gone in the meantime
    }
  }
  const family = new Set([browserPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, info] of children) {
      if (!family.has(pid) && family.has(info.ppid)) { family.add(pid); grew = true; }
    }
  }
  const totals = { renderer: 0, all: 0 };
  for (const pid of family) {
    const info = children.get(pid);
    if (!info) continue;
    totals.all += info.cpu;
    const command = await readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
    if (isRenderer(command)) totals.renderer += info.cpu;
  }
  return totals;
}

// Ticks and CPU while the page animates at the given period for `seconds`;
// with periodMs 0, CPU while it stands still (Animate cleared). withoutCanvas
// leaves the canvas alone (putImageData does nothing): the page's own work
// without the browser's copying of the picture to the screen.
async function animate(browser, periodMs, { withoutCanvas = false } = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(updateCounter, withoutCanvas);
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'));
  if (periodMs === 0) {
    await page.click('#animate');
  } else if (periodMs !== 100) {
    await page.click('#picture', { count: 2 });
    await page.focus('#period');
    for (let i = 0; i < (100 - periodMs) / 25; ++i) await page.keyboard.press('ArrowDown');
    await page.click('#picture', { count: 2 });
  }
  await sleep(1000);  // settled
  const pid = browser.process().pid;
  const cpu0 = await browserCpu(pid);
  const count0 = await page.evaluate(() => window.pictureUpdates);
  const t0 = process.hrtime.bigint();
  await sleep(seconds * 1000);
  const count1 = await page.evaluate(() => window.pictureUpdates);
  const t1 = process.hrtime.bigint();
  const cpu1 = await browserCpu(pid);
  await page.close();
  const elapsed = Number(t1 - t0) / 1e9;
  return {
    ticks: count1 - count0,
    elapsed,
    renderer: (cpu1.renderer - cpu0.renderer) / elapsed,
    all: (cpu1.all - cpu0.all) / elapsed,
  };
}

async function screenshot(browser, file) {
  const { page } = await openPage(browser);
  await page.setViewport({ width: 720, height: 800 });  // room for the picture at twice its size
  await page.evaluate(() => {
    testClock.advance(300);
    document.activeElement.blur();  // no focus ring in the picture of the page
  });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.screenshot({ path: file });
  await page.close();
}

const html = await readFile(pagePath);
const gzipped = gzipSync(html, { level: 9 }).length;
for (const name of browsers) {
  const browser = await launchBrowser(name);
  if (options['explorer-only'] || options['waves-only']) {
    try {
      if (options['explorer-only']) printExplorer(await explorerTimes(browser), await browser.version());
      if (options['waves-only']) printWaves(await wavesTimes(browser), await browser.version());
    } finally {
      await browser.close();
    }
    continue;
  }
  try {
    const ours = [];
    const blank = [];
    const others = variants.map(() => []);
    await timeToFirstPicture(browser, pageUrl);  // the first load of all pays for the disk
    await timeToFirstPicture(browser, blankUrl);
    for (const url of variants) await timeToFirstPicture(browser, url);
    for (let i = 0; i < runs; ++i) {
      ours.push(await timeToFirstPicture(browser, pageUrl));
      blank.push(await timeToFirstPicture(browser, blankUrl));
      for (const [k, url] of variants.entries()) others[k].push(await timeToFirstPicture(browser, url));
    }

    const steps = await stepTimes(browser);
    const slow = await animate(browser, 100);
    const fast = await animate(browser, 25);
    const still = await animate(browser, 0);
    const uncopied = await animate(browser, 25, { withoutCanvas: true });
    if (options.screenshot && name === 'chromium') await screenshot(browser, options.screenshot);
    const explorer = await explorerTimes(browser);
    const waves = await wavesTimes(browser);

    const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
    const ms = (value) => `${value.toFixed(1)} ms`;
    const us = (value) => `${value.toFixed(0)} µs`;
    const deviation = (count, expected) => `${count >= expected ? '+' : ''}${((count / expected - 1) * 100).toFixed(2)} %`;
    const within = (count, expected) => (Math.abs(count / expected - 1) <= 0.005 ? 'yes' : 'no');
    const expected100 = Math.round(slow.elapsed * 1000 / 100);
    const expected25 = Math.round(fast.elapsed * 1000 / 25);
    const shown = (times) => median(times.map((t) => t.shown));
    const drawn = (times) => median(times.map((t) => t.drawn));
    const ratio = shown(ours) / shown(blank);
    const drawnRatio = drawn(ours) / drawn(blank);
    const contentful = (times) => median(times.map((t) => t.contentful));
    const contentfulRatio = contentful(ours) / contentful(blank);
    const fromReceived = (times) => median(times.map((t) => t.shown - t.received));
    // What the browser reads before the first picture: all but the lessons' pack, which comes last.
    const packAt = html.indexOf(Buffer.from('var zelbrinLessonsPack'));
    const beforePack = packAt < 0 ? html.length : packAt;
    const receivedRatio = fromReceived(ours) / fromReceived(blank);
    const stepMedian = median(steps.each);

    console.log('| Figure | The page | Baseline | Ratio or deviation | Goal | Met |');
    console.log('|---|---|---|---|---|---|');
    console.log(`| Size of zelbrin-atom.html | ${kb(html.length)} (${html.length} bytes); gzip -9: ${kb(gzipped)} | | | ≤ 200 KB | ${html.length <= 200 * 1024 ? 'yes' : 'no'} |`);
    console.log(`| Navigation to the first picture shown (median of ${runs}) | ${ms(shown(ours))} | ${ms(shown(blank))} (one canvas) | ${ratio.toFixed(3)} | ≤ 1.2 | ${ratio <= 1.2 ? 'yes' : 'no'} |`);
    console.log(`| Read before the first picture (all but the lessons' pack) | ${kb(beforePack)} | | | ≤ 100 KB | ${beforePack <= 100 * 1024 ? 'yes' : 'no'} |`);
    console.log(`| First contentful paint, the browser's own (median of ${runs}) | ${ms(contentful(ours))} | ${ms(contentful(blank))} (one canvas) | ${contentfulRatio.toFixed(3)} | ≤ 1.2 | ${contentfulRatio <= 1.2 ? 'yes' : 'no'} |`);
    for (const [k, file] of variants.entries()) {
      console.log(`| The same, first contentful paint, for ${path.basename(file)} | ${ms(contentful(others[k]))} | ${ms(contentful(blank))} (one canvas) | ${(contentful(others[k]) / contentful(blank)).toFixed(3)} | | |`);
    }
    console.log(`| Navigation to the first picture drawn into the canvas (median of ${runs}) | ${ms(drawn(ours))} | ${ms(drawn(blank))} (one canvas) | ${drawnRatio.toFixed(3)} | | |`);
    console.log(`| Document received to the first picture shown (median of ${runs}) | ${ms(fromReceived(ours))} | ${ms(fromReceived(blank))} (one canvas) | ${receivedRatio.toFixed(3)} | | |`);
    for (const [k, file] of variants.entries()) {
      console.log(`| The same, shown, for ${path.basename(file)} | ${ms(shown(others[k]))} | ${ms(shown(blank))} (one canvas) | ${(shown(others[k]) / shown(blank)).toFixed(3)} | | |`);
    }
    console.log(`| One animation step: core call and canvas update (${stepCount} steps) | median ${us(stepMedian)}, 99th percentile ${us(percentile(steps.each, 99))}, mean ${us(steps.mean)} | | | median ≤ 100 µs | ${stepMedian <= 100 ? 'yes' : 'no'} |`);
    console.log(`| Ticks in ${seconds} s at 100 ms | ${slow.ticks} | ${expected100} expected | ${deviation(slow.ticks, expected100)} | within 0.5 % | ${within(slow.ticks, expected100)} |`);
    console.log(`| Ticks in ${seconds} s at 25 ms | ${fast.ticks} | ${expected25} expected | ${deviation(fast.ticks, expected25)} | within 0.5 % | ${within(fast.ticks, expected25)} |`);
    console.log(`| CPU animating at 25 ms for ${seconds} s | renderer ${(fast.renderer * 100).toFixed(2)} % of a core; all of the browser ${(fast.all * 100).toFixed(2)} % | desktop window 2.35 %; the page standing still: renderer ${(still.renderer * 100).toFixed(2)} %, all ${(still.all * 100).toFixed(2)} %; animating without copying the picture to the canvas: renderer ${(uncopied.renderer * 100).toFixed(2)} %, all ${(uncopied.all * 100).toFixed(2)} % | | report | |`);
    console.log('');
    console.log(`${await browser.version()}, headless, software rendering; the time to the first picture shown is from navigation start to the first frame after the first putImageData; drawn, to that putImageData.`);
    console.log('');
    printExplorer(explorer, await browser.version());
    printWaves(waves, await browser.version());
  } finally {
    await browser.close();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the browser tests and the measurement script: where the page,
// the render tool and the browsers are, a browser launch, the page opened with
// a clock the test moves by hand, and pictures as RGBA bytes.
// ZELBRIN_BROWSER picks the browser: chromium (the default, over the DevTools
// protocol) or firefox (Firefox ESR, over WebDriver BiDi).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { inflateRawSync } from 'node:zlib';

import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const pagePath = process.env.ZELBRIN_WEB_PAGE || path.join(root, 'build-web/zelbrin-atom.html');
export const pageUrl = pathToFileURL(pagePath).href;
export const renderTool = process.env.ZELBRIN_RENDER || path.join(root, 'build/src/tool/zelbrin-render');
export const chromiumPath = process.env.ZELBRIN_CHROMIUM || '/usr/bin/chromium';
export const firefoxPath = process.env.ZELBRIN_FIREFOX || '/usr/bin/firefox-esr';
export const BrowserNames = ['chromium', 'firefox'];
export const browserName = process.env.ZELBRIN_BROWSER || 'chromium';
if (!BrowserNames.includes(browserName)) {
  throw new Error(`ZELBRIN_BROWSER is ${browserName}; it must be one of ${BrowserNames.join(', ')}`);
}
export const inFirefox = browserName === 'firefox';

export const PictureWidth = 294;
export const PictureHeight = 281;

// downloadDir: where Firefox saves downloads, without asking (Chromium is
// told per page, over its own protocol).
// reducedMotion (true or false) sets Firefox's own preference, as its driver
// cannot emulate the media feature; Chromium's pages emulate it instead.
export async function launchBrowser(name = browserName, { downloadDir = null, reducedMotion = null } = {}) {
  if (name === 'firefox') {
    const downloads = downloadDir ? {
      'browser.download.dir': downloadDir,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
    } : {};
    const motion = reducedMotion === null ? {} : { 'ui.prefersReducedMotion': reducedMotion ? 1 : 0 };
    return puppeteer.launch({
      browser: 'firefox', executablePath: firefoxPath, headless: true, protocolTimeout: 120000,
      extraPrefsFirefox: { ...downloads, ...motion },
    });
  }
  // A small /dev/shm (containers) would make Chromium's renderers crash.
  const args = ['--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--no-default-browser-check', '--mute-audio'];
  // Chromium's sandbox refuses to start as root; the pages run are our own.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath, headless: true, args, protocolTimeout: 120000 });
}

// Runs before the page's own scripts: setTimeout, clearTimeout and
// performance.now are replaced by a clock that stands still until the test
// moves it, so every tick is one the test asked for. Also counts the
// picture's updates (putImageData calls) and can show the page as hidden.
const manualClock = () => {
  let now = 0;
  let nextId = 1;
  const timers = new Map();
  const start = performance.now();
  performance.now = () => start + now;
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = nextId++;
    timers.set(id, { at: now + Math.max(0, Number(delay) || 0), callback, args });
    return id;
  };
  window.clearTimeout = (id) => { timers.delete(id); };
  let hidden = false;
  Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden, configurable: true });
  Object.defineProperty(Document.prototype, 'visibilityState', {
    get: () => (hidden ? 'hidden' : 'visible'), configurable: true,
  });
  let puts = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function countedPut(...args) {
    puts += 1;
    return put.apply(this, args);
  };
  window.testClock = {
    // Moves the clock by ms, running each timer that falls due in order.
    advance(ms) {
      const end = now + ms;
      for (;;) {
        let first = null;
        for (const [id, timer] of timers) {
          if (timer.at <= end && (!first || timer.at < first[1].at)) first = [id, timer];
        }
        if (!first) break;
        timers.delete(first[0]);
        now = Math.max(now, first[1].at);
        first[1].callback(...first[1].args);
      }
      now = end;
    },
    // Moves the clock without running anything: a page the browser held back.
    jump(ms) { now += ms; },
    pending() { return [...timers.values()].map((timer) => timer.at - now); },
    now() { return now; },
    puts() { return puts; },
    setHidden(value) {
      hidden = value;
      document.dispatchEvent(new Event('visibilitychange'));
    },
  };
};

// Collects every console error or warning and uncaught exception of a page.
export function watchConsole(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn' || message.type() === 'warning') {
      problems.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  return problems;
}

// A new page on the built file, its clock in the test's hands, ready: the
// first picture drawn and the controls live. setUp runs on the page before
// it loads; query is added to the address ("lang=de").
export async function openPage(browser, { manual = true, setUp = null, query = '' } = {}) {
  const page = await browser.newPage();
  const problems = watchConsole(page);
  if (manual) await page.evaluateOnNewDocument(manualClock);
  if (setUp) await setUp(page);
  await page.goto(query ? `${pageUrl}?${query}` : pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 'mutation' });
  await lessonsStarted(page);
  return { page, problems };
}

// Resolves once the lessons' pack is open and the lessons have started,
// which they do after the first picture.
export const lessonsStarted = (page) => page.waitForFunction(() => Boolean(window.zelbrinPage?.lessons), { polling: 20 });

// The canvas's pixels as RGBA bytes, read through a lossless PNG of it (a
// read that the page does not see as its own).
export async function canvasRgba(page) {
  const url = await page.evaluate(() => document.getElementById('picture').toDataURL('image/png'));
  return decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64')).rgba;
}

export function decodePng(bytes) {
  const png = PNG.sync.read(bytes);
  return { width: png.width, height: png.height, rgba: png.data };
}

const run = promisify(execFile);

// zelbrin-render's picture for these options, as RGBA bytes.
export async function renderRgba(options) {
  const dir = await mkdtemp(path.join(tmpdir(), 'zelbrin-web-'));
  try {
    const file = path.join(dir, 'picture.png');
    await run(renderTool, ['png', '-o', file, ...options]);
    return decodePng(await readFile(file));
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

// Says where two pictures of the same size first differ, and how much.
export function pictureDifference(actual, expected, width = PictureWidth) {
  if (actual.length !== expected.length) return `sizes differ: ${actual.length} and ${expected.length} bytes`;
  let count = 0;
  let first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual.readUInt32BE(i) !== expected.readUInt32BE(i)) {
      count += 1;
      if (first < 0) first = i / 4;
    }
  }
  if (count === 0) return null;
  const rgba = (bytes) => bytes.subarray(first * 4, first * 4 + 4).toString('hex');
  return `${count} pixels differ, the first at (${first % width}, ${Math.floor(first / width)}): ${rgba(actual)} instead of ${rgba(expected)}`;
}

// Sets the quantum number with the arrow keys, as a user would.
export async function chooseQuantumNumber(page, n) {
  await page.focus('#quantum');
  const now = await page.$eval('#quantum', (input) => Number(input.value));
  for (let i = now; i !== n; i += Math.sign(n - now)) await page.keyboard.press(n > now ? 'ArrowUp' : 'ArrowDown');
  assert.equal(await page.$eval('#quantum', (input) => input.value), String(n));
}

// The lessons' pack in a built page, opened as the page opens it: its
// blocks of HTML, its texts, its style rules and its scripts as bytes, then its module.
export function lessonsPackParts(html) {
  const match = /var zelbrinLessonsPack = '([A-Za-z0-9+/=]*)';/.exec(html);
  if (!match) throw new Error('the page carries no lessons pack');
  const bytes = inflateRawSync(Buffer.from(match[1], 'base64'));
  const parts = [];
  let at = 0;
  for (let k = 0; k < 4; ++k) {
    const length = bytes.readUInt32LE(at);
    parts.push(bytes.subarray(at + 4, at + 4 + length));
    at += 4 + length;
  }
  return { blocks: parts[0], texts: parts[1], style: parts[2], scripts: parts[3], module: bytes.subarray(at) };
}

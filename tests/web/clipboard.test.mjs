// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the picture to the clipboard and saving it as a file: the PNG holds
// exactly the picture of the moment; a refused or missing clipboard is said
// in the page, which offers Save PNG instead, and changes nothing else.
// In Chromium the clipboard and downloads are set over its own protocol and
// the clipboard is read back; headless Firefox keeps only text on its
// clipboard, so there the PNG the page hands to the clipboard is read.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, afterEach, before, describe, test } from 'node:test';

import {
  canvasRgba, decodePng, inFirefox, launchBrowser, openPage, pictureDifference, PictureHeight, PictureWidth, renderRgba,
} from './support.mjs';

let browser;
let session;  // Chromium's: its permissions and download settings last as long as it
let downloads;  // Firefox's download folder, fixed at its launch
let page;
let problems;

before(async () => {
  if (inFirefox) {
    downloads = await mkdtemp(path.join(tmpdir(), 'zelbrin-web-save-'));
    browser = await launchBrowser('firefox', { downloadDir: downloads });
  } else {
    browser = await launchBrowser();
    session = await browser.target().createCDPSession();
  }
});
after(async () => {
  await browser?.close();
  if (downloads) await rm(downloads, { recursive: true, force: true });
});
afterEach(async () => {
  await page?.close();
  page = null;
});

// Grants or refuses the clipboard to every page of Chromium (Firefox lets a
// page write to it after a key press or a click, and asks nothing).
async function setClipboardPermission(setting) {
  if (inFirefox) return;
  for (const name of ['clipboard-read', 'clipboard-write']) {
    await session.send('Browser.setPermission', {
      permission: { name },
      setting,
    });
  }
}

// Before the page's scripts in Firefox: keeps, as base64, the PNG each
// successful clipboard write was given.
const clipboardSpy = () => {
  if (typeof Clipboard !== 'function') return;  // a document without one (about:blank)
  const write = Clipboard.prototype.write;
  Clipboard.prototype.write = async function spiedWrite(items) {
    const result = await write.call(this, items);
    const bytes = new Uint8Array(await (await items[0].getType('image/png')).arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    window.copiedPng = btoa(text);
    return result;
  };
};

// A page with the clipboard as the test reads it.
const openCopyingPage = () => openPage(browser, inFirefox ? { setUp: (p) => p.evaluateOnNewDocument(clipboardSpy) } : {});

// The clipboard's PNG, read by the page with the read permission granted.
async function clipboardPng() {
  const base64 = inFirefox ? await page.evaluate(() => window.copiedPng ?? null) : await page.evaluate(async () => {
    const items = await navigator.clipboard.read();
    const pngs = items.filter((item) => item.types.includes('image/png'));
    if (pngs.length !== 1) return null;
    const bytes = new Uint8Array(await (await pngs[0].getType('image/png')).arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  assert.notEqual(base64, null, 'one PNG on the clipboard');
  return decodePng(Buffer.from(base64, 'base64'));
}

const statusText = () => page.$eval('#status', (status) => status.textContent);
const puts = () => page.evaluate(() => testClock.puts());

async function stepTimes(count) {
  for (let k = 0; k < count; ++k) await page.click('#step');
}

async function assertClipboardHolds(options, message) {
  const png = await clipboardPng();
  assert.deepEqual([png.width, png.height], [PictureWidth, PictureHeight]);
  const expected = await renderRgba(options);
  const difference = pictureDifference(png.rgba, expected.rgba);
  assert.equal(difference, null, `${message}: ${difference}`);
}

describe('copy', () => {
  before(() => setClipboardPermission('granted'));

  test('Enter on the picture at start copies the first picture', async () => {
    ({ page, problems } = await openCopyingPage());
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { polling: 'mutation' });
    assert.equal(await statusText(), 'The picture is on the clipboard.');
    await assertClipboardHolds(['--steps', '0'], 'the clipboard after Enter');
    assert.deepEqual(problems, []);
  });

  for (const [how, copy] of [
    ['Space on the picture', async () => { await page.focus('#picture'); await page.keyboard.press(' '); }],
    ['the Copy button', () => page.click('#copy')],
    ['Ctrl+C', async () => {
      await page.focus('#animate');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyC');
      await page.keyboard.up('Control');
    }],
  ]) {
    test(`${how} copies the picture of the moment; later steps leave the copy alone`, async () => {
      ({ page, problems } = await openCopyingPage());
      await page.click('#animate');
      await stepTimes(6);
      await page.$eval('#status', (status) => { status.textContent = ''; });
      await copy();
      await page.waitForFunction(() => document.getElementById('status').textContent !== '', { polling: 'mutation' });
      await stepTimes(2);
      await assertClipboardHolds(['--steps', '6'], `the clipboard after ${how}`);
      const difference = pictureDifference(await canvasRgba(page), (await renderRgba(['--steps', '8'])).rgba);
      assert.equal(difference, null, difference);
      assert.deepEqual(problems, []);
    });
  }
});

describe('a copy that fails', () => {
  test('a refused clipboard is said in the page and nothing else changes', async () => {
    await setClipboardPermission('denied');
    try {
      // Firefox asks no permission: there the clipboard refuses as a
      // browser's would.
      ({ page, problems } = await openPage(browser, !inFirefox ? {} : {
        setUp: (p) => p.evaluateOnNewDocument(() => {
          if (typeof Clipboard !== 'function') return;
          Clipboard.prototype.write = () => Promise.reject(new DOMException('Clipboard write was blocked.', 'NotAllowedError'));
        }),
      }));
      await page.evaluate(() => testClock.advance(300));
      const before = await puts();
      await page.click('#copy');
      await page.waitForFunction(() => document.getElementById('status').textContent !== '', { polling: 'mutation' });
      assert.equal(await statusText(), 'Could not copy the picture: the browser did not allow it. Save PNG keeps it as a file instead.');
      assert.equal(await puts(), before);
      assert.equal(await page.$eval('#animate', (box) => box.checked), true);
      assert.deepEqual(await page.evaluate(() => testClock.pending()), [100, 6000],
        'the ticking undisturbed; the message goes after six seconds');
      assert.deepEqual(problems, []);
    } finally {
      await setClipboardPermission('granted');
    }
  });

  test('a browser without a clipboard for pictures says so', async () => {
    ({ page, problems } = await openPage(browser, {
      setUp: (p) => p.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined, configurable: true });
      }),
    }));
    await page.keyboard.press('Enter');
    assert.equal(await statusText(), 'Could not copy the picture: this browser offers no clipboard for pictures here. Save PNG keeps it as a file instead.');
    assert.equal(await page.$eval('#animate', (box) => box.checked), true);
    assert.deepEqual(problems, []);
  });
});

describe('save', () => {
  test('Save PNG downloads the picture of the moment, named after n', async () => {
    const dir = downloads ?? await mkdtemp(path.join(tmpdir(), 'zelbrin-web-save-'));
    try {
      ({ page, problems } = await openPage(browser));
      if (session) await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
      await page.click('#animate');
      await stepTimes(4);
      await page.click('#save');
      let files = [];
      // The download is written by the browser on its own time; wait for it
      // to be complete (no .crdownload or .part left, the file not empty),
      // however long that takes.
      for (;;) {
        files = await readdir(dir);
        if (files.length > 0 && !files.some((name) => /\.(crdownload|part)$/.test(name))
            && (await stat(path.join(dir, files[0]))).size > 0) break;
        await sleep(50);
      }
      assert.deepEqual(files, ['zelbrin-atom-n4.png']);
      const png = decodePng(await readFile(path.join(dir, files[0])));
      assert.deepEqual([png.width, png.height], [PictureWidth, PictureHeight]);
      const difference = pictureDifference(png.rgba, (await renderRgba(['--steps', '4'])).rgba);
      assert.equal(difference, null, difference);
      assert.equal(await page.$eval('#status', (status) => status.textContent), 'Downloading zelbrin-atom-n4.png…');
      assert.deepEqual(problems, []);
    } finally {
      if (dir !== downloads) await rm(dir, { recursive: true, force: true });
    }
  });
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a student opens it from a USB stick: from file://, with the
// network off and the browser's own clock. It asks for nothing but itself,
// animates, and logs no error or warning while every control is used.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import { after, before, test } from 'node:test';

import {
  canvasRgba, launchBrowser, openPage, pagePath, pageUrl, pictureDifference, renderRgba, watchConsole,
} from './support.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('works from file:// with the network off, fetching nothing and logging nothing', async () => {
  const page = await browser.newPage();
  const problems = watchConsole(page);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
  await page.setOfflineMode(true);
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 'mutation' });
  assert.match(pageUrl, /^file:\/\//);

  // Animating on the browser's clock: the picture changes, however long the
  // first tick takes on a busy machine.
  const first = await canvasRgba(page);
  await page.waitForFunction(() => {
    const canvas = document.getElementById('picture');
    const url = canvas.toDataURL();
    window.firstPicture ??= url;
    return url !== window.firstPicture;
  }, { polling: 50, timeout: 0 });
  assert.ok(!first.equals(await canvasRgba(page)), 'the wave moves');

  // Every control once.
  await page.click('#picture', { count: 2 });
  await page.click('#period-box button[data-step="-1"]');
  await page.click('#period');
  await page.click('#quantum-panel button[data-step="1"]');
  await page.focus('#quantum');
  await page.keyboard.type('junk');
  await page.keyboard.press('ArrowDown');
  await page.click('#animate');
  await page.click('#step');
  await page.focus('#step');
  await page.keyboard.type('ab');
  await page.$eval('#circle', (input) => {
    input.value = '#00ffff';
    input.dispatchEvent(new Event('change', { bubbles: true }));
  });
  await page.click('#animate');
  await page.click('#about');
  await page.keyboard.press('Enter');
  await page.setViewport({ width: 1280, height: 900 });

  // Firefox reports no request for a file:// page, Chromium the page alone;
  // a data: URL (the page's empty icon) is the page's own bytes.
  assert.deepEqual(requests.filter((url) => url !== pageUrl && !url.startsWith('data:')), [],
    'the page asked for nothing but itself');
  assert.deepEqual(problems, []);
  await page.close();
});

test('starts the asynchronous way in a browser that will not compile on the page\'s thread', async () => {
  const { page, problems } = await openPage(browser, {
    setUp: (p) => p.evaluateOnNewDocument(() => {
      // As older browsers answer a module of more than a few kilobytes.
      WebAssembly.Module = function refused() { throw new RangeError('WebAssembly.Compile is disallowed on the main thread'); };
    }),
  });
  const difference = pictureDifference(await canvasRgba(page), (await renderRgba(['--steps', '0'])).rgba);
  assert.equal(difference, null, difference);
  assert.deepEqual(problems, []);
  await page.close();
});

test('runs under a strict content security policy: inline script and WebAssembly only, no eval, no fetching', async () => {
  const body = await readFile(pagePath);
  const server = http.createServer((request, response) => {
    response.writeHead(200, {
      'Content-Type': 'text/html; charset=utf-8',
      'Content-Security-Policy': "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; "
        + "style-src 'unsafe-inline'; img-src blob: data:",
    });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const page = await browser.newPage();
    const problems = watchConsole(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 'mutation' });
    await page.click('#animate');
    await page.click('#step');
    assert.equal(await page.$eval('#status', (status) => status.textContent), '');
    assert.deepEqual(problems, [], 'nothing refused by the policy');
    await page.close();
  } finally {
    server.close();
  }
});

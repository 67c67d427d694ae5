// SPDX-License-Identifier: GPL-3.0-or-later
// When the page cannot start: a policy that forbids WebAssembly or inline
// scripts (sent as a header or in a meta element, the file served from a
// server of the test's own on the loopback), a browser without WebAssembly,
// a failed instantiation. Each time one line says why within two seconds,
// and no control is left on show that would do nothing.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, describe, test } from 'node:test';

import { browserName, launchBrowser, pagePath } from './support.mjs';

const WithinMs = 2000;

const policies = {
  noWasm: "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src blob: data:",
  noInlineScript: "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'unsafe-inline'",
};

const PolicyLine = /^The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly \(it must allow 'wasm-unsafe-eval'\)\.$/;
const StaticLine = /^The Zelbrin Atom cannot start: it needs JavaScript, with its own inline scripts and\s+WebAssembly allowed\. .*script-src 'unsafe-inline' 'wasm-unsafe-eval'/s;

let browser;
let server;
let origin;
let page;
// What the server sends for the page: the policy and where it is put.
let served = { policy: null, inMeta: false };

before(async () => {
  browser = await launchBrowser();
  const body = await readFile(pagePath, 'utf8');
  server = http.createServer((request, response) => {
    const headers = { 'Content-Type': 'text/html; charset=utf-8' };
    let text = body;
    if (served.policy && served.inMeta) {
      text = body.replace('<meta charset="utf-8">',
        `<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="${served.policy}">`);
    } else if (served.policy) {
      headers['Content-Security-Policy'] = served.policy;
    }
    response.writeHead(200, headers);
    response.end(text);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
  await page?.close();
  await browser?.close();
  server?.close();
});

// Opens the page as served, setUp run on it before its scripts.
async function open(policy, inMeta, setUp = null) {
  await page?.close();
  served = { policy, inMeta };
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.saidBeforeLoad = false;
    window.addEventListener('load', () => {
      window.saidBeforeLoad = document.getElementById('status').textContent !== '';
    }, { capture: true, once: true });
  });
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.goto(origin, { waitUntil: 'load' });
}

// Waits for the visible one-line message that matches, and says how long
// after the document was read it was there (the browser's own start on a
// busy machine is not the page's).
async function messageShown(pattern) {
  await page.waitForFunction((source, flags) => {
    const shown = [...document.querySelectorAll('#status, #no-start')]
      .filter((element) => element.checkVisibility({ visibilityProperty: true }));
    return shown.some((element) => new RegExp(source, flags).test(element.textContent));
  }, { polling: 50, timeout: 10000 }, pattern.source, pattern.flags);
  return page.evaluate(() => performance.now() - performance.getEntriesByType('navigation')[0].responseEnd);
}

// Controls that are on show: none may be, when there is no picture.
const visibleControls = () => page.evaluate(() => [...document.querySelectorAll('button, input, canvas, select, fieldset')]
  .filter((element) => element.checkVisibility({ visibilityProperty: true }) && !element.closest('dialog'))
  .map((element) => element.id || element.tagName));

describe(`a page that cannot start says why (${browserName})`, () => {
  const cases = [
    ['a policy header without wasm-unsafe-eval', policies.noWasm, false, null, PolicyLine],
    ['a policy meta element without wasm-unsafe-eval', policies.noWasm, true, null, PolicyLine],
    ['a policy header forbidding inline scripts', policies.noInlineScript, false, null, StaticLine],
    ['a policy meta element forbidding inline scripts', policies.noInlineScript, true, null, StaticLine],
    ['a browser without WebAssembly', null, false, () => { delete window.WebAssembly; },
      /^The Zelbrin Atom cannot start: this browser has no WebAssembly \(it is too old, or WebAssembly is turned off\)\.$/],
    ['an instantiation that fails', null, false, () => {
      WebAssembly.Instance = function failing() { throw new WebAssembly.LinkError('import a:b is not a function'); };
    }, /^The Zelbrin Atom cannot start: the browser could not load its WebAssembly \(.*import a:b is not a function\)\.$/],
    ['an asynchronous compilation that fails', null, false, () => {
      WebAssembly.Module = function refused() { throw new RangeError('WebAssembly.Compile is disallowed on the main thread'); };
      WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('out of memory'));
    }, /^The Zelbrin Atom cannot start: the browser could not load its WebAssembly \(.*out of memory\)\.$/],
    // The line in the browser's language, from the page's table of texts.
    ['a German browser without WebAssembly', null, false, () => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['de-DE'], configurable: true });
      delete window.WebAssembly;
    }, /^Das Zelbrin-Atom kann nicht starten: Dieser Browser hat kein WebAssembly \(er ist zu alt, oder WebAssembly ist ausgeschaltet\)\.$/],
    ['an Arabic browser and a policy header without wasm-unsafe-eval', policies.noWasm, false, () => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['ar-EG'], configurable: true });
    }, /^لا يمكن تشغيل ذرة زلبرين: سياسة أمان المحتوى \(CSP\) لهذا الموقع تمنع WebAssembly \(يجب أن تسمح بـ 'wasm-unsafe-eval'\)\.$/],
  ];
  for (const [name, policy, inMeta, setUp, line] of cases) {
    test(name, async () => {
      await open(policy, inMeta, setUp);
      const at = await messageShown(line);
      if (policy && line === StaticLine) {
        // Held back a second by the style sheet alone, as no script runs.
        assert.ok(at <= WithinMs, `the message came ${at.toFixed(0)} ms after the document was read`);
      } else {
        // Said while the page loads, not after waiting for something.
        assert.equal(await page.evaluate(() => window.saidBeforeLoad), true, 'said before the load event');
      }
      assert.deepEqual(await visibleControls(), [], 'no control on show');
    });
  }

  test('scripts turned off', async (t) => {
    await page?.close();
    served = { policy: null, inMeta: false };
    page = await browser.newPage();
    try {
      await page.setJavaScriptEnabled(false);
    } catch (error) {
      t.skip(`this browser's driver cannot turn scripts off: ${error.message.split('\n')[0].slice(0, 100)}`);
      return;
    }
    await page.goto(origin, { waitUntil: 'load' });
    // The page's own timers do not run, so the test looks from outside.
    const shown = () => page.$eval('#no-start', (element) => element.checkVisibility({ visibilityProperty: true })
      && element.textContent);
    const deadline = Date.now() + 10000;
    let line;
    while (!(line = await shown()) && Date.now() < deadline) await sleep(50);
    assert.match(line || '', StaticLine);
    assert.deepEqual(await visibleControls(), [], 'no control on show');
    assert.deepEqual(await visibleControls(), [], 'no control on show');
  });

  test('a policy that allows what the page needs shows no such message', async () => {
    await open("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src blob: data:", true);
    await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 50 });
    // Past the second for which the static message is held back.
    await page.waitForFunction(() => performance.now() > 1500, { polling: 100 });
    assert.equal(await page.$('#no-start'), null);
    assert.equal(await page.$eval('#status', (status) => status.textContent), '');
    assert.ok((await visibleControls()).includes('picture'));
  });
});

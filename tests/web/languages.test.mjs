// SPDX-License-Identifier: GPL-3.0-or-later
// The page's languages: the table made from the Qt Linguist files (every
// language has every text, a gap stops the build), every text shown taken
// from it, the choice of language, plural forms, digits, right to left.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import {
  buildTable, compact, Languages, parseTs, sceneTexts, textsUsed, uncollectable, withoutMarks,
} from '../../web/tools/text-table.mjs';
import { lessonsPackParts, pagePath } from './support.mjs';
import { browserForTests, chooseLanguage, openPageWith, settled, shownTexts } from './page-support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The tables the built page carries, the page's own and the lessons' (in
// their pack), as one.
async function builtTable() {
  const html = await readFile(pagePath, 'utf8');
  const match = /var zelbrinTexts = (\{.*\});\n/.exec(html);
  assert.ok(match, 'the page carries a table of texts');
  const table = JSON.parse(match[1]);
  const lessons = JSON.parse(new TextDecoder().decode(lessonsPackParts(html).texts));
  const base = table.sources.length;
  table.sources.push(...lessons.sources);
  for (const [language, texts] of Object.entries(lessons.texts)) {
    while (table.texts[language].length < base) table.texts[language].push(0);
    table.texts[language].push(...texts);
  }
  return table;
}

describe('the table of texts', () => {
  test('every language of the built page has every text the page and the scenes use', async () => {
    const table = await builtTable();
    const used = (await sceneTexts(path.join(path.dirname(pagePath), 'zelbrin-core.js'))).map((text) => text.pattern);
    const pageFiles = (await readdir(path.join(root, 'web'), { recursive: true }))
      .filter((file) => /\.(js|html)$/.test(file) && !file.split(path.sep).includes('node_modules'));
    for (const file of pageFiles) used.push(...textsUsed(await readFile(path.join(root, 'web', file), 'utf8')));
    assert.deepEqual(new Set(table.sources), new Set(used));
    assert.deepEqual(Object.keys(table.texts).sort(), Object.keys(Languages).sort());
    for (const [language, texts] of Object.entries(table.texts)) {
      if (language === 'en') continue;
      assert.equal(texts.length, table.sources.length, `${language} has a text for each source`);
      table.sources.forEach((source, at) => {
        const text = texts[at];
        const plural = source.includes('%n');
        assert.ok(plural ? Array.isArray(text) && text.length === Languages[language].length : typeof text === 'string' && text !== '',
          `${language}: "${source}"`);
        // Every argument of the English text reappears in the translation.
        for (const mark of source.match(/%[1-9n]/g) || []) {
          if (mark === '%n' && plural) continue;  // a form may spell out one or two
          assert.ok([text].flat().every((form) => form.includes(mark)), `${language}: "${source}" keeps ${mark}`);
        }
      });
    }
  });

  // A text the table cannot read off the code would stay English in every
  // language: the build refuses it, naming its line.
  test('a tr() of a text the table cannot collect is refused, with its line', () => {
    for (const [code, refused] of [
      ["tr('Sound off.');", []],
      ["tr(Texts.failed, error);", []],
      ["const t = marked('Full screen');\ntr(t);", []],
      ["x.tr(open ? 'Leave' : 'Enter');", ['view.js:1: tr() of a text the table cannot collect']],
      ["\n\ntrn(`${count} laps`, count);", ['view.js:3: trn() of a text the table cannot collect']],
      ["marked('a' + 'b');", ['view.js:1: marked() of a text the table cannot collect']],
      ["tr(pick());", ['view.js:1: tr() of a text the table cannot collect']],
      ["notTr(a ? 'b' : 'c');", []],
      // Read as the modules they are: imports and exports parse, and a call
      // inside an exported class is found.
      ["import { marked } from './i18n.js';\nexport const t = marked('Full screen');", []],
      ["import { Ticker } from './ticker.js';\nexport class View {\n  say() { this.page.tr(`${this.n} laps`); }\n}",
        ['view.js:3: tr() of a text the table cannot collect']],
    ]) {
      assert.deepEqual(uncollectable(code, 'view.js'), refused, code);
    }
  });

  const ts = (context, messages) => `<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1">
    <context><name>${context}</name>${messages}</context></TS>`;
  const window = (language) => parseTs(ts('zelbrin::TForm1', `
    <message><source>&amp;Background</source><translation>${language === 'zh_CN' ? '背景(&amp;B)' : '&amp;Fond'}</translation></message>
    <message><source>Step</source><translation type="unfinished">Pas</translation></message>`));

  test('reads the window\'s texts without their accelerators and takes the page\'s own first', () => {
    assert.equal(withoutMarks('E&xit'), 'Exit');
    assert.equal(withoutMarks('退出(&X)'), '退出');
    const files = Object.fromEntries(Object.keys(Languages).map((language) => [language, {
      window: window(language),
      page: parseTs(ts('zelbrin-web', '<message><source>Keys</source><translation>Touches &lt;K&gt;</translation></message>')),
    }]));
    const table = buildTable(['Background', 'Keys'], files);
    assert.equal(table.fr.Background, 'Fond');
    assert.equal(table.zh_CN.Background, '背景');
    assert.equal(table.fr.Keys, 'Touches <K>');
    assert.deepEqual(compact(['Background', 'Keys'], { en: {}, fr: table.fr }).texts, { en: [], fr: ['Fond', 'Touches <K>'] });
  });

  const files = (page) => Object.fromEntries(Object.keys(Languages).map((language) => [language, {
    window: [], page: parseTs(ts('zelbrin-web', page(language))),
  }]));
  for (const [name, texts, page, message] of [
    ['a missing text', ['Keys', 'Copy'], () => '<message><source>Keys</source><translation>x</translation></message>',
      /has no translation of "Copy"/],
    ['an unfinished text', ['Keys'], () => '<message><source>Keys</source><translation type="unfinished">x</translation></message>',
      /has no translation of "Keys"/],
    ['a plural with a form too few', ['%n node(s)'], (language) => `<message numerus="yes"><source>%n node(s)</source>
      <translation>${'<numerusform>%n x</numerusform>'.repeat(Math.max(1, Languages[language].length - 1))}</translation></message>`,
      /en: "%n node\(s\)" has 1 plural forms instead of 2/],
    ['a plural translated as one text', ['%n node(s)'], () => '<message><source>%n node(s)</source><translation>%n x</translation></message>',
      /en: "%n node\(s\)" needs plural forms/],
  ]) {
    test(`${name} stops the build with a message naming it`, () => {
      assert.throws(() => buildTable(texts, files(page)), message);
    });
  }

  test('finds the texts in the page\'s HTML and script', () => {
    assert.deepEqual(textsUsed(`<b data-text="A &amp; B">x</b><i data-text-label="C"></i>
      tr('D %1', x); trn('E %n', n); marked('F\\'s'); tr(variable); xtr('G')`), ['D %1', 'E %n', 'F\'s', 'A & B', 'C']);
  });
});

describe('the page in each language', () => {
  let page;
  let problems;
  const session = browserForTests();

  const quantumLabel = () => page.$eval('label[for="quantum"]', (label) => label.textContent);
  const documentLanguage = () => page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);

  test('every text it shows, and each text alternative, comes from the table', async () => {
    // Every German text replaced by its English key in full-width letters
    // (placeholders kept): a word in plain letters did not go through the table.
    const setUp = (p) => p.evaluateOnNewDocument(() => {
      const wide = (text) => text.replace(/(%[n1-9])|[A-Za-z]/g, (letter, mark) => mark
        || String.fromCharCode(letter.charCodeAt(0) + 0xff21 - 0x41));
      // Both tables: the page's own and the lessons'.
      for (const name of ['zelbrinTexts', 'zelbrinLessonTexts']) {
        let table;
        Object.defineProperty(window, name, {
          configurable: true,
          get: () => table,
          set: (value) => {
            value.texts.de = value.sources.map((source, at) => (Array.isArray(value.texts.de[at])
              ? value.texts.de[at].map(() => wide(source)) : wide(source)));
            table = value;
          },
        });
      }
      Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined, configurable: true });
    });
    ({ page, problems } = await session.open(openPageWith, { query: 'lang=de', setUp }));
    const seen = [];
    const look = async (when) => {
      for (const { where, text, ownLanguage } of await shownTexts(page)) {
        if (!ownLanguage && /[A-Za-z]{2,}/.test(text)) seen.push(`${when}, ${where}: "${text}"`);
      }
    };
    await look('at start');
    await page.click('#animate');
    await page.focus('#quantum');
    await page.keyboard.press('Home');
    await page.click('#picture', { count: 2 });
    await page.focus('#picture');
    await page.keyboard.press('Enter');  // no clipboard: a status line
    await look('stopped, n = 1, the period shown, a copy refused');
    assert.deepEqual(seen, []);
  });

  for (const [name, { languages = ['en-US'], query = '' }, code, tag, dir, label] of [
    ['German first', { languages: ['de-AT', 'en'] }, 'de', 'de', 'ltr', 'Quantenzahl ='],
    ['Portuguese of Portugal: Brazilian', { languages: ['pt-PT', 'en'] }, 'pt_BR', 'pt-BR', 'ltr', 'Número quântico ='],
    ['Chinese of Taiwan: simplified', { languages: ['zh-TW'] }, 'zh_CN', 'zh-CN', 'ltr', '量子数 ='],
    ['Arabic of Egypt: right to left', { languages: ['ar-EG', 'fr'] }, 'ar', 'ar', 'rtl', 'العدد الكمي ='],
    ['a language it lacks, then French', { languages: ['ja', 'fr-CA'] }, 'fr', 'fr', 'ltr', 'Nombre quantique ='],
    ['only languages it lacks: English', { languages: ['ja', 'ko'] }, 'en', 'en', 'ltr', 'Quantum Number ='],
    ['British English before German', { languages: ['en-GB', 'de'] }, 'en', 'en', 'ltr', 'Quantum Number ='],
    ['?lang= before the browser\'s', { languages: ['de'], query: 'lang=pl' }, 'pl', 'pl', 'ltr', 'Liczba kwantowa ='],
    ['?lang= in another spelling', { query: 'lang=zh-cn' }, 'zh_CN', 'zh-CN', 'ltr', '量子数 ='],
    ['?lang= it lacks: the browser\'s', { languages: ['it-CH'], query: 'lang=xx' }, 'it', 'it', 'ltr', 'Numero quantico ='],
  ]) {
    test(`chooses its language: ${name}`, async () => {
      ({ page, problems } = await session.open(openPageWith, { languages, query }));
      assert.deepEqual(await documentLanguage(), [tag, dir]);
      assert.equal(await quantumLabel(), label);
      assert.equal(await page.$eval('#language', (menu) => menu.value), code);
    });
  }

  test('the menu changes the language at once, mirrors the layout for Arabic and keeps the choice in the address', async () => {
    ({ page, problems } = await session.open(openPageWith, { languages: ['en-US'], viewport: { width: 1024, height: 768 } }));
    const sides = () => page.evaluate(() => {
      const stage = document.getElementById('stage').getBoundingClientRect();
      const side = document.getElementById('side').getBoundingClientRect();
      return side.left >= stage.right ? 'controls right' : side.right <= stage.left ? 'controls left' : 'overlapping';
    });
    assert.equal(await sides(), 'controls right');
    await chooseLanguage(page, 'ar');
    assert.deepEqual(await documentLanguage(), ['ar', 'rtl']);
    assert.equal(await quantumLabel(), 'العدد الكمي =');
    assert.equal(await sides(), 'controls left');
    assert.match(page.url(), /[?&]lang=ar(&|$)/);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('atom').hasAttribute('aria-busy'), { polling: 'mutation' });
    await settled(page);
    assert.deepEqual(await documentLanguage(), ['ar', 'rtl']);
    await chooseLanguage(page, 'de');
    assert.deepEqual(await documentLanguage(), ['de', 'ltr']);
    assert.equal(await sides(), 'controls right');
    assert.match(await page.$eval('#caption', (caption) => caption.textContent), /^n = 4: 4 Wellenlängen auf der Bahn, 8 Knoten;/);
  });

  for (const [code, n, wavelengths, nodes] of [
    ['en', 1, 'n = 1: 1 wavelength round the orbit', '2 nodes'],
    ['pl', 1, 'n = 1: na orbicie 1 długość fali', '2 węzły'],
    ['pl', 3, 'n = 3: na orbicie 3 długości fali', '6 węzłów'],
    ['pl', 2, 'n = 2: na orbicie 2 długości fali', '4 węzły'],
    ['ar', 1, 'n = 1: طول موجي واحد على المدار', 'عقدتان'],
    ['ar', 2, 'n = 2: طولان موجيان على المدار', '4 عقد'],
    ['ar', 10, 'n = 10: 10 أطوال موجية على المدار', '20 عقدة'],
    ['zh_CN', 10, 'n = 10：轨道上有 10 个波长', '20 个节点'],
  ]) {
    test(`the caption takes the plural form for n = ${n} in ${code}`, async () => {
      ({ page, problems } = await session.open(openPageWith, { query: `lang=${code}` }));
      await page.focus('#quantum');
      await page.keyboard.press(n === 1 ? 'Home' : 'End');
      for (let at = n === 1 ? 1 : 10; at !== n; at += Math.sign(n - at)) await page.keyboard.press(n > at ? 'ArrowUp' : 'ArrowDown');
      const caption = await page.$eval('#caption', (element) => element.textContent);
      assert.ok(caption.startsWith(wavelengths), caption);
      assert.ok(caption.includes(nodes), caption);
    });
  }

  test('digits stay 0-9 in Arabic, and the number fields take no others', async () => {
    ({ page, problems } = await session.open(openPageWith, { query: 'lang=ar' }));
    await page.focus('#quantum');
    await page.keyboard.press('End');
    await page.keyboard.sendCharacter('٣');
    await page.keyboard.sendCharacter('7');
    assert.equal(await page.$eval('#quantum', (input) => input.value), '10');
    const shown = await page.$eval('#quantum', (input) => input.validity.valid && input.matches(':in-range'));
    assert.ok(shown, 'the field holds a number it accepts');
    const texts = (await shownTexts(page)).map(({ text }) => text).join(' ');
    assert.doesNotMatch(texts, /[\u0660-\u0669\u06f0-\u06f9]/u, 'no Arabic-Indic digits');
    assert.match(await page.$eval('#quantum', (input) => input.getAttribute('aria-valuetext')), /^n = 10: 10 /);
    assert.match(await page.$eval('#picture', (canvas) => canvas.getAttribute('aria-label')), / 10 .* 20/);
  });
});

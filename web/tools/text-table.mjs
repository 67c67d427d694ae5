// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page's table of texts from the Qt Linguist files, so translators
// work in one place and with one tool for the window and the page.
//
//   node text-table.mjs OUTPUT LESSONS_JSON TRANSLATIONS_DIR CORE_JS PAGE_FILE... -- LESSON_FILE...
//
// OUTPUT holds the texts read before the first picture (the page's own
// scripts', the template's outside the lessons' blocks); LESSONS_JSON the
// rest, which the lessons' pack carries.
//
// The texts are the ones the page's files use: tr('…'), trn('…') and
// marked('…') in its scripts, data-text="…" and data-text-*="…" in its HTML;
// and every text the scenes can show, which the core itself lists (CORE_JS,
// the packed core, is run here to ask it), so the page holds no copy of them.
// Each is looked up in translations/zelbrin-web_<lang>.ts (the page's own
// texts), then in translations/zelbrin-scenes_<lang>.ts (the scenes' texts),
// then in translations/zelbrinatom_<lang>.ts (the window's, its accelerator
// marks dropped), so a text is translated once; a counting scene text's
// English forms are the core's. A text some language lacks, or a plural with
// the wrong number of forms, stops the build with a one-line message and
// writes nothing.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

import { writeWhole } from './write-whole.mjs';

// The page's languages and the CLDR plural categories, in the order of Qt's
// numerus forms for each.
export const Languages = {
  en: ['one', 'other'],
  de: ['one', 'other'],
  fr: ['one', 'other'],
  es: ['one', 'other'],
  pt_BR: ['one', 'other'],
  it: ['one', 'other'],
  pl: ['one', 'few', 'many'],
  ar: ['zero', 'one', 'two', 'few', 'many', 'other'],
  zh_CN: ['other'],
};

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const decode = (text) => text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name) => {
  if (name[0] === '#') return String.fromCodePoint(name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : Number(name.slice(1)));
  return entities[name] ?? whole;
});

// Each finished message of a .ts file: its context, source and translation
// (a string, or the numerus forms as an array).
export function parseTs(xml) {
  const messages = [];
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = decode((/<name>([\s\S]*?)<\/name>/.exec(context[1]) || ['', ''])[1]);
    for (const message of context[1].matchAll(/<message( numerus="yes")?>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[2]);
      const translation = /<translation( type="[a-z]+")?>([\s\S]*?)<\/translation>/.exec(message[2]);
      if (!source || !translation || translation[1]) continue;  // unfinished, vanished or obsolete
      const forms = [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((form) => decode(form[1]));
      const text = message[1] ? forms : decode(translation[2]);
      if (message[1] ? forms.length === 0 || forms.some((form) => form === '') : text === '') continue;
      messages.push({ context: name, source: decode(source[1]), translation: text });
    }
  }
  return messages;
}

// The window's menu texts carry accelerator marks ("&File", "退出(&X)") that
// a web page has no use for.
export const withoutMarks = (text) => text.replace(/\(&[^)]\)/g, '').replace(/&(.)/g, '$1');

// The texts a page file uses, in order of first use.
export function textsUsed(code) {
  const texts = new Set();
  for (const match of code.matchAll(/\b(?:tr|trn|marked)\(\s*'((?:[^'\\\n]|\\.)*)'/g)) {
    texts.add(match[1].replace(/\\(.)/g, '$1'));
  }
  for (const match of code.matchAll(/\bdata-text(?:-[a-z-]+)?="([^"]*)"/g)) texts.add(decode(match[1]));
  return [...texts];
}

class TableError extends Error {}

// A call of tr, trn or marked whose text the table cannot collect: its first
// argument is neither a string (collected here) nor a name or member whose
// value was marked where it was written (a conditional, a sum, a template,
// a call). Such a text would stay English in every language, so it stops the
// build: "file:line: tr() of a text the table cannot collect". The code is
// read as a module, as the page's scripts are written.
export function uncollectable(code, file = 'script') {
  // Debian's acorn, which Emscripten's tools need too (found through NODE_PATH).
  const acorn = createRequire(import.meta.url)('acorn');
  const found = [];
  const visit = (node) => {
    if (!node || typeof node.type !== 'string') return;
    if (node.type === 'CallExpression') {
      const callee = node.callee.type === 'MemberExpression' ? node.callee.property : node.callee;
      const first = node.arguments[0];
      const plain = first && (first.type === 'Literal' && typeof first.value === 'string'
        || first.type === 'Identifier' || first.type === 'MemberExpression');
      if (callee?.type === 'Identifier' && ['tr', 'trn', 'marked'].includes(callee.name) && first && !plain) {
        found.push(`${file}:${node.loc.start.line}: ${callee.name}() of a text the table cannot collect`);
      }
    }
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) value.forEach(visit);
      else if (value && typeof value === 'object' && value !== node.loc) visit(value);
    }
  };
  visit(acorn.parse(code, { ecmaVersion: 'latest', sourceType: 'module', locations: true }));
  return found;
}

// The table: for each language, each text used that its translation
// changes; English keeps only its plural forms, its other texts being the keys.
export function buildTable(texts, filesByLanguage) {
  const table = {};
  for (const [language, categories] of Object.entries(Languages)) {
    const { page = [], scenes = [], window: windowMessages = [] } = filesByLanguage[language] || {};
    const entries = {};
    for (const text of texts) {
      const own = page.find((message) => message.source === text) || scenes.find((message) => message.source === text);
      const shared = windowMessages.find((message) => withoutMarks(message.source) === text);
      let translation = own ? own.translation : shared && (Array.isArray(shared.translation)
        ? shared.translation.map(withoutMarks) : withoutMarks(shared.translation));
      const plural = /%n/.test(text);
      if (translation === undefined) {
        if (language === 'en' && !plural) continue;
        throw new TableError(`${language} has no translation of "${text}"`);
      }
      if (plural !== Array.isArray(translation)) {
        throw new TableError(`${language}: "${text}" ${plural ? 'needs plural forms' : 'has plural forms but no %n'}`);
      }
      if (plural && translation.length !== categories.length) {
        throw new TableError(`${language}: "${text}" has ${translation.length} plural forms instead of ${categories.length}`);
      }
      if (language === 'en' && translation === text) continue;
      entries[text] = translation;
    }
    table[language] = entries;
  }
  return table;
}

// The table as the page carries it: each English text once, and for each
// language its texts in the same order, 0 where the English one stands.
export function compact(texts, table) {
  const languages = {};
  for (const [language, entries] of Object.entries(table)) {
    languages[language] = texts.map((text) => (Object.hasOwn(entries, text) ? entries[text] : 0));
    while (languages[language].length && languages[language].at(-1) === 0) languages[language].pop();
  }
  return { plurals: Languages, sources: texts, texts: languages };
}

async function readIfThere(file) {
  try {
    return await readFile(file, 'utf8');
  } catch (error) {
    if (error.code === 'ENOENT') return '';
    throw error;
  }
}

// The scenes' texts as the core lists them: its packed loader run here, as
// the page runs it. Each {pattern, plural, english} (english: a counting
// text's forms for one and other).
export async function sceneTexts(coreFile) {
  const context = vm.createContext({ atob, TextDecoder });
  vm.runInContext(`${await readFile(coreFile, 'utf8')}\nthis.create = createZelbrinCore;`, context);
  const core = await context.create();
  return core.vocabulary().texts;
}

// The template's blocks that only the lessons use, between
// "<!-- lessons: begin ... -->" and "<!-- lessons: end -->": page is the
// template with each block replaced by a slot the lessons' pack fills.
const LessonsBegin = /<!-- lessons: begin[^>]*-->\n?/g;
const LessonsEnd = '<!-- lessons: end -->';
export const Slot = (k) => `<template data-lessons-slot="${k}"></template>`;
export function lessonBlocks(html) {
  const blocks = [];
  let page = '';
  let at = 0;
  for (const begin of html.matchAll(LessonsBegin)) {
    if (begin.index < at) continue;
    const end = html.indexOf(LessonsEnd, begin.index);
    if (end < 0) throw new TableError('a lessons block has no end');
    page += html.slice(at, begin.index) + Slot(blocks.length);
    blocks.push(html.slice(begin.index + begin[0].length, end));
    at = end + LessonsEnd.length;
  }
  return { page: page + html.slice(at), blocks };
}

// Two tables: the texts of the page's own scripts and of the template
// outside the lessons' blocks, read before the first picture; and every
// other text the lessons use (the scenes', their scripts', their blocks'),
// which their pack carries.
async function main([output, lessonsOutput, translations, coreFile, ...files]) {
  const split = files.indexOf('--');
  if (!output || !lessonsOutput || !translations || !coreFile || split <= 0) {
    throw new TableError('usage: node text-table.mjs OUTPUT LESSONS_JSON TRANSLATIONS_DIR CORE_JS PAGE_FILE... -- LESSON_FILE...');
  }
  const collect = async (list, texts, lessons) => {
    for (const file of list) {
      let code = await readFile(file, 'utf8');
      if (file.endsWith('.js')) {
        const refused = uncollectable(code, path.basename(file));
        if (refused.length) throw new TableError(refused.join('; '));
      }
      if (file.endsWith('.html')) {
        const { page, blocks } = lessonBlocks(code);
        code = lessons ? blocks.join('\n') : page;
      }
      for (const text of textsUsed(code)) if (!texts.includes(text)) texts.push(text);
    }
  };
  const pageTexts = [];
  const html = files.filter((file) => file.endsWith('.html'));
  await collect(files.slice(0, split), pageTexts, false);
  const lessonTexts = [];
  const scenes = await sceneTexts(coreFile);
  for (const { pattern } of scenes) if (!lessonTexts.includes(pattern)) lessonTexts.push(pattern);
  await collect([...html, ...files.slice(split + 1)], lessonTexts, true);
  const ownLessonTexts = lessonTexts.filter((text) => !pageTexts.includes(text));
  const catalogues = {};
  for (const language of Object.keys(Languages)) {
    catalogues[language] = {
      page: parseTs(await readIfThere(path.join(translations, `zelbrin-web_${language}.ts`)))
        .filter((message) => message.context === 'zelbrin-web'),
      scenes: parseTs(await readIfThere(path.join(translations, `zelbrin-scenes_${language}.ts`)))
        .filter((message) => message.context === 'zelbrin-scenes'),
      window: parseTs(await readIfThere(path.join(translations, `zelbrinatom_${language}.ts`))),
    };
  }
  catalogues.en.scenes = scenes.filter((text) => text.plural)
    .map(({ pattern, english }) => ({ context: 'zelbrin-scenes', source: pattern, translation: english }));
  const table = compact(pageTexts, buildTable(pageTexts, catalogues));
  const lessonTable = compact(ownLessonTexts, buildTable(ownLessonTexts, catalogues));
  await writeWhole([
    [output, `// The page's texts in each of its languages, made by text-table.mjs.\n'use strict';\n`
      + `var zelbrinTexts = ${JSON.stringify(table)};\n`],
    [lessonsOutput, JSON.stringify(lessonTable)],
  ]);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`text-table.mjs: ${error instanceof TableError ? error.message : error.stack || error}`);
    process.exit(1);
  });
}

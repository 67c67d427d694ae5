// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' pack: everything only the lessons need (the template's and
// the style sheet's lessons blocks, their texts, their script and their
// WebAssembly module),
// deflated and put in the page as one base64 string after the first
// picture's script, so that the first picture neither reads nor runs them.
// lessons-unpack.js opens it with the browser's own DecompressionStream.
// Also writes the template with each block replaced by its slot, and the
// style sheet without its blocks, minified. On any failure it writes nothing.
//
// The pack is five parts one after another, each but the last after its
// length (4 bytes, little-endian): the blocks as JSON, the texts as JSON,
// the style sheet's rules, the script (the lessons' modules bundled from
// their entry, LESSONS_JS), the module.
//
//   node pack-lessons.mjs PACK_JS TEMPLATE_OUT STYLE_OUT TEMPLATE STYLE LESSONS_JSON LESSONS_WASM LESSONS_JS
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { deflateRawSync, constants } from 'node:zlib';

import { BundleError, bundleScript, minifyStyle } from './bundle.mjs';
import { compactHtml } from './inline.mjs';
import { lessonBlocks } from './text-table.mjs';
import { writeWhole } from './write-whole.mjs';

class PackError extends Error {}

function lengthBefore(bytes) {
  const length = Buffer.alloc(4);
  length.writeUInt32LE(bytes.length);
  return [length, bytes];
}

// The style sheet's blocks, between "/* lessons: begin ... */" and
// "/* lessons: end */", and the sheet without them.
function styleBlocks(css) {
  const rules = [];
  const rest = css.replace(/\/\* lessons: begin[^*]*\*\/\n?([\s\S]*?)\/\* lessons: end \*\/\n?/g, (whole, block) => {
    rules.push(block);
    return '';
  });
  return { rest, rules: rules.join('') };
}

async function main([packFile, templateOut, styleOut, template, style, textsFile, wasmFile, entry, ...extra]) {
  if (!entry || extra.length) {
    throw new PackError('usage: node pack-lessons.mjs PACK_JS TEMPLATE_OUT STYLE_OUT TEMPLATE STYLE LESSONS_JSON LESSONS_WASM LESSONS_JS');
  }
  const { page, blocks } = lessonBlocks(await readFile(template, 'utf8'));
  if (blocks.length === 0) throw new PackError(`${template} has no lessons blocks`);
  const { rest, rules } = styleBlocks(await readFile(style, 'utf8'));
  if (!rules) throw new PackError(`${style} has no lessons blocks`);
  const texts = await readFile(textsFile);
  JSON.parse(texts);
  const code = await bundleScript(entry, { within: [path.dirname(entry)] });
  const wasm = await readFile(wasmFile);
  new WebAssembly.Module(wasm);
  const packed = deflateRawSync(Buffer.concat([
    ...lengthBefore(Buffer.from(JSON.stringify(blocks.map(compactHtml)))),
    ...lengthBefore(texts),
    ...lengthBefore(Buffer.from(await minifyStyle(rules, `${style} (lessons)`))),
    ...lengthBefore(Buffer.from(code)),
    wasm,
  ]), { level: constants.Z_BEST_COMPRESSION, memLevel: 9, windowBits: 15 });
  await writeWhole([
    [packFile, `'use strict';\nvar zelbrinLessonsPack = '${packed.toString('base64')}';\n`],
    [templateOut, page],
    [styleOut, await minifyStyle(rest, style)],
  ]);
}

main(process.argv.slice(2)).catch((error) => {
  const known = error instanceof PackError || error instanceof BundleError;
  console.error(`pack-lessons.mjs: ${known ? error.message : error.stack || error}`);
  process.exit(1);
});

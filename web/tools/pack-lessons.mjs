// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' pack: everything only the lessons need (the template's and
// the style sheet's lessons blocks, their texts, their scripts and their
// WebAssembly module),
// deflated and put in the page as one base64 string after the first
// picture's script, so that the first picture neither reads nor runs them.
// lessons-unpack.js opens it with the browser's own DecompressionStream.
// Also writes the template with each block replaced by its slot, and the
// style sheet without its blocks. On any failure it writes nothing.
//
// The pack is five parts one after another, each but the last after its
// length (4 bytes, little-endian): the blocks as JSON, the texts as JSON,
// the style sheet's rules, the scripts, the module.
//
//   node pack-lessons.mjs PACK_JS TEMPLATE_OUT STYLE_OUT TEMPLATE STYLE LESSONS_JSON LESSONS_WASM SCRIPT...
import { readFile } from 'node:fs/promises';
import { deflateRawSync, constants } from 'node:zlib';

import { bundle } from './bundle-scripts.mjs';
import { lessonBlocks } from './text-table.mjs';
import { writeWhole } from './write-whole.mjs';

class PackError extends Error {}

// Comments in the blocks are for whoever reads the template.
const withoutComments = (html) => html.replace(/[ \t]*<!--([^-]|-[^-])*-->\n?/g, '');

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

async function main([packFile, templateOut, styleOut, template, style, textsFile, wasmFile, ...scripts]) {
  if (!packFile || !templateOut || !styleOut || !template || !style || !textsFile || !wasmFile || scripts.length === 0) {
    throw new PackError('usage: node pack-lessons.mjs PACK_JS TEMPLATE_OUT STYLE_OUT TEMPLATE STYLE LESSONS_JSON LESSONS_WASM SCRIPT...');
  }
  const { page, blocks } = lessonBlocks(await readFile(template, 'utf8'));
  if (blocks.length === 0) throw new PackError(`${template} has no lessons blocks`);
  const { rest, rules } = styleBlocks(await readFile(style, 'utf8'));
  if (!rules) throw new PackError(`${style} has no lessons blocks`);
  const texts = await readFile(textsFile);
  JSON.parse(texts);
  const code = bundle(await Promise.all(scripts.map((file) => readFile(file, 'utf8'))), { keepIndentation: true });
  const wasm = await readFile(wasmFile);
  new WebAssembly.Module(wasm);
  const packed = deflateRawSync(Buffer.concat([
    ...lengthBefore(Buffer.from(JSON.stringify(blocks.map(withoutComments)))),
    ...lengthBefore(texts),
    ...lengthBefore(Buffer.from(rules.replace(/\/\*([^*]|\*+[^*/])*\*+\/\n?/g, ''))),
    ...lengthBefore(Buffer.from(code)),
    wasm,
  ]), { level: constants.Z_BEST_COMPRESSION, memLevel: 9, windowBits: 15 });
  await writeWhole([
    [packFile, `'use strict';\nvar zelbrinLessonsPack = '${packed.toString('base64')}';\n`],
    [templateOut, page],
    [styleOut, rest],
  ]);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`pack-lessons.mjs: ${error instanceof PackError ? error.message : error.stack || error}`);
  process.exit(1);
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a list of the page's modules together in order into one strict
// function, so a module's top-level names are the list's alone, without
// their whole-line comments (they are for whoever reads the sources). The
// page's own bundle loses its indentation too: no string of its runs across
// lines (text-table.mjs refuses one), so none changes. pack-lessons.mjs
// bundles the lessons' modules the same way.
//
//   node bundle-scripts.mjs OUTPUT SCRIPT...
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

import { writeWhole } from './write-whole.mjs';

export function bundle(parts, { keepIndentation = false } = {}) {
  const joined = `(() => {\n'use strict';\n${parts.join('')}})();\n`.replace(/\n[ \t]*\/\/[^\n]*/g, '');
  return keepIndentation ? joined : joined.replace(/\n[ \t]+/g, '\n');
}

async function main([output, ...scripts]) {
  if (!output || scripts.length === 0) throw new Error('usage: node bundle-scripts.mjs OUTPUT SCRIPT...');
  await writeWhole([[output, bundle(await Promise.all(scripts.map((file) => readFile(file, 'utf8'))))]]);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`bundle-scripts.mjs: ${error.message}`);
    process.exit(1);
  });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts and style sheets as the browser gets them, made by
// esbuild (web/package.json pins it): an entry module with all it imports
// as one minified strict script, run at once in a function of its own, so
// that no module's names reach the page's other scripts; a style sheet
// minified alone. The minifier reads what it changes, so no comment or
// white space is ever taken out of a string.
//
// A bundle takes modules only from the folders it is given: the lessons'
// bundle reaches the page's services through zelbrinPage, and importing a
// page module would carry a second copy of it in their pack.
import path from 'node:path';

import * as esbuild from 'esbuild';

// The browsers that can open the lessons' pack (DecompressionStream's
// deflate-raw): the scripts and rules are kept within what they read.
const Browsers = ['chrome103', 'edge103', 'firefox113', 'safari16.4'];

export class BundleError extends Error {}

// esbuild's first message as one line, "file:line:column: text".
const oneLine = (error) => {
  const [first] = error.errors ?? [];
  if (!first) return error.message.split('\n')[0];
  const where = first.location ? `${first.location.file}:${first.location.line}:${first.location.column}: ` : '';
  return `${where}${first.text}`;
};

const run = async (build) => {
  try {
    return await build();
  } catch (error) {
    throw new BundleError(oneLine(error));
  }
};

// Every module in the bundle lies in one of the folders `within`.
function checkWithin(metafile, within, entry) {
  const folders = within.map((folder) => path.resolve(folder) + path.sep);
  for (const input of Object.keys(metafile.inputs)) {
    if (input === '<stdin>') continue;
    const file = path.resolve(input);
    if (!folders.some((folder) => file.startsWith(folder))) {
      throw new BundleError(`${entry} takes in ${file}, which lies outside ${within.join(', ')}`);
    }
  }
}

// The script for the entry module (a file, or { contents, resolveDir } for
// one written here), with each name of `define` standing for its value;
// minified unless told (a tool's own copy reads better whole).
export async function bundleScript(entry, { within, define = {}, minify = true }) {
  const source = typeof entry === 'string' ? { entryPoints: [entry] }
    : { stdin: { contents: entry.contents, resolveDir: entry.resolveDir, sourcefile: '<stdin>' } };
  const result = await run(() => esbuild.build({
    ...source,
    bundle: true,
    write: false,
    metafile: true,
    format: 'iife',
    // Modules are strict; the script they become says so for itself.
    banner: { js: '"use strict";' },
    minify,
    target: Browsers,
    charset: 'utf8',
    legalComments: 'none',
    define: Object.fromEntries(Object.entries(define).map(([name, value]) => [name, JSON.stringify(value)])),
    logLevel: 'silent',
  }));
  checkWithin(result.metafile, within, typeof entry === 'string' ? entry : 'the bundle');
  return result.outputFiles[0].text;
}

export async function minifyStyle(css, file = 'style sheet') {
  const result = await run(() => esbuild.transform(css, {
    loader: 'css', minify: true, target: Browsers, charset: 'utf8', legalComments: 'none', sourcefile: file, logLevel: 'silent',
  }));
  return result.code;
}

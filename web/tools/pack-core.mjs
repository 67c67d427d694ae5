// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the modules' WebAssembly into their loader as base64: for the
// browser's script compiler one string, decoded natively. The page's loader
// carries the atom's module alone (the lessons' comes compressed in their
// pack, pack-lessons.mjs, with their wrappers, lessons-core.js); the full one
// carries both and the wrappers, for the build's tools and the tests. Stops the build, writing nothing, when a module asks for an
// import the loader does not give or lacks an export the loader calls.
//
//   node pack-core.mjs PAGE_OUTPUT FULL_OUTPUT LOADER_JS LESSONS_CORE_JS ATOM_WASM LESSONS_WASM
import { readFile } from 'node:fs/promises';

import { writeWhole } from './write-whole.mjs';

const AtomMark = "'@ZELBRIN_WASM@'";
const LessonsMark = "'@ZELBRIN_LESSONS_WASM@'";

class PackError extends Error {}

// The names the loader gives under env, and each module's exports it calls:
// the atom's as exports.name (or x.name where x is the exports), the
// lessons' as lessonExports.name.
const given = (loader) => new Set([...loader.matchAll(/^ +(\w+): function/gm)].map((match) => match[1]));
const called = (loader, pattern) => new Set([...loader.matchAll(pattern)].map((match) => match[1]));
const Shared = ['memory', '__wasm_call_ctors', 'malloc', 'zelbrin_exception_message'];

function check(loader, wasm, name, wanted) {
  const module = new WebAssembly.Module(wasm);
  const imports = given(loader);
  for (const { module: from, name: imported } of WebAssembly.Module.imports(module)) {
    if (from !== 'env' || !imports.has(imported)) {
      throw new PackError(`the ${name} module imports ${from}.${imported}, which the loader does not give`);
    }
  }
  const exported = new Set(WebAssembly.Module.exports(module).map((entry) => entry.name));
  for (const export_ of [...wanted, ...Shared]) {
    if (!exported.has(export_)) throw new PackError(`the ${name} module does not export ${export_}`);
  }
}

async function main([pageOutput, fullOutput, loaderFile, wrappersFile, atomFile, lessonsFile]) {
  if (!lessonsFile) {
    throw new PackError('usage: node pack-core.mjs PAGE_OUTPUT FULL_OUTPUT LOADER_JS LESSONS_CORE_JS ATOM_WASM LESSONS_WASM');
  }
  const loader = await readFile(loaderFile, 'utf8');
  const wrappers = await readFile(wrappersFile, 'utf8');
  for (const mark of [AtomMark, LessonsMark]) {
    if (!loader.includes(mark)) throw new PackError(`${loaderFile} has no ${mark}`);
  }
  const atom = await readFile(atomFile);
  const lessons = await readFile(lessonsFile);
  const methods = /PictureMethods = \[([^\]]*)\]/.exec(loader)?.[1] ?? '';
  check(loader, atom, 'atom', [
    ...called(loader, /\b(?:exports|x)\.(zelbrin_\w+)/g),
    ...[...methods.matchAll(/'(\w+)'/g)]
      .map(([, method]) => `zelbrin_picture_${method.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`)}`),
  ].filter((name) => name !== 'zelbrin_exception_message'));
  check(loader, lessons, 'lessons', called(wrappers, /\blessonExports\.(zelbrin_\w+)/g));
  const withAtom = loader.replace(AtomMark, `'${atom.toString('base64')}'`);
  await writeWhole([
    [pageOutput, withAtom.replace(LessonsMark, "''")],
    [fullOutput, `${withAtom.replace(LessonsMark, `'${lessons.toString('base64')}'`)}\n${wrappers}`],
  ]);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`pack-core.mjs: ${error instanceof PackError ? error.message : error.stack || error}`);
  process.exit(1);
});

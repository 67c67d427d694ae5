// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the modules' WebAssembly into their loader (core-loader.js) as
// base64, for the browser's script compiler one string, decoded natively,
// in the loader's two homes: the page's script (its own modules bundled
// from its entry, with the atom's module alone; the lessons' comes
// compressed in their pack, pack-lessons.mjs, with their wrappers,
// lessons-core.js), and zelbrin-core.js, both modules and the wrappers as
// one script that gives createZelbrinCore, for the build's tools and the
// tests. Stops the build, writing nothing, when a module asks for an import
// the loader does not give or lacks an export the loader calls.
//
//   node pack-core.mjs PAGE_JS FULL_JS PAGE_ENTRY LOADER_JS LESSONS_CORE_JS ATOM_WASM LESSONS_WASM
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { BundleError, bundleScript } from './bundle.mjs';
import { writeWhole } from './write-whole.mjs';

// The constants the loader reads the modules from.
const AtomName = 'ZELBRIN_ATOM_WASM';
const LessonsName = 'ZELBRIN_LESSONS_WASM';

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

// The core for Node.js: the loader and the wrappers, createZelbrinCore on
// the global object (a vm context's, where the tools run it).
const fullCoreEntry = (loaderFile, wrappersFile) => ({
  resolveDir: path.dirname(loaderFile),
  contents: `import { ZelbrinCore, createZelbrinCore } from ${JSON.stringify(path.resolve(loaderFile))};
import { addLessonWrappers } from ${JSON.stringify(path.resolve(wrappersFile))};
addLessonWrappers(ZelbrinCore);
globalThis.createZelbrinCore = createZelbrinCore;
`,
});

async function main([pageOutput, fullOutput, pageEntry, loaderFile, wrappersFile, atomFile, lessonsFile]) {
  if (!lessonsFile) {
    throw new PackError('usage: node pack-core.mjs PAGE_JS FULL_JS PAGE_ENTRY LOADER_JS LESSONS_CORE_JS ATOM_WASM LESSONS_WASM');
  }
  const loader = await readFile(loaderFile, 'utf8');
  const wrappers = await readFile(wrappersFile, 'utf8');
  for (const name of [AtomName, LessonsName]) {
    if (!loader.includes(name)) throw new PackError(`${loaderFile} does not read ${name}`);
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
  const pageFolder = path.dirname(pageEntry);
  const page = await bundleScript(pageEntry, {
    within: [pageFolder],
    define: { [AtomName]: atom.toString('base64'), [LessonsName]: '' },
  });
  const full = await bundleScript(fullCoreEntry(loaderFile, wrappersFile), {
    within: [path.dirname(loaderFile), path.dirname(wrappersFile)],
    define: { [AtomName]: atom.toString('base64'), [LessonsName]: lessons.toString('base64') },
    minify: false,
  });
  await writeWhole([[pageOutput, page], [fullOutput, full]]);
}

main(process.argv.slice(2)).catch((error) => {
  const known = error instanceof PackError || error instanceof BundleError;
  console.error(`pack-core.mjs: ${known ? error.message : error.stack || error}`);
  process.exit(1);
});

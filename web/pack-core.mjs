// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the core's WebAssembly into its loader as base64: for the browser's
// script compiler one string, decoded natively. (Deflated, it would be half
// the size, but unpacking it in script costs the first picture more than
// the bytes do.) Stops the build, writing nothing, when the module asks for
// an import the loader does not give or lacks an export the loader calls.
//
//   node pack-core.mjs OUTPUT LOADER_JS CORE_WASM
import { readFile, rename, rm, writeFile } from 'node:fs/promises';

const Mark = "'@ZELBRIN_WASM@'";

class PackError extends Error {}

// The names the loader gives under env, and the module's exports it calls
// (exports.name, or x.name where x is the exports).
const given = (loader) => new Set([...loader.matchAll(/^ +(\w+): function/gm)].map((match) => match[1]));
const called = (loader) => new Set([...loader.matchAll(/\b(?:exports|x)\.(zelbrin_\w+|malloc|memory|__wasm_call_ctors)/g)]
  .map((match) => match[1]));

async function main([output, loaderFile, wasmFile]) {
  if (!output || !loaderFile || !wasmFile) throw new PackError('usage: node pack-core.mjs OUTPUT LOADER_JS CORE_WASM');
  const loader = await readFile(loaderFile, 'utf8');
  const wasm = await readFile(wasmFile);
  if (!loader.includes(Mark)) throw new PackError(`${loaderFile} has no ${Mark}`);
  const module = new WebAssembly.Module(wasm);
  const imports = given(loader);
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    if (from !== 'env' || !imports.has(name)) throw new PackError(`the core imports ${from}.${name}, which the loader does not give`);
  }
  const exported = new Set(WebAssembly.Module.exports(module).map((entry) => entry.name));
  const methods = /PictureMethods = \[([^\]]*)\]/.exec(loader)?.[1] ?? '';
  const wanted = [...called(loader), ...[...methods.matchAll(/'(\w+)'/g)]
    .map(([, method]) => `zelbrin_picture_${method.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`)}`)];
  for (const name of wanted) {
    if (!exported.has(name)) throw new PackError(`the core does not export ${name}`);
  }
  const script = loader.replace(Mark, `'${wasm.toString('base64')}'`);
  try {
    await writeFile(`${output}.part`, script);
    await rename(`${output}.part`, output);
  } catch (error) {
    await rm(`${output}.part`, { force: true });
    throw error;
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`pack-core.mjs: ${error instanceof PackError ? error.message : error.stack || error}`);
  process.exit(1);
});

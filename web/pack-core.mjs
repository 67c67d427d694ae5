// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the core's WebAssembly into its loader, deflated and in base64: not
// half its size in base64 alone, and nothing for the browser's script
// compiler to read but one string. Stops the build, writing nothing, when
// the module asks for an import the loader does not give, lacks an export
// the loader calls, or does not come back byte for byte from the loader's
// own inflate().
//
//   node pack-core.mjs OUTPUT LOADER_JS CORE_WASM
import { readFile, rename, rm, writeFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';
import { deflateRawSync } from 'node:zlib';

const Mark = "'@ZELBRIN_WASM@'";
const SizeMark = 'var unpackedSize = -1;';

class PackError extends Error {}

// The names the loader gives under env, and the module's exports it calls.
const given = (loader) => new Set([...loader.matchAll(/^ {6}(\w+): function/gm)].map((match) => match[1]));
const called = (loader) => new Set([...loader.matchAll(/exports\.(\w+)/g)].map((match) => match[1]));

// The loader with bytes put in (deflated as given), and what it unpacks them
// to, run as a page would run it.
export function packInto(loader, bytes, deflated = deflateRawSync(bytes, { level: 9 })) {
  const script = loader.replace(Mark, `'${deflated.toString('base64')}'`)
    .replace(SizeMark, `var unpackedSize = ${bytes.length};`);
  return script;
}
export function unpackedBy(script) {
  const page = { atob, TextDecoder };
  vm.runInNewContext(script, page);
  return Buffer.from(page.createZelbrinCore.unpacked());
}

async function main([output, loaderFile, wasmFile]) {
  if (!output || !loaderFile || !wasmFile) throw new PackError('usage: node pack-core.mjs OUTPUT LOADER_JS CORE_WASM');
  const loader = await readFile(loaderFile, 'utf8');
  const wasm = await readFile(wasmFile);
  for (const mark of [Mark, SizeMark]) {
    if (!loader.includes(mark)) throw new PackError(`${loaderFile} has no ${mark}`);
  }
  const module = new WebAssembly.Module(wasm);
  const imports = given(loader);
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    if (from !== 'env' || !imports.has(name)) throw new PackError(`the core imports ${from}.${name}, which the loader does not give`);
  }
  const exported = new Set(WebAssembly.Module.exports(module).map((entry) => entry.name));
  const methods = /var methods = \[([^\]]*)\]/.exec(loader)?.[1] ?? '';
  const wanted = [...called(loader), ...[...methods.matchAll(/'(\w+)'/g)]
    .map(([, method]) => `zelbrin_picture_${method.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`)}`)];
  for (const name of wanted) {
    if (!exported.has(name)) throw new PackError(`the core does not export ${name}`);
  }
  const script = packInto(loader, wasm);
  if (Buffer.compare(unpackedBy(script), wasm) !== 0) {
    throw new PackError('the loader does not unpack the core as it was');
  }
  try {
    await writeFile(`${output}.part`, script);
    await rename(`${output}.part`, output);
  } catch (error) {
    await rm(`${output}.part`, { force: true });
    throw error;
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`pack-core.mjs: ${error instanceof PackError ? error.message : error.stack || error}`);
    process.exit(1);
  });
}

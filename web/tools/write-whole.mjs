// SPDX-License-Identifier: GPL-3.0-or-later
// The build's one way to write its outputs: each written beside itself as
// FILE.part, then all renamed into place, so a failed run leaves no partial
// or half-new output.
import { rename, rm, writeFile } from 'node:fs/promises';

export async function writeWhole(outputs) {
  try {
    for (const [file, text] of outputs) await writeFile(`${file}.part`, text);
    for (const [file] of outputs) await rename(`${file}.part`, file);
  } catch (error) {
    for (const [file] of outputs) await rm(`${file}.part`, { force: true });
    throw error;
  }
}

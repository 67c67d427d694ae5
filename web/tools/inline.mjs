// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the style sheet, the table of texts, the page's script and the
// lessons' pack into the page template, so the page is one file that loads
// nothing else. The script (pack-core.mjs: the page's modules with the
// atom's module) comes before the pack (pack-lessons.mjs), so that the first
// picture is drawn before the pack is read. The scripts and the style sheet
// come minified; the template loses its comments (the licence line stays)
// and its indentation here, as no minifier reads HTML. Writes nothing on
// any failure.
//
//   node inline.mjs OUTPUT TEMPLATE STYLE TEXTS SCRIPT EXTRA
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

import { writeWhole } from './write-whole.mjs';

class InlineError extends Error {}

const Licence = '<!-- SPDX-License-Identifier:';

// The template's HTML without its comments, which are for whoever reads it,
// and without each line's indentation: the line break before it is white
// space enough. The page has no preformatted text whose spaces would count.
export const compactHtml = (html) => html
  .replace(/[ \t]*<!--([^-]|-[^-])*-->\n?/g, (comment) => (comment.trimStart().startsWith(Licence) ? comment : ''))
  .replace(/\n[ \t]+/g, '\n');

const Marks = ['STYLE', 'TEXTS', 'SCRIPT', 'EXTRA'];

export function inline(template, parts) {
  const page = compactHtml(template);
  if (parts.STYLE.includes('</style')) throw new InlineError('the style sheet may not contain </style');
  for (const mark of Marks) {
    if (page.split(`@ZELBRIN_${mark}@`).length !== 2) throw new InlineError(`the template must hold @ZELBRIN_${mark}@ once`);
  }
  // In one pass, so that no part is searched for another's mark. Inside a
  // script element "</script" would end it early; in JavaScript "<\/script"
  // reads the same, in a string, a template or a pattern.
  return page.replace(/@ZELBRIN_([A-Z]+)@/g, (slot, mark) => (!Object.hasOwn(parts, mark) ? slot
    : mark === 'STYLE' ? parts.STYLE : parts[mark].replaceAll('</script', '<\\/script')));
}

async function main([output, templateFile, ...files]) {
  if (!output || !templateFile || files.length !== Marks.length) {
    throw new InlineError('usage: node inline.mjs OUTPUT TEMPLATE STYLE TEXTS SCRIPT EXTRA');
  }
  const texts = await Promise.all(files.map((file) => readFile(file, 'utf8')));
  const parts = Object.fromEntries(Marks.map((mark, k) => [mark, texts[k]]));
  await writeWhole([[output, inline(await readFile(templateFile, 'utf8'), parts)]]);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`inline.mjs: ${error instanceof InlineError ? error.message : error.stack || error}`);
    process.exit(1);
  });
}

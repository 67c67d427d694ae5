// SPDX-License-Identifier: GPL-3.0-or-later
// The page's build tools without a browser, on small modules written here:
// a bundle is one strict script that keeps its modules' names to itself and
// takes modules only from its own folders; a fault is one line that names
// its file; the inliner puts each part in once, as it is, where no part can
// end its element early.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import vm from 'node:vm';

import { BundleError, bundleScript } from '../../web/tools/bundle.mjs';
import { compactHtml, inline } from '../../web/tools/inline.mjs';

// page/ and lessons/ as the page has them: the lessons' entry imports its
// own library, and a stray one imports a page module.
const Modules = {
  'page/say.js': "export const say = (text) => `said: ${text}`;\n",
  'lessons/lib/count.js': 'let count = 0;\nexport const next = () => ++count;\n',
  'lessons/lessons.js': "import { next } from './lib/count.js';\nglobalThis.counted = [next(), next()];\n",
  'lessons/stray.js': "import { say } from '../page/say.js';\nglobalThis.said = say('hello');\n",
  'lessons/sloppy.js': 'export const leak = () => { undeclared = 1; };\nglobalThis.leak = leak;\n',
  'lessons/broken.js': "export const a = 1;\n\nexport const b = (;\n",
};

describe('the bundler', () => {
  let root;
  const at = (file) => path.join(root, file);
  before(async () => {
    root = await mkdtemp(path.join(tmpdir(), 'zelbrin-bundle-'));
    for (const [file, code] of Object.entries(Modules)) {
      await mkdir(path.dirname(at(file)), { recursive: true });
      await writeFile(at(file), code);
    }
  });
  after(async () => { await rm(root, { recursive: true, force: true }); });

  const run = (code) => {
    const context = vm.createContext({});
    vm.runInContext(code, context);
    return context;
  };

  test('makes one script of an entry and what it imports, its names its own', async () => {
    const code = await bundleScript(at('lessons/lessons.js'), { within: [at('lessons')] });
    const context = run(code);
    assert.deepEqual([...context.counted], [1, 2]);
    assert.equal(Object.hasOwn(context, 'count'), false, 'no module name reaches the page');
    assert.equal(Object.hasOwn(context, 'next'), false, 'no module name reaches the page');
  });

  test('keeps the modules strict', async () => {
    const context = run(await bundleScript(at('lessons/sloppy.js'), { within: [at('lessons')] }));
    assert.throws(() => context.leak(), (error) => error.name === 'ReferenceError');
  });

  test('refuses a module from outside its folders, naming it', async () => {
    await assert.rejects(bundleScript(at('lessons/stray.js'), { within: [at('lessons')] }),
      (error) => error instanceof BundleError && error.message.includes(at('page/say.js')));
    const both = run(await bundleScript(at('lessons/stray.js'), { within: [at('lessons'), at('page')] }));
    assert.equal(both.said, 'said: hello');
  });

  test('says a syntax error in one line, with its file and line', async () => {
    await assert.rejects(bundleScript(at('lessons/broken.js'), { within: [at('lessons')] }), (error) => {
      assert.ok(error instanceof BundleError);
      assert.doesNotMatch(error.message, /\n/);
      assert.match(error.message, /broken\.js:3:/);
      return true;
    });
  });

  test('puts each defined name in as its value', async () => {
    const code = await bundleScript({ resolveDir: root, contents: 'globalThis.packed = PACKED;' },
      { within: [root], define: { PACKED: 'AGFzbQ==' } });
    assert.equal(run(code).packed, 'AGFzbQ==');
  });
});

describe('the inliner', () => {
  const template = [
    '<!DOCTYPE html>', '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->', '<html>',
    '  <!-- for whoever reads the template', '       over two lines -->',
    '  <style>@ZELBRIN_STYLE@</style>', '  <p>One <b>two</b></p>',
    '  <script>@ZELBRIN_TEXTS@</script>', '  <script>@ZELBRIN_SCRIPT@</script>', '  <script>@ZELBRIN_EXTRA@</script>',
    '</html>', '',
  ].join('\n');
  const parts = { STYLE: 'p{margin:0}', TEXTS: 'var t = 1;', SCRIPT: 'x("@ZELBRIN_EXTRA@ $& $1");', EXTRA: 'y("</script>");' };

  test('keeps the licence line and drops the other comments and the indentation', () => {
    assert.equal(compactHtml(template.split('\n').slice(0, 7).join('\n')),
      '<!DOCTYPE html>\n<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n<html>\n<style>@ZELBRIN_STYLE@</style>\n<p>One <b>two</b></p>');
  });

  test('puts each part in once, as it is, and no script ends its element early', () => {
    const page = inline(template, parts);
    assert.ok(page.includes('<style>p{margin:0}</style>'));
    // A part's text that looks like a mark or a replacement pattern stays as it is.
    assert.ok(page.includes('<script>x("@ZELBRIN_EXTRA@ $& $1");</script>'));
    assert.ok(page.includes('<script>y("<\\/script>");</script>'));
    assert.equal(page.split('<script>').length, 4);
  });

  test('refuses a template without each mark once, and a style sheet that would end early', () => {
    for (const [name, html, style, reason] of [
      ['no mark for the pack', template.replace('@ZELBRIN_EXTRA@', ''), 'p{}', /@ZELBRIN_EXTRA@ once/],
      ['the script\'s mark twice', template.replace('</html>', '@ZELBRIN_SCRIPT@</html>'), 'p{}', /@ZELBRIN_SCRIPT@ once/],
      ['a style sheet with </style', template, 'p{}</style><script>', /<\/style/],
    ]) {
      assert.throws(() => inline(html, { ...parts, STYLE: style }), reason, name);
    }
  });
});

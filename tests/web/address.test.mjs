// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address read as the render tool reads its options, from the
// lessons' own rows, without a browser: a value is digits with at most one
// point, no sign (so no -0) and no exponent; within its row's bounds as
// written, so that a value a hair outside one is refused however many
// digits it takes; on its row's step; a whole number with no fraction; the
// choices and sets by their names. And written back so that it reads again
// as the same value.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import vm from 'node:vm';

import { defaultOf, parseValue, valueText } from '../../web/lessons/lib/control-values.js';
import { ViewAddress } from '../../web/lessons/lib/view-address.js';
import { pagePath } from './support.mjs';

const context = vm.createContext({ atob, TextDecoder });
vm.runInContext(`${await readFile(path.join(path.dirname(pagePath), 'zelbrin-core.js'), 'utf8')}
this.createZelbrinCore = createZelbrinCore;`, context);
const core = await context.createZelbrinCore();
const { lessons } = core.vocabulary();
const control = (lesson, field) => lessons.find((row) => row.name === lesson).controls.find((c) => c.field === field);

describe('a value as the address writes it', () => {
  // [lesson, field, text, the value taken or undefined for refused]
  const cases = [
    ['explore', 'n', '4', 4], ['explore', 'n', '4.50', 4.5], ['explore', 'n', '0.5', 0.5], ['explore', 'n', '10', 10],
    ['explore', 'n', '004.25', 4.25], ['explore', 'n', '10.0000000000000000001', undefined],
    ['explore', 'n', '0.49999999999999999999', undefined], ['explore', 'n', '4.567', undefined],
    ['explore', 'n', '-0', undefined], ['explore', 'n', '+4', undefined], ['explore', 'n', '4e0', undefined],
    ['explore', 'n', '.5', undefined], ['explore', 'n', '5.', undefined], ['explore', 'n', '3,5', undefined],
    ['explore', 'n', ' 4', undefined], ['explore', 'n', 'Infinity', undefined], ['explore', 'n', '', undefined],
    ['explore', 'cut', '0', 0], ['explore', 'cut', '-0', undefined], ['explore', 'cut', '45.5', undefined],
    ['explore', 'unroll', '1', 1], ['explore', 'unroll', '0.05', 0.05], ['explore', 'unroll', '0.12', undefined],
    ['explore', 'unroll', '1.00000000000000001', undefined],
    ['explore', 'laps', '10', 10], ['explore', 'laps', '10.00', 10], ['explore', 'laps', '1.5', undefined],
    ['explore', 'laps', '11', undefined], ['explore', 'laps', '1.0000000000000000001', undefined],
    ['explore', 'from', '0', 0], ['explore', 'from', '10', 10], ['explore', 'from', '11', undefined],
    ['explore', 'sum', '1', true], ['explore', 'sum', '0', false], ['explore', 'sum', 'true', undefined],
    ['numbers', 'n', '1', 1], ['numbers', 'n', '3.0', 3], ['numbers', 'n', '3.5', undefined],
    ['waves', 'look', 'average', 'average'], ['waves', 'look', 'Average', undefined], ['waves', 'look', 'constructor', undefined],
    ['waves', 'show', 'sum,clockwise', 'clockwise,sum'], ['waves', 'show', 'sum,sum', undefined],
    ['waves', 'show', '', undefined], ['waves', 'show', 'left', undefined], ['waves', 'marker', '359', 359],
    ['waves', 'marker', '360', undefined],
    ['spectrum', 'gas', 'He+', 'He+'], ['spectrum', 'gas', 'He', undefined], ['spectrum', 'gas', '__proto__', undefined],
    ['spectrum', 'from', '1', 1], ['spectrum', 'from', '0.999999999999999999', undefined],
    ['spectrum', 'to', '50000', 50000], ['spectrum', 'to', '50000.000000000000001', undefined],
    ['spectrum', 'from', '655.5', 655.5], ['spectrum', 'from', '655.505', undefined],
  ];
  for (const [lesson, field, text, value] of cases) {
    test(`#${lesson}: ${field}=${text} ${value === undefined ? 'refused' : `is ${value}`}`, () => {
      assert.equal(parseValue(control(lesson, field), text), value);
    });
  }

  test('a view that always has a level takes no none, and a narrower slider its own end', () => {
    assert.equal(parseValue(control('numbers', 'n'), '0'), 0, 'the row takes none');
    assert.equal(parseValue(control('numbers', 'n'), '0', { none: undefined }), undefined, 'the view does not');
    assert.equal(parseValue(control('explore', 'cut'), '360'), 360, 'the row takes 360');
    assert.equal(parseValue(control('explore', 'cut'), '360', { max: 359 }), undefined, 'a slider once round does not');
  });

  test('every control\'s default, written and read again, is itself', () => {
    for (const row of lessons) {
      for (const c of row.controls) {
        assert.deepEqual(parseValue(c, valueText(c, defaultOf(c))), defaultOf(c), `${row.name}: ${c.field}`);
      }
    }
  });
});

describe('an address', () => {
  const address = new ViewAddress('explore', lessons[0].controls.filter((c) => c.key).map((c) => ({ control: c })));

  test('gives each value it holds, the part that gave it, and the parts left out as they read', () => {
    const { given, parts, refused } = address.read('#explore&n=4.5&laps=x&cut=45&%6E=3&colour=red&from=%zz&sum=1');
    assert.deepEqual(Object.fromEntries(given), { n: 3, cut: 45, sum: true });
    assert.equal(parts.get('n'), 'n=3', 'the last of a key given twice');
    assert.deepEqual(refused, ['laps=x', 'colour=red', 'from=%zz']);
  });

  test('names its view by its first word', () => {
    for (const [hash, view] of [['#explore&n=3', 'explore'], ['#waves', 'waves'], ['', ''], ['#', ''], ['#%zz', '']]) {
      assert.equal(ViewAddress.viewOf(hash), view, hash);
    }
  });
});

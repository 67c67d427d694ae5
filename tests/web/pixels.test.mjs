// SPDX-License-Identifier: GPL-3.0-or-later
// The page's picture against zelbrin-render's, pixel for pixel: every
// quantum number, one whole period stepped with the Step button.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  canvasRgba, chooseQuantumNumber, launchBrowser, openPage, pictureDifference, renderRgba,
} from './support.mjs';

const QuantumNumbers = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10];
const StepsInPeriod = 20;

// The render tool's pictures for one n, two at a time.
async function referencesFor(n) {
  const pictures = [];
  for (let k = 0; k < StepsInPeriod; k += 2) {
    const pair = await Promise.all([k, k + 1].map((steps) => renderRgba(['--quantum', String(n), '--steps', String(steps)])));
    pictures.push(...pair.map((picture) => picture.rgba));
  }
  return pictures;
}

describe('the picture equals zelbrin-render', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });

  for (const n of QuantumNumbers) {
    test(`n = ${n}, steps 0 to 19 with the Step button`, async () => {
      const expected = await referencesFor(n);
      const { page, problems } = await openPage(browser);
      try {
        // The clock has not moved, so no tick came before Animate is cleared.
        await page.click('#animate');
        await chooseQuantumNumber(page, n);
        for (let k = 0; k < StepsInPeriod; ++k) {
          if (k > 0) await page.click('#step');
          const difference = pictureDifference(await canvasRgba(page), expected[k]);
          assert.equal(difference, null, `n = ${n} after ${k} steps: ${difference}`);
        }
        assert.deepEqual(problems, []);
      } finally {
        await page.close();
      }
    });
  }
});

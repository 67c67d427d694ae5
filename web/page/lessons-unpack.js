// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the lessons' pack (pack-lessons.mjs) once the first picture is
// shown: its HTML into the template's slots, translated; its texts into the
// page's translator; its rules into a style sheet; its module into the core;
// then its script (the lessons' bundle), which starts the lessons. Answers a
// promise of the page once it runs; refused where the browser cannot inflate
// (no DecompressionStream) or the pack is damaged.

import { ZelbrinCore } from './core-loader.js';

export const unpackLessons = (page, translateWithin) => {
  if (typeof zelbrinLessonsPack !== 'string' || typeof DecompressionStream !== 'function') {
    return Promise.reject(new Error('this browser cannot open the lessons (no DecompressionStream)'));
  }
  const inflated = new Blob([ZelbrinCore.bytesOf(zelbrinLessonsPack)]).stream()
    .pipeThrough(new DecompressionStream('deflate-raw'));
  return new Response(inflated).arrayBuffer().then((buffer) => {
    const bytes = new Uint8Array(buffer);
    const view = new DataView(buffer);
    const parts = [];
    let at = 0;
    for (let k = 0; k < 4; ++k) {
      const length = view.getUint32(at, true);
      parts.push(bytes.subarray(at + 4, at + 4 + length));
      at += 4 + length;
    }
    const text = (part) => new TextDecoder().decode(part);
    const blocks = JSON.parse(text(parts[0]));
    for (const slot of document.querySelectorAll('template[data-lessons-slot]')) {
      const html = blocks[Number(slot.dataset.lessonsSlot)];
      const range = document.createRange();
      range.selectNode(slot);
      slot.replaceWith(range.createContextualFragment(html));
    }
    // Set on the window, where a test may read it as it is given.
    window.zelbrinLessonTexts = JSON.parse(text(parts[1]));
    page.i18n.addTexts(window.zelbrinLessonTexts);
    translateWithin(document);
    const style = document.createElement('style');
    style.textContent = text(parts[2]);
    document.head.append(style);
    const scripts = text(parts[3]);
    return page.core.startLessons(bytes.subarray(at)).then(() => {
      // A script element of the page's own, as a policy that forbids eval
      // still lets inline scripts run.
      const element = document.createElement('script');
      element.textContent = scripts;
      document.body.append(element);
      return page;
    });
  });
};

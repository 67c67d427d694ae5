// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the lessons once the page's own script has drawn the classic
// picture and published zelbrinPage: the scene painter with the names the
// core reads scenes by, then each view, and the address that holds their
// settings. Nothing here runs before the first picture.

import { addLessonWrappers } from './lib/lessons-core.js';
import { ScenePainter } from './lib/scene-painter.js';
import { ViewAddress } from './lib/view-address.js';
import { Challenges } from './teaching/challenges.js';
import { TeacherNotes } from './teaching/teacher-notes.js';
import { WorksheetPrint } from './teaching/worksheet-print.js';
import { AtomNumbers } from './views/atom-numbers.js';
import { ExploreView } from './views/explore-view.js';
import { SpectrumView } from './views/spectrum-view.js';
import { WavesView } from './views/waves-view.js';

const startLessons = (page) => {
  addLessonWrappers(page.core.constructor);
  const painter = new ScenePainter(page.core.vocabulary());
  page.painter = painter;
  const explore = new ExploreView(page, painter);
  const numbers = new AtomNumbers(page, painter, explore);
  const view = explore.state, ladder = numbers.state;
  explore.address = new ViewAddress('explore', {
    n: { state: view, field: 'n', decimals: 2 },
    laps: { state: view, field: 'laps' },
    sum: { state: view, field: 'sum' },
    cut: { state: view, field: 'cut' },
    unroll: { state: view, field: 'unroll', decimals: 2 },
    z: { state: view, field: 'z' },
    scale: { state: view, field: 'toScale' },
    projector: { state: view, field: 'projector' },
    ladder: { state: ladder, field: 'ladder' },
    from: { state: ladder, field: 'from' },
    to: { state: ladder, field: 'to' },
  });
  const waves = new WavesView(page, painter);
  const wavesState = waves.state;
  waves.address = new ViewAddress('waves', {
    n: { state: wavesState, field: 'n', decimals: 2 },
    look: { state: wavesState, field: 'look', choices: waves.looks },
    show: { state: wavesState, set: { clockwise: 'clockwise', anticlockwise: 'anticlockwise', sum: 'sum' } },
    marker: { state: wavesState, field: 'marker' },
  });
  document.getElementById('explore-waves').addEventListener('click', () => waves.openFrom(explore));
  const spectrum = new SpectrumView(page, painter);
  const bench = spectrum.state;
  spectrum.address = new ViewAddress('spectrum', {
    gas: { state: bench, field: 'gas', choices: spectrum.gases },
    mode: { state: bench, field: 'mode', choices: spectrum.modes },
    lower: { state: bench, field: 'lower' },
    air: { state: bench, field: 'air' },
    from: { state: bench, field: 'from', decimals: 2 },
    to: { state: bench, field: 'to', decimals: 2 },
    sample: { state: bench, field: 'sample', choices: ['', ...spectrum.gases] },
  });
  document.getElementById('explore-spectrum').addEventListener('click', () => spectrum.openFrom(explore));
  // Predict and check in each lesson, the teacher's notes, the printed sheet.
  const challenges = new Challenges(page, painter);
  challenges.build();
  new TeacherNotes();
  const sheet = new WorksheetPrint(page, challenges);
  const byId = (id) => document.getElementById(id);
  byId('explore-print').addEventListener('click', () => sheet.print(['why-whole', 'numbers'],
    [byId('explore-ring'), byId('explore-unrolled')]));
  byId('waves-print').addEventListener('click', () => sheet.print(['two-waves'], [byId('waves-ring'), byId('waves-unrolled')]));
  byId('spectrum-print').addEventListener('click', () => sheet.print(['spectrum'], [byId('spectrum-strip')]));
  // Published beside the core, as the classic view is: what a view shows can
  // be read back from its own state and scenes.
  page.lessons = { explore, numbers, waves, spectrum, challenges };
  if (explore.address.shows()) explore.open();
  if (waves.address.shows()) waves.open();
  if (spectrum.address.shows()) spectrum.open();
};

if (window.zelbrinPage) startLessons(window.zelbrinPage);
else document.addEventListener('zelbrin-started', () => startLessons(window.zelbrinPage), { once: true });

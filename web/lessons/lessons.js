// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the lessons once the page's own script has drawn the classic
// picture and published zelbrinPage: the scene painter with the names the
// core reads scenes by, the shell, a view for each lesson of the core's rows
// that the page has one for, and the teaching services. Nothing here runs
// before the first picture.
import { addLessonWrappers } from './lib/lessons-core.js';
import { ScenePainter } from './lib/scene-painter.js';
import { Shell } from './lib/shell.js';
import { Challenges } from './teaching/challenges.js';
import { TeacherNotes } from './teaching/teacher-notes.js';
import { WorksheetPrint } from './teaching/worksheet-print.js';
import { ExploreView } from './views/explore-view.js';
import { NumbersView } from './views/numbers-view.js';
import { SpectrumView } from './views/spectrum-view.js';
import { WavesView } from './views/waves-view.js';

// Each lesson's view by the lesson's name in the core's rows. A lesson the
// page has no view for yet is left out.
const Views = { explore: ExploreView, numbers: NumbersView, waves: WavesView, spectrum: SpectrumView };

const startLessons = (page) => {
  addLessonWrappers(page.core.constructor);
  const painter = new ScenePainter(page.core.vocabulary());
  page.painter = painter;
  const shell = new Shell(page, painter);
  // Published beside the core, as the classic view is: what a view shows can
  // be read back from its own state and scenes.
  const lessons = { shell };
  for (const row of page.core.lessonRows().lessons) {
    if (!Object.hasOwn(Views, row.name)) continue;
    lessons[row.name] = new Views[row.name](shell, row);
    shell.add(lessons[row.name]);
  }
  // Predict and check in each lesson, the teacher's notes, the printed sheet.
  lessons.challenges = new Challenges(page, painter, shell);
  new TeacherNotes(shell);
  new WorksheetPrint(page, lessons.challenges, shell);
  page.lessons = lessons;
  shell.start();
};

if (window.zelbrinPage) startLessons(window.zelbrinPage);
else document.addEventListener('zelbrin-started', () => startLessons(window.zelbrinPage), { once: true });

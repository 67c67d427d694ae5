// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the lessons once the page's own script has drawn the classic
// picture and published zelbrinPage: the scene painter with the names the
// core reads scenes by, then each view. Nothing here runs before the first
// picture.
const startLessons = (page) => {
  const painter = new ScenePainter(page.core.vocabulary());
  page.painter = painter;
  const explore = new ExploreView(page, painter);
  new AtomNumbers(page, painter, explore);
};

if (window.zelbrinPage) startLessons(window.zelbrinPage);
else document.addEventListener('zelbrin-started', () => startLessons(window.zelbrinPage), { once: true });

// SPDX-License-Identifier: GPL-3.0-or-later
// "Print worksheet": the lesson's sheet for the browser's print, as the
// render tool's worksheet command writes it: a title and a line for a name,
// the view's pictures as they are, and its questions with room to write.
// The print style sheet shows the sheet alone.
export class WorksheetPrint {
  // Each lesson's title, in the scenes' catalogue as the tool's sheets use
  // it; each view's Print worksheet ({name}-print) prints its lesson's.
  constructor(page, challenges, shell) {
    Object.assign(this, { page, challenges });
    this.titles = page.core.lessonTitles();
    this.sheet = document.getElementById('worksheet');
    for (const row of page.core.lessonRows().lessons) {
      const view = shell.views.get(row.name);
      document.getElementById(`${row.name}-print`)?.addEventListener('click',
        () => this.print([row.worksheet], view.printed()));
    }
  }

  part(lesson, pictures) {
    const { tr } = this.page;
    const section = document.createElement('section');
    const title = document.createElement('h2');
    title.textContent = this.challenges.words(this.titles[lesson]);
    const name = document.createElement('p');
    name.className = 'worksheet-name';
    name.textContent = `${tr('Name:')} ${'_'.repeat(40)}`;
    const figure = document.createElement('div');
    figure.className = 'worksheet-pictures';
    for (const canvas of pictures) {
      if (!canvas.width || canvas.offsetParent === null) continue;
      const image = new Image();
      image.src = canvas.toDataURL('image/png');
      image.alt = canvas.getAttribute('aria-label') || '';
      figure.append(image);
    }
    const prompt = document.createElement('p');
    prompt.className = 'worksheet-prompt';
    prompt.textContent = tr('Predict first, then check in the program.');
    const list = document.createElement('ol');
    for (const challenge of this.challenges.of(lesson)) {
      const item = document.createElement('li');
      item.textContent = this.challenges.words(challenge.question);
      if (challenge.choices.length) {
        const choices = document.createElement('p');
        choices.textContent = challenge.choices.map((choice, i) => `${String.fromCharCode(97 + i)}) ${this.challenges.words(choice)}`).join('     ');
        item.append(choices);
      }
      const room = document.createElement('div');
      room.className = 'worksheet-room';
      item.append(room);
      list.append(item);
    }
    section.append(title, name, figure, prompt, list);
    return section;
  }

  // lessons: the lessons' names; pictures: the canvases to show once.
  print(lessons, pictures) {
    this.sheet.replaceChildren(...lessons.map((lesson, i) => this.part(lesson, i === 0 ? pictures : [])));
    window.print();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Predict and check: each lesson's questions (class "challenge") in its
// view's side column ({name}-challenges), with a field or a choice for the
// student's answer and "Show me", which shows the question's address in
// place of the one shown and says whether the answer was right, with the
// worked answer, beside the question and in the panel's live region. The
// questions and their answers come from the core; nothing is kept or sent
// anywhere.

export class Challenges {
  constructor(page, painter, shell) {
    Object.assign(this, { page, painter, shell });
    this.all = page.core.challenges();
    // A question's lesson (its worksheet's name) → its view's panel.
    this.panels = new Map(page.core.lessonRows().lessons.filter((row) => shell.views.has(row.name))
      .map((row) => [row.worksheet, `${row.name}-challenges`]));
    this.built = false;
    this.build();
    page.onLanguage(() => this.build());
  }

  // A question's text as the page's language writes it.
  words({ text, args }) { return this.painter.labelText({ text, args }, this.page.i18n); }

  // The given answer as a number (a choice's index, or the typed number).
  given(challenge, control) {
    if (challenge.choices.length) return control.value === '' ? Number.NaN : Number(control.value);
    const text = control.value.trim().replace(',', '.').replace('\u2212', '-');
    return /^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$/.test(text) ? Number(text) : Number.NaN;
  }

  // The answer `given` matches: the question's own, or another right one
  // under a convention it states (the sign of L); null for a wrong one.
  right(challenge, given) {
    if (!Number.isFinite(given)) return null;
    if (challenge.choices.length) return given === challenge.answer ? challenge : null;
    const near = (answer) => Math.abs(given - answer) <= challenge.tolerance + 1e-9;
    return near(challenge.answer) ? challenge : challenge.also.find(({ answer }) => near(answer)) ?? null;
  }

  item(challenge, number, status) {
    const { tr } = this.page;
    const item = document.createElement('li');
    item.className = 'challenge';
    item.id = `challenge-${challenge.id}`;
    const question = document.createElement('p');
    question.id = `${item.id}-question`;
    question.textContent = this.words(challenge.question);
    let control;
    if (challenge.choices.length) {
      control = document.createElement('select');
      const none = new Option(tr('choose'), '');
      control.append(none, ...challenge.choices.map((choice, i) => new Option(this.words(choice), String(i))));
    } else {
      control = document.createElement('input');
      control.type = 'text';
      control.inputMode = 'decimal';
      control.autocomplete = 'off';
      control.size = 8;
    }
    control.id = `${item.id}-answer`;
    control.setAttribute('aria-labelledby', question.id);
    const show = document.createElement('button');
    show.type = 'button';
    show.textContent = tr('Show me');
    show.setAttribute('aria-describedby', question.id);
    show.addEventListener('click', () => this.check(challenge, control, status));
    control.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        this.check(challenge, control, status);
      }
    });
    const row = document.createElement('div');
    row.className = 'challenge-row';
    row.append(control, show);
    // Seen beside its question; heard once, from the panel's live region.
    const feedback = document.createElement('p');
    feedback.className = 'challenge-feedback';
    feedback.id = `${item.id}-feedback`;
    feedback.setAttribute('aria-hidden', 'true');
    feedback.hidden = true;
    item.append(question, row, feedback);
    item.dataset.number = String(number);
    return item;
  }

  // Sets the view to the question's address, then says how the answer did.
  check(challenge, control, status) {
    const { tr } = this.page;
    const given = this.given(challenge, control);
    const right = this.right(challenge, given);
    const said = !Number.isFinite(given) ? tr('Here it is: %1', this.words(challenge.explained))
      : right ? tr('Right: %1', this.words(right.explained))
        : tr('Not quite: %1', this.words(challenge.explained));
    // The view takes the address in place of its own (its status line says
    // what it shows); the question's line says how the answer did.
    this.shell.showInPlace(challenge.show);
    const feedback = document.getElementById(`challenge-${challenge.id}-feedback`);
    feedback.textContent = said;
    feedback.hidden = false;
    status.textContent = said;
    control.focus({ preventScroll: true });
  }

  build() {
    const { tr } = this.page;
    const lists = new Map();
    for (const id of new Set(this.panels.values())) {
      const panel = document.getElementById(id);
      const list = panel.querySelector('ol');
      list.replaceChildren();
      lists.set(id, { list, status: panel.querySelector('[role="status"]'), count: 0 });
    }
    for (const challenge of this.all) {
      const entry = lists.get(this.panels.get(challenge.lesson));
      entry?.list.append(this.item(challenge, ++entry.count, entry.status));
    }
    for (const { list } of lists.values()) list.setAttribute('aria-label', tr('Predict, then check'));
    this.built = true;
  }

  // The questions of a lesson, as the worksheet prints them.
  of(lesson) { return this.all.filter((challenge) => challenge.lesson === lesson); }
}

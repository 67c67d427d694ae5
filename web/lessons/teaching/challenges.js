// SPDX-License-Identifier: GPL-3.0-or-later
// Predict and check: each lesson's questions (class "challenge") in its
// view's side column, with a field or a choice for the student's answer and
// "Show me", which sets the view to show it (the question's address) and
// says whether the answer was right, with the worked answer. The questions
// and their answers come from the core; nothing is kept or sent anywhere.

export class Challenges {
  // lesson (the core's name) → the element its questions go in.
  static Panels = { 'why-whole': 'explore-challenges', numbers: 'explore-challenges', 'two-waves': 'waves-challenges',
    spectrum: 'spectrum-challenges' };

  constructor(page, painter) {
    Object.assign(this, { page, painter });
    this.all = page.core.challenges();
    this.built = false;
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
    item.append(question, row);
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
    // The view takes the address (its own status line says what it shows);
    // the lesson's line says how the answer did.
    if (location.hash !== challenge.show) location.hash = challenge.show;
    status.textContent = said;
    control.focus({ preventScroll: true });
  }

  build() {
    const { tr } = this.page;
    const lists = new Map();
    for (const id of new Set(Object.values(Challenges.Panels))) {
      const panel = document.getElementById(id);
      const list = panel.querySelector('ol');
      list.replaceChildren();
      lists.set(id, { list, status: panel.querySelector('[role="status"]'), count: 0 });
    }
    for (const challenge of this.all) {
      const entry = lists.get(Challenges.Panels[challenge.lesson]);
      entry.list.append(this.item(challenge, ++entry.count, entry.status));
    }
    for (const { list } of lists.values()) list.setAttribute('aria-label', tr('Predict, then check'));
    this.built = true;
  }

  // The questions of a lesson, as the worksheet prints them.
  of(lesson) { return this.all.filter((challenge) => challenge.lesson === lesson); }
}

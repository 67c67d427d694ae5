// SPDX-License-Identifier: GPL-3.0-or-later
// "For teachers": the notes dialog, opened from the atom and from every
// lesson's view ({name}-teacher). Its links set a lesson by the address and
// close the dialog, so the class sees the step.
export class TeacherNotes {
  constructor(shell) {
    this.box = document.getElementById('teacher-box');
    this.opener = null;
    const openers = ['teacher-open', ...[...shell.views.keys()].filter(Boolean).map((name) => `${name}-teacher`)];
    for (const button of openers.map((id) => document.getElementById(id)).filter(Boolean)) {
      button.addEventListener('click', () => {
        this.opener = button;
        this.box.showModal();
      });
    }
    this.box.addEventListener('click', (e) => {
      if (e.target.closest('a[href^="#"]')) this.box.close();
    });
    this.box.addEventListener('close', () => this.opener?.focus({ preventScroll: true }));
  }
}

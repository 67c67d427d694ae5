// SPDX-License-Identifier: GPL-3.0-or-later
// "For teachers": the notes dialog, opened from every view. Its links set a
// lesson by the address and close the dialog, so the class sees the step.
export class TeacherNotes {
  static Openers = ['teacher-open', 'explore-teacher', 'waves-teacher', 'spectrum-teacher'];

  constructor() {
    this.box = document.getElementById('teacher-box');
    this.opener = null;
    for (const id of TeacherNotes.Openers) {
      const button = document.getElementById(id);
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

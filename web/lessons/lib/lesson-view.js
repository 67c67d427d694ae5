// SPDX-License-Identifier: GPL-3.0-or-later
// What every lesson's view does, built from its row in the core's
// vocabulary (its controls: fields, address keys, kinds, ranges, defaults,
// choices): its state, its address, its inputs, its pictures, the
// breathing, the status line and the commands every lesson has (Back to the
// atom, Full screen, Projector, Copy link, Escape). A view is a subclass
// that adds only what differs; the shell (shell.js) shows one at a time.
//
// Its elements go by the view's name: {name}-view (the whole view, hidden
// while another shows), {name}-title (its visible heading, focused on
// opening), {name}-stage, {name}-status, {name}-close, {name}-fullscreen,
// {name}-projector, {name}-copy-link, {name}-animate and {name}-step (where
// it breathes), {name}-more (where a control the template lays out no
// input for gets one of its own).
//
// What a subclass gives:
//   static Inputs     field → the id of its input (or { id, prefix, words }),
//                     or null where the view drives the field itself
//   static Narrowed   field → { min, max }: a range narrower than the row's
//                     (a slider once round stops at 359)
//   static own(row)   settings of its own in the address, shaped as rows
//   static Local      state fields that are in no address
//   static Breathes   whether its pictures breathe on the classic period
//   makePictures()    its SceneCanvases (an array or an object), from picture()
//   openingWords()    what the status line says when it opens
//   valueText(field)  a slider's or a number field's words for its value
//   announcement(changed)  what a change says, once (null for nothing)
//   showOwn(changed), wireOwn(), closing()   what it shows, wires and stops itself
import { ControlInputs } from './control-inputs.js';
import { coreValue, defaultOf } from './control-values.js';
import { SceneCanvas, sceneDisplay } from './scene-canvas.js';
import { ViewAddress } from './view-address.js';
import { ViewState } from './view-state.js';

// A text field, a number field or a menu keeps Escape for itself: a
// student who clears an answer stays in the lesson.
const keepsEscape = (target) => target.closest?.('textarea, select, [contenteditable="true"]')
  || (target instanceof HTMLInputElement && !['checkbox', 'radio', 'range', 'button'].includes(target.type));

export class LessonView {
  static Inputs = {};
  static Narrowed = {};
  static own() { return []; }
  static Local = {};
  static Breathes = false;

  constructor(shell, row) {
    Object.assign(this, { shell, row, name: row.name, page: shell.page, painter: shell.painter, core: shell.page.core });
    const Kind = this.constructor;
    this.controls = [...row.controls, ...Kind.own(row)];
    this.byField = new Map(this.controls.map((control) => [control.field, control]));
    this.shown = false;
    this.wired = false;
    const phases = Kind.Breathes ? { step: { value: 0, min: 0, max: this.painter.ranges.phaseSteps - 1, step: 1 } } : {};
    this.state = new ViewState({ ...ControlInputs.fields(this.controls, Kind.Narrowed), ...phases, ...Kind.Local });
    this.values = this.state.values;
    // The address: the row's keyed controls, the view's own, then the page's
    // settings (the projector), which the shell keeps for every view.
    this.address = new ViewAddress(this.name, [...this.controls, shell.projectorControl]
      .filter((control) => control.key).map((control) => ({ control, narrowed: Kind.Narrowed[control.field] })));
    this.pictures = this.makePictures();
    this.state.subscribe((changed) => this.changed(changed));
  }

  // --- Elements and rows.
  element(suffix) { return document.getElementById(`${this.name}-${suffix}`); }

  get root() { return this.element('view'); }

  get heading() { return this.element('title'); }

  // Its title, as its heading says it in the page's language.
  title() { return this.heading.textContent; }

  control(field) { return this.byField.get(field); }

  // The view's settings as the core takes them by field.
  settings(values = this.values) {
    return Object.fromEntries(this.row.controls.map((control) => [control.field, coreValue(control, values[control.field])]));
  }

  // --- Pictures: the core's scenes in the page's look.

  // The look every picture is painted in, and every point in a picture is
  // read in: the page's projector and colours, and the display (texts sized
  // in CSS pixels, so that they grow with the zoom and the page's own text
  // size). The one place a new part of the look goes.
  look() {
    const { projector, background, wave, orbit } = this.shell.settings.values;
    return { projector, background, wave, orbit, ...sceneDisplay(this.painter.ranges) };
  }

  phase() { return this.constructor.Breathes ? (this.values.step * 2 * Math.PI) / this.painter.ranges.phaseSteps : 0; }

  // A canvas showing one of the core's scenes: settings() its settings by
  // field (the view's own, by default), name(words) its accessible name.
  picture(canvas, scene, { name, words = null, settings = () => this.settings(), shown = () => this.shown }) {
    const { page, painter, core } = this;
    return new SceneCanvas(canvas, {
      page, painter, words, shown,
      build: (width, height) => core.lessonScene(scene, width, height, settings(), { phase: this.phase(), look: this.look() }),
      name: (text) => page.tr(name, text),
    });
  }

  allPictures() { return Object.values(this.pictures); }

  // The canvases its printed sheet shows (those on screen).
  printed() { return Object.values(this.pictures).map((picture) => picture.canvas); }

  paint() {
    if (!this.shown) return;
    for (const picture of this.allPictures()) picture.paint();
    // The stage round the pictures in their background: the scene's own.
    const background = this.allPictures().find((picture) => picture.scene)?.scene.background ?? this.look().background;
    const stage = this.element('stage');
    if (stage) stage.style.backgroundColor = this.painter.css(background);
  }

  // --- Words.
  say(text) {
    const status = this.element('status');
    if (status) status.textContent = text;
  }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  openingWords() { return ''; }

  valueText() { return null; }

  announcement() { return null; }

  // A new value from an input, as the state takes it (an angle once round).
  fromInput(field, value) { return value; }

  // --- The state shown.
  changed(changed) {
    if (!this.shown || this.reading) return;
    if (changed.includes('n')) this.shell.settings.set({ n: this.values.n });
    if (changed.some((name) => name !== 'step')) this.show(changed);
    this.paint();
    const said = this.announcement(changed);
    if (said) this.say(said);
    if (changed.some((field) => this.byField.get(field)?.key)) this.writeAddress();
  }

  // The page's settings changed (the projector, the colours): shown again.
  pageChanged(changed) {
    if (!this.shown || this.reading) return;
    this.show();
    this.paint();
    this.writeAddress();
    if (changed.includes('projector')) this.say(this.projectorText());
  }

  projectorText() {
    const { tr } = this.page;
    return this.shell.settings.values.projector
      ? tr('Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.')
      : tr('The colours of the atom\'s picture again, at desk size.');
  }

  show(changed = null) {
    this.inputs?.show(changed);
    this.showProjector();
    this.showOwn(changed);
  }

  showOwn() {}

  // --- The address: read on opening, written back in place on every change.
  writeAddress() {
    if (this.shown) this.shell.write(this.address.text({ ...this.values, projector: this.shell.settings.values.projector }));
  }

  // Every value the address gives; the rest their defaults, but the page's
  // own settings (n where the view takes it, the projector) as they are.
  // Values a rule of the lesson refuses together take their defaults too.
  // The parts left out.
  readAddress(hash) {
    const { given, parts, refused } = this.address.read(hash);
    this.reading = true;
    if (given.has('projector')) this.shell.settings.set({ projector: given.get('projector') });
    const values = {};
    for (const control of this.controls) {
      values[control.field] = given.has(control.field) ? given.get(control.field) : defaultOf(control);
    }
    if (this.byField.has('n') && !given.has('n')) values.n = this.state.fit('n', this.shell.settings.values.n);
    for (let tries = 0; tries <= this.row.rules.length; ++tries) {
      const fault = this.core.lessonCheck(this.name, this.settings(values));
      if (!fault) break;
      const fields = fault.fields ?? [fault.field];
      refused.push(fields.filter((field) => parts.has(field)).map((field) => parts.get(field)).join(', '));
      for (const field of fields) values[field] = defaultOf(this.control(field));
    }
    this.state.set(values);
    this.reading = false;
    return refused.filter(Boolean);
  }

  // --- Opening and closing (the shell's calls).

  // Shows the view with the settings the address holds.
  open(hash) {
    if (!this.wired) this.wire();
    const opening = !this.shown;
    this.shown = true;
    const refused = this.readAddress(hash);
    if (this.byField.has('n')) this.shell.settings.set({ n: this.values.n });
    this.root.hidden = false;
    this.arrange();
    this.show();
    this.paint();
    if (opening) this.takeTicks();
    this.say(refused.length ? this.page.tr('The address\'s %1 was left out: it is not a value this view takes.', refused.join(', '))
      : this.openingWords());
    this.writeAddress();
  }

  close() {
    if (!this.shown) return;
    this.shown = false;
    this.closing();
    this.root.hidden = true;
    this.say('');
  }

  closing() {}

  // Laid out for its stage (a view whose pictures stand side by side).
  arrange() {}

  languageChanged() {
    if (!this.shown) return;
    this.show();
    this.paint();
    this.say(this.openingWords());
  }

  // --- Breathing: the classic view's phase step on its period, on the
  // page's ticker while the view shows and Animate is on.
  breathe(ticks) { this.state.set({ step: (this.values.step + ticks) % this.painter.ranges.phaseSteps }); }

  takeTicks() {
    const animate = this.element('animate');
    const breathing = this.constructor.Breathes && this.shown && Boolean(animate?.checked);
    this.page.ticker.drive((ticks) => this.breathe(ticks), this.page.period(), breathing);
  }

  // --- Wiring, when it first opens.
  wire() {
    this.wired = true;
    const specs = {};
    for (const control of this.controls) {
      const given = this.constructor.Inputs[control.field];
      if (given === null) continue;
      const spec = typeof given === 'string' ? { id: given } : { ...given };
      spec.element = document.getElementById(spec.id ?? `${this.name}-${control.key || control.field}`);
      spec.prefix ??= spec.id ?? `${this.name}-${control.key}`;
      if (!spec.element) {
        const more = this.element('more');
        if (!control.key || !more) continue;
        Object.assign(spec, ControlInputs.made(this, control, more));
      }
      specs[control.field] = spec;
    }
    this.inputs = new ControlInputs(this, specs);
    this.inputs.wire();
    this.wireCommands();
    this.wireOwn();
  }

  wireOwn() {}

  wireCommands() {
    const { tr } = this.page;
    const button = (suffix, action) => this.element(suffix)?.addEventListener('click', action);
    button('projector', () => this.shell.settings.set({ projector: !this.shell.settings.values.projector }));
    button('copy-link', () => this.copyLink());
    const fullScreen = this.element('fullscreen');
    if (fullScreen) this.page.fullScreen(fullScreen, (text) => this.say(text));
    const animate = this.element('animate'), step = this.element('step');
    if (animate) {
      animate.checked = this.page.animating();
      step.hidden = animate.checked;
      animate.addEventListener('change', () => {
        step.hidden = animate.checked;
        this.takeTicks();
        this.say(animate.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
      });
      step.addEventListener('click', () => this.breathe(1));
    }
    this.root.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.altKey || e.ctrlKey || e.metaKey || e.defaultPrevented || keepsEscape(e.target)) return;
      e.preventDefault();
      this.shell.go('');
    });
  }

  // The projector's button shows the page's setting.
  showProjector() { this.element('projector')?.setAttribute('aria-pressed', String(this.shell.settings.values.projector)); }

  // Copy link: the address, which holds the view. From a file, the link
  // opens only on this computer, and says so.
  copyLink() {
    const { tr } = this.page;
    const failed = (reason) => this.say(tr('Could not copy the link: %1', reason));
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.writeText !== 'function') {
      failed(tr('this browser offers no clipboard here'));
      return;
    }
    const done = location.protocol === 'file:'
      ? tr('The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.')
      : tr('The link to this view is on the clipboard.');
    try {
      clipboard.writeText(location.href).then(() => this.say(done),
        (error) => failed(error?.name === 'NotAllowedError' || !error?.message ? tr('the browser did not allow it') : error.message));
    } catch {
      failed(tr('the browser did not allow it'));
    }
  }
}

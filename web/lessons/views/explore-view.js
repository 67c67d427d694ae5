// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: why n must be whole. The ring and the unrolled orbit for
// any n the core takes, built by the core as scenes, with the cut, the laps
// and their mean, the unroll, the breathing on the classic view's period,
// the tone, the projector's look, and each change said once. Its values live
// in one ViewState, which the atom's numbers and the address follow too; its
// elements only show them. Nothing is wired before the view first opens.

import { QuantumControl } from '../lib/quantum-control.js';
import { SceneCanvas, viewColours } from '../lib/scene-canvas.js';
import { ViewAddress } from '../lib/view-address.js';
import { ViewState } from '../lib/view-state.js';

export class ExploreView {
  static PhaseSteps = 20;  // the classic view's step: π/10
  static ToneGain = 0.25;
  static FadeSeconds = 0.03;  // a new tone fades in, the old one out: no click

  constructor(page, painter) {
    Object.assign(this, { page, painter, core: page.core, ranges: painter.ranges });
    const byId = (id) => document.getElementById(id);
    this.byId = byId;
    // By their ids without "explore-", in camel case (explore-n-slider: nSlider).
    this.elements = Object.fromEntries(['atom', 'explore-view', 'explore-open', 'explore-stage', 'explore-ring',
      'explore-n', 'explore-n-slider', 'explore-cut', 'explore-cut-value', 'explore-sum', 'explore-unroll',
      'explore-animate', 'explore-step', 'explore-listen', 'explore-projector', 'explore-status',
      'explore-to-scale', 'explore-laps', 'explore-fullscreen', 'explore-copy-link']
      .map((id) => [id.replace(/^explore-/, '').replace(/-(.)/g, (whole, c) => c.toUpperCase()), byId(id)]));
    // 11 laps at the tone's laps a second are a tenth of a second: the
    // buffer loops without a seam.
    this.toneLoop = this.ranges.toneSampleRate / 10;
    this.sound = null;
    this.wired = false;
    this.state = this.makeState();
    this.values = this.state.values;
    this.pictures = this.makePictures();
    this.laps = new page.SpinEdit(this.elements.laps, { onChange: (k) => this.state.set({ laps: k }) });
    this.quantum = new QuantumControl(page, this.state, {
      field: this.elements.n, slider: this.elements.nSlider, valueText: () => this.nText(), say: (text) => this.say(text),
    });
    this.state.subscribe((changed) => this.changed(changed));
    new ResizeObserver(() => this.arrange()).observe(this.elements.stage);
    this.elements.open.addEventListener('click', () => this.open());
    window.addEventListener('hashchange', () => this.followAddress());
  }

  makeState() {
    const { quantumNumber, laps, nuclearCharge, unroll } = this.ranges;
    return new ViewState({
      n: { value: 4, ...quantumNumber },
      cut: { value: 0, min: 0, max: 359, step: 1 },
      laps: { value: 1, ...laps, step: 1 },
      sum: { value: false },
      unroll: { value: 1, min: unroll.min, max: unroll.max },
      step: { value: 0, min: 0, max: ExploreView.PhaseSteps - 1, step: 1 },
      z: { value: 1, ...nuclearCharge, step: 1 },
      toScale: { value: false },
      projector: { value: false },
      shown: { value: false },
    });
  }

  makePictures() {
    const { marked } = this.page.i18n;
    return [
      this.picture(this.elements.ring, 'explore', marked('The wave round the orbit: %1'), this.byId('explore-ring-words')),
      this.picture(this.byId('explore-unrolled'), 'unrolled', marked('The orbit unrolled: %1')),
    ];
  }

  colours() { return viewColours(); }

  // The status line, for a change no focused control says itself.
  say(text) { this.elements.status.textContent = text; }

  // A picture of one of the explorer's scenes, at its canvas's size.
  picture(canvas, builder, name, words = null) {
    const { page, painter, core, values } = this;
    return new SceneCanvas(canvas, {
      page, painter, words, shown: () => values.shown,
      build: (width, height) => {
        const { background, wave, orbit } = this.colours();
        return core.scene(builder, width, height, values.n, values.step * 2 * Math.PI / ExploreView.PhaseSteps,
          values.cut, values.laps, values.sum ? 1 : 0, values.unroll, values.z, values.toScale ? 1 : 0,
          values.projector ? 1 : 0, background, wave, orbit);
      },
      name: (text) => page.tr(name, text),
    });
  }

  paint() {
    if (!this.values.shown) return;
    for (const picture of this.pictures) picture.paint();
    const background = this.values.projector ? 0xffffff : this.colours().background;
    this.elements.stage.style.backgroundColor = this.painter.css(background);
  }

  // Side by side on a landscape stage, when that gives each picture more room.
  arrange() {
    const { stage } = this.elements;
    const ladder = !this.byId('atom-ladder-cell').hidden;
    const width = stage.clientWidth, height = stage.clientHeight;
    const stacked = Math.min(width, height * (ladder ? 0.25 : 0.5));
    const beside = Math.min(width / 2, height * (ladder ? 0.5 : 1));
    stage.classList.toggle('side-by-side', width > height && beside > stacked);
    stage.classList.toggle('with-ladder', ladder);
  }

  // --- Words.
  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  nText() {
    const { tr, trn } = this.page;
    const { n, laps, z } = this.values;
    // Whole or not, and how far out of step, as the core draws it.
    const numbers = this.core.explorerNumbers(n, laps, z);
    const outOfStep = Math.abs(numbers.outOfStep);
    if (numbers.whole) {
      // What the numbers gain: the orbit's radius and energy, with the view's words.
      const level = this.core.atomLevel(z, n);
      return tr('%1; %2', tr('n = %1: %2, %3, the wave joins itself: an allowed orbit', this.number(n, 2),
        trn('%n wavelength(s)', n), trn('%n node(s)', 2 * n)),
      tr('r = %1 nm, E = %2 eV', this.number(level.radius * 1e9, 4), this.number(level.energy, 3)));
    }
    if (Math.abs(outOfStep - 0.5) < 1e-9) {
      return tr('n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit',
        this.number(n, 2));
    }
    return tr('n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit',
      this.number(n, 2), this.number(outOfStep, 2));
  }

  lapsText() {
    const { tr, trn } = this.page;
    const { n, laps, sum } = this.values;
    const round = trn('%n lap(s) round the orbit', laps);
    if (!sum) return round;
    const factor = this.core.explorerNumbers(n, laps)?.lapsFactor ?? 1;
    return tr('%1; %2', round, trn('mean of %n lap(s): %2 × one lap', laps, laps, this.number(factor, 2)));
  }

  cutText() { return this.page.tr('%1 degrees', this.values.cut); }

  unrollText() { return this.page.tr('%1 per cent unrolled', Math.round(this.values.unroll * 100)); }

  projectorText() {
    const { tr } = this.page;
    return this.values.projector
      ? tr('Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.')
      : tr('The colours of the atom\'s picture again, at desk size.');
  }

  // What a change is said as, and the control that says it itself when it
  // has the focus (its value text), so that it is said once.
  announcement(changed) {
    const { tr } = this.page;
    const { elements } = this;
    const nSaid = () => (this.sound ? tr('%1; %2', this.nText(), this.toneText()) : this.nText());
    const announcements = [
      ['n', nSaid, [elements.nSlider]],
      ['laps', () => this.lapsText(), [elements.laps]],
      ['sum', () => this.lapsText(), []],
      ['cut', () => tr('The cut is at %1°; the break goes with it.', this.values.cut), [elements.cut, elements.ring]],
      ['unroll', () => this.unrollText(), [elements.unroll]],
      ['toScale', () => (this.values.toScale ? tr('The ring to scale: its radius grows as n², so λ grows with n.')
        : tr('The ring at one size again.')), []],
      ['projector', () => this.projectorText(), []],
    ];
    const found = announcements.find(([name]) => changed.includes(name));
    if (!found) return null;
    return found[2].includes(document.activeElement) ? null : found[1]();
  }

  // --- The controls show the state.
  showN() { this.quantum.show(); }

  showCut() {
    const { cut, ring, cutValue } = this.elements;
    cut.value = String(this.values.cut);
    cutValue.textContent = `${this.values.cut}°`;
    for (const control of [cut, ring]) control.setAttribute('aria-valuetext', this.cutText());
    ring.setAttribute('aria-valuenow', String(this.values.cut));
  }

  showControls() {
    const { values, elements } = this;
    this.laps.follow(values.laps);
    elements.laps.setAttribute('aria-valuetext', this.lapsText());
    elements.sum.checked = values.sum;
    elements.unroll.value = String(values.unroll);
    elements.unroll.setAttribute('aria-valuetext', this.unrollText());
    elements.toScale.checked = values.toScale;
    elements.projector.setAttribute('aria-pressed', String(values.projector));
    this.byId('atom-z').value = String(values.z);
  }

  changed(changed) {
    if (changed.includes('n') || changed.includes('z')) this.showN();
    if (changed.includes('cut')) this.showCut();
    this.showControls();
    this.paint();
    if (changed.includes('n') && this.sound) this.playTone();
    const said = changed.includes('shown') ? null : this.announcement(changed);
    if (said) this.say(said);
  }

  setCut(degrees) {
    this.state.set({ cut: ((Math.round(degrees) % 360) + 360) % 360 });
    this.showCut();
  }

  // The arrows turn the cut 5°, Page Up and Page Down 45°, Home back to 0°.
  cutKeys(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const by = { ArrowUp: 5, ArrowRight: 5, ArrowDown: -5, ArrowLeft: -5, PageUp: 45, PageDown: -45 };
    if (Object.hasOwn(by, e.key)) this.setCut(this.values.cut + by[e.key]);
    else if (e.key === 'Home') this.setCut(0);
    else return;
    e.preventDefault();
  }

  // A drag on the ring puts the cut where the pointer is, seen from the
  // ring's centre.
  cutFromPointer(e) {
    const { ring } = this.elements;
    const orbit = this.pictures[0].scene?.items.find((item) => item.role === 'orbit' && item.kind === 'circle');
    if (!orbit || !ring.clientWidth || !ring.clientHeight) return;
    const x = e.offsetX * ring.width / ring.clientWidth - 0.5;
    const y = e.offsetY * ring.height / ring.clientHeight - 0.5;
    if (x === orbit.centre.x && y === orbit.centre.y) return;
    this.setCut(Math.atan2(y - orbit.centre.y, x - orbit.centre.x) * 180 / Math.PI);
  }

  // --- Breathing: the classic view's phase step on its period, on the
  // page's ticker while the view shows and Animate is on.
  breathe(ticks) { this.state.set({ step: (this.values.step + ticks) % ExploreView.PhaseSteps }); }

  takeTicks() {
    this.page.ticker.drive((ticks) => this.breathe(ticks), this.page.period(),
      this.values.shown && this.elements.animate.checked);
  }

  // --- The tone: one lap of the wave as one period. Made only when Listen
  // is pressed (a browser starts sound only after a user's gesture), stopped
  // when the view closes; a new n fades the old tone out as the new one
  // fades in, so that nothing clicks.
  playTone() {
    const { sound, toneLoop } = this;
    const samples = this.core.toneSamples(this.values.n, toneLoop);
    if (!samples) return;
    const { context } = sound;
    const buffer = context.createBuffer(1, toneLoop, this.ranges.toneSampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < toneLoop; ++i) data[i] = samples[i] / 32768;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    const gain = context.createGain();
    const now = context.currentTime;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(ExploreView.ToneGain, now + ExploreView.FadeSeconds);
    source.connect(gain).connect(context.destination);
    source.start(now);
    if (sound.source) ExploreView.fadeOut(sound.source, sound.gain, now);
    Object.assign(sound, { source, gain });
  }

  static fadeOut(source, gain, now) {
    gain.gain.cancelScheduledValues(now);
    gain.gain.setValueAtTime(gain.gain.value, now);
    gain.gain.linearRampToValueAtTime(0, now + ExploreView.FadeSeconds);
    source.stop(now + ExploreView.FadeSeconds);
  }

  toneText() {
    const { tr } = this.page;
    return Number.isInteger(this.values.n)
      ? tr('Playing the wave: %1 Hz, one pure tone.', this.ranges.toneLapsPerSecond * this.values.n)
      : tr('Playing the wave: it buzzes, with a jump at the join on every lap.');
  }

  stopSound() {
    if (this.sound) {
      try {
        if (this.sound.source) ExploreView.fadeOut(this.sound.source, this.sound.gain, this.sound.context.currentTime);
      } catch {
        // Never started: nothing to stop.
      }
      const { context } = this.sound;
      setTimeout(() => context.close().catch(() => {}), 100);
    }
    const wasPlaying = this.sound !== null;
    this.sound = null;
    this.elements.listen.setAttribute('aria-pressed', 'false');
    return wasPlaying;
  }

  startSound() {
    const { tr } = this.page;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (typeof Context !== 'function') {
      this.say(tr('This browser cannot play sound here.'));
      return;
    }
    try {
      const context = new Context();
      this.sound = { context, gain: null, source: null };
      this.playTone();
      if (context.state === 'suspended') context.resume().catch(() => {});
    } catch {
      this.stopSound();
      this.say(tr('This browser cannot play sound here.'));
      return;
    }
    this.elements.listen.setAttribute('aria-pressed', 'true');
    this.say(this.toneText());
  }

  wireN() {
    this.quantum.wire();
    for (const button of this.byId('explore-try').querySelectorAll('button[data-try]')) {
      button.addEventListener('click', () => {
        const laps = Number(button.dataset.laps);
        this.state.set({ n: Number(button.dataset.try), laps, sum: laps > 1 });
      });
    }
  }

  wireCut() {
    const { cut, ring } = this.elements;
    cut.addEventListener('keydown', (e) => this.cutKeys(e));
    cut.addEventListener('input', () => this.setCut(Number(cut.value)));
    ring.addEventListener('keydown', (e) => this.cutKeys(e));
    ring.addEventListener('pointerdown', (e) => {
      ring.setPointerCapture(e.pointerId);
      this.cutFromPointer(e);
    });
    ring.addEventListener('pointermove', (e) => {
      if (ring.hasPointerCapture(e.pointerId)) this.cutFromPointer(e);
    });
  }

  wireCommands() {
    const { tr } = this.page;
    const { elements, state, values } = this;
    elements.listen.addEventListener('click', () => {
      if (this.stopSound()) this.say(tr('Sound off.'));
      else this.startSound();
    });
    elements.projector.addEventListener('click', () => state.set({ projector: !values.projector }));
    elements.copyLink.addEventListener('click', () => this.copyLink());
    this.page.fullScreen(elements.fullscreen, (text) => this.say(text));
    this.byId('explore-close').addEventListener('click', () => this.close());
    elements.view.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        this.close();
      }
    });
  }

  copyLink() {
    const { tr } = this.page;
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.writeText !== 'function') {
      this.say(tr('Could not copy the link: %1', tr('this browser offers no clipboard here')));
      return;
    }
    clipboard.writeText(location.href).then(() => this.say(tr('The link to this view is on the clipboard.')),
      (error) => this.say(tr('Could not copy the link: %1', error?.message || String(error))));
  }

  wire() {
    const { tr } = this.page;
    const { elements, state, values } = this;
    this.wired = true;
    this.wireN();
    this.wireCut();
    this.wireCommands();
    elements.sum.addEventListener('change', () => state.set({ sum: elements.sum.checked }));
    elements.unroll.addEventListener('input', () => state.set({ unroll: Number(elements.unroll.value) || 0 }));
    elements.toScale.addEventListener('change', () => state.set({ toScale: elements.toScale.checked }));
    elements.animate.addEventListener('change', () => {
      elements.step.hidden = elements.animate.checked;
      this.takeTicks();
      this.say(elements.animate.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    });
    elements.step.addEventListener('click', () => this.breathe(1));
    this.page.onLanguage(() => {
      if (!values.shown) return;
      this.paint();
      this.showN();
      this.showCut();
      this.showControls();
      this.say(this.nText());
    });
    window.addEventListener('pagehide', () => this.stopSound());
  }

  // The address: opening it shows the view as it holds it.
  followAddress() {
    if (this.address.shows()) this.open();
    else this.close();
  }

  open() {
    const { elements } = this;
    const opening = !this.values.shown;
    if (!this.wired) {
      this.wire();
      elements.animate.checked = this.page.animating();
      elements.step.hidden = elements.animate.checked;
    }
    const refused = this.address?.shows() ? this.address.read() : [];
    if (!opening && !refused.length) return;
    elements.atom.classList.add('exploring');
    elements.view.hidden = false;
    this.arrange();
    this.state.set({ shown: true });
    this.showN();
    this.showCut();
    this.showControls();
    this.takeTicks();
    this.say(refused.length ? this.page.tr('The address\'s %1 was left out: it is not a value this view takes.', refused.join(', '))
      : this.nText());
    this.address?.follow(true);
    if (opening) elements.n.focus({ preventScroll: true });
  }

  close() {
    const { elements } = this;
    if (!this.values.shown) return;
    // The address is cleared only where it is this view's: another lesson's stays.
    const own = this.address?.shows();
    this.address?.follow(false);
    this.state.set({ shown: false });
    this.stopSound();
    elements.view.hidden = true;
    elements.atom.classList.remove('exploring');
    this.page.backToClassic();
    this.say('');
    elements.open.focus({ preventScroll: true });
    if (own) ViewAddress.replace('');
  }
}

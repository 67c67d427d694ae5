// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: why n must be whole. The ring and the unrolled orbit for
// any n the core takes, built by the core as scenes, with the cut, the laps
// and their mean, the unroll, the breathing on the classic view's period,
// the tone, and words for every change in a polite live region. Its values
// live in one ViewState, which the atom's numbers follow too; its elements
// only show them. Nothing is wired before the view first opens.

class ExploreView {
  // A drag that ends this close to a whole number lands on it.
  static SnapN = 0.03;
  static PhaseSteps = 20;  // the classic view's step: π/10
  static ToneGain = 0.25;

  constructor(page, painter) {
    Object.assign(this, { page, painter, core: page.core, ranges: painter.ranges });
    const byId = (id) => document.getElementById(id);
    this.byId = byId;
    // By their ids without "explore-", in camel case (explore-n-slider: nSlider).
    this.elements = Object.fromEntries(['atom', 'explore-view', 'explore-open', 'explore-stage', 'explore-ring',
      'explore-n', 'explore-n-slider', 'explore-cut', 'explore-cut-value', 'explore-sum', 'explore-unroll',
      'explore-animate', 'explore-step', 'explore-listen', 'explore-projector', 'explore-status']
      .map((id) => [id.replace(/^explore-/, '').replace(/-(.)/g, (whole, c) => c.toUpperCase()), byId(id)]));
    // 11 laps at the tone's laps a second are a tenth of a second: the
    // buffer loops without a seam.
    this.toneLoop = this.ranges.toneSampleRate / 10;
    this.sound = null;
    this.wired = false;
    const { quantumNumber, laps } = this.ranges;
    this.state = new ViewState({
      n: { value: 4, ...quantumNumber },
      cut: { value: 0, min: 0, max: 359, step: 1 },
      laps: { value: 1, ...laps, step: 1 },
      sum: { value: false },
      unroll: { value: 1, min: 0, max: 1 },
      step: { value: 0, min: 0, max: ExploreView.PhaseSteps - 1, step: 1 },
      projector: { value: false },
      shown: { value: false },
    });
    this.values = this.state.values;
    const { marked } = page.i18n;
    this.pictures = [
      this.picture(this.elements.ring, 'explore', marked('The wave round the orbit: %1')),
      this.picture(byId('explore-unrolled'), 'unrolled', marked('The orbit unrolled: %1')),
    ];
    this.laps = new page.SpinEdit(byId('explore-laps'), { onChange: (k) => this.state.set({ laps: k }) });
    this.state.subscribe((changed) => this.changed(changed));
    this.elements.open.addEventListener('click', () => this.open());
    window.addEventListener('hashchange', () => (location.hash === '#explore' ? this.open() : this.close()));
    if (location.hash === '#explore') this.open();
  }

  colours() { return viewColours(this.values.projector); }

  say(text) { this.elements.status.textContent = text; }

  // A picture of one of the explorer's scenes, at its canvas's size.
  picture(canvas, builder, name) {
    const { page, painter, core, values } = this;
    return new SceneCanvas(canvas, {
      page, painter, shown: () => values.shown,
      build: (width, height) => {
        const { background, wave, orbit } = this.colours();
        return core.scene(builder, width, height, values.n, values.step * 2 * Math.PI / ExploreView.PhaseSteps,
          values.cut, values.laps, values.sum ? 1 : 0, values.unroll, background, wave, orbit);
      },
      name: (words) => page.tr(name, words),
    });
  }

  paint() {
    if (!this.values.shown) return;
    for (const picture of this.pictures) picture.paint();
    this.elements.stage.style.backgroundColor = this.painter.css(this.colours().background);
  }

  // --- Words.
  nText() {
    const { tr, trn } = this.page;
    const format = this.painter.formatNumber;
    const { n, laps } = this.values;
    // Whole or not, and how far out of step, as the core draws it.
    const numbers = this.core.explorerNumbers(n, laps, 1, 1, false);
    const outOfStep = Math.abs(numbers.outOfStep);
    if (numbers.whole) {
      return tr('n = %1: %2, %3, the wave joins itself: an allowed orbit', format(n, 2),
        trn('%n wavelength(s)', n), trn('%n node(s)', 2 * n));
    }
    if (Math.abs(outOfStep - 0.5) < 1e-9) {
      return tr('n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit',
        format(n, 2));
    }
    return tr('n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit',
      format(n, 2), format(outOfStep, 2));
  }

  lapsText() {
    const { tr, trn } = this.page;
    const { n, laps, sum } = this.values;
    const round = trn('%n lap(s) round the orbit', laps);
    if (!sum) return round;
    const factor = this.core.explorerNumbers(n, laps, 1, 1, false)?.lapsFactor ?? 1;
    return tr('%1; %2', round, trn('mean of %n lap(s): %2 × one lap', laps, laps, this.painter.formatNumber(factor, 2)));
  }

  // What a change is said as: the first of these that applies.
  announcement(changed) {
    const { tr } = this.page;
    const { values } = this;
    const announcements = [
      ['n', () => this.nText()],
      ['laps', () => this.lapsText()],
      ['sum', () => this.lapsText()],
      ['cut', () => tr('The cut is at %1°; the break goes with it.', values.cut)],
      ['unroll', () => tr('Unrolled: %1 %', Math.round(values.unroll * 100))],
      ['projector', () => (values.projector ? tr('Projector colours: white background, black wave, dark blue orbit.')
        : tr('The colours of the atom\'s picture again.'))],
    ];
    return announcements.find(([name]) => changed.includes(name))?.[1]();
  }

  // --- The controls show the state.
  showN() {
    const { n: field, nSlider } = this.elements;
    const text = this.values.n.toFixed(2);
    if (field.value !== text) field.value = text;
    nSlider.value = String(this.values.n);
    nSlider.setAttribute('aria-valuetext', this.nText());
  }

  showCut() {
    this.elements.cut.value = String(this.values.cut);
    this.elements.cutValue.textContent = `${this.values.cut}°`;
  }

  changed(changed) {
    const { values, elements } = this;
    if (changed.includes('n')) this.showN();
    if (changed.includes('cut')) this.showCut();
    this.laps.follow(values.laps);
    elements.sum.checked = values.sum;
    elements.projector.setAttribute('aria-pressed', String(values.projector));
    this.paint();
    if (changed.includes('n') && this.sound) this.playTone();
    const said = changed.includes('shown') ? undefined : this.announcement(changed);
    if (said) this.say(said);
  }

  setN(wanted, { snap = false } = {}) {
    let n = this.state.fit('n', wanted);
    if (snap && Math.abs(n - Math.round(n)) <= ExploreView.SnapN + 1e-9) n = Math.round(n);
    if (!this.state.set({ n }).length) this.showN();
  }

  // Up and Down (and on the slider Left and Right) go 0.05, Page Up and
  // Page Down one, Home and End to the ends.
  nKeys(e, withSides) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const { quantumNumber } = this.ranges;
    const forward = getComputedStyle(this.elements.nSlider).direction === 'rtl' ? -1 : 1;
    const by = {
      ArrowUp: 0.05, ArrowDown: -0.05, PageUp: 1, PageDown: -1,
      ...(withSides ? { ArrowRight: 0.05 * forward, ArrowLeft: -0.05 * forward } : {}),
    };
    if (Object.hasOwn(by, e.key)) this.setN(this.values.n + by[e.key]);
    else if (e.key === 'Home' && withSides) this.setN(quantumNumber.min);
    else if (e.key === 'End' && withSides) this.setN(quantumNumber.max);
    else if (e.key === 'Enter' && !withSides) this.fieldDone();
    else return;
    e.preventDefault();
  }

  // The field takes the digits 0-9 and one decimal point (a comma reads as one).
  fieldDone() {
    const field = this.elements.n;
    const text = field.value.trim().replace(',', '.');
    if (/^[0-9]+(\.[0-9]*)?$|^\.[0-9]+$/.test(text)) this.setN(Number(text));
    else this.say(this.page.tr('Type a number from 0.5 to 10.'));
    field.value = this.values.n.toFixed(2);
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
  // when the view closes.
  playTone() {
    const { sound, toneLoop } = this;
    const samples = this.core.toneSamples(this.values.n, toneLoop);
    if (!samples) return;
    const buffer = sound.context.createBuffer(1, toneLoop, this.ranges.toneSampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < toneLoop; ++i) data[i] = samples[i] / 32768;
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    source.connect(sound.gain);
    source.start();
    if (sound.source) sound.source.stop();
    sound.source = source;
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
        this.sound.source?.stop();
      } catch {
        // Never started: nothing to stop.
      }
      this.sound.context.close().catch(() => {});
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
      const gain = context.createGain();
      gain.gain.value = ExploreView.ToneGain;
      gain.connect(context.destination);
      this.sound = { context, gain, source: null };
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
    const { n: field, nSlider } = this.elements;
    nSlider.min = String(this.ranges.quantumNumber.min);
    nSlider.max = String(this.ranges.quantumNumber.max);
    nSlider.addEventListener('keydown', (e) => this.nKeys(e, true));
    field.addEventListener('keydown', (e) => this.nKeys(e, false));
    // A drag (or a screen reader's own step) moves in hundredths.
    nSlider.addEventListener('input', () => this.setN(Number(nSlider.value), { snap: true }));
    field.addEventListener('beforeinput', (e) => {
      if (e.data && /[^0-9.,]/.test(e.data)) e.preventDefault();
    });
    field.addEventListener('change', () => this.fieldDone());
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

  wire() {
    const { tr } = this.page;
    const { elements, state, values } = this;
    this.wired = true;
    this.wireN();
    this.wireCut();
    elements.sum.addEventListener('change', () => state.set({ sum: elements.sum.checked }));
    elements.unroll.addEventListener('input', () => state.set({ unroll: Number(elements.unroll.value) || 0 }));
    elements.animate.addEventListener('change', () => {
      elements.step.hidden = elements.animate.checked;
      this.takeTicks();
      this.say(elements.animate.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    });
    elements.step.addEventListener('click', () => this.breathe(1));
    elements.listen.addEventListener('click', () => {
      if (this.stopSound()) this.say(tr('Sound off.'));
      else this.startSound();
    });
    elements.projector.addEventListener('click', () => state.set({ projector: !values.projector }));
    this.byId('explore-close').addEventListener('click', () => this.close());
    elements.view.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        this.close();
      }
    });
    this.page.onLanguage(() => {
      if (!values.shown) return;
      this.paint();
      this.showN();
      this.say(this.nText());
    });
    window.addEventListener('pagehide', () => this.stopSound());
  }

  // The address without the view, or with it.
  static address(hash) {
    try {
      history.replaceState(history.state, '', `${location.pathname}${location.search}${hash}`);
    } catch {
      // An address the browser will not rewrite only loses the view on reload.
    }
  }

  open() {
    const { elements } = this;
    if (this.values.shown) return;
    if (!this.wired) {
      this.wire();
      elements.animate.checked = this.page.animating();
      elements.step.hidden = elements.animate.checked;
    }
    elements.atom.classList.add('exploring');
    elements.view.hidden = false;
    this.state.set({ shown: true });
    this.showN();
    this.showCut();
    this.takeTicks();
    this.say(this.nText());
    elements.n.focus({ preventScroll: true });
    if (location.hash !== '#explore') ExploreView.address('#explore');
  }

  close() {
    const { elements } = this;
    if (!this.values.shown) return;
    this.state.set({ shown: false });
    this.stopSound();
    elements.view.hidden = true;
    elements.atom.classList.remove('exploring');
    this.page.backToClassic();
    this.say('');
    elements.open.focus({ preventScroll: true });
    if (location.hash) ExploreView.address('');
  }
}

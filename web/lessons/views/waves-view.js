// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson "Two waves make one": the standing wave as two waves running
// round the orbit in opposite directions and their sum, on the ring and on
// the unrolled orbit, drawn three ways (their height, a ring coloured by
// their sign, the mean of the square), with a marker whose height the
// ring's trace follows, the breathing on the classic view's period, a card
// on what is waving and the waves' angular momentum. Its values live in one
// ViewState that the address follows; its elements only show them.

import { QuantumControl } from '../lib/quantum-control.js';
import { SceneCanvas, viewColours } from '../lib/scene-canvas.js';
import { ViewAddress } from '../lib/view-address.js';
import { ViewState } from '../lib/view-state.js';

export class WavesView {
  static PhaseSteps = 20;  // the classic view's step: π/10

  constructor(page, painter) {
    Object.assign(this, { page, painter, core: page.core, ranges: painter.ranges });
    this.looks = painter.choices.look;
    const byId = (id) => document.getElementById(id);
    this.byId = byId;
    // By their ids without "waves-", in camel case (waves-n-slider: nSlider).
    this.elements = Object.fromEntries(['atom', 'waves-view', 'waves-open', 'waves-stage', 'waves-ring', 'waves-unrolled',
      'waves-n', 'waves-n-slider', 'waves-clockwise', 'waves-anticlockwise', 'waves-sum', 'waves-one-way',
      'waves-marker', 'waves-marker-value', 'waves-animate', 'waves-step', 'waves-status', 'waves-moves',
      'waves-momentum', 'waves-fullscreen', 'waves-close']
      .map((id) => [id.replace(/^waves-/, '').replace(/-(.)/g, (whole, c) => c.toUpperCase()), byId(id)]));
    this.wired = false;
    this.state = this.makeState();
    this.values = this.state.values;
    this.quantum = new QuantumControl(page, this.state, {
      field: this.elements.n, slider: this.elements.nSlider, valueText: () => this.nText(), say: (text) => this.say(text),
    });
    this.pictures = this.makePictures();
    this.state.subscribe((changed) => this.changed(changed));
    new ResizeObserver(() => this.arrange()).observe(this.elements.stage);
    this.elements.open.addEventListener('click', () => this.openFrom(null));
    window.addEventListener('hashchange', () => this.followAddress());
  }

  makeState() {
    const { quantumNumber, cutDegrees } = this.ranges;
    return new ViewState({
      n: { value: 4, ...quantumNumber },
      step: { value: 0, min: 0, max: WavesView.PhaseSteps - 1, step: 1 },
      clockwise: { value: true },
      anticlockwise: { value: true },
      sum: { value: true },
      look: { value: 'displacement' },
      marker: { value: 45, min: cutDegrees.min, max: cutDegrees.max - 1, step: 1 },
      shown: { value: false },
    });
  }

  // The show's bits and the drawing's number, as the core takes them.
  coreSettings() {
    const { values } = this;
    const show = (values.clockwise ? 1 : 0) | (values.anticlockwise ? 2 : 0) | (values.sum ? 4 : 0);
    return [values.n, values.step * 2 * Math.PI / WavesView.PhaseSteps, show, this.looks.indexOf(values.look),
      values.marker];
  }

  makePictures() {
    const { page, painter, core, values } = this;
    const { marked } = page.i18n;
    const picture = (canvas, builder, name, words = null) => new SceneCanvas(canvas, {
      page, painter, words, shown: () => values.shown,
      build: (width, height) => {
        const { background, wave, orbit } = viewColours();
        return core.scene(builder, width, height, ...this.coreSettings(), 0, background, wave, orbit);
      },
      name: (text) => page.tr(name, text),
    });
    return [
      picture(this.elements.ring, 'waves', marked('The two waves round the orbit: %1'), this.byId('waves-ring-words')),
      picture(this.elements.unrolled, 'waves_unrolled', marked('The two waves along the unrolled orbit: %1')),
    ];
  }

  say(text) { this.elements.status.textContent = text; }

  number(value, decimals) { return this.page.i18n.number(value, decimals); }

  // --- Words.
  nText() {
    const { tr } = this.page;
    const { n } = this.values;
    return Number.isInteger(n)
      ? tr('n = %1: the two waves add up to a standing wave that stays in place', this.number(n, 2))
      : tr('n = %1: each wave breaks at the cut, so their sum cannot stand', this.number(n, 2));
  }

  // What moves in what is shown, for the eye and the ear.
  movesText() {
    const { tr } = this.page;
    const { clockwise, anticlockwise, sum } = this.values;
    const parts = [];
    if (clockwise && anticlockwise) parts.push(tr('The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.'));
    else if (clockwise) parts.push(tr('The crests of the clockwise wave run round the orbit clockwise.'));
    else if (anticlockwise) parts.push(tr('The crests of the anticlockwise wave run round the orbit the other way.'));
    if (sum) parts.push(tr('Their sum does not run: it only grows and shrinks in place, and its nodes never move.'));
    if (!sum && clockwise !== anticlockwise) parts.push(tr('One direction only: at the marker the height goes up and down, but the crest it shows moves on.'));
    return parts.join(' ');
  }

  momentumLines() {
    const { tr } = this.page;
    const { n } = this.values;
    if (!Number.isInteger(n)) return [tr('n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.', this.number(n, 2))];
    return [
      tr('Running clockwise: L = +%1ħ', n),
      tr('Running anticlockwise: L = %1ħ', this.number(-n, 0)),
      tr('Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr\'s L = nħ is its size.', n, this.number(-n, 0)),
    ];
  }

  lookText() {
    const { tr } = this.page;
    return {
      displacement: tr('Displacement: each wave\'s height drawn out from the orbit.'),
      brightness: tr('Signed brightness: the wave\'s colour where it points outwards, blue where inwards, none at zero.'),
      average: tr('Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.'),
    }[this.values.look];
  }

  markerText() { return this.page.tr('%1 degrees', this.values.marker); }

  // The one announcement of a change, unless the focused control says it.
  announcement(changed) {
    const { tr } = this.page;
    const { elements } = this;
    const showText = () => this.movesText();
    const announcements = [
      ['n', () => this.nText(), [elements.nSlider]],
      ['look', () => this.lookText(), []],
      ['clockwise', showText, []],
      ['anticlockwise', showText, []],
      ['sum', showText, []],
      ['marker', () => tr('The marker is at %1°.', this.values.marker), [elements.marker, elements.ring]],
    ];
    const found = announcements.find(([name]) => changed.includes(name));
    if (!found) return null;
    return found[2].includes(document.activeElement) ? null : found[1]();
  }

  // --- The controls show the state.
  showControls() {
    const { values, elements } = this;
    this.quantum.show();
    for (const name of ['clockwise', 'anticlockwise', 'sum']) elements[name].checked = values[name];
    for (const look of this.looks) this.byId(`waves-look-${look}`).checked = values.look === look;
    elements.marker.value = String(values.marker);
    elements.markerValue.textContent = `${values.marker}°`;
    for (const control of [elements.marker, elements.ring]) control.setAttribute('aria-valuetext', this.markerText());
    elements.ring.setAttribute('aria-valuenow', String(values.marker));
    elements.moves.textContent = this.movesText();
    elements.momentum.replaceChildren(...this.momentumLines().map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
  }

  // Side by side on a wide stage, when that gives each picture more room.
  arrange() {
    const { stage } = this.elements;
    const width = stage.clientWidth, height = stage.clientHeight;
    stage.classList.toggle('side-by-side', width > height && Math.min(width / 2, height) > Math.min(width, height / 2));
  }

  paint() {
    if (!this.values.shown) return;
    for (const picture of this.pictures) picture.paint();
    this.elements.stage.style.backgroundColor = this.painter.css(viewColours().background);
  }

  changed(changed) {
    if (!this.values.shown) return;
    if (changed.some((name) => name !== 'step')) this.showControls();
    this.paint();
    const said = changed.includes('shown') ? null : this.announcement(changed);
    if (said) this.say(said);
  }

  // --- The marker: its slider's keys, and a drag on the ring.
  setMarker(degrees) { this.state.set({ marker: ((Math.round(degrees) % 360) + 360) % 360 }); }

  markerKeys(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const by = { ArrowUp: 5, ArrowRight: 5, ArrowDown: -5, ArrowLeft: -5, PageUp: 45, PageDown: -45 };
    if (Object.hasOwn(by, e.key)) this.setMarker(this.values.marker + by[e.key]);
    else if (e.key === 'Home') this.setMarker(0);
    else return;
    e.preventDefault();
  }

  markerFromPointer(e) {
    const { ring } = this.elements;
    const orbit = this.pictures[0].scene?.items.find((item) => item.role === 'orbit' && item.kind === 'circle');
    if (!orbit || !ring.clientWidth || !ring.clientHeight) return;
    const x = e.offsetX * ring.width / ring.clientWidth - 0.5;
    const y = e.offsetY * ring.height / ring.clientHeight - 0.5;
    if (x === orbit.centre.x && y === orbit.centre.y) return;
    this.setMarker(Math.atan2(y - orbit.centre.y, x - orbit.centre.x) * 180 / Math.PI);
  }

  // --- Breathing, on the page's ticker while the view shows and Animate is on.
  breathe(ticks) { this.state.set({ step: (this.values.step + ticks) % WavesView.PhaseSteps }); }

  takeTicks() {
    this.page.ticker.drive((ticks) => this.breathe(ticks), this.page.period(),
      this.values.shown && this.elements.animate.checked);
  }

  wireControls() {
    const { tr } = this.page;
    const { elements, state } = this;
    this.quantum.wire();
    const shows = ['clockwise', 'anticlockwise', 'sum'];
    for (const name of shows) {
      elements[name].addEventListener('change', () => {
        // One of them at least stays shown: the last is ticked again.
        if (!shows.some((other) => elements[other].checked)) {
          elements[name].checked = true;
          this.say(tr('One of them at least stays shown.'));
          return;
        }
        state.set({ [name]: elements[name].checked });
      });
    }
    elements.oneWay.addEventListener('click', () => state.set({ clockwise: true, anticlockwise: false, sum: false }));
    for (const look of this.looks) {
      this.byId(`waves-look-${look}`).addEventListener('change', () => state.set({ look }));
    }
    elements.marker.addEventListener('keydown', (e) => this.markerKeys(e));
    elements.marker.addEventListener('input', () => this.setMarker(Number(elements.marker.value)));
    elements.ring.addEventListener('keydown', (e) => this.markerKeys(e));
    elements.ring.addEventListener('pointerdown', (e) => {
      elements.ring.setPointerCapture(e.pointerId);
      this.markerFromPointer(e);
    });
    elements.ring.addEventListener('pointermove', (e) => {
      if (elements.ring.hasPointerCapture(e.pointerId)) this.markerFromPointer(e);
    });
    elements.animate.addEventListener('change', () => {
      elements.step.hidden = elements.animate.checked;
      this.takeTicks();
      this.say(elements.animate.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    });
    elements.step.addEventListener('click', () => this.breathe(1));
  }

  wire() {
    const { elements } = this;
    this.wired = true;
    this.wireControls();
    this.page.fullScreen(elements.fullscreen, (text) => this.say(text));
    elements.close.addEventListener('click', () => this.close());
    elements.view.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        this.close();
      }
    });
    this.page.onLanguage(() => {
      if (!this.values.shown) return;
      this.showControls();
      this.paint();
      this.say(this.nText());
    });
  }

  // The address: opening it shows the view as it holds it.
  followAddress() {
    if (this.address.shows()) this.open();
    else this.close();
  }

  // Opened by a button: from another lesson, that one closes first.
  openFrom(other) {
    other?.close();
    this.open();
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
    this.showControls();
    this.paint();
    this.takeTicks();
    this.say(refused.length ? this.page.tr('The address\'s %1 was left out: it is not a value this view takes.', refused.join(', '))
      : this.nText());
    this.address?.follow(true);
    if (opening) elements.n.focus({ preventScroll: true });
  }

  close() {
    const { elements } = this;
    if (!this.values.shown) return;
    const own = this.address?.shows();
    this.address?.follow(false);
    this.state.set({ shown: false });
    elements.view.hidden = true;
    elements.atom.classList.remove('exploring');
    this.page.backToClassic();
    this.say('');
    elements.open.focus({ preventScroll: true });
    if (own) ViewAddress.replace('');
  }
}

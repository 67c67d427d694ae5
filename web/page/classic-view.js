// SPDX-License-Identifier: GPL-3.0-or-later
// The classic view: the window's picture, its controls and its menu's
// commands over the core's picture. The core draws every pixel; this only
// decides when, and copies its pixels into the canvas. Each control keeps its
// value here, not in the element: the element only shows it, so nothing
// typed, pasted or scripted into it reaches the core.

import { marked } from './i18n.js';
import { SpinEdit } from './spin-edit.js';

const hexColour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
const rgbFromHex = (text) => (/^#[0-9a-f]{6}$/i.test(text) ? parseInt(text.slice(1), 16) : null);

// A colour's everyday name, for the caption: the nearest of a few by hue
// and lightness. The exact value is in the colour field beside it.
const colourName = (tr, text) => {
  const rgb = rgbFromHex(text) ?? 0;
  const [r, g, b] = [rgb >> 16, rgb >> 8, rgb].map((part) => (part & 0xff) / 255);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const chroma = max - min;
  const light = (max + min) / 2;
  if (chroma < 0.15 || light < 0.1 || light > 0.94) {
    if (light < 0.2) return tr('black');
    return light > 0.85 ? tr('white') : tr('grey');
  }
  let hue = max === r ? (g - b) / chroma : max === g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
  hue = (hue * 60 + 360) % 360;
  if (hue < 15 || hue >= 345) return light < 0.3 ? tr('brown') : light > 0.75 ? tr('pink') : tr('red');
  if (hue < 45) return light < 0.35 ? tr('brown') : tr('orange');
  if (hue < 70) return tr('yellow');
  if (hue < 165) return tr('green');
  if (hue < 195) return tr('cyan');
  if (hue < 255) return tr('blue');
  if (hue < 290) return tr('purple');
  if (light < 0.35) return tr('purple');
  return light > 0.75 ? tr('pink') : tr('magenta');
};

// Why something failed, in the page's words where they are ours.
const failureText = (tr, error) => {
  if (error && error.name === 'NotAllowedError') return tr('the browser did not allow it');
  return error && error.message ? error.message : String(error);
};

// The largest whole number of device pixels per picture pixel that fits;
// where not even one fits, the picture is shrunk to fit, whole. Beside the
// controls (the style sheet's wide layout, same query) it fits the stage;
// above them, the stage's width and the window's height.
const WideLayout = matchMedia('(orientation: landscape) and (min-width: 600px) and (min-height: 360px)');
const fitCanvas = (canvas, stage) => {
  const ratio = window.devicePixelRatio || 1;
  const width = stage.clientWidth;
  const height = WideLayout.matches ? stage.clientHeight
    : document.documentElement.clientHeight - 2 * stage.offsetTop - (stage.offsetHeight - stage.clientHeight);
  const fit = Math.min(width * ratio / canvas.width, height * ratio / canvas.height);
  const scale = fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.05);
  canvas.style.width = `${canvas.width * scale / ratio}px`;
  canvas.style.height = `${canvas.height * scale / ratio}px`;
  // Shrunk, the nearest pixel would drop whole lines of the wave: blend.
  canvas.classList.toggle('shrunk', scale < 1);
};

export class ClassicView {
  constructor({ i18n, ticker, say, byId }) {
    Object.assign(this, { i18n, ticker, say, byId });
    this.canvas = byId('picture');
    this.stage = byId('stage');
    this.animateBox = byId('animate');
    this.stepButton = byId('step');
    this.periodBox = byId('period-box');
    this.caption = byId('caption');
    this.motionNote = byId('motion-note');
    this.colourInputs = { background: byId('background'), wavefunction: byId('wavefunction'), circle: byId('circle') };
    this.picture = null;  // the core's AtomPicture, once loaded
    this.imageData = null;  // over the core's RGBA pixels
    // Whether it shows: the lessons' shell hides it while a lesson shows.
    this.shown = true;
    this.parts = [this.stage, this.caption, byId('side')];
    // Who hears of a new n and new colours (the shell, which carries them).
    this.listeners = { quantum: [], colours: [] };
    // Opaque, as the picture is: the browser need not blend it with the page.
    // Desynchronized: Chromium then shows each update without a frame of the
    // whole page, half the CPU animating at 25 ms (doc/performance.md).
    this.context = this.canvas.getContext('2d', { alpha: false, desynchronized: true });
    this.quantum = new SpinEdit(byId('quantum'), { onChange: (n) => this.quantumChanged(n) });
    this.period = new SpinEdit(byId('period'), { onChange: (ms) => ticker.set(ms, ticker.enabled) });
  }

  failure(error) { return failureText(this.i18n.tr, error); }

  // Copies what the last drawing call changed into the canvas.
  paint() {
    const { picture } = this;
    this.context.putImageData(this.imageData, 0, 0,
      picture.changedLeft(), picture.changedTop(), picture.changedWidth(), picture.changedHeight());
  }

  // Every call on the core goes through here. An error in the core's
  // arithmetic ends the call where it is (the loader throws it on), as it
  // stops a handler of the window; the picture shows what was drawn, and the
  // page says what failed, as the window's error box would, and goes on.
  draw(action) {
    try {
      action();
      this.paint();
    } catch (error) {
      // All may have changed. A full stop after the message unless it ends
      // in one, as the window's box.
      this.context.putImageData(this.imageData, 0, 0);
      const message = this.failure(error);
      this.say(this.i18n.tr('The picture could not be drawn: %1', `${message}${message.slice(-1) > '.' ? '.' : ''}`));
    }
  }

  // The window's creation handler again: the new n, the default colours, a
  // full redraw at the phase reached; the period is set again, unchanged.
  quantumChanged(n) {
    this.ticker.set(this.period.value, this.ticker.enabled);
    this.draw(() => this.picture.create(n));
    this.showColours();
    for (const listener of this.listeners.quantum) listener(n);
  }

  // What the picture shows, changed with n, the colours, the mode and the
  // language, not at every step: the window's text alternative on the
  // picture, and a caption under it that the quantum field also speaks.
  describe() {
    const { tr, trn } = this.i18n;
    const n = this.quantum.value;
    const animating = this.animateBox.checked;
    const { background, wavefunction, circle } = this.colourInputs;
    this.canvas.setAttribute('aria-label', trn('Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.',
      n, n, 2 * n, animating ? tr('animating') : tr('stopped')));
    const summary = tr('%1, %2; %3. %4',
      trn('n = %n: %n wavelength(s) round the orbit', n),
      trn('%n node(s)', 2 * n),
      tr('%1: the wave, %2: the orbit, %3: the background', colourName(tr, wavefunction.value),
        colourName(tr, circle.value), colourName(tr, background.value)),
      animating ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    this.caption.textContent = summary;
    this.quantum.input.setAttribute('aria-valuetext', summary);
  }

  // The stage around the picture takes its background, so the picture has
  // no frame of another colour.
  showColours() {
    const { picture, colourInputs } = this;
    colourInputs.background.value = hexColour(picture.backgroundColour());
    colourInputs.wavefunction.value = hexColour(picture.waveColour());
    colourInputs.circle.value = hexColour(picture.circleColour());
    this.stage.style.backgroundColor = colourInputs.background.value;
    this.describe();
    for (const listener of this.listeners.colours) listener(this.colours());
  }

  // The picture's colours as 0xRRGGBB, as the lessons paint in them.
  colours() {
    const { picture } = this;
    return { background: picture.backgroundColour(), wave: picture.waveColour(), orbit: picture.circleColour() };
  }

  // A lesson's n, rounded into the window's range: the window's own change
  // of n (its creation handler again) where it differs.
  setQuantum(n) {
    const { min, max } = this.quantum;
    const whole = Math.min(max, Math.max(min, Math.round(n)));
    if (whole !== this.quantum.value) this.quantum.setValue(whole);
  }

  // Shown, or hidden while a lesson shows (then out of the focus order, its
  // commands not taken).
  show(shown) {
    this.shown = shown;
    for (const part of this.parts) part.hidden = !shown;
    if (shown) this.fitPicture();
  }

  // Each step copied on its own: the box a call reports is its own change.
  steps(count) {
    for (let i = 0; i < count; ++i) this.draw(() => this.picture.step());
  }

  // Animate checked: the timer runs and Step hides; cleared: the reverse.
  modeChanged() {
    this.stepButton.hidden = this.animateBox.checked;
    if (this.animateBox.checked) this.motionNote.hidden = true;
    this.ticker.set(this.ticker.interval, this.animateBox.checked);
    this.describe();
  }

  togglePeriod() { this.periodBox.hidden = !this.periodBox.hidden; }

  pictureBlob() {
    return new Promise((resolve, reject) => {
      this.canvas.toBlob((blob) => (blob ? resolve(blob)
        : reject(new Error(this.i18n.tr('the picture could not be made into a PNG')))), 'image/png');
    });
  }

  // The picture as it is now, as one PNG. A refusal or a missing clipboard
  // is said in the page, with the way that is left (Save PNG); nothing else
  // changes.
  copyPicture() {
    const { tr } = this.i18n;
    const copyFailed = (reason) => this.say(tr('Could not copy the picture: %1. Save PNG keeps it as a file instead.',
      reason.replace(/[.。]$/, '')));
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.write !== 'function' || typeof ClipboardItem !== 'function'
        || (typeof ClipboardItem.supports === 'function' && !ClipboardItem.supports('image/png'))) {
      copyFailed(tr('this browser offers no clipboard for pictures here.'));
      return;
    }
    let item;
    try {
      // The PNG is made now, while the picture is as the user sees it.
      item = new ClipboardItem({ 'image/png': this.pictureBlob() });
    } catch (error) {
      copyFailed(this.failure(error));
      return;
    }
    clipboard.write([item]).then(
      () => this.say(tr('The picture is on the clipboard.')),
      (error) => copyFailed(this.failure(error)));
  }

  savePicture() {
    const { tr } = this.i18n;
    const name = `zelbrin-atom-n${this.quantum.value}.png`;
    this.pictureBlob().then((blob) => {
      const url = URL.createObjectURL(blob);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      // The browser decides whether and where the file goes; it may ask.
      this.say(tr('Downloading %1…', name));
    }, (error) => this.say(tr('Could not save the picture: %1', this.failure(error))));
  }

  fitPicture() { fitCanvas(this.canvas, this.stage); }

  attachPicture() {
    const { canvas, periodBox, period } = this;
    // Two taps of a finger are the double click, whether or not the browser
    // makes one of them; the one it makes then is not taken again.
    const DoubleTapMs = 400;
    let lastTap = -Infinity;
    let tapToggled = -Infinity;
    canvas.addEventListener('pointerup', (e) => {
      if (e.pointerType !== 'touch') return;
      if (e.timeStamp - lastTap < DoubleTapMs) {
        lastTap = -Infinity;
        tapToggled = e.timeStamp;
        this.togglePeriod();
      } else {
        lastTap = e.timeStamp;
      }
    });
    canvas.addEventListener('dblclick', (e) => {
      if (e.timeStamp - tapToggled >= 2 * DoubleTapMs) this.togglePeriod();
    });
    canvas.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (!e.repeat) this.copyPicture();
      } else if (e.key === 'p' || e.key === 'P') {
        e.preventDefault();
        this.togglePeriod();
        if (!periodBox.hidden) period.input.focus();
      }
    });
    // A click on the period's number hides it and gives the picture the
    // focus, as the window's hidden edit does; its buttons do not.
    period.input.addEventListener('click', () => {
      periodBox.hidden = true;
      canvas.focus();
    });
    period.input.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        periodBox.hidden = true;
        canvas.focus();
      }
    });
  }

  attachControls() {
    this.animateBox.addEventListener('change', () => this.modeChanged());
    this.stepButton.addEventListener('click', () => this.steps(1));
    // Every character typed on Step steps, Space included (Space then also
    // clicks it on release, as in the window); Enter clicks it.
    this.stepButton.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey || e.isComposing || [...e.key].length !== 1) return;
      if (e.key !== ' ') e.preventDefault();
      this.steps(1);
    });
    const setters = { background: 'setBackgroundColour', wavefunction: 'setWaveColour', circle: 'setCircleColour' };
    for (const [name, input] of Object.entries(this.colourInputs)) {
      input.addEventListener('change', () => {
        const rgb = rgbFromHex(input.value);
        if (rgb !== null) this.draw(() => this.picture[setters[name]](rgb));
        this.showColours();
      });
    }
  }

  attachCommands() {
    const { byId } = this;
    byId('copy').addEventListener('click', () => this.copyPicture());
    document.addEventListener('keydown', (e) => {
      const editing = e.target instanceof HTMLInputElement && e.target.type === 'number';
      if (this.shown && (e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === 'c' || e.key === 'C') && !editing
          && document.getSelection().isCollapsed) {
        e.preventDefault();
        this.copyPicture();
      }
    });
    byId('save').addEventListener('click', () => this.savePicture());
    this.attachFullScreen(byId('fullscreen'), (text) => this.say(text));
    // About stops the animation first, as in the window.
    byId('about').addEventListener('click', () => {
      this.stepButton.hidden = false;
      if (this.animateBox.checked) {
        this.animateBox.checked = false;
        this.modeChanged();
      }
      this.ticker.set(this.ticker.interval, false);
      byId('about-box').showModal();
    });
    byId('keys').addEventListener('click', () => byId('keys-box').showModal());
    new ResizeObserver(() => this.fitPicture()).observe(this.stage);
    window.addEventListener('resize', () => this.fitPicture());
  }

  // A Full screen button for the whole page, whichever view shows; say puts
  // a refusal in that view's status line.
  attachFullScreen(button, say) {
    const { tr } = this.i18n;
    if (!document.fullscreenEnabled || !document.documentElement.requestFullscreen) {
      button.hidden = true;
      return;
    }
    button.addEventListener('click', () => {
      const request = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
      request.catch((error) => say(tr('Full screen is not available: %1', this.failure(error))));
    });
    document.addEventListener('fullscreenchange', () => {
      button.dataset.text = document.fullscreenElement ? marked('Leave full screen') : marked('Full screen');
      button.textContent = tr(button.dataset.text);
    });
  }

  // The first picture: drawn, coloured, described and fitted.
  start(core) {
    this.picture = new core.AtomPicture();
    const rgba = this.picture.rgba();
    this.imageData = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
      this.picture.width(), this.picture.height());
    this.paint();
    this.showColours();
    this.fitPicture();
  }

  // The handlers, and the ticks: after the first frame. A system that asks
  // for less motion gets a still wave, and is told why.
  wire() {
    this.attachPicture();
    this.attachControls();
    this.attachCommands();
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
      this.animateBox.checked = false;
      this.motionNote.hidden = false;
      this.modeChanged();
    }
    this.takeTicks();
    // The window opens with the focus on its copy button: here, the
    // picture, without a ring until the keyboard is used.
    this.canvas.focus({ preventScroll: true });
    this.ticker.start();
  }

  // The page's ticker steps this picture again, on its period.
  takeTicks() { this.ticker.drive((ticks) => this.steps(ticks), this.period.value, this.animateBox.checked); }

  periodMs() { return this.period.value; }

  animating() { return this.animateBox.checked; }
}

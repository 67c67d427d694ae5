// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls and timer over the core's picture. The core draws
// every pixel; this script only decides when, and copies its pixels into the
// canvas. Each control keeps its value here, not in the element: the element
// only shows it, so nothing typed, pasted or scripted into it reaches the core.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  const canvas = byId('picture');
  const stage = byId('stage');
  const status = byId('status');
  const animateBox = byId('animate');
  const stepButton = byId('step');
  const periodBox = byId('period-box');
  const aboutBox = byId('about-box');
  const fullscreenButton = byId('fullscreen');
  const colourInputs = {
    background: byId('background'),
    wavefunction: byId('wavefunction'),
    circle: byId('circle'),
  };
  const interactive = [byId('stage'), byId('controls'), byId('commands')];

  let picture = null;  // the core's AtomPicture, once loaded
  let imageData = null;  // over the core's RGBA pixels
  // Opaque, as the picture is: the browser need not blend it with the page.
  // Not desynchronized: in Chromium that halves the CPU animating at 25 ms
  // but makes the first picture half as late again (README's figures).
  const context = canvas.getContext('2d', { alpha: false });

  const say = (text) => { status.textContent = text; };

  // An integer edit with arrow buttons and the Up and Down keys; typing,
  // pasting and dropping are refused, as in the window. onChange runs once
  // for each change of the shown value, and only then.
  class SpinEdit {
    constructor(input, { min, max, increment, onChange }) {
      this.input = input;
      this.min = min;
      this.max = max;
      this.increment = increment;
      this.onChange = onChange;
      this.value = Number(input.defaultValue);
      this.show();
      input.addEventListener('keydown', (e) => this.keyDown(e));
      input.addEventListener('beforeinput', (e) => e.preventDefault());
      input.addEventListener('input', () => this.fromElement());
      input.addEventListener('change', () => this.show());
      input.addEventListener('blur', () => this.show());
      // Scrolling over a focused number field changes it natively; it would
      // only be taken back, so it is not offered.
      input.addEventListener('wheel', (e) => { if (document.activeElement === input) e.preventDefault(); }, { passive: false });
      for (const arrow of input.parentElement.querySelectorAll('.arrows button')) {
        // The press moves the focus to the field, not to the arrow.
        arrow.addEventListener('pointerdown', (e) => { e.preventDefault(); input.focus(); });
        arrow.addEventListener('click', () => this.stepBy(Number(arrow.dataset.step)));
      }
    }

    setValue(wanted) {
      const value = Math.min(this.max, Math.max(this.min, wanted));
      if (!Number.isInteger(value) || value === this.value) {
        this.show();
        return;
      }
      this.value = value;
      this.show();
      this.onChange(value);
    }

    stepBy(direction) { this.setValue(this.value + direction * this.increment); }

    keyDown(e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        this.stepBy(e.key === 'ArrowUp' ? 1 : -1);
      }
    }

    // The element changed without us: the browser's own stepping (a screen
    // reader's increment) is one increment either way; anything else is put back.
    fromElement() {
      const shown = Number(this.input.value);
      if (Number.isInteger(shown) && Math.abs(shown - this.value) === this.increment) this.setValue(shown);
      else this.show();
    }

    show() {
      const text = String(this.value);
      if (this.input.value !== text) this.input.value = text;
    }
  }

  // The window's timer: a tick every period while enabled. Ticks are due on a
  // grid of whole periods from the last start, read off the clock, so lateness
  // does not add up. Ticks missed in a short stall (under CatchUpMs) are
  // taken together when it ends, so the count keeps to the clock; after a
  // longer one (a tab in the background, a machine asleep) one tick is taken
  // and the grid starts again from now: no burst of catching up. A hidden page
  // takes no ticks; shown again, it goes on one period later from where it was.
  const CatchUpMs = 200;
  const ticker = {
    interval: 100,
    enabled: true,
    running: false,
    due: 0,
    handle: 0,
    onTick: () => {},

    // Any real change starts the period again, as the window's timer does.
    set(interval, enabled) {
      if (interval === this.interval && enabled === this.enabled) return;
      this.interval = interval;
      this.enabled = enabled;
      this.restart();
    },
    start() { this.running = true; this.restart(); },
    restart() {
      this.cancel();
      if (!this.running || !this.enabled || document.hidden) return;
      this.due = performance.now() + this.interval;
      this.arm();
    },
    cancel() {
      if (this.handle) clearTimeout(this.handle);
      this.handle = 0;
    },
    arm() { this.handle = setTimeout(() => this.fire(), Math.max(0, this.due - performance.now())); },
    fire() {
      this.handle = 0;
      const now = performance.now();
      if (now >= this.due) {
        const late = now - this.due;
        const ticks = late < CatchUpMs ? 1 + Math.floor(late / this.interval) : 1;
        for (let i = 0; i < ticks; ++i) this.onTick();
        this.due = late < CatchUpMs ? this.due + ticks * this.interval : now + this.interval;
      }
      this.arm();
    },
  };

  // Copies what the last drawing call changed into the canvas.
  const paint = () => {
    context.putImageData(imageData, 0, 0,
      picture.changedLeft(), picture.changedTop(), picture.changedWidth(), picture.changedHeight());
  };

  // Every call on the core goes through here. An error in the core's
  // arithmetic stops the call where it is, as it stops a handler of the
  // window; the picture shows what was drawn, and the page says what failed,
  // as the window's error box would, and goes on.
  const draw = (action) => {
    try {
      action();
      paint();
      const error = picture.lastError();
      // A full stop after the message unless it ends in one, as the window's box.
      if (error) say(`The picture could not be drawn: ${error}${error.slice(-1) > '.' ? '.' : ''}`);
    } catch (error) {
      say(`The picture could not be drawn: ${failure(error)}`);
    }
  };

  const hex = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
  const rgbFromHex = (text) => (/^#[0-9a-f]{6}$/i.test(text) ? parseInt(text.slice(1), 16) : null);

  const showColours = () => {
    colourInputs.background.value = hex(picture.backgroundColour());
    colourInputs.wavefunction.value = hex(picture.waveColour());
    colourInputs.circle.value = hex(picture.circleColour());
  };

  // The picture's text alternative: what it shows, changed with n and the
  // mode, not at every step.
  const describe = () => {
    const n = quantum.value;
    const waves = n === 1 ? '1 whole wavelength' : `${n} whole wavelengths`;
    const mode = animateBox.checked ? 'animating' : 'stopped, moved on by Step';
    canvas.setAttribute('aria-label',
      `The Zelbrin Atom: a standing wave with ${waves} round the orbit and ${2 * n} nodes, ${mode}.`);
  };

  // The window's creation handler again: the new n, the default colours, a
  // full redraw at the phase reached; the period is set again, unchanged.
  const quantumChanged = (n) => {
    ticker.set(period.value, ticker.enabled);
    draw(() => picture.create(n));
    showColours();
    describe();
  };

  const quantum = new SpinEdit(byId('quantum'), { min: 1, max: 10, increment: 1, onChange: quantumChanged });
  const period = new SpinEdit(byId('period'), {
    min: 25, max: 1000, increment: 25, onChange: (ms) => ticker.set(ms, ticker.enabled),
  });

  const step = () => draw(() => picture.step());

  // Animate checked: the timer runs and Step hides; cleared: the reverse.
  const modeChanged = () => {
    stepButton.hidden = animateBox.checked;
    ticker.set(ticker.interval, animateBox.checked);
    describe();
  };

  const togglePeriod = () => { periodBox.hidden = !periodBox.hidden; };

  const pictureBlob = () => new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the picture could not be made into a PNG'))), 'image/png');
  });

  const failure = (error) => {
    if (error && error.name === 'NotAllowedError') return 'the browser did not allow it';
    return error && error.message ? error.message : String(error);
  };

  // The picture as it is now, as one PNG. A refusal or a missing clipboard
  // is said in the page, with the way that is left (Save PNG); nothing else
  // changes.
  const copyFailed = (reason) => say(`Could not copy the picture: ${reason}. Save PNG keeps it as a file instead.`);
  const copyPicture = () => {
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.write !== 'function' || typeof ClipboardItem !== 'function'
        || (typeof ClipboardItem.supports === 'function' && !ClipboardItem.supports('image/png'))) {
      copyFailed('this browser offers no clipboard for pictures here');
      return;
    }
    let item;
    try {
      // The PNG is made now, while the picture is as the user sees it.
      item = new ClipboardItem({ 'image/png': pictureBlob() });
    } catch (error) {
      copyFailed(failure(error).replace(/\.$/, ''));
      return;
    }
    clipboard.write([item]).then(
      () => say('The picture is on the clipboard.'),
      (error) => copyFailed(failure(error).replace(/\.$/, '')));
  };

  const savePicture = () => {
    const name = `zelbrin-atom-n${quantum.value}.png`;
    pictureBlob().then((blob) => {
      const url = URL.createObjectURL(blob);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      say(`Saved the picture as ${name}.`);
    }, (error) => say(`Could not save the picture: ${failure(error)}`));
  };

  // The largest whole number of device pixels per picture pixel that fits.
  const fitPicture = () => {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(Math.min(stage.clientWidth * ratio / canvas.width,
      stage.clientHeight * ratio / canvas.height)));
    canvas.style.width = `${canvas.width * scale / ratio}px`;
    canvas.style.height = `${canvas.height * scale / ratio}px`;
  };

  const attach = () => {
    animateBox.addEventListener('change', modeChanged);
    stepButton.addEventListener('click', step);
    // Every character typed on Step steps, Space included (Space then also
    // clicks it on release, as in the window); Enter clicks it.
    stepButton.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey || e.isComposing || [...e.key].length !== 1) return;
      if (e.key !== ' ') e.preventDefault();
      step();
    });

    canvas.addEventListener('dblclick', togglePeriod);
    canvas.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (!e.repeat) copyPicture();
      } else if (e.key === 'p' || e.key === 'P') {
        e.preventDefault();
        togglePeriod();
        if (!periodBox.hidden) period.input.focus();
      }
    });
    // A click on the period's number hides it; its arrows do not.
    period.input.addEventListener('click', () => { periodBox.hidden = true; });
    period.input.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        periodBox.hidden = true;
        canvas.focus();
      }
    });

    for (const [name, input] of Object.entries(colourInputs)) {
      const set = { background: 'setBackgroundColour', wavefunction: 'setWaveColour', circle: 'setCircleColour' }[name];
      input.addEventListener('change', () => {
        const rgb = rgbFromHex(input.value);
        if (rgb !== null) draw(() => picture[set](rgb));
        showColours();
      });
    }

    byId('copy').addEventListener('click', copyPicture);
    document.addEventListener('keydown', (e) => {
      const editing = e.target instanceof HTMLInputElement && e.target.type === 'number';
      if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === 'c' || e.key === 'C') && !editing
          && document.getSelection().isCollapsed) {
        e.preventDefault();
        copyPicture();
      }
    });
    byId('save').addEventListener('click', savePicture);

    if (document.fullscreenEnabled && document.documentElement.requestFullscreen) {
      fullscreenButton.addEventListener('click', () => {
        const request = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
        request.catch((error) => say(`Full screen is not available: ${failure(error)}`));
      });
      document.addEventListener('fullscreenchange', () => {
        fullscreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
      });
    } else {
      fullscreenButton.hidden = true;
    }

    // About stops the animation first, as in the window.
    byId('about').addEventListener('click', () => {
      stepButton.hidden = false;
      if (animateBox.checked) {
        animateBox.checked = false;
        modeChanged();
      }
      ticker.set(ticker.interval, false);
      aboutBox.showModal();
    });

    document.addEventListener('visibilitychange', () => (document.hidden ? ticker.cancel() : ticker.restart()));
    new ResizeObserver(fitPicture).observe(stage);
    window.addEventListener('resize', fitPicture);
  };

  const start = (core) => {
    picture = new core.AtomPicture();
    const rgba = picture.rgba();
    imageData = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
      picture.width(), picture.height());
    paint();
    showColours();
    attach();  // its ResizeObserver sizes the picture before the first frame
    describe();
    ticker.onTick = step;
    ticker.interval = period.value;
    ticker.enabled = animateBox.checked;
    for (const part of interactive) part.inert = false;
    byId('atom').removeAttribute('aria-busy');
    // The window opens with the focus on its copy button: here, the picture.
    canvas.focus({ preventScroll: true });
    ticker.start();
  };

  // --- Start-up. Its messages, in English; a translation table may give
  // them in the page's language under the same keys (window.zelbrinTexts).
  const StartTexts = {
    noWebAssembly: 'The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).',
    policy: 'The Zelbrin Atom cannot start: this site\'s content security policy forbids WebAssembly (it must allow \'wasm-unsafe-eval\').',
    failed: 'The Zelbrin Atom cannot start: the browser could not load its WebAssembly ({error}).',
  };
  const startText = (key, error = '') => {
    const table = window.zelbrinTexts;
    const text = (table && typeof table[key] === 'string' && table[key]) || StartTexts[key];
    return text.replace('{error}', error);
  };

  byId('no-start').remove();
  for (const part of interactive) part.inert = true;
  // A refusal by the page's policy is in the error's message; in case a
  // browser words it otherwise, also noted from the event it sends.
  let refusedByPolicy = false;
  document.addEventListener('securitypolicyviolation', () => { refusedByPolicy = true; });
  // No picture, so no controls: only the line that says why.
  const cannotStart = (key, error) => {
    for (const part of interactive) part.hidden = true;
    byId('atom').removeAttribute('aria-busy');
    say(startText(key, error));
  };
  if (typeof WebAssembly !== 'object' || typeof createZelbrinCore !== 'function') {
    cannotStart('noWebAssembly');
    return;
  }
  createZelbrinCore().then(start, (error) => {
    const message = failure(error).replace(/\.$/, '');
    const policy = refusedByPolicy || /content.security.policy|\bCSP\b|unsafe-eval/i.test(message);
    cannotStart(policy ? 'policy' : 'failed', message);
  });
})();

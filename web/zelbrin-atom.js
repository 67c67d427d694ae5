// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls and timer over the core's picture. The core draws
// every pixel; this script only decides when, and copies its pixels into the
// canvas. Each control keeps its value here, not in the element: the element
// only shows it, so nothing typed, pasted or scripted into it reaches the core.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  // The page's texts: English is the key; the table (made by text-table.mjs
  // from the Qt Linguist files) lists the English texts once and each
  // language's in the same order, 0 where the English one stands. Numbers go
  // into them as the digits 0-9, as the window does in every language.
  const table = typeof zelbrinTexts === 'object' && zelbrinTexts
    ? zelbrinTexts : { plurals: { en: ['one', 'other'] }, sources: [], texts: { en: [] } };
  const sourceIndex = new Map(table.sources.map((source, at) => [source, at]));
  const Languages = Object.keys(table.texts);
  let language = 'en';
  const languageTag = (code) => code.replace('_', '-');
  const translation = (source) => table.texts[language]?.[sourceIndex.get(source)];
  const fill = (pattern, args, n) => pattern.replace(/%([n1-9])/g,
    (whole, which) => (which === 'n' ? String(n) : String(args[which - 1] ?? whole)));
  const tr = (source, ...args) => {
    const text = translation(source);
    return fill(typeof text === 'string' ? text : source, args);
  };
  // A text with %n takes the plural form for n the language asks for.
  const trn = (source, n, ...args) => {
    const forms = translation(source);
    if (!Array.isArray(forms)) return fill(source, args, n);
    const categories = table.plurals[language] || [];
    const at = categories.indexOf(new Intl.PluralRules(languageTag(language)).select(n));
    return fill(forms[at < 0 ? forms.length - 1 : at], args, n);
  };
  // Marks a text the page translates later, so the table carries it.
  const marked = (source) => source;

  // The first of the wanted languages (tags as navigator.languages gives
  // them) the page has, else one of the same language (pt-PT: pt_BR, any
  // zh: zh_CN, any ar: ar), else English.
  const pickLanguage = (wanted) => {
    for (const tag of wanted) {
      if (typeof tag !== 'string' || tag === '') continue;
      const [primary, region = ''] = tag.toLowerCase().replace(/_/g, '-').split('-');
      const exact = Languages.find((code) => code.toLowerCase() === (region ? `${primary}_${region}` : primary));
      const within = Languages.find((code) => code.split('_')[0].toLowerCase() === primary);
      if (exact || within) return exact || within;
    }
    return 'en';
  };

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
  const caption = byId('caption');
  const motionNote = byId('motion-note');
  const languageMenu = byId('language');

  let picture = null;  // the core's AtomPicture, once loaded
  let imageData = null;  // over the core's RGBA pixels
  // Opaque, as the picture is: the browser need not blend it with the page.
  // Not desynchronized: in Chromium that halves the CPU animating at 25 ms
  // but makes the first picture half as late again (README's figures).
  const context = canvas.getContext('2d', { alpha: false });

  // A status line goes after a while, as it no longer says what is; one that
  // tells why the page cannot work stays.
  const StatusMs = 6000;
  let statusTimer = 0;
  const say = (text, { lasting = false } = {}) => {
    if (statusTimer) clearTimeout(statusTimer);
    statusTimer = 0;
    status.textContent = text;
    if (text && !lasting) statusTimer = setTimeout(() => { statusTimer = 0; status.textContent = ''; }, StatusMs);
  };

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
      for (const arrow of input.parentElement.querySelectorAll('button[data-step]')) {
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

    // The arrows go one increment, Page Up and Page Down ten, Home and End
    // to the ends.
    keyDown(e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const moves = {
        ArrowUp: () => this.stepBy(1),
        ArrowDown: () => this.stepBy(-1),
        PageUp: () => this.stepBy(10),
        PageDown: () => this.stepBy(-10),
        Home: () => this.setValue(this.min),
        End: () => this.setValue(this.max),
      };
      if (Object.hasOwn(moves, e.key)) {
        e.preventDefault();
        moves[e.key]();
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
    held: false,  // while another view shows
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
      if (!this.running || !this.enabled || this.held || document.hidden) return;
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
      if (error) say(tr('The picture could not be drawn: %1', `${error}${error.slice(-1) > '.' ? '.' : ''}`));
    } catch (error) {
      say(tr('The picture could not be drawn: %1', failure(error)));
    }
  };

  const hex = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
  const rgbFromHex = (text) => (/^#[0-9a-f]{6}$/i.test(text) ? parseInt(text.slice(1), 16) : null);

  // The stage around the picture takes its background, so the picture has
  // no frame of another colour.
  const showColours = () => {
    colourInputs.background.value = hex(picture.backgroundColour());
    colourInputs.wavefunction.value = hex(picture.waveColour());
    colourInputs.circle.value = hex(picture.circleColour());
    stage.style.backgroundColor = colourInputs.background.value;
    describe();
  };

  // A colour's everyday name, for the caption: the nearest of a few by hue
  // and lightness. The exact value is in the colour field beside it.
  const colourName = (text) => {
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

  // What the picture shows, changed with n, the colours, the mode and the
  // language, not at every step: the window's text alternative on the
  // picture, and a caption under it that the quantum field also speaks.
  const describe = () => {
    const n = quantum.value;
    const animating = animateBox.checked;
    canvas.setAttribute('aria-label', trn('Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.',
      n, n, 2 * n, animating ? tr('animating') : tr('stopped')));
    const summary = tr('%1, %2; %3. %4',
      trn('n = %n: %n wavelength(s) round the orbit', n),
      trn('%n node(s)', 2 * n),
      tr('%1: the wave, %2: the orbit, %3: the background', colourName(colourInputs.wavefunction.value),
        colourName(colourInputs.circle.value), colourName(colourInputs.background.value)),
      animating ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    caption.textContent = summary;
    quantum.input.setAttribute('aria-valuetext', summary);
  };

  // The window's creation handler again: the new n, the default colours, a
  // full redraw at the phase reached; the period is set again, unchanged.
  const quantumChanged = (n) => {
    ticker.set(period.value, ticker.enabled);
    draw(() => picture.create(n));
    showColours();
  };

  const quantum = new SpinEdit(byId('quantum'), { min: 1, max: 10, increment: 1, onChange: quantumChanged });
  const period = new SpinEdit(byId('period'), {
    min: 25, max: 1000, increment: 25, onChange: (ms) => ticker.set(ms, ticker.enabled),
  });

  const step = () => draw(() => picture.step());

  // Animate checked: the timer runs and Step hides; cleared: the reverse.
  const modeChanged = () => {
    stepButton.hidden = animateBox.checked;
    if (animateBox.checked) motionNote.hidden = true;
    ticker.set(ticker.interval, animateBox.checked);
    describe();
  };

  const togglePeriod = () => { periodBox.hidden = !periodBox.hidden; };

  const pictureBlob = () => new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(tr('the picture could not be made into a PNG')))), 'image/png');
  });

  const failure = (error) => {
    if (error && error.name === 'NotAllowedError') return tr('the browser did not allow it');
    return error && error.message ? error.message : String(error);
  };

  // The picture as it is now, as one PNG. A refusal or a missing clipboard
  // is said in the page, with the way that is left (Save PNG); nothing else
  // changes.
  const copyFailed = (reason) => say(tr('Could not copy the picture: %1. Save PNG keeps it as a file instead.',
    reason.replace(/[.。]$/, '')));
  const copyPicture = () => {
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.write !== 'function' || typeof ClipboardItem !== 'function'
        || (typeof ClipboardItem.supports === 'function' && !ClipboardItem.supports('image/png'))) {
      copyFailed(tr('this browser offers no clipboard for pictures here.'));
      return;
    }
    let item;
    try {
      // The PNG is made now, while the picture is as the user sees it.
      item = new ClipboardItem({ 'image/png': pictureBlob() });
    } catch (error) {
      copyFailed(failure(error));
      return;
    }
    clipboard.write([item]).then(
      () => say(tr('The picture is on the clipboard.')),
      (error) => copyFailed(failure(error)));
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
      // The browser decides whether and where the file goes; it may ask.
      say(tr('Downloading %1…', name));
    }, (error) => say(tr('Could not save the picture: %1', failure(error))));
  };

  // The largest whole number of device pixels per picture pixel that fits;
  // where not even one fits, the picture is shrunk to fit, whole. Beside the
  // controls (the style sheet's wide layout, same query) it fits the stage;
  // above them, the stage's width and the window's height.
  const WideLayout = matchMedia('(orientation: landscape) and (min-width: 600px) and (min-height: 360px)');
  const fitPicture = () => {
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
        togglePeriod();
      } else {
        lastTap = e.timeStamp;
      }
    });
    canvas.addEventListener('dblclick', (e) => {
      if (e.timeStamp - tapToggled >= 2 * DoubleTapMs) togglePeriod();
    });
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
        request.catch((error) => say(tr('Full screen is not available: %1', failure(error))));
      });
      document.addEventListener('fullscreenchange', () => {
        fullscreenButton.dataset.text = document.fullscreenElement ? marked('Leave full screen') : marked('Full screen');
        fullscreenButton.textContent = tr(fullscreenButton.dataset.text);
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
    byId('keys').addEventListener('click', () => byId('keys-box').showModal());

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
    // A system that asks for less motion gets a still wave, and is told why.
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
      animateBox.checked = false;
      motionNote.hidden = false;
      modeChanged();
    }
    ticker.onTick = step;
    ticker.interval = period.value;
    ticker.enabled = animateBox.checked;
    for (const part of interactive) part.inert = false;
    byId('atom').removeAttribute('aria-busy');
    // The window opens with the focus on its copy button: here, the picture,
    // without a ring until the keyboard is used.
    canvas.focus({ preventScroll: true });
    ticker.start();
    // For the explorer's script, which runs after this one: the core, the
    // texts, the period and Animate, and the picture's timer to hold while
    // another view shows.
    window.zelbrinPage = {
      core, tr, trn,
      period: () => period.value,
      animating: () => animateBox.checked,
      hold: (held) => { ticker.held = held; ticker.restart(); },
    };
    document.dispatchEvent(new Event('zelbrin-started'));
  };

  // --- Start-up. Its messages, translated in the table of texts like the
  // rest; the line in the page (#no-start), for when no script runs, stays
  // in English.
  const StartTexts = {
    noWebAssembly: marked('The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).'),
    policy: marked('The Zelbrin Atom cannot start: this site\'s content security policy forbids WebAssembly (it must allow \'wasm-unsafe-eval\').'),
    failed: marked('The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).'),
  };
  const startText = (key, error = '') => tr(StartTexts[key], error);

  byId('no-start').remove();

  // The texts of one language in every element that shows one, the
  // language menu and the document's language and direction.
  const applyLanguage = (code) => {
    language = code;
    document.documentElement.lang = languageTag(code);
    document.documentElement.dir = code === 'ar' ? 'rtl' : 'ltr';
    // A browser that shows a number field's value in the page's numbering
    // system is held to the digits 0-9.
    for (const input of document.querySelectorAll('input[type="number"]')) input.lang = `${languageTag(code)}-u-nu-latn`;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = tr(element.dataset.text);
    for (const element of document.querySelectorAll('[data-text-label]')) {
      element.setAttribute('aria-label', tr(element.dataset.textLabel));
    }
    languageMenu.value = code;
    describe();
    say('');
  };

  // ?lang=xx in the address first, then the browser's languages.
  const asked = new URLSearchParams(location.search).get('lang');
  applyLanguage(pickLanguage([asked, ...(navigator.languages || [navigator.language])]));
  // The menu's choice is kept in the address, so a reload or a shared link
  // keeps it.
  languageMenu.addEventListener('change', () => {
    applyLanguage(pickLanguage([languageMenu.value]));
    const address = new URL(location.href);
    address.searchParams.set('lang', language);
    try {
      history.replaceState(history.state, '', address);
    } catch {
      // An address the browser will not rewrite (some file: pages) only
      // loses the choice on reload.
    }
    fitPicture();
  });
  // The ring round the picture the page focused at load shows once the
  // keyboard is used.
  document.addEventListener('keydown', () => canvas.classList.remove('quiet-focus'), { capture: true, once: true });

  for (const part of interactive) part.inert = true;
  // A refusal by the page's policy is in the error's message; in case a
  // browser words it otherwise, also noted from the event it sends.
  let refusedByPolicy = false;
  document.addEventListener('securitypolicyviolation', () => { refusedByPolicy = true; });
  // No picture, so no controls: only the line that says why.
  const cannotStart = (key, error) => {
    for (const part of [...interactive, caption, motionNote]) part.hidden = true;
    byId('atom').removeAttribute('aria-busy');
    say(startText(key, error), { lasting: true });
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: why n must be whole. The ring and the unrolled orbit for
// any n from 0.5 to 10, built by the core as scenes and painted by
// zelbrinScenePainter, with the cut, the laps and their mean, the unroll, the
// breathing on the classic view's period, the tone, and words for every
// change in a polite live region. Nothing here runs before the classic
// picture is up: the page's script publishes zelbrinPage once it has drawn
// it, and only the view's button, #explore in the address or Escape wire
// anything more.
(() => {
  const byId = (id) => document.getElementById(id);

  const MinN = 0.5;
  const MaxN = 10;
  // A drag that ends this close to a whole number lands on it.
  const SnapN = 0.03;
  const PhaseSteps = 20;  // the classic view's step: π/10
  const CatchUpMs = 200;
  // 11 laps at 110 laps a second are exactly 4410 samples at 44.1 kHz: the
  // buffer loops without a seam.
  const ToneRate = 44100;
  const ToneLoop = 4410;
  const ToneGain = 0.25;

  const init = (page) => {
    const { core, tr, trn } = page;
    const painter = zelbrinScenePainter;
    const atom = byId('atom');
    const view = byId('explore-view');
    const openButton = byId('explore-open');
    const stage = byId('explore-stage');
    const ring = byId('explore-ring');
    const unrolled = byId('explore-unrolled');
    const nField = byId('explore-n');
    const nSlider = byId('explore-n-slider');
    const cutSlider = byId('explore-cut');
    const cutValue = byId('explore-cut-value');
    const lapsField = byId('explore-laps');
    const sumBox = byId('explore-sum');
    const unrollSlider = byId('explore-unroll');
    const animateBox = byId('explore-animate');
    const stepButton = byId('explore-step');
    const listenButton = byId('explore-listen');
    const projectorButton = byId('explore-projector');
    const status = byId('explore-status');

    const state = { n: 4, cut: 0, laps: 1, sum: false, unroll: 1, step: 0, projector: false };
    let shown = false;
    let wired = false;
    const format = painter.formatNumber;
    const colours = () => painter.viewColours(state.projector);

    // --- Words.
    const say = (text) => { status.textContent = text; };
    const nText = () => {
      const n = state.n;
      // Whole or not, and how far out of step, as the core draws it.
      const numbers = core.explorerNumbers(n, state.laps, 1, 1, false);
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
    };
    const lapsText = () => {
      const laps = trn('%n lap(s) round the orbit', state.laps);
      if (!state.sum) return laps;
      const factor = core.explorerNumbers(state.n, state.laps, 1, 1, false)?.lapsFactor ?? 1;
      return tr('%1; %2', laps, tr('mean of %1 laps: %2 × one lap', state.laps, format(factor, 2)));
    };

    // --- Pictures. Each scene is built at its canvas's size in device
    // pixels, so its lines are two device pixels wide at any zoom.
    const contexts = new Map();
    const scenes = {};
    const paintOne = (canvas, builder) => {
      const [width, height] = painter.deviceSize(canvas);
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      if (!contexts.has(canvas)) contexts.set(canvas, canvas.getContext('2d', { alpha: false }));
      const { background, wave, orbit } = colours();
      const scene = painter.read(core.scene(builder, width, height, state.n, state.step * 2 * Math.PI / PhaseSteps,
        state.cut, state.laps, state.sum ? 1 : 0, state.unroll, background, wave, orbit));
      if (!scene) return;
      painter.paint(contexts.get(canvas), scene, tr);
      scenes[builder] = scene;
      // Its text alternative: the scene's own words, which change with n,
      // not with the breathing.
      const words = scene.items.filter((item) => item.kind === 'label').map((item) => painter.labelText(item, tr));
      const name = tr(builder === 'explore' ? 'The wave round the orbit: %1' : 'The orbit unrolled: %1', words.join('; '));
      if (canvas.getAttribute('aria-label') !== name) canvas.setAttribute('aria-label', name);
    };
    const paint = () => {
      if (!shown) return;
      paintOne(ring, 'explore');
      paintOne(unrolled, 'unrolled');
      stage.style.backgroundColor = painter.css(colours().background);
    };

    // --- Controls. Each keeps its value in state; the elements only show it.
    const showN = () => {
      const text = state.n.toFixed(2);
      if (nField.value !== text) nField.value = text;
      nSlider.value = String(state.n);
      nSlider.setAttribute('aria-valuetext', nText());
    };
    const setN = (wanted, { snap = false } = {}) => {
      let n = Math.round(Math.min(MaxN, Math.max(MinN, wanted)) * 100) / 100;
      if (snap && Math.abs(n - Math.round(n)) <= SnapN + 1e-9) n = Math.round(n);
      if (!Number.isFinite(n) || n === state.n) {
        showN();
        return;
      }
      state.n = n;
      showN();
      paint();
      if (sound) playTone();
      say(nText());
    };
    // Up and Down (and on the slider Left and Right) go 0.05, Page Up and
    // Page Down one, Home and End to the ends.
    const nKeys = (e, withSides) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const forward = getComputedStyle(nSlider).direction === 'rtl' ? -1 : 1;
      const by = {
        ArrowUp: 0.05, ArrowDown: -0.05, PageUp: 1, PageDown: -1,
        ...(withSides ? { ArrowRight: 0.05 * forward, ArrowLeft: -0.05 * forward } : {}),
      };
      if (Object.hasOwn(by, e.key)) setN(state.n + by[e.key]);
      else if (e.key === 'Home' && withSides) setN(MinN);
      else if (e.key === 'End' && withSides) setN(MaxN);
      else if (e.key === 'Enter' && !withSides) fieldDone();
      else return;
      e.preventDefault();
    };
    // The field takes the digits 0-9 and one decimal point (a comma reads as one).
    const fieldDone = () => {
      const text = nField.value.trim().replace(',', '.');
      if (/^[0-9]+(\.[0-9]*)?$|^\.[0-9]+$/.test(text)) {
        setN(Number(text));
      } else {
        say(tr('Type a number from 0.5 to 10.'));
      }
      nField.value = state.n.toFixed(2);
    };

    const setCut = (degrees) => {
      const cut = ((Math.round(degrees) % 360) + 360) % 360;
      cutSlider.value = String(cut);
      cutValue.textContent = `${cut}°`;
      if (cut === state.cut) return;
      state.cut = cut;
      paint();
      say(tr('The cut is at %1°; the break goes with it.', cut));
    };
    // The arrows turn the cut 5°, Page Up and Page Down 45°, Home back to 0°.
    const cutKeys = (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const by = { ArrowUp: 5, ArrowRight: 5, ArrowDown: -5, ArrowLeft: -5, PageUp: 45, PageDown: -45 };
      if (Object.hasOwn(by, e.key)) setCut(state.cut + by[e.key]);
      else if (e.key === 'Home') setCut(0);
      else return;
      e.preventDefault();
    };
    // A drag on the ring puts the cut where the pointer is, seen from the
    // ring's centre.
    const cutFromPointer = (e) => {
      const orbit = scenes.explore?.items.find((item) => item.role === 'orbit' && item.kind === 'circle');
      if (!orbit || !ring.clientWidth || !ring.clientHeight) return;
      const x = e.offsetX * ring.width / ring.clientWidth - 0.5;
      const y = e.offsetY * ring.height / ring.clientHeight - 0.5;
      if (x === orbit.centre.x && y === orbit.centre.y) return;
      setCut(Math.atan2(y - orbit.centre.y, x - orbit.centre.x) * 180 / Math.PI);
    };

    const setLaps = (wanted) => {
      const laps = Math.min(10, Math.max(1, Math.round(wanted)));
      lapsField.value = String(laps);
      if (laps === state.laps) return;
      state.laps = laps;
      paint();
      say(lapsText());
    };

    // --- Breathing: the classic view's phase step on its period, ticks on a
    // grid of whole periods, a short stall caught up, a long one not.
    const timer = { handle: 0, due: 0 };
    const stopTimer = () => {
      if (timer.handle) clearTimeout(timer.handle);
      timer.handle = 0;
    };
    const arm = () => {
      timer.handle = setTimeout(() => {
        timer.handle = 0;
        const now = performance.now();
        const period = page.period();
        if (now >= timer.due) {
          const late = now - timer.due;
          const ticks = late < CatchUpMs ? 1 + Math.floor(late / period) : 1;
          state.step = (state.step + ticks) % PhaseSteps;
          paint();
          timer.due = late < CatchUpMs ? timer.due + ticks * period : now + period;
        }
        arm();
      }, Math.max(0, timer.due - performance.now()));
    };
    const startTimer = () => {
      stopTimer();
      if (!shown || !animateBox.checked || document.hidden) return;
      timer.due = performance.now() + page.period();
      arm();
    };
    const step = () => {
      state.step = (state.step + 1) % PhaseSteps;
      paint();
    };

    // --- The tone: one lap of the wave as one period, 110 laps a second.
    // Made only when Listen is pressed (a browser starts sound only after a
    // user's gesture), stopped when the view closes.
    let sound = null;
    const playTone = () => {
      const samples = core.toneSamples(state.n, ToneLoop);
      if (!samples) return;
      const buffer = sound.context.createBuffer(1, ToneLoop, ToneRate);
      const data = buffer.getChannelData(0);
      for (let i = 0; i < ToneLoop; ++i) data[i] = samples[i] / 32768;
      const source = sound.context.createBufferSource();
      source.buffer = buffer;
      source.loop = true;
      source.connect(sound.gain);
      source.start();
      if (sound.source) sound.source.stop();
      sound.source = source;
    };
    const toneText = () => (Number.isInteger(state.n)
      ? tr('Playing the wave: %1 Hz, one pure tone.', 110 * state.n)
      : tr('Playing the wave: it buzzes, with a jump at the join on every lap.'));
    const startSound = () => {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (typeof Context !== 'function') {
        say(tr('This browser cannot play sound here.'));
        return;
      }
      try {
        const context = new Context();
        const gain = context.createGain();
        gain.gain.value = ToneGain;
        gain.connect(context.destination);
        sound = { context, gain, source: null };
        playTone();
        if (context.state === 'suspended') context.resume().catch(() => {});
      } catch {
        stopSound();
        say(tr('This browser cannot play sound here.'));
        return;
      }
      listenButton.setAttribute('aria-pressed', 'true');
      say(toneText());
    };
    const stopSound = () => {
      if (sound) {
        try {
          sound.source?.stop();
        } catch {
          // Never started: nothing to stop.
        }
        sound.context.close().catch(() => {});
      }
      const wasPlaying = sound !== null;
      sound = null;
      listenButton.setAttribute('aria-pressed', 'false');
      return wasPlaying;
    };

    const setProjector = (on) => {
      state.projector = on;
      projectorButton.setAttribute('aria-pressed', String(on));
      paint();
      say(on ? tr('Projector colours: white background, black wave, dark blue orbit.')
        : tr('The colours of the atom\'s picture again.'));
    };

    const wire = () => {
      wired = true;
      nSlider.addEventListener('keydown', (e) => nKeys(e, true));
      nField.addEventListener('keydown', (e) => nKeys(e, false));
      // A drag (or a screen reader's own step) moves in hundredths.
      nSlider.addEventListener('input', () => setN(Number(nSlider.value), { snap: true }));
      nField.addEventListener('beforeinput', (e) => {
        if (e.data && /[^0-9.,]/.test(e.data)) e.preventDefault();
      });
      nField.addEventListener('change', fieldDone);

      cutSlider.addEventListener('keydown', cutKeys);
      cutSlider.addEventListener('input', () => setCut(Number(cutSlider.value)));
      ring.addEventListener('keydown', cutKeys);
      ring.addEventListener('pointerdown', (e) => {
        ring.setPointerCapture(e.pointerId);
        cutFromPointer(e);
      });
      ring.addEventListener('pointermove', (e) => {
        if (ring.hasPointerCapture(e.pointerId)) cutFromPointer(e);
      });

      lapsField.addEventListener('beforeinput', (e) => e.preventDefault());
      lapsField.addEventListener('input', () => setLaps(Number(lapsField.value)));
      lapsField.addEventListener('keydown', (e) => {
        const moves = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10, Home: -10, End: 10 };
        if (e.altKey || e.ctrlKey || e.metaKey || !Object.hasOwn(moves, e.key)) return;
        e.preventDefault();
        setLaps(state.laps + moves[e.key]);
      });
      for (const arrow of lapsField.parentElement.querySelectorAll('button[data-by]')) {
        arrow.addEventListener('pointerdown', (e) => { e.preventDefault(); lapsField.focus(); });
        arrow.addEventListener('click', () => setLaps(state.laps + Number(arrow.dataset.by)));
      }
      sumBox.addEventListener('change', () => {
        state.sum = sumBox.checked;
        paint();
        say(lapsText());
      });
      unrollSlider.addEventListener('input', () => {
        state.unroll = Math.min(1, Math.max(0, Number(unrollSlider.value) || 0));
        paint();
        say(tr('Unrolled: %1 %', Math.round(state.unroll * 100)));
      });

      animateBox.addEventListener('change', () => {
        stepButton.hidden = animateBox.checked;
        startTimer();
        say(animateBox.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
      });
      stepButton.addEventListener('click', step);
      listenButton.addEventListener('click', () => {
        if (stopSound()) say(tr('Sound off.'));
        else startSound();
      });
      projectorButton.addEventListener('click', () => setProjector(!state.projector));
      byId('explore-close').addEventListener('click', () => close());
      view.addEventListener('keydown', (e) => {
        if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
          e.preventDefault();
          close();
        }
      });
      new ResizeObserver(() => paint()).observe(stage);
      document.addEventListener('visibilitychange', () => (document.hidden ? stopTimer() : startTimer()));
      // After the page's own handler has put the new language in place.
      byId('language').addEventListener('change', () => {
        if (!shown) return;
        paint();
        showN();
        say(nText());
      });
      window.addEventListener('pagehide', stopSound);
    };

    const address = (hash) => {
      try {
        history.replaceState(history.state, '', `${location.pathname}${location.search}${hash}`);
      } catch {
        // An address the browser will not rewrite only loses the view on reload.
      }
    };

    const open = () => {
      if (shown) return;
      if (!wired) {
        wire();
        animateBox.checked = page.animating();
        stepButton.hidden = animateBox.checked;
      }
      shown = true;
      page.hold(true);
      atom.classList.add('exploring');
      view.hidden = false;
      showN();
      cutValue.textContent = `${state.cut}°`;
      paint();
      startTimer();
      say(nText());
      nField.focus({ preventScroll: true });
      if (location.hash !== '#explore') address('#explore');
    };

    function close() {
      if (!shown) return;
      shown = false;
      stopTimer();
      stopSound();
      view.hidden = true;
      atom.classList.remove('exploring');
      page.hold(false);
      say('');
      openButton.focus({ preventScroll: true });
      if (location.hash) address('');
    }

    openButton.addEventListener('click', open);
    window.addEventListener('hashchange', () => (location.hash === '#explore' ? open() : close()));
    if (location.hash === '#explore') open();
  };

  if (window.zelbrinPage) init(window.zelbrinPage);
  else document.addEventListener('zelbrin-started', () => init(window.zelbrinPage), { once: true });
})();

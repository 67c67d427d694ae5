// SPDX-License-Identifier: GPL-3.0-or-later
// The Explore view: why n must be whole. The ring and the unrolled orbit for
// any n the core takes, built by the core as scenes, with the cut, the laps
// and their mean, the unroll, the breathing on the classic view's period,
// the tone, and words for every change in a polite live region. Its values
// live in one ViewState, which the atom's numbers follow too; its elements
// only show them. Nothing is wired before the view first opens.

const createExploreView = (page, painter) => {
  const { core, tr, trn } = page;
  const byId = (id) => document.getElementById(id);
  const ranges = painter.ranges;
  // A drag that ends this close to a whole number lands on it.
  const SnapN = 0.03;
  const PhaseSteps = 20;  // the classic view's step: π/10
  // 11 laps at the tone's laps a second are exactly a tenth of a second: the
  // buffer loops without a seam.
  const ToneLoop = ranges.toneSampleRate / 10;
  const ToneGain = 0.25;

  const atom = byId('atom');
  const view = byId('explore-view');
  const openButton = byId('explore-open');
  const stage = byId('explore-stage');
  const ring = byId('explore-ring');
  const nField = byId('explore-n');
  const nSlider = byId('explore-n-slider');
  const cutSlider = byId('explore-cut');
  const cutValue = byId('explore-cut-value');
  const sumBox = byId('explore-sum');
  const unrollSlider = byId('explore-unroll');
  const animateBox = byId('explore-animate');
  const stepButton = byId('explore-step');
  const listenButton = byId('explore-listen');
  const projectorButton = byId('explore-projector');
  const status = byId('explore-status');

  const { quantumNumber: nRange, laps: lapsRange } = ranges;
  const state = new ViewState({
    n: { value: 4, ...nRange },
    cut: { value: 0, min: 0, max: 359, step: 1 },
    laps: { value: 1, ...lapsRange, step: 1 },
    sum: { value: false },
    unroll: { value: 1, min: 0, max: 1 },
    step: { value: 0, min: 0, max: PhaseSteps - 1, step: 1 },
    projector: { value: false },
    shown: { value: false },
  });
  const values = state.values;
  let wired = false;
  const format = painter.formatNumber;
  const colours = () => viewColours(values.projector);

  // --- Words.
  const say = (text) => { status.textContent = text; };
  const nText = () => {
    const n = values.n;
    // Whole or not, and how far out of step, as the core draws it.
    const numbers = core.explorerNumbers(n, values.laps, 1, 1, false);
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
    const laps = trn('%n lap(s) round the orbit', values.laps);
    if (!values.sum) return laps;
    const factor = core.explorerNumbers(values.n, values.laps, 1, 1, false)?.lapsFactor ?? 1;
    return tr('%1; %2', laps, trn('mean of %n lap(s): %2 × one lap', values.laps, values.laps, format(factor, 2)));
  };

  // --- Pictures, each at its canvas's size in device pixels.
  const explorerScene = (builder) => (width, height) => {
    const { background, wave, orbit } = colours();
    return core.scene(builder, width, height, values.n, values.step * 2 * Math.PI / PhaseSteps, values.cut,
      values.laps, values.sum ? 1 : 0, values.unroll, background, wave, orbit);
  };
  const shown = () => values.shown;
  const pictures = [
    new SceneCanvas(ring, { page, painter, build: explorerScene('explore'), shown,
      name: (words) => tr('The wave round the orbit: %1', words) }),
    new SceneCanvas(byId('explore-unrolled'), { page, painter, build: explorerScene('unrolled'), shown,
      name: (words) => tr('The orbit unrolled: %1', words) }),
  ];
  const paint = () => {
    if (!values.shown) return;
    for (const picture of pictures) picture.paint();
    stage.style.backgroundColor = painter.css(colours().background);
  };

  // --- The controls show the state.
  const showN = () => {
    const text = values.n.toFixed(2);
    if (nField.value !== text) nField.value = text;
    nSlider.value = String(values.n);
    nSlider.setAttribute('aria-valuetext', nText());
  };
  const showCut = () => {
    cutSlider.value = String(values.cut);
    cutValue.textContent = `${values.cut}°`;
  };
  const laps = new page.SpinEdit(byId('explore-laps'), { onChange: (k) => state.set({ laps: k }) });

  // What each change is said as; the first that applies.
  const announcements = [
    ['n', nText],
    ['laps', lapsText],
    ['sum', lapsText],
    ['cut', () => tr('The cut is at %1°; the break goes with it.', values.cut)],
    ['unroll', () => tr('Unrolled: %1 %', Math.round(values.unroll * 100))],
    ['projector', () => (values.projector ? tr('Projector colours: white background, black wave, dark blue orbit.')
      : tr('The colours of the atom\'s picture again.'))],
  ];
  state.subscribe((changed) => {
    if (changed.includes('n')) showN();
    if (changed.includes('cut')) showCut();
    laps.follow(values.laps);
    sumBox.checked = values.sum;
    projectorButton.setAttribute('aria-pressed', String(values.projector));
    paint();
    if (changed.includes('n') && sound) playTone();
    const said = announcements.find(([name]) => changed.includes(name));
    if (said && !changed.includes('shown')) say(said[1]());
  });

  const setN = (wanted, { snap = false } = {}) => {
    let n = state.fit('n', wanted);
    if (snap && Math.abs(n - Math.round(n)) <= SnapN + 1e-9) n = Math.round(n);
    if (!state.set({ n }).length) showN();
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
    if (Object.hasOwn(by, e.key)) setN(values.n + by[e.key]);
    else if (e.key === 'Home' && withSides) setN(nRange.min);
    else if (e.key === 'End' && withSides) setN(nRange.max);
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
    nField.value = values.n.toFixed(2);
  };

  const setCut = (degrees) => {
    state.set({ cut: ((Math.round(degrees) % 360) + 360) % 360 });
    showCut();
  };
  // The arrows turn the cut 5°, Page Up and Page Down 45°, Home back to 0°.
  const cutKeys = (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const by = { ArrowUp: 5, ArrowRight: 5, ArrowDown: -5, ArrowLeft: -5, PageUp: 45, PageDown: -45 };
    if (Object.hasOwn(by, e.key)) setCut(values.cut + by[e.key]);
    else if (e.key === 'Home') setCut(0);
    else return;
    e.preventDefault();
  };
  // A drag on the ring puts the cut where the pointer is, seen from the
  // ring's centre.
  const cutFromPointer = (e) => {
    const orbit = pictures[0].scene?.items.find((item) => item.role === 'orbit' && item.kind === 'circle');
    if (!orbit || !ring.clientWidth || !ring.clientHeight) return;
    const x = e.offsetX * ring.width / ring.clientWidth - 0.5;
    const y = e.offsetY * ring.height / ring.clientHeight - 0.5;
    if (x === orbit.centre.x && y === orbit.centre.y) return;
    setCut(Math.atan2(y - orbit.centre.y, x - orbit.centre.x) * 180 / Math.PI);
  };

  // --- Breathing: the classic view's phase step on its period, on the
  // page's ticker while the view shows and Animate is on.
  const breathe = (ticks) => state.set({ step: (values.step + ticks) % PhaseSteps });
  const takeTicks = () => page.ticker.drive(breathe, page.period(), values.shown && animateBox.checked);

  // --- The tone: one lap of the wave as one period. Made only when Listen
  // is pressed (a browser starts sound only after a user's gesture), stopped
  // when the view closes.
  let sound = null;
  const playTone = () => {
    const samples = core.toneSamples(values.n, ToneLoop);
    if (!samples) return;
    const buffer = sound.context.createBuffer(1, ToneLoop, ranges.toneSampleRate);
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
  const toneText = () => (Number.isInteger(values.n)
    ? tr('Playing the wave: %1 Hz, one pure tone.', ranges.toneLapsPerSecond * values.n)
    : tr('Playing the wave: it buzzes, with a jump at the join on every lap.'));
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

  const wireN = () => {
    nSlider.min = String(nRange.min);
    nSlider.max = String(nRange.max);
    nSlider.addEventListener('keydown', (e) => nKeys(e, true));
    nField.addEventListener('keydown', (e) => nKeys(e, false));
    // A drag (or a screen reader's own step) moves in hundredths.
    nSlider.addEventListener('input', () => setN(Number(nSlider.value), { snap: true }));
    nField.addEventListener('beforeinput', (e) => {
      if (e.data && /[^0-9.,]/.test(e.data)) e.preventDefault();
    });
    nField.addEventListener('change', fieldDone);
  };

  const wireCut = () => {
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
  };

  const wire = () => {
    wired = true;
    wireN();
    wireCut();
    sumBox.addEventListener('change', () => state.set({ sum: sumBox.checked }));
    unrollSlider.addEventListener('input', () => state.set({ unroll: Number(unrollSlider.value) || 0 }));
    animateBox.addEventListener('change', () => {
      stepButton.hidden = animateBox.checked;
      takeTicks();
      say(animateBox.checked ? tr('Animating.') : tr('Stopped: Step moves the wave on.'));
    });
    stepButton.addEventListener('click', () => breathe(1));
    listenButton.addEventListener('click', () => {
      if (stopSound()) say(tr('Sound off.'));
      else startSound();
    });
    projectorButton.addEventListener('click', () => state.set({ projector: !values.projector }));
    byId('explore-close').addEventListener('click', () => close());
    view.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        close();
      }
    });
    page.onLanguage(() => {
      if (!values.shown) return;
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
    if (values.shown) return;
    if (!wired) {
      wire();
      animateBox.checked = page.animating();
      stepButton.hidden = animateBox.checked;
    }
    atom.classList.add('exploring');
    view.hidden = false;
    state.set({ shown: true });
    showN();
    showCut();
    takeTicks();
    say(nText());
    nField.focus({ preventScroll: true });
    if (location.hash !== '#explore') address('#explore');
  };

  function close() {
    if (!values.shown) return;
    state.set({ shown: false });
    stopSound();
    view.hidden = true;
    atom.classList.remove('exploring');
    page.backToClassic();
    say('');
    openButton.focus({ preventScroll: true });
    if (location.hash) address('');
  }

  openButton.addEventListener('click', open);
  window.addEventListener('hashchange', () => (location.hash === '#explore' ? open() : close()));
  if (location.hash === '#explore') open();
  return { state, colours, view };
};

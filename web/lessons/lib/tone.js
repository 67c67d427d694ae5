// SPDX-License-Identifier: GPL-3.0-or-later
// The wave as a tone: one lap as one period (the core's samples), looped.
// An audio context is made only when asked (a browser starts sound only
// after a user's gesture) and closed when stopped; a new n fades the old
// tone out as the new one fades in, so that nothing clicks.
export class Tone {
  static Gain = 0.25;
  static FadeSeconds = 0.03;

  constructor(core, { toneSampleRate, toneLapsPerSecond }) {
    Object.assign(this, { core, sampleRate: toneSampleRate, lapsPerSecond: toneLapsPerSecond });
    // 11 laps at the tone's laps a second are a tenth of a second: the
    // buffer loops without a seam.
    this.loop = toneSampleRate / 10;
    this.sound = null;
  }

  get playing() { return this.sound !== null; }

  // Starts the tone of n; false where the browser cannot play sound here.
  start(n) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (typeof Context !== 'function') return false;
    try {
      const context = new Context();
      this.sound = { context, gain: null, source: null };
      this.play(n);
      if (context.state === 'suspended') context.resume().catch(() => {});
    } catch {
      this.stop();
      return false;
    }
    return true;
  }

  // The tone of n in place of the one playing.
  play(n) {
    const { sound, loop } = this;
    const samples = sound && this.core.toneSamples(n, loop);
    if (!samples) return;
    const { context } = sound;
    const buffer = context.createBuffer(1, loop, this.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < loop; ++i) data[i] = samples[i] / 32768;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    const gain = context.createGain();
    const now = context.currentTime;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(Tone.Gain, now + Tone.FadeSeconds);
    source.connect(gain).connect(context.destination);
    source.start(now);
    if (sound.source) Tone.fadeOut(sound.source, sound.gain, now);
    Object.assign(sound, { source, gain });
  }

  static fadeOut(source, gain, now) {
    gain.gain.cancelScheduledValues(now);
    gain.gain.setValueAtTime(gain.gain.value, now);
    gain.gain.linearRampToValueAtTime(0, now + Tone.FadeSeconds);
    source.stop(now + Tone.FadeSeconds);
  }

  // Stops it; whether it was playing.
  stop() {
    const { sound } = this;
    if (!sound) return false;
    try {
      if (sound.source) Tone.fadeOut(sound.source, sound.gain, sound.context.currentTime);
    } catch {
      // Never started: nothing to stop.
    }
    setTimeout(() => sound.context.close().catch(() => {}), 100);
    this.sound = null;
    return true;
  }

  // The tone's frequency for a whole n; null for one that buzzes.
  frequency(n) { return Number.isInteger(n) ? this.lapsPerSecond * n : null; }
}

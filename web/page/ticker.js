// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one timer, the window's: a tick every period while enabled,
// handed to whichever view shows. Ticks are due on a grid of whole periods
// from the last start, read off the clock, so lateness does not add up.
// Ticks missed in a short stall (under CatchUpMs) are taken together when it
// ends, so the count keeps to the clock; after a longer one (a tab in the
// background, a machine asleep) one tick is taken and the grid starts again
// from now: no burst of catching up. A hidden page takes no ticks; shown
// again, it goes on one period later from where it was.
export class Ticker {
  static CatchUpMs = 200;

  constructor() {
    this.interval = 0;
    this.enabled = false;
    this.running = false;
    this.due = 0;
    this.handle = 0;
    this.onTick = () => {};
    document.addEventListener('visibilitychange', () => (document.hidden ? this.cancel() : this.restart()));
  }

  // Any real change starts the period again, as the window's timer does.
  set(interval, enabled) {
    if (interval === this.interval && enabled === this.enabled) return;
    this.interval = interval;
    this.enabled = enabled;
    this.restart();
  }

  // The ticks go to onTick from now on, on a period started afresh.
  drive(onTick, interval, enabled) {
    this.onTick = onTick;
    this.interval = interval;
    this.enabled = enabled;
    this.restart();
  }

  start() {
    this.running = true;
    this.restart();
  }

  restart() {
    this.cancel();
    if (!this.running || !this.enabled || document.hidden) return;
    this.due = performance.now() + this.interval;
    this.arm();
  }

  cancel() {
    if (this.handle) clearTimeout(this.handle);
    this.handle = 0;
  }

  arm() { this.handle = setTimeout(() => this.fire(), Math.max(0, this.due - performance.now())); }

  fire() {
    this.handle = 0;
    const now = performance.now();
    if (now >= this.due) {
      const late = now - this.due;
      const catchUp = late < Ticker.CatchUpMs;
      const ticks = catchUp ? 1 + Math.floor(late / this.interval) : 1;
      this.onTick(ticks);
      this.due = catchUp ? this.due + ticks * this.interval : now + this.interval;
    }
    this.arm();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that shows a scene: built at the canvas's size in device pixels,
// painted by the scene painter, named by the scene's own words, and painted
// again whenever its own box changes (each canvas is watched, not the stage,
// so a picture that shares its room with another is never left stretched).

// A canvas's size in device pixels, within the largest side a scene takes.
const deviceSize = (canvas, { min, max }) => {
  const ratio = window.devicePixelRatio || 1;
  const side = (cssPixels) => Math.min(max, Math.max(min, Math.round(cssPixels * ratio)));
  return [side(canvas.clientWidth), side(canvas.clientHeight)];
};

// The display the pictures are built for, as the look names it: device
// pixels a CSS pixel, and the page's text size against the size its style
// sheet sets (:root, 15 px), so that the pictures' texts grow with both;
// the text scale never below 1, where no text of a picture is under 12 CSS
// px, and each within the core's range (the vocabulary's ranges).
const PageTextPixels = 15;
export const sceneDisplay = ({ pixelRatio, textScale }) => {
  const within = (value, { min, max }) => Math.min(max, Math.max(min, value));
  const scale = parseFloat(getComputedStyle(document.documentElement).fontSize) / PageTextPixels;
  return {
    pixelRatio: within(window.devicePixelRatio || 1, pixelRatio),
    textScale: Number.isFinite(scale) ? within(Math.max(1, scale), textScale) : 1,
  };
};

export class SceneCanvas {
  // build(width, height) gives the flattened scene at that size (null when
  // the core refused); name(words) the canvas's accessible name from the
  // scene's words, or, with `words` (an element), its description there, the
  // canvas being a control with a name of its own; shown() whether it is to
  // be painted now.
  constructor(canvas, { page, painter, build, name, words = null, shown = () => !canvas.hidden }) {
    Object.assign(this, { canvas, page, painter, build, name, words, shown });
    this.context = null;
    this.scene = null;
    new ResizeObserver(() => this.paint()).observe(canvas);
  }

  paint() {
    if (!this.shown()) return null;
    const [width, height] = deviceSize(this.canvas, this.painter.ranges.sceneSide);
    const scene = this.painter.read(this.build(width, height));
    if (!scene) return null;
    if (this.canvas.width !== width) this.canvas.width = width;
    if (this.canvas.height !== height) this.canvas.height = height;
    this.context ??= this.canvas.getContext('2d', { alpha: false });
    this.painter.paint(this.context, scene, this.page.i18n);
    this.scene = scene;
    // Its text alternative: the scene's own words, which change with what it
    // shows, not with the breathing: its description where it has one (the
    // state in words), or else every label.
    const described = scene.items.filter((item) => item.role === 'description');
    const words = (described.length ? described : scene.items.filter((item) => item.kind === 'label'))
      .map((item) => this.painter.labelText(item, this.page.i18n));
    const label = this.name(words.join('; '));
    if (this.words) {
      if (this.words.textContent !== label) this.words.textContent = label;
    } else if (this.canvas.getAttribute('aria-label') !== label) {
      this.canvas.setAttribute('aria-label', label);
    }
    return scene;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the core's scenes on a 2D canvas: reads the flattened scene
// (SceneBinding.cpp describes the layout) and draws it item by item, later
// over earlier, antialiased. Scene coordinates are device pixels (the page
// builds each scene at its canvas's device size), so a line of width 2 is two
// device pixels wide at any devicePixelRatio. Texts go through the page's
// tr(), the English pattern the key; numbers are written with the digits 0-9.
'use strict';

var zelbrinScenePainter = (() => {
  const marked = (source) => source;

  // The scenes' texts by text id, in the core's order (TextPattern).
  const TextPatterns = [
    marked('allowed orbit'),
    marked('not an allowed orbit'),
    marked('comes back in step: the wave joins itself'),
    marked('comes back half a wavelength out of step'),
    marked('comes back %1 of a wavelength out of step'),
    marked('radius and height of the wave not to scale'),
    marked('model'),
    marked('mean of %1 laps: %2 × one lap'),
    marked('2πr = n·λ: %1 = %2 × %3'),
    marked('%1'),
    marked('%1 λ'),
    marked('start'),
    marked('end'),
    marked('hydrogen H (Z = 1)'),
    marked('helium ion He⁺ (Z = 2)'),
    marked('lithium ion Li²⁺ (Z = 3)'),
    marked('n = %1'),
    marked('n = ∞'),
    marked('%1 eV'),
    marked('H'),
    marked('the top, magnified %1×'),
    marked('n = %1 → %2: gives off a photon of %3 eV'),
    marked('n = %1 → %2: takes in a photon of %3 eV'),
    marked('λ = %1 nm in vacuum'),
    marked('λ = %1 nm in air'),
    marked('Lyman series'),
    marked('Balmer series'),
    marked('Paschen series'),
    marked('Brackett series'),
    marked('Pfund series'),
    marked('Humphreys series'),
    marked('ultraviolet'),
    marked('visible'),
    marked('infrared'),
    marked('%1 nm'),
    marked('pick two levels to see the light of a jump'),
    marked('the ring is not to scale; this is'),
    marked('n = %1: r = %2 nm, λ = 2πr/n = %3 nm'),
    marked('%1'),
  ];
  const Kinds = ['polyline', 'circle', 'dot', 'bracket', 'label', 'rectangle'];
  // The core's roles, in order.
  const Roles = ['wave', 'lap', 'sum', 'orbit', 'joinBar', 'node', 'end', 'ghost', 'lambdaBracket', 'caption',
    'level', 'highlight', 'limit', 'reference', 'inset', 'insetLevel', 'jump', 'swatch', 'spectrum', 'lineMark',
    'scaleBar'];
  const HorizontalAligns = ['left', 'center', 'right'];
  const VerticalAligns = ['top', 'middle', 'bottom'];
  const Dashed = 1;
  const Filled = 2;
  const Hatched = 4;
  const HatchSpacing = 6;  // the core's HatchSpacing

  // The flattened scene as plain objects; null for a buffer that does not
  // hold a whole scene.
  const read = (buffer) => {
    if (!buffer || buffer.length < 5 || buffer[0] !== buffer.length) return null;
    const scene = { width: buffer[1], height: buffer[2], background: buffer[3], items: [] };
    let at = 5;
    const take = () => buffer[at++];
    const point = () => ({ x: take(), y: take() });
    for (let i = 0; i < buffer[4] && at + 6 <= buffer.length; ++i) {
      const item = {
        kind: Kinds[take()], role: Roles[take()], index: take(), colour: take(), width: take(), flags: take(),
      };
      item.dashed = (item.flags & Dashed) !== 0;
      if (item.kind === 'polyline') {
        const count = take();
        item.points = [];
        for (let k = 0; k < count; ++k) item.points.push(point());
      } else if (item.kind === 'circle' || item.kind === 'dot') {
        item.centre = point();
        item.radius = take();
        item.filled = (item.flags & Filled) !== 0;
      } else if (item.kind === 'bracket') {
        Object.assign(item, { from: point(), to: point(), side: point(), depth: take() });
      } else if (item.kind === 'label') {
        item.anchor = point();
        item.horizontal = HorizontalAligns[take()];
        item.vertical = VerticalAligns[take()];
        item.text = take();
        const count = take();
        item.args = [];
        for (let k = 0; k < count; ++k) item.args.push({ value: take(), decimals: take() });
      } else if (item.kind === 'rectangle') {
        Object.assign(item, { left: take(), top: take(), w: take(), h: take(), hatch: take() });
        item.hatched = (item.flags & Hatched) !== 0;
      } else {
        return null;
      }
      scene.items.push(item);
    }
    return at === buffer.length && scene.items.length === buffer[4] ? scene : null;
  };

  // At most `decimals` digits after the point, trailing zeros dropped.
  const formatNumber = (value, decimals) => {
    const text = value.toFixed(Math.min(6, Math.max(0, decimals)));
    const trimmed = text.includes('.') ? text.replace(/\.?0+$/, '') : text;
    return trimmed === '-0' ? '0' : trimmed;
  };

  const labelText = (label, tr) => tr(TextPatterns[label.text] ?? '', ...label.args.map(
    (arg) => formatNumber(arg.value, arg.decimals)));

  const css = (rgb) => `#${(rgb >>> 0).toString(16).padStart(6, '0')}`;

  const stroke = (context, item) => {
    context.strokeStyle = css(item.colour);
    context.lineWidth = item.width;
    context.setLineDash(item.dashed ? [4 * item.width, 2 * item.width] : []);
    context.stroke();
  };

  // The points a line needs: a point is left out while every point left out
  // since the last one kept lies within a tenth of a pixel of the chord that
  // replaces them. A wave of many laps then costs the browser a third of its
  // segments to draw, and looks the same.
  const Tolerance = 0.1;
  const needed = (points) => {
    if (points.length < 8) return points;
    const kept = [points[0]];
    let from = 0;
    for (let to = 2; to < points.length; ++to) {
      const a = points[from];
      const dx = points[to].x - a.x;
      const dy = points[to].y - a.y;
      const limit = Tolerance * Math.hypot(dx, dy);
      for (let k = from + 1; k < to; ++k) {
        if (Math.abs((points[k].x - a.x) * dy - (points[k].y - a.y) * dx) > limit) {
          from = to - 1;
          kept.push(points[from]);
          break;
        }
      }
    }
    kept.push(points[points.length - 1]);
    return kept;
  };

  const painters = {
    polyline(context, item) {
      if (item.points.length < 2) return;
      const points = needed(item.points);
      context.beginPath();
      context.moveTo(points[0].x, points[0].y);
      for (let k = 1; k < points.length; ++k) context.lineTo(points[k].x, points[k].y);
      stroke(context, item);
    },
    circle(context, item) {
      context.beginPath();
      context.arc(item.centre.x, item.centre.y, Math.max(0, item.radius), 0, 2 * Math.PI);
      stroke(context, item);
    },
    dot(context, item) {
      context.beginPath();
      context.arc(item.centre.x, item.centre.y, Math.max(0, item.radius), 0, 2 * Math.PI);
      if (!item.filled) {
        stroke(context, item);
        return;
      }
      context.fillStyle = css(item.colour);
      context.fill();
    },
    bracket(context, item) {
      const tick = (p) => ({ x: p.x + item.side.x * item.depth, y: p.y + item.side.y * item.depth });
      const [a, b] = [tick(item.from), tick(item.to)];
      context.beginPath();
      context.moveTo(a.x, a.y);
      context.lineTo(item.from.x, item.from.y);
      context.lineTo(item.to.x, item.to.y);
      context.lineTo(b.x, b.y);
      stroke(context, item);
    },
    label(context, item, tr) {
      context.fillStyle = css(item.colour);
      context.font = `${item.width}px system-ui, sans-serif`;
      context.textAlign = item.horizontal;
      context.textBaseline = item.vertical;
      context.fillText(labelText(item, tr), item.anchor.x, item.anchor.y);
    },
    // Filled; hatched, thin lines rising to the right on a grid fixed to the
    // picture, as the render tool draws them.
    rectangle(context, item) {
      context.fillStyle = css(item.colour);
      context.fillRect(item.left, item.top, item.w, item.h);
      if (!item.hatched) return;
      context.save();
      context.beginPath();
      context.rect(item.left, item.top, item.w, item.h);
      context.clip();
      context.beginPath();
      const bottom = item.top + item.h;
      for (let x = Math.floor((item.left - item.h) / HatchSpacing) * HatchSpacing; x <= item.left + item.w;
        x += HatchSpacing) {
        context.moveTo(x, bottom);
        context.lineTo(x + item.h, item.top);
      }
      context.strokeStyle = css(item.hatch);
      context.lineWidth = 1;
      context.setLineDash([]);
      context.stroke();
      context.restore();
    },
  };

  // Paints the whole scene over the canvas's top left width × height pixels.
  const paint = (context, scene, tr) => {
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = css(scene.background);
    context.fillRect(0, 0, scene.width, scene.height);
    // Scene coordinates are pixel centres.
    context.translate(0.5, 0.5);
    context.lineCap = 'round';
    context.lineJoin = 'round';
    context.direction = 'ltr';
    for (const item of scene.items) painters[item.kind](context, item, tr);
    context.restore();
  };

  // A canvas's size in device pixels, within the largest side a scene takes,
  // so that a scene built at it draws lines two device pixels wide.
  const deviceSize = (canvas) => {
    const ratio = window.devicePixelRatio || 1;
    const side = (cssPixels) => Math.min(8192, Math.max(1, Math.round(cssPixels * ratio)));
    return [side(canvas.clientWidth), side(canvas.clientHeight)];
  };

  // The colours of the Explore view's pictures: the classic view's, or the
  // projector's.
  const ProjectorColours = { background: 0xffffff, wave: 0x000000, orbit: 0x00008b };
  const viewColours = (projector) => {
    if (projector) return ProjectorColours;
    const rgbOf = (id) => {
      const value = document.getElementById(id).value;
      return /^#[0-9a-f]{6}$/i.test(value) ? parseInt(value.slice(1), 16) : 0;
    };
    return { background: rgbOf('background'), wave: rgbOf('wavefunction'), orbit: rgbOf('circle') };
  };

  return { read, paint, labelText, formatNumber, TextPatterns, css, deviceSize, viewColours };
})();

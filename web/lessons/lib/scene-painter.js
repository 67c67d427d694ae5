// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the core's scenes on a 2D canvas context, and nothing else: no
// element, no page. It reads a flattened scene (src/scenes/WireFormat.h) by
// the names the core gives (its vocabulary) and draws it item by item, later
// over earlier, antialiased, keeping the painters' contract of
// src/painter/ScenePainter.h. Scene coordinates are device pixels (a view
// builds each scene at its canvas's device size), so a line of width 2 is
// two device pixels wide at any devicePixelRatio. Texts go through the
// page's tr() and trn(), the English pattern the key; numbers are written
// with the digits 0-9.

// At most `decimals` digits after the point, trailing zeros dropped: the
// plain style, for the page's address and the tests.
const formatNumber = (value, decimals) => {
  const text = value.toFixed(Math.min(6, Math.max(0, decimals)));
  const trimmed = text.includes('.') ? text.replace(/\.?0+$/, '') : text;
  return trimmed === '-0' ? '0' : trimmed;
};

// A text with letters of a right-to-left script is laid out right to left,
// which keeps its numbers with their units; any other left to right.
const RightToLeftLetters = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc]/;

const cssColour = (rgb) => `#${(rgb >>> 0).toString(16).padStart(6, '0')}`;

// The points a line needs: a point is left out while every point left out
// since the last one kept lies within a tenth of a pixel of the chord that
// replaces them. A wave of many laps then costs the browser a third of its
// segments to draw, and looks the same.
const NeededTolerance = 0.1;
const neededPoints = (points) => {
  if (points.length < 8) return points;
  const kept = [points[0]];
  let from = 0;
  for (let to = 2; to < points.length; ++to) {
    const a = points[from];
    const dx = points[to].x - a.x;
    const dy = points[to].y - a.y;
    const limit = NeededTolerance * Math.hypot(dx, dy);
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

// Each kind's reader: the doubles after an item's head, by the wire format.
const ItemReaders = {
  polyline(item, take, point) {
    const count = take();
    item.points = [];
    for (let k = 0; k < count; ++k) item.points.push(point());
  },
  circle(item, take, point) {
    item.centre = point();
    item.radius = take();
  },
  dot(item, take, point, names) {
    ItemReaders.circle(item, take, point);
    item.filled = (item.flags & names.flags.filled) !== 0;
  },
  bracket(item, take, point) { Object.assign(item, { from: point(), to: point(), side: point(), depth: take() }); },
  label(item, take, point, names) {
    item.anchor = point();
    item.horizontal = names.horizontal[take()];
    item.vertical = names.vertical[take()];
    item.text = take();
    const count = take();
    item.args = [];
    for (let k = 0; k < count; ++k) item.args.push({ value: take(), decimals: take() });
    item.wrap = take();
  },
  rectangle(item, take, point, names) {
    Object.assign(item, { left: take(), top: take(), w: take(), h: take(), hatch: take() });
    item.hatched = (item.flags & names.flags.hatched) !== 0;
  },
  band(item, take, point, names) {
    Object.assign(item, { centre: point(), radius: take(), from: point(), to: point() });
    item.straight = (item.flags & names.flags.straight) !== 0;
    const count = take();
    item.stops = [];
    for (let k = 0; k < count; ++k) item.stops.push({ t: take(), colour: take() });
  },
};

// Each kind's painting method.
const PainterMethods = {
  polyline: 'paintPolyline', circle: 'paintCircle', dot: 'paintDot', bracket: 'paintBracket', label: 'paintLabel',
  rectangle: 'paintRectangle', band: 'paintBand',
};

export class ScenePainter {
  constructor(vocabulary) {
    this.names = vocabulary;
    this.contract = vocabulary.painter;
    this.ranges = vocabulary.ranges;
  }

  // The flattened scene as plain objects; null for a buffer that does not
  // hold a whole scene or names what this painter cannot draw.
  read(buffer) {
    if (!buffer || buffer.length < 5 || buffer[0] !== buffer.length) return null;
    const { kinds, roles, flags } = this.names;
    const scene = { width: buffer[1], height: buffer[2], background: buffer[3], items: [] };
    let at = 5;
    const take = () => buffer[at++];
    const point = () => ({ x: take(), y: take() });
    for (let i = 0; i < buffer[4] && at + 6 <= buffer.length; ++i) {
      const item = {
        kind: kinds[take()], role: roles[take()], index: take(), colour: take(), width: take(), flags: take(),
      };
      item.dashed = (item.flags & flags.dashed) !== 0;
      if (!Object.hasOwn(ItemReaders, item.kind) || item.role === undefined) return null;
      ItemReaders[item.kind](item, take, point, this.names);
      scene.items.push(item);
    }
    return at === buffer.length && scene.items.length === buffer[4] ? scene : null;
  }

  // The label's text in the page's language: a counting text takes the form
  // its first argument, the count, asks for. words is { tr, trn, number },
  // number writing a value as the language does (the plain style without it).
  labelText(label, { tr, trn, number = formatNumber }) {
    const text = this.names.texts[label.text];
    if (!text) return '';
    const shown = label.args.map((arg) => number(arg.value, arg.decimals));
    return text.plural ? trn(text.pattern, Math.round(label.args[0]?.value ?? 0), ...shown) : tr(text.pattern, ...shown);
  }

  // Paints the whole scene over the context's top left width × height pixels.
  paint(context, scene, words) {
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = cssColour(scene.background);
    context.fillRect(0, 0, scene.width, scene.height);
    // Scene coordinates are pixel centres.
    context.translate(0.5, 0.5);
    context.lineJoin = 'round';
    context.direction = 'ltr';
    for (const item of scene.items) this[PainterMethods[item.kind]](context, item, words);
    context.restore();
  }

  // The kinds this painter draws, for the test that holds it to the core's.
  draws(kind) { return Object.hasOwn(ItemReaders, kind) && Object.hasOwn(PainterMethods, kind); }

  // Lines end and join round; dashes and brackets end flat.
  stroke(context, item, cap = item.dashed ? 'butt' : 'round') {
    context.strokeStyle = cssColour(item.colour);
    context.lineWidth = item.width;
    context.lineCap = cap;
    context.setLineDash(item.dashed ? [this.contract.dash * item.width, this.contract.gap * item.width] : []);
    context.stroke();
  }

  paintPolyline(context, item) {
    if (item.points.length < 2) return;
    const points = neededPoints(item.points);
    context.beginPath();
    context.moveTo(points[0].x, points[0].y);
    for (let k = 1; k < points.length; ++k) context.lineTo(points[k].x, points[k].y);
    this.stroke(context, item);
  }

  paintCircle(context, item) {
    context.beginPath();
    context.arc(item.centre.x, item.centre.y, Math.max(0, item.radius), 0, 2 * Math.PI);
    this.stroke(context, item);
  }

  paintDot(context, item) {
    context.beginPath();
    context.arc(item.centre.x, item.centre.y, Math.max(0, item.radius), 0, 2 * Math.PI);
    if (!item.filled) {
      this.stroke(context, item);
      return;
    }
    context.fillStyle = cssColour(item.colour);
    context.fill();
  }

  paintBracket(context, item) {
    const tick = (p) => ({ x: p.x + item.side.x * item.depth, y: p.y + item.side.y * item.depth });
    const [a, b] = [tick(item.from), tick(item.to)];
    context.beginPath();
    context.moveTo(a.x, a.y);
    context.lineTo(item.from.x, item.from.y);
    context.lineTo(item.to.x, item.to.y);
    context.lineTo(b.x, b.y);
    this.stroke(context, item, 'butt');
  }

  paintLabel(context, item, words) {
    // A description is the picture's words for a screen reader, never drawn.
    if (item.role === 'description') return;
    const text = this.labelText(item, words);
    context.fillStyle = cssColour(item.colour);
    context.font = `${item.width}px system-ui, sans-serif`;
    context.textAlign = item.horizontal;
    context.textBaseline = item.vertical;
    context.direction = RightToLeftLetters.test(text) ? 'rtl' : 'ltr';
    // Each row aligned as the label is, the block's aligned edge on the anchor.
    const rows = this.rows(context, text, item.wrap);
    const step = this.contract.rowSpacing * item.width;
    const first = item.vertical === 'top' ? 0 : item.vertical === 'middle' ? -((rows.length - 1) * step) / 2
      : -(rows.length - 1) * step;
    rows.forEach((row, i) => context.fillText(row, item.anchor.x, item.anchor.y + first + i * step));
  }

  // The words laid greedily into rows no wider than `wrap` (one row where it is 0).
  rows(context, text, wrap) {
    if (!(wrap > 0) || context.measureText(text).width <= wrap) return [text];
    const rows = [];
    let row = '';
    for (const word of text.split(' ')) {
      const longer = row ? `${row} ${word}` : word;
      if (row && context.measureText(longer).width > wrap) {
        rows.push(row);
        row = word;
      } else {
        row = longer;
      }
    }
    rows.push(row);
    return rows;
  }

  // Filled; hatched, thin lines rising to the right on a grid fixed to the
  // picture, as the render tool draws them.
  paintRectangle(context, item) {
    context.fillStyle = cssColour(item.colour);
    context.fillRect(item.left, item.top, item.w, item.h);
    if (!item.hatched) return;
    context.save();
    context.beginPath();
    context.rect(item.left, item.top, item.w, item.h);
    context.clip();
    context.beginPath();
    const bottom = item.top + item.h;
    const spacing = this.contract.hatchSpacing;
    for (let x = Math.floor((item.left - item.h) / spacing) * spacing; x <= item.left + item.w; x += spacing) {
      context.moveTo(x, bottom);
      context.lineTo(x + item.h, item.top);
    }
    context.strokeStyle = cssColour(item.hatch);
    context.lineWidth = this.contract.hatchWidth;
    context.lineCap = 'round';
    context.setLineDash([]);
    context.stroke();
    context.restore();
  }

  // A band whose colour changes along it: a conic gradient round its circle
  // (from 3 o'clock clockwise, as the canvas turns), or a linear one along
  // its line; one stroke either way, its ends flat.
  paintBand(context, item) {
    if (!item.stops.length) return;
    const { centre, from, to } = item;
    const gradient = item.straight ? context.createLinearGradient(from.x, from.y, to.x, to.y)
      : context.createConicGradient(0, centre.x, centre.y);
    for (const stop of item.stops) gradient.addColorStop(Math.min(1, Math.max(0, stop.t)), cssColour(stop.colour));
    context.beginPath();
    if (item.straight) {
      context.moveTo(from.x, from.y);
      context.lineTo(to.x, to.y);
    } else {
      context.arc(centre.x, centre.y, Math.max(0, item.radius), 0, 2 * Math.PI);
    }
    context.strokeStyle = gradient;
    context.lineWidth = item.width;
    context.lineCap = 'butt';
    context.setLineDash([]);
    context.stroke();
  }

  formatNumber(value, decimals) { return formatNumber(value, decimals); }

  css(rgb) { return cssColour(rgb); }
}

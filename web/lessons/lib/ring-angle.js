// SPDX-License-Identifier: GPL-3.0-or-later
// An angle round a ring as a slider takes it, for the cut and the marker:
// its keys, and a drag on the ring's canvas, seen from the ring's centre.

// The cut on the ring: the arrows 5°, Page Up and Page Down 45°, Home 0°;
// the same for the two waves' marker.
export const AngleKeys = { ArrowUp: 5, ArrowRight: 5, ArrowDown: -5, ArrowLeft: -5, PageUp: 45, PageDown: -45 };

// An angle once round, in whole degrees from 0 to 359.
export const onceRound = (degrees) => ((Math.round(degrees) % 360) + 360) % 360;

// The angle a pointer on a ring's canvas makes with the ring's centre, seen
// from 3 o'clock and growing clockwise; null off any ring.
export const angleAt = (e, picture) => {
  const { canvas, scene } = picture;
  const orbit = scene?.items.find((item) => item.role === 'orbit' && item.kind === 'circle');
  if (!orbit || !canvas.clientWidth || !canvas.clientHeight) return null;
  const x = e.offsetX * canvas.width / canvas.clientWidth - 0.5;
  const y = e.offsetY * canvas.height / canvas.clientHeight - 0.5;
  if (x === orbit.centre.x && y === orbit.centre.y) return null;
  return Math.atan2(y - orbit.centre.y, x - orbit.centre.x) * 180 / Math.PI;
};

// The angle's keys on a slider or a ring.
export const angleKeys = (element, setAngle, current) => element.addEventListener('keydown', (e) => {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  if (Object.hasOwn(AngleKeys, e.key)) setAngle(current() + AngleKeys[e.key]);
  else if (e.key === 'Home') setAngle(0);
  else return;
  e.preventDefault();
});

// A ring's canvas as a slider of an angle: its keys, and a drag on it.
export const wireRing = (ring, picture, setAngle, current) => {
  angleKeys(ring, setAngle, current);
  const fromPointer = (e) => {
    const angle = angleAt(e, picture);
    if (angle !== null) setAngle(angle);
  };
  ring.addEventListener('pointerdown', (e) => {
    ring.setPointerCapture(e.pointerId);
    fromPointer(e);
  });
  ring.addEventListener('pointermove', (e) => {
    if (ring.hasPointerCapture(e.pointerId)) fromPointer(e);
  });
};

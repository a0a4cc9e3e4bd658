// The drawn map's geometry: marker sizes, the fitted view of a layout, the
// scale bar, marker initials and which names get a label.

export interface ViewTransform {
  k: number;
  x: number;
  y: number;
}

export interface Point {
  x: number;
  y: number;
}

/** Marker side in pixels. */
export function markerSize(photoSize: "large" | undefined): number {
  return photoSize === "large" ? 84 : 40;
}

/** Where the drawn area lies in the view (left edge past the side panel). */
export const AREA_LEFT = 466;
const AREA_RIGHT_MARGIN = 110;
const AREA_BOTTOM_MARGIN = 130;

/** The view that fits the layout's positions into the area, centre on centre. */
export function fittedView(positions: readonly Point[], width: number, height: number, timelineHeight = 16): ViewTransform {
  const areaW = Math.max(200, width - AREA_LEFT - AREA_RIGHT_MARGIN);
  const top = timelineHeight + 40;
  const areaH = Math.max(200, height - top - AREA_BOTTOM_MARGIN);
  const cx = AREA_LEFT + areaW / 2;
  const cy = top + areaH / 2;
  if (positions.length === 0) return { k: 1, x: cx, y: cy };
  let minX = Infinity;
  let maxX = -Infinity;
  let minY = Infinity;
  let maxY = -Infinity;
  for (const p of positions) {
    minX = Math.min(minX, p.x);
    maxX = Math.max(maxX, p.x);
    minY = Math.min(minY, p.y);
    maxY = Math.max(maxY, p.y);
  }
  const k = positions.length < 2 ? 1 : Math.min(areaW / Math.max(maxX - minX, 1e-9), areaH / Math.max(maxY - minY, 1e-9));
  return { k, x: cx - ((minX + maxX) / 2) * k, y: cy - ((minY + maxY) / 2) * k };
}

export function toScreen(p: Point, t: ViewTransform): Point {
  return { x: p.x * t.k + t.x, y: p.y * t.k + t.y };
}

export function toWorld(p: Point, t: ViewTransform): Point {
  return { x: (p.x - t.x) / t.k, y: (p.y - t.y) / t.k };
}

/** Two views as the same, to the pixel's thousandth. */
export function sameView(a: ViewTransform, b: ViewTransform): boolean {
  return Math.abs(a.k - b.k) <= 1e-9 * Math.max(1, Math.abs(a.k)) && Math.abs(a.x - b.x) < 1e-3 && Math.abs(a.y - b.y) < 1e-3;
}

/**
 * What carries a plane drawn for view `from` to where view `to` shows it: screen points scale by `s`
 * about the origin, then move by (dx, dy).
 */
export function planeShift(from: ViewTransform, to: ViewTransform): { s: number; dx: number; dy: number } {
  const s = to.k / from.k;
  return { s, dx: to.x - s * from.x, dy: to.y - s * from.y };
}

/** Zooms by `factor` about a screen point, which stays where it is. */
export function zoomAbout(t: ViewTransform, factor: number, at: Point): ViewTransform {
  return { k: t.k * factor, x: at.x - (at.x - t.x) * factor, y: at.y - (at.y - t.y) * factor };
}

/** The scale bar for D pixels per displayed unit: the first of 1, 2, 5, 10 × 10^n that is at least 0.6 of 120 px. */
export function scaleBar(pxPerUnit: number): { value: number; px: number } | null {
  if (!(pxPerUnit > 0) || !Number.isFinite(pxPerUnit)) return null;
  const r = 120 / pxPerUnit;
  const h = 10 ** Math.floor(Math.log10(r));
  const value = [1, 2, 5, 10].map((m) => m * h).find((v) => v >= 0.6 * r) ?? h;
  return { value: Number(value.toPrecision(12)), px: value * pxPerUnit };
}

/** A marker's initials: a leading "the " dropped, the first letters of the first two words, upper case. */
export function initials(name: string): string {
  const words = name
    .trim()
    .replace(/^the\s+/i, "")
    .split(/\s+/)
    .filter((w) => w !== "");
  return words
    .slice(0, 2)
    .map((w) => [...w][0]!)
    .join("")
    .toUpperCase();
}

export interface LabelCandidate {
  name: string;
  at: Point;
  selected: boolean;
  present: boolean;
  scenes: number;
}

/** The names that get a label under their marker: selected first, then present, then more scenes, then by name; a label overlapping one drawn is left out (never the selected one's). */
export function placedLabels(candidates: readonly LabelCandidate[], marker: number): Set<string> {
  const order = [...candidates].sort(
    (a, b) =>
      Number(b.selected) - Number(a.selected) ||
      Number(b.present) - Number(a.present) ||
      b.scenes - a.scenes ||
      a.name.localeCompare(b.name),
  );
  const boxes: { x0: number; x1: number; y0: number; y1: number }[] = [];
  const out = new Set<string>();
  for (const c of order) {
    const w = Math.min(180, 6.6 * c.name.length + 10);
    const box = { x0: c.at.x - w / 2, x1: c.at.x + w / 2, y0: c.at.y + marker / 2 + 2, y1: c.at.y + marker / 2 + 18 };
    const clash = boxes.some((b) => box.x0 < b.x1 && box.x1 > b.x0 && box.y0 < b.y1 && box.y1 > b.y0);
    if (clash && !c.selected) continue;
    boxes.push(box);
    out.add(c.name);
  }
  return out;
}

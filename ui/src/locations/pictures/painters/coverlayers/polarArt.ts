// The polar desert's own layer: frozen lakes or the edge of an ice sheet,
// and the frost-sorted polygons of its ground.

import { LK, SO, hash, rngOf, seedOf } from "../..";
import { n1, pointsText } from "../format";
import { edgeMask, fadedLine, type LinePoint } from "../lines";
import { TAU, cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { onGround } from "./layerKit";

const CELL = 0.12;

/** The polygon network: cell edges of a jittered grid, drawn as short faded strokes. */
function polygons(frame: PainterFrame, at: ReturnType<typeof onGround>["at"]): string {
  const out: string[] = [];
  const n = Math.ceil(1 / CELL);
  const centre = (i: number, j: number): [number, number] => [
    (i + 0.5 + 0.5 * (hash(i + SO, j + 3.5) - 0.5)) * CELL,
    (j + 0.5 + 0.5 * (hash(j - SO, i + 1.5) - 0.5)) * CELL,
  ];
  const attrs = `fill="none" stroke="rgb(88,80,72)" stroke-width="${n1(Math.max(0.5, 0.005 * frame.R))}"`;
  for (let i = -n; i < n; i++)
    for (let j = -n; j < n; j++) {
      const [x0, y0] = centre(i, j);
      if (hypot(x0, y0) > 0.98) continue;
      // Edges halfway to the right and lower neighbours, so each edge is drawn once.
      for (const [a, b] of [
        [1, 0],
        [0, 1],
      ] as const) {
        const [x1, y1] = centre(i + a, j + b);
        const mx = (x0 + x1) / 2;
        const my = (y0 + y1) / 2;
        const dx = -(y1 - y0) / 2;
        const dy = (x1 - x0) / 2;
        const pts: LinePoint[] = [-1, 0, 1].map((t) => {
          const x = mx + 0.5 * t * dx;
          const y = my + 0.5 * t * dy;
          const p = at(x, y);
          return [p.x, p.y, Math.min(1, hypot(x, y))];
        });
        out.push(fadedLine(pts, attrs));
      }
    }
  return out.join("");
}

export function polarArt(_kind: string, frame: PainterFrame): string {
  const { cam, at } = onGround("polardesert", frame);
  const out: string[] = [];
  if (LK.pattern !== "Plain") out.push(polygons(frame, at));
  if (LK.pice === "Glacier edge") {
    // The ice sheet's edge: a white cliff along the far side.
    const top: number[] = [];
    const foot: number[] = [];
    for (let i = 0; i <= 24; i++) {
      const x = -1 + i / 12;
      const y = -0.55 - 0.08 * sin(4 * x + 1) - 0.5 * (1 - Math.min(1, Math.abs(x)));
      const p = at(x, y, 0.06);
      const q = at(x, y);
      top.push(p.x, p.y);
      foot.unshift(q.x, q.y);
    }
    const back: number[] = [];
    for (let i = 24; i >= 0; i--) {
      const x = -1 + i / 12;
      const p = at(x, -1.2, 0.06);
      back.push(p.x, p.y);
    }
    out.push(`<polygon points="${pointsText([...top, ...back])}" fill="rgb(228,236,244)"/>`);
    out.push(`<polygon points="${pointsText([...top, ...foot])}" fill="rgb(170,196,222)"/>`);
  } else if (LK.pice !== "None") {
    const g = rngOf(seedOf("polardesert.lakes", LK.seed));
    for (let i = 0; i < 4; i++) {
      const r = 0.65 * Math.sqrt(g());
      const a = TAU * g();
      const cx = r * cos(a);
      const cy = r * sin(a);
      const size = 0.06 + 0.07 * g();
      const ring: number[] = [];
      for (let k = 0; k < 20; k++) {
        const t = (TAU * k) / 20;
        const rr = size * (1 + 0.15 * sin(3 * t + 7 * a));
        const p = at(cx + 1.4 * rr * cos(t), cy + rr * sin(t));
        ring.push(p.x, p.y);
      }
      out.push(
        `<polygon points="${pointsText(ring)}" fill="rgb(196,214,228)" stroke="rgb(232,240,246)" stroke-width="${n1(Math.max(0.5, 0.006 * frame.R))}"/>`,
      );
    }
  }
  const mask = edgeMask("polarEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#polarEdge)">${out.join("")}</g>`;
}

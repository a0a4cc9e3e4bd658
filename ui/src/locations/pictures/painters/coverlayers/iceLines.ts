// Glacier ice's lines: crevasses across the ice where it cracks as it
// flows, and dark stripes of rock carried down along it.

import { KP, LK, rngOf, seedOf } from "../..";
import { n1 } from "../format";
import { edgeMask, fadedLine, type LinePoint } from "../lines";
import { cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { onGround, optionIndex } from "./layerKit";

const CREVASSES = ["Few", "Some", "Many"];
const MORAINES = ["None", "One", "Two", "Three"];
/** The stripes' places across the ice (in units of its half-width) for one, two and three stripes. */
const STRIPES: readonly (readonly number[])[] = [[], [0], [-0.45, 0.45], [-0.6, 0, 0.6]];
const HALF = 0.42;

/** The unit-disc point at (u along the ice, v across it), the inverse of the ground's turn and bend. */
export function icePoint(u: number, v: number): [number, number] {
  const a = 0.25 * (KP.p[2] ?? 0);
  const vb = v + 0.12 * sin(1.6 * u + (KP.p[0] ?? 0));
  const c = cos(a);
  const s = sin(a);
  return [u * c - vb * s, u * s + vb * c];
}

export function iceLines(_kind: string, frame: PainterFrame): string {
  const { cam, at } = onGround("glacierice", frame);
  const out: string[] = [];
  const stroke = n1(Math.max(0.6, 0.006 * frame.R));
  for (const f of STRIPES[optionIndex(LK.moraines, MORAINES, "Two")]!) {
    const pts: LinePoint[] = [];
    for (let i = 0; i <= 40; i++) {
      const u = -1 + i / 20;
      const [x, y] = icePoint(u, f * HALF);
      const p = at(x, y, 0.002);
      pts.push([p.x, p.y, Math.min(1, hypot(x, y))]);
    }
    out.push(fadedLine(pts, `fill="none" stroke="rgb(92,86,82)" stroke-width="${n1(Math.max(1, 0.02 * frame.R))}" stroke-linecap="round"`));
  }
  const count = [7, 14, 26][optionIndex(LK.crevasses, CREVASSES, "Some")]!;
  const g = rngOf(seedOf("glacierice.crevasses", LK.seed));
  for (let i = 0; i < count; i++) {
    const u = -0.8 + 1.6 * g();
    const v = (g() - 0.5) * 1.4 * HALF;
    const len = (0.08 + 0.12 * g()) * HALF;
    const pts: LinePoint[] = [];
    for (let j = 0; j <= 4; j++) {
      const [x, y] = icePoint(u + 0.02 * sin(3 * j + i), v - len + (len * j) / 2);
      const p = at(x, y);
      pts.push([p.x, p.y, Math.min(1, hypot(x, y))]);
    }
    out.push(fadedLine(pts, `fill="none" stroke="rgb(70,104,140)" stroke-width="${stroke}" stroke-linecap="round"`));
  }
  const mask = edgeMask("iceEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#iceEdge)">${out.join("")}</g>`;
}

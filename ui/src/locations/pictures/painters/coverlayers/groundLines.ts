// The ash plain's gullies: rain has cut branching channels down its slope.

import { KP, LK, rngOf, seedOf } from "../..";
import { n1 } from "../format";
import { edgeMask, fadedLine, type LinePoint } from "../lines";
import { cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { onGround, optionIndex } from "./layerKit";

const GULLIES = ["Few", "Some", "Many"];

export function groundLines(_kind: string, frame: PainterFrame): string {
  const { cam, at } = onGround("ashplain", frame);
  const a = 0.3 * (KP.p[2] ?? 0);
  const c = cos(a);
  const s = sin(a);
  // The ground rises along u, so gullies run from high u down towards low u.
  const toXY = (u: number, v: number): [number, number] => [u * c - v * s, u * s + v * c];
  const count = [3, 6, 11][optionIndex(LK.gullies, GULLIES, "Some")]!;
  const g = rngOf(seedOf("ashplain.gullies", LK.seed));
  const out: string[] = [];
  const width = Math.max(0.8, 0.012 * frame.R);
  for (let i = 0; i < count; i++) {
    let v = (g() - 0.5) * 1.6;
    const u0 = 0.5 + 0.4 * g();
    const pts: LinePoint[] = [];
    for (let j = 0; j <= 20; j++) {
      const u = u0 - j * 0.07;
      v += (g() - 0.5) * 0.04;
      const [x, y] = toXY(u, v);
      const p = at(x, y, -0.002);
      pts.push([p.x, p.y, Math.min(1, hypot(x, y))]);
      if (j === 8 && g() < 0.6) {
        // A side branch joins halfway down.
        const side: LinePoint[] = [pts[pts.length - 1]!];
        let w = v;
        for (let k = 1; k <= 6; k++) {
          w += 0.035;
          const [bx, by] = toXY(u + 0.05 * k, w);
          const q = at(bx, by, -0.002);
          side.push([q.x, q.y, Math.min(1, hypot(bx, by))]);
        }
        out.push(fadedLine(side, `fill="none" stroke="rgb(60,56,54)" stroke-width="${n1(0.6 * width)}" stroke-linecap="round"`));
      }
    }
    out.push(fadedLine(pts, `fill="none" stroke="rgb(56,52,50)" stroke-width="${n1(width)}" stroke-linecap="round"`));
  }
  const mask = edgeMask("ashEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#ashEdge)">${out.join("")}</g>`;
}

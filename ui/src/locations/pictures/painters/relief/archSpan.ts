// The natural arch's span: a curved band of rock between its two feet,
// drawn as solids over the relief.

import { KP } from "../..";
import { scale } from "../format";
import { PI, pow, sin, cos } from "../math";
import type { PreparedPalette } from "../palettes";
import type { PainterFrame, Solid } from "../painterTypes";
import { builtFaces } from "../solids";

/** The span's solids: `segments` pieces along a half-circle from foot to foot. */
export function archSolids(pal: PreparedPalette, segments: number): Solid[] {
  const ring = (t: number) => {
    const a = (PI * t) / segments;
    const n = sin(a);
    const x = -0.62 * cos(a);
    const th = 0.13 - 0.06 * n;
    const mid = 0.06 + 0.87 * pow(n, 0.62);
    return { x, bottom: mid - th / 2 - 0.1 * pow(1 - n, 3), top: mid + th / 2, hd: 0.04 + 0.05 * (1 - n) ** 2 };
  };
  const list: Solid[] = [];
  const banded = pal.bands > 0;
  for (let t = 0; t < segments; t++) {
    const p = ring(t);
    const q = ring(t + 1);
    const topColour = banded && t % 2 === 1 ? scale(pal.high, 0.92) : pal.high;
    list.push(
      [
        [
          [p.x, -p.hd, p.top],
          [q.x, -q.hd, q.top],
          [q.x, q.hd, q.top],
          [p.x, p.hd, p.top],
        ],
        topColour,
      ],
      [
        [
          [p.x, p.hd, p.bottom],
          [q.x, q.hd, q.bottom],
          [q.x, -q.hd, q.bottom],
          [p.x, -p.hd, p.bottom],
        ],
        scale(pal.mid, 0.6),
      ],
      [
        [
          [p.x, -p.hd, p.bottom],
          [q.x, -q.hd, q.bottom],
          [q.x, -q.hd, q.top],
          [p.x, -p.hd, p.top],
        ],
        pal.mid,
      ],
      [
        [
          [q.x, q.hd, q.bottom],
          [p.x, p.hd, p.bottom],
          [p.x, p.hd, p.top],
          [q.x, q.hd, q.top],
        ],
        scale(pal.mid, 0.85),
      ],
    );
  }
  return list;
}

/** The arch's extra layer. */
export function archArt(frame: PainterFrame): string {
  const pal = KP.pal as PreparedPalette | undefined;
  if (!pal) return "";
  return builtFaces(archSolids(pal, frame.fine ? 22 : 12), { ...frame, zScale: frame.H / frame.R }).svg;
}

// The kinds' own tints after the palette: glacier tongues, a crater lake,
// caldera and gully floors and the valley's river or lake.

import { KP, LK, mixc, sstep } from "..";
import { angd, atan2, hypot } from "./math";

const abs = Math.abs;
import type { Rgb } from "./painterTypes";
import { D } from "./shapes/shapeKit";
import { onCalderaFloor, valleyOffset, type VolcanoShape } from "./shapes";
import { stretch } from "./shapes/stretch";

const WATER: Rgb = [44, 92, 128];

/** The colour of a relief face after its kind's tint; m is the relative height, (x, y) the face centre, r its radius. */
export function landTint(kind: string, c: Rgb, m: number, r: number, x: number, y: number): Rgb {
  switch (kind) {
    case "glacier": {
      const a = atan2(y, x);
      let s = 0;
      for (const t of (KP.tongues as number[] | undefined) ?? [])
        s = Math.max(s, 1 - sstep(0.12 * (1 - r) + 0.08, 0.2 * (1 - r) + 0.14, abs(angd(a, t))));
      s *= sstep(0.08, 0.2, r) * (1 - sstep(0.7, 0.88, r));
      return s > 0 ? mixc(c, [214, 230, 244], 0.8 * s) : c;
    }
    case "volcano": {
      const v = KP.volcano as VolcanoShape | undefined;
      if (LK.crater !== "Lake" || !v) return c;
      const [u, w] = stretch(x - v.cx, y - v.cy, v.angle, v.st);
      return hypot(u, w) < 0.85 * v.cr ? [56, 120, 132] : c;
    }
    case "caldera":
      if (LK.floor === "Lake" || m >= 0.14 || !KP.caldera || !onCalderaFloor(KP, x, y)) return c;
      return LK.floor === "Wooded" ? [56, 84, 50] : [150, 132, 104];
    case "canyon":
    case "gorge":
      return LK.floor === "Dry" && m < 0.06 ? [190, 164, 120] : c;
    case "valley": {
      if (LK.floor !== "River" && LK.floor !== "Lake") return c;
      const { u, o, half } = valleyOffset(x, y);
      if (LK.floor === "River") return abs(o) < 0.08 * half ? WATER : c;
      const lu = (u - D(0.6, 8)) / 0.3;
      const lo = o / (0.45 * half);
      return lu * lu + lo * lo < 1 ? WATER : c;
    }
    default:
      return c;
  }
}

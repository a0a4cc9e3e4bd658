// Trees and bushes standing on wooded or scrubby relief, and the smoke of
// a smoking volcano (fine pictures only).

import { LK, SO, hash } from "../..";
import { Camera } from "../camera";
import { n1, n2 } from "../format";
import { height } from "../height";
import { isCut } from "../kindTexts";
import { TAU, cos, sin, hypot, atan2 } from "../math";
import { MESHES } from "../mesh";
import type { PreparedPalette } from "../palettes";
import type { PainterFrame } from "../painterTypes";
import { edgeFade } from "../camera";
import { paletteOf } from "../faceColour";
import { heightNormaliser } from "./draw";
import { sprite } from "../sprites";
import { KP } from "../..";

function ground(kind: string, x: number, y: number): number {
  return height(kind, hypot(x, y), atan2(y, x));
}

/** Bank and cover sprites of a relief kind; empty in thumbnails. */
export function landProps(kind: string, frame: PainterFrame): string {
  if (!frame.fine) return "";
  const out: string[] = [];
  const pal = (KP.pal as PreparedPalette | undefined) ?? paletteOf(kind);
  const wooded = LK.cover === "Wooded" || (kind === "caldera" && LK.floor === "Wooded");
  const scrub = LK.cover === "Scrub";
  const mesh = MESHES(kind, true);
  const u = heightNormaliser(kind, mesh);
  const cam = new Camera(frame, frame.H / u);
  if (pal && (wooded || scrub)) {
    const name = wooded ? "tree" : "bush";
    const wanted = wooded ? 190 : 150;
    const base = Math.max(6, 0.095 * frame.R) * 0.42;
    const tilt = Math.max(0.25, sin(frame.tilt));
    const placed: { d: number; text: string }[] = [];
    for (let s = 0, j = 0; s < wanted; s++) {
      for (let tries = 0; tries < 5; tries++, j++) {
        const r = 0.92 * Math.sqrt(hash(j + 31 * SO, 5.3));
        const a = TAU * hash(j + 31 * SO, 1.7);
        const x = r * cos(a);
        const y = r * sin(a);
        const z = ground(kind, x, y);
        const m = (z - mesh.lo) / u;
        if (pal.water !== undefined && m < pal.water) continue;
        const slope = Math.abs(ground(kind, x + 0.02, y) - z) + Math.abs(ground(kind, x, y + 0.02) - z);
        const calderaFloor = kind === "caldera" && LK.floor === "Wooded" && m < 0.14 && r < 0.5;
        const fits = isCut(kind) ? m > 0.85 || m < 0.12 : calderaFloor || (m < 0.4 && slope / u < 0.06);
        if (!fits) continue;
        const p = cam.project(x, y, z);
        placed.push({ d: p.d, text: sprite(name, p.x, p.y, base * (0.8 + 0.4 * hash(j, 9.9)) * p.k, tilt, n2(edgeFade(r)), hash(j, 4.4)) });
        j++;
        break;
      }
    }
    placed.sort((p, q) => q.d - p.d);
    for (const p of placed) out.push(p.text);
  }
  if (kind === "volcano" && LK.crater === "Smoking") {
    const v = KP.volcano as { cx: number; cy: number } | undefined;
    const vx = v?.cx ?? 0;
    const vy = v?.cy ?? 0;
    const top = cam.project(vx, vy, ground(kind, vx, vy));
    for (let i = 0; i < 6; i++) {
      const rise = (8 + 14 * i) * (frame.R / 100);
      const w = (6 + 5 * i) * (frame.R / 100);
      out.push(
        `<ellipse cx="${n1(top.x + 3 * i * (frame.R / 100))}" cy="${n1(top.y - rise)}" rx="${n1(w)}" ry="${n1(0.6 * w)}" fill="rgb(128,126,124)" opacity="${n2(0.55 - 0.07 * i)}"/>`,
      );
    }
  }
  return out.join("");
}

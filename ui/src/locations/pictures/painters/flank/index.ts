// A volcano's lava flowing down its flank: a crusted tongue from the crater
// rim (out through the breach when the crater has one) to the foot of the
// cone, a glowing core, and animated threads of moving lava.

import { KP, LK, mixc, q } from "../..";
import { Camera, edgeFade } from "../camera";
import { lavaSp, lavaThreads, type LavaSpeed } from "../cover";
import { registerExtra } from "../extraArt";
import { n1, n2, opacityAttr, pointsText, rgb } from "../format";
import { height } from "../height";
import { atan2, cos, hypot, sin } from "../math";
import { MESHES } from "../mesh";
import type { PainterFrame } from "../painterTypes";
import { heightNormaliser } from "../relief/draw";
import type { VolcanoShape } from "../shapes";

/** Points along the flow, crater rim first. */
const STEPS = 40;
/** How far down the flank the tongue reaches, in units of the radius. */
const FOOT = 0.9;

export interface FlankPoint {
  x: number;
  y: number;
  /** Half-width of the tongue here. */
  w: number;
  /** Left-pointing unit normal of the flow. */
  nx: number;
  ny: number;
}

/** The direction the lava leaves the crater: its breach, else a side facing the default view. */
export function flankAngle(shape: VolcanoShape | undefined): number {
  if (shape?.breach !== null && shape?.breach !== undefined) return shape.breach;
  return -2.2 + (q(14) - 0.5) * 1.2;
}

/** The centre line of the flow and its widths, from the crater rim to the foot. */
export function flankPath(speed: LavaSpeed): FlankPoint[] {
  const shape = KP.volcano as VolcanoShape | undefined;
  const cx = shape?.cx ?? 0;
  const cy = shape?.cy ?? 0;
  const cr = shape?.cr ?? 0.13;
  const a0 = flankAngle(shape);
  const wiggle = (KP.p[4] ?? 0) + 1;
  // Thick crusted lava spreads wider; a runny flow keeps to a narrow tongue.
  const spread = 0.8 + 0.2 * speed.crust;
  const pts: [number, number, number][] = [];
  for (let i = 0; i <= STEPS; i++) {
    const t = i / STEPS;
    const d = cr + (FOOT - cr) * t;
    const a = a0 + 0.16 * sin(6 * d + wiggle) * t;
    pts.push([cx + d * cos(a), cy + d * sin(a), (0.04 + 0.07 * t) * spread]);
  }
  return pts.map(([x, y, w], i) => {
    const [ax, ay] = pts[Math.max(0, i - 1)]!;
    const [bx, by] = pts[Math.min(pts.length - 1, i + 1)]!;
    const len = hypot(bx - ax, by - ay) || 1;
    return { x, y, w, nx: -(by - ay) / len, ny: (bx - ax) / len };
  });
}

function ground(x: number, y: number): number {
  return height("volcano", hypot(x, y), atan2(y, x)) + 0.006;
}

function cycleText(seconds: number): string {
  return n2(seconds).replace(/\.?0+$/, "");
}

/** The flank flow over the volcano's relief, and its animated threads. */
export function flankArt(frame: PainterFrame): string {
  const speed = lavaSp();
  const u = heightNormaliser("volcano", MESHES("volcano", frame.fine));
  const cam = new Camera(frame, frame.H / u);
  const path = flankPath(speed);
  const at = (x: number, y: number) => {
    const p = cam.project(x, y, ground(x, y));
    return [p.x, p.y];
  };
  const crust = rgb(mixc(speed.red, [46, 34, 30], Math.min(1, 0.3 * speed.crust)));
  const out: string[] = [];
  for (let i = 0; i + 1 < path.length; i++) {
    const a = path[i]!;
    const b = path[i + 1]!;
    const o = edgeFade(hypot((a.x + b.x) / 2, (a.y + b.y) / 2));
    if (o <= 0.02) continue;
    const xy = [
      ...at(a.x + a.nx * a.w, a.y + a.ny * a.w),
      ...at(b.x + b.nx * b.w, b.y + b.ny * b.w),
      ...at(b.x - b.nx * b.w, b.y - b.ny * b.w),
      ...at(a.x - a.nx * a.w, a.y - a.ny * a.w),
    ];
    out.push(`<polygon points="${pointsText(xy)}" fill="${crust}" stroke="${crust}" stroke-width="0.6"${opacityAttr(o)}/>`);
  }
  const glow = rgb([255, 96 + 120 * speed.heat, 40 + 40 * speed.heat]);
  const width = Math.max(1, 0.014 * frame.R) * speed.thread;
  const line = (offset: number, attrs: string) => {
    const out2: string[] = [];
    for (let i = 0; i + 1 < path.length; i += 8) {
      const run = path.slice(i, i + 9);
      const o = edgeFade(hypot(run[0]!.x, run[0]!.y));
      if (o <= 0.02) continue;
      const xy = run.flatMap((p) => at(p.x + p.nx * p.w * offset, p.y + p.ny * p.w * offset));
      out2.push(`<polyline points="${pointsText(xy)}" fill="none" ${attrs}${opacityAttr(o)}/>`);
    }
    return out2.join("");
  };
  // A wide soft glow under a bright core.
  out.push(line(0, `stroke="${glow}" stroke-width="${n1(4.5 * width)}" stroke-linecap="round" stroke-opacity="${n2(0.3 * speed.glow)}"`));
  out.push(line(0, `stroke="${glow}" stroke-width="${n1(1.6 * width)}" stroke-linecap="round" stroke-opacity="${n2(speed.glow)}"`));
  const threads = lavaThreads(speed);
  const style = `animation:flow ${cycleText(speed.cycle)}s linear infinite`;
  for (let k = 0; k < threads; k++) {
    const offset = -0.6 + (1.2 * k) / Math.max(1, threads - 1);
    out.push(
      line(offset, `stroke="rgb(255,206,110)" stroke-width="${n1(width)}" stroke-dasharray="5 9" stroke-linecap="round" style="${style}"`),
    );
  }
  return out.join("");
}

let installed = false;

/** Hands the flank flow to the volcano's extra layer, once. */
export function installFlank(): void {
  if (installed) return;
  installed = true;
  registerExtra("flankArt", (_kind, frame) => (LK.lava === "Flowing down a flank" ? flankArt(frame) : ""));
}

installFlank();

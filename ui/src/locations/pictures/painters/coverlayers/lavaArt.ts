// A lava flow's own layer: the flow winding down across the ground, its
// crust, its glowing threads moving at the look's speed, and its steam.

import { LK, mixc, rngOf, seedOf, state } from "../..";
import { lavaHalfWidth, lavaSp, lavaThreads } from "../cover";
import { n1, n2, pointsText, rgb } from "../format";
import { edgeMask, fadedLine, type LinePoint } from "../lines";
import { hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { onGround } from "./layerKit";

const STEPS = 36;

/** The flow's centre line across the unit disc, far side to near. */
function centre(t: number): [number, number] {
  const y = -1 + 2 * t;
  return [0.18 * sin(2.2 * y + 0.6) + 0.05 * sin(5 * y), y];
}

export function lavaArt(_kind: string, frame: PainterFrame): string {
  const { cam, at } = onGround("lavaflow", frame);
  const sp = lavaSp();
  const hw = lavaHalfWidth(state.widthKm);
  const left: number[] = [];
  const right: number[] = [];
  for (let i = 0; i <= STEPS; i++) {
    const [x, y] = centre(i / STEPS);
    const wob = 1 + 0.12 * sin(9 * y + 1);
    const a = at(x - hw * wob, y, 0.004);
    const b = at(x + hw * wob, y, 0.004);
    left.push(a.x, a.y);
    right.unshift(b.x, b.y);
  }
  const crust = mixc(sp.red, [34, 30, 30], Math.min(1, 0.45 * sp.crust));
  const still: string[] = [`<polygon points="${pointsText([...left, ...right])}" fill="${rgb(crust)}"/>`];
  const live: string[] = [];
  const threads = lavaThreads(sp);
  const glow = mixc(sp.red, [255, 170, 60], sp.glow * 0.7);
  for (let k = 0; k < threads; k++) {
    const off = ((k + 0.5) / threads - 0.5) * 1.5 * hw;
    const pts: LinePoint[] = [];
    for (let i = 0; i <= STEPS; i++) {
      const [x, y] = centre(i / STEPS);
      const p = at(x + off + 0.015 * sin(7 * y + k), y, 0.006);
      pts.push([p.x, p.y, Math.min(1, hypot(x + off, y))]);
    }
    const width = n1(Math.max(0.6, 0.01 * frame.R * sp.thread));
    still.push(fadedLine(pts, `fill="none" stroke="${rgb(sp.red)}" stroke-width="${width}" stroke-linecap="round"`));
    live.push(
      fadedLine(
        pts,
        `fill="none" stroke="${rgb(glow)}" stroke-width="${width}" stroke-dasharray="8 12" stroke-linecap="round" style="animation:flow ${n2(sp.cycle).replace(/\.?0+$/, "")}s linear infinite"`,
      ),
    );
  }
  const puffs = LK.steam === "None" ? 0 : LK.steam === "Plenty" ? 12 : 4;
  const g = rngOf(seedOf("lavaflow.steam", LK.seed));
  for (let i = 0; i < puffs; i++) {
    const [x, y] = centre(0.15 + 0.7 * g());
    const p = at(x + (g() - 0.5) * hw, y, 0.01);
    const r = (0.04 + 0.04 * g()) * frame.R * p.k;
    still.push(
      `<ellipse cx="${n1(p.x)}" cy="${n1(p.y - 1.2 * r)}" rx="${n1(r)}" ry="${n1(1.4 * r)}" fill="rgb(226,226,222)" opacity="${n2(0.25 + 0.2 * g())}"/>`,
    );
  }
  const mask = edgeMask("lavaEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#lavaEdge)">${still.join("")}</g>${live.join("")}`;
}

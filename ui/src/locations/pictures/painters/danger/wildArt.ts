// Wild animals as figures: a wolf pack, bears, crocodiles in the water,
// sharks' fins and a locust swarm.

import { LK, clamp, hash, rngOf, seedOf, state } from "../..";
import { Camera } from "../camera";
import { n1, rgb } from "../format";
import { cos, sin } from "../math";
import type { PainterFrame, Rgb } from "../painterTypes";
import { bear, crocodile, group, shadow, shark, wolf } from "./figures";
import { packSpots, shownOf, thumbScale } from "./herd";
import { Crowd, footAt } from "./place";

const COATS: Readonly<Record<string, Rgb>> = { Grey: [124, 122, 118], Black: [40, 40, 42], White: [230, 228, 220], Brown: [122, 92, 64] };
const BEARS: Readonly<Record<string, Rgb>> = { Brown: [112, 74, 46], Black: [36, 32, 30], Polar: [238, 234, 222] };

function pick(table: Readonly<Record<string, Rgb>>, v: unknown, fallback: string): Rgb {
  return typeof v === "string" && table[v] ? table[v] : table[fallback]!;
}

type Draw = (x: number, y: number, s: number, dir: number, i: number) => string;

function herd(kind: string, frame: PainterFrame, radius: number, gap: number, size: number, tile: number, draw: Draw): string {
  const cam = new Camera(frame, frame.H);
  const crowd = new Crowd();
  const dir = cos(frame.yaw) >= 0 ? 1 : -1;
  packSpots(frame, kind, shownOf(kind), radius, gap, tile).forEach(([x, y], i) => {
    const f = footAt(cam, kind, x, y);
    if (!f) return;
    const s = size * thumbScale(frame, tile) * frame.R * f.k;
    crowd.add(f.d, group(f.o, draw(f.x, f.y, s, hash(i, 7.7) < 0.7 ? dir : -dir, i)));
  });
  return crowd.svg();
}

function locusts(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const dense = LK.swarm !== "Thin";
  const n = frame.fine ? (dense ? 900 : 260) : dense ? 300 : 90;
  const gen = rngOf(seedOf("locusts", LK.seed));
  // The swarm's ceiling, in units of the radius, grows with the height it flies up to.
  const top = 0.12 + 0.25 * clamp(state.heightM / 200, 0.2, 2);
  const out: string[] = [];
  const body: Rgb = dense ? [92, 78, 40] : [120, 104, 56];
  for (let i = 0; i < n; i++) {
    const r = 0.75 * Math.sqrt(gen());
    const t = 6.2832 * gen();
    const h = top * gen() * gen();
    const f = footAt(cam, "locusts", r * cos(t), r * sin(t), h);
    const size = gen();
    if (!f) continue;
    const s = Math.max(0.5, 0.006 * frame.R * f.k * (0.6 + size));
    out.push(
      `<ellipse cx="${n1(f.x)}" cy="${n1(f.y)}" rx="${n1(s)}" ry="${n1(0.5 * s)}" fill="${rgb(body)}" opacity="${(0.45 + 0.5 * f.o * size).toFixed(2)}"/>`,
    );
  }
  const g = footAt(cam, "locusts", 0, 0);
  const under = g ? shadow(g.x, g.y, 0.6 * frame.R * g.k, 0.18 * frame.R * g.k, dense ? 0.22 : 0.1) : "";
  return under + out.join("");
}

/** The wild animals' extra layer. */
export function wildArt(kind: string, frame: PainterFrame): string {
  switch (kind) {
    case "wolves":
      return herd(kind, frame, 0.5, 0.16, 0.16, 3, (x, y, s, dir) => wolf(x, y, s, dir, pick(COATS, LK.coat, "Grey")));
    case "bear":
      return herd(kind, frame, 0.45, 0.24, 0.24, 2.6, (x, y, s, dir) => bear(x, y, s, dir, pick(BEARS, LK.bearkind, "Brown")));
    case "crocodiles": {
      const flat = Math.max(0.25, sin(frame.tilt));
      return herd(kind, frame, 0.55, 0.14, 0.26, 2.6, (x, y, s, dir) => crocodile(x, y, s, dir, flat));
    }
    case "sharks":
      return herd(kind, frame, 0.6, 0.18, 0.22, 2.6, (x, y, s, dir) => shark(x, y, s, dir, LK.seastate === "Rough"));
    case "locusts":
      return locusts(frame);
    default:
      return "";
  }
}

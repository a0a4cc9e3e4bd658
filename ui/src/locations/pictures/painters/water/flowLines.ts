// The animated current lines of the rivers, the waterfall's upper river and
// the delta's channels, and the beach lines of lakes, coasts and bays.

import { LK, state } from "../..";
import { WW } from "../../compose";
import { n2, rgb } from "../format";
import { TAU, atan2, cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { bayShape, coastLine } from "./coast";
import { channelY, deltaLayout, deltaSea } from "./delta";
import { fadedRuns, waterCamera } from "./draw";
import { lakeShore, shoreRadius } from "./lake";
import { halfWidth } from "./river";
import { normalAt, pointAt, riverLayout } from "./riverPath";
import { WATER_Z, shoreType } from "./shared";
import { fallsCentre } from "./waterfall";

const CURRENT = rgb([222, 236, 246]);

type Pts = [number, number, number][];

/** Fast water gets three lines, slower water one. */
function lineStyles(cur: number): readonly (readonly [offset: number, opacity: number])[] {
  return cur > 2
    ? [
        [-0.18, 0.75],
        [0.2, 0.6],
        [0, 0.85],
      ]
    : [[0, 0.55]];
}

function attrs(cur: number, opacity: number, style: string): string {
  const fast = cur > 2;
  return `stroke="${CURRENT}" stroke-width="${fast ? 2 : 1.3}" stroke-dasharray="${fast ? "6 6" : "4 20"}" stroke-linecap="round" stroke-opacity="${n2(opacity)}" style="${style}"`;
}

function riverLines(frame: PainterFrame, cur: number, style: string): string {
  const { path, parts } = riverLayout();
  const cam = waterCamera(frame);
  const out: string[] = [];
  const [a, z] = path.inside;
  const along = (offset: (s: number) => number): Pts => {
    const pts: Pts = [];
    for (let s = a; s <= z; s += 2 * path.ds) {
      const [x, y] = pointAt(path, s);
      const [nx, ny] = normalAt(path, s);
      const o = offset(s);
      pts.push([x + nx * o, y + ny * o, WATER_Z]);
    }
    return pts;
  };
  if (LK.chans === "Braided") {
    const e = Math.max(3.2 * halfWidth(), 0.055);
    for (const [f, ph, amp] of parts.braid)
      out.push(
        fadedRuns(
          cam,
          along((s) => amp * e * sin(f * s + ph)),
          attrs(cur, 0.55, style),
        ),
      );
    return out.join("");
  }
  for (const [k, opacity] of lineStyles(cur))
    out.push(
      fadedRuns(
        cam,
        along(() => k * WW),
        attrs(cur, opacity, style),
      ),
    );
  return out.join("");
}

function fallsLines(frame: PainterFrame, cur: number, style: string): string {
  const cam = waterCamera(frame);
  const pts: Pts = [];
  for (let x = -0.95; x < -0.08; x += 0.03) pts.push([x, fallsCentre(x), 0.45 + WATER_Z]);
  return lineStyles(cur)
    .map(([k, o]) =>
      fadedRuns(
        cam,
        pts.map(([x, y, z]) => [x, y + k * WW, z] as [number, number, number]),
        attrs(cur, o, style),
      ),
    )
    .join("");
}

function deltaLines(frame: PainterFrame, cur: number, style: string): string {
  const { split, fan } = deltaLayout();
  const cam = waterCamera(frame);
  const out: string[] = [];
  const main: Pts = [];
  for (let x = -0.98; x <= split; x += 0.024) main.push([x, channelY(split, 0, x, 0), WATER_Z]);
  out.push(fadedRuns(cam, main, attrs(cur, 0.55, style)));
  fan.forEach((end, i) => {
    const pts: Pts = [];
    for (let x = split; x <= 0.98; x += 0.024) {
      const y = channelY(split, end, x, i);
      if (x > deltaSea(y)) break;
      pts.push([x, y, WATER_Z]);
    }
    out.push(fadedRuns(cam, pts, attrs(cur, 0.45, style)));
  });
  return out.join("");
}

/** The current lines of a kind, drawn with the animation style. */
export function currentLines(kind: string, frame: PainterFrame, style: string | null): string {
  if (style === null) return "";
  const cur = state.cur;
  if (kind === "delta") return deltaLines(frame, cur, style);
  if (kind === "waterfall") return fallsLines(frame, cur, style);
  return riverLines(frame, cur, style);
}

const SAND = rgb([196, 176, 128]);
const SHINGLE = rgb([150, 144, 132]);
const BEACH_Z = 0.004;

/** The beach line along a lake's, coast's or bay's shore; nothing for other shores. */
export function beachLine(kind: string, frame: PainterFrame): string {
  const type = shoreType();
  if (type !== "Sand" && type !== "Shingle") return "";
  const cam = waterCamera(frame);
  const pts: Pts = [];
  let width = 0.035;
  if (kind === "coast") {
    for (let x = -1; x <= 1.001; x += 0.025) pts.push([x, coastLine(x) - 0.004, BEACH_Z]);
    if (type === "Sand") width = 0.05;
  } else if (kind === "lake") {
    if (LK.season === "Low") return "";
    const grow = LK.season === "Flood" ? 1.16 : LK.season === "High" ? 1.08 : 1;
    const { radii } = lakeShore();
    for (let i = 0; i <= 96; i++) {
      const l = (TAU * i) / 96;
      const r = shoreRadius(radii, l) * grow;
      pts.push([r * cos(l), r * sin(l), BEACH_Z]);
    }
  } else if (kind === "bay") {
    const { cx, cy, r, mouth } = bayShape();
    // The arc from one side of the mouth round the back of the bay to the other.
    const half = Math.min(r, mouth / 2);
    const gap = atan2(half, Math.sqrt(r * r - half * half));
    for (let i = 0; i <= 80; i++) {
      const l = Math.PI / 2 + gap + ((TAU - 2 * gap) * i) / 80;
      pts.push([cx + r * cos(l), cy + r * sin(l), BEACH_Z]);
    }
  } else return "";
  const colour = type === "Sand" ? SAND : SHINGLE;
  return fadedRuns(
    cam,
    pts.filter(([x, y]) => hypot(x, y) < 0.97),
    `stroke="${colour}" stroke-width="${n2(frame.R * width)}" stroke-linecap="round" stroke-linejoin="round"`,
  );
}

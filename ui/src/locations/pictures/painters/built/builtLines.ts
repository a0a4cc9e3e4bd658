// Lines drawn on a built kind's ground: the pass road, the open pit's
// spiral road, and a front line's trenches and wire.

import { LK, clamp } from "../..";
import { Camera } from "../camera";
import { fadedLine, type LinePoint } from "../lines";
import { TAU, cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { BUILT_GROUNDS } from "./builtGround";
import { heightK } from "./builtKit";

function onGround(kind: string, cam: Camera, x: number, y: number, up = 0.004): LinePoint {
  const r = hypot(x, y);
  const z = BUILT_GROUNDS[kind]!(x, y, r)[0];
  const p = cam.project(x, y, z + up);
  return [p.x, p.y, r];
}

function passRoad(frame: PainterFrame, cam: Camera): string {
  const pts: LinePoint[] = [];
  for (let i = 0; i <= 60; i++) {
    const x = -0.95 + (1.9 * i) / 60;
    pts.push(onGround("mountainpass", cam, x, -0.08 * sin(2 * x) + 0.04 * sin(7 * x)));
  }
  const w = Math.max(1, 0.022 * frame.R);
  return fadedLine(pts, `fill="none" stroke="rgb(168,150,116)" stroke-width="${w.toFixed(1)}" stroke-linecap="round"`);
}

function spiralRoad(frame: PainterFrame, cam: Camera): string {
  const pts: LinePoint[] = [];
  const turns = 3;
  for (let i = 0; i <= 120; i++) {
    const t = i / 120;
    const r = 0.64 - 0.54 * t;
    const a = TAU * turns * t + 0.4;
    pts.push(onGround("mine", cam, r * cos(a), r * sin(a), 0.01));
  }
  return fadedLine(pts, `fill="none" stroke="rgb(186,160,120)" stroke-width="${Math.max(0.8, 0.014 * frame.R).toFixed(1)}"`);
}

function trenches(frame: PainterFrame, cam: Camera): string {
  const deep = heightK("battlefield", 0.4, 2.4);
  const out: string[] = [];
  for (const [y0, phase] of [
    [-0.18, 0],
    [0.28, 1.3],
  ] as const) {
    const pts: LinePoint[] = [];
    for (let i = 0; i <= 48; i++) {
      const x = -0.9 + (1.8 * i) / 48;
      // Traverses: the trench steps back and forth so it never runs straight.
      const step = (i >> 1) % 2 === 0 ? 0.025 : -0.025;
      pts.push(onGround("battlefield", cam, x, y0 + step + 0.04 * sin(3 * x + phase), 0));
    }
    const w = clamp(0.012 * frame.R * deep, 0.8, 14);
    out.push(fadedLine(pts, `fill="none" stroke="rgb(48,38,30)" stroke-width="${w.toFixed(1)}" stroke-linejoin="round"`));
    const wire: LinePoint[] = [];
    for (let i = 0; i <= 72; i++) {
      const x = -0.9 + (1.8 * i) / 72;
      wire.push(onGround("battlefield", cam, x, y0 - 0.09 + (i % 2 ? 0.015 : -0.015), 0.01));
    }
    out.push(fadedLine(wire, `fill="none" stroke="rgb(150,150,146)" stroke-width="0.6"`));
  }
  return out.join("");
}

/** The built lines of a kind; nothing where its choices draw none. */
export function builtLines(kind: string, frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  if (kind === "mountainpass") return passRoad(frame, cam);
  if (kind === "mine") return LK.mtype === "Open pit" || LK.mtype === undefined ? spiralRoad(frame, cam) : "";
  if (kind === "battlefield") return LK.btype === "Battlefield" ? "" : trenches(frame, cam);
  return "";
}

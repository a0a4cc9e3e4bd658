// The worlds: a globe sized against Earth, its rings split round it, its
// moons in front or behind, an ocean world's plumes, and a mark showing
// Earth at the same scale.

import { VAR, rngOf, seedOf, state, type SpaceKit } from "../..";
import { n1, n2, rgb } from "../format";
import { TAU, cos, sin } from "../math";
import type { Rgb, SpaceFrame } from "../painterTypes";
import { trueScale } from "../trueScale";
import { globeSvg } from "./globe";
import { worldLook } from "./worldLook";

export const EARTH_KM = 12742;

export const WORLD_KINDS: readonly string[] = [
  "dwarfplanet",
  "oceanworld",
  "moon",
  "planet",
  "superearth",
  "lavaworld",
  "subneptune",
  "icegiant",
  "browndwarf",
  "rogue",
  "gasgiant",
  "hotjupiter",
];

const GIANTS: ReadonlySet<string> = new Set(["gasgiant", "icegiant"]);
const MOON_COLOURS: readonly Rgb[] = [
  [170, 166, 160],
  [198, 186, 162],
  [150, 140, 132],
];
const MOON_ANGLES = [0.7, 3.7, 2.2];
const MOON_COUNT: Readonly<Record<string, number>> = { None: 0, One: 1, Two: 2, Three: 3 };

export interface Ring {
  inner: number;
  outer: number;
  bands: number;
  opacity: number;
  colour: Rgb;
}

/** The rings of a world under its choices, in radii of the globe; null when it has none. */
export function ringsOf(kind: string, lk: Readonly<Record<string, unknown>>, tint: Rgb): Ring | null {
  const r = lk.prings;
  if (r === undefined || r === "None") return null;
  if (kind === "planet" || kind === "superearth")
    return { inner: 1.32, outer: 1.95, bands: 5, opacity: r === "Bright" ? 0.42 : 0.12, colour: [214, 204, 186] };
  if (kind === "gasgiant")
    return { inner: 1.35, outer: r === "Faint" ? 1.75 : 2.05, bands: 6, opacity: r === "Faint" ? 0.14 : 0.35, colour: tint };
  if (kind === "icegiant") return { inner: 1.6, outer: 1.98, bands: 3, opacity: 0.16, colour: tint };
  return null;
}

/** Where the moons circle, in radii of the globe: the first distance and the step outwards. */
export function moonOrbits(kind: string, ringed: boolean): { first: number; step: number } {
  if (GIANTS.has(kind)) return { first: ringed ? 2.3 : 1.7, step: 0.4 };
  if (kind === "dwarfplanet") return { first: 2, step: 0.5 };
  return { first: ringed ? 2.25 : 1.65, step: 0.45 };
}

function ringHalves(ring: Ring, cx: number, cy: number, radius: number, flat: number): { far: string; near: string } {
  const far: string[] = [];
  const near: string[] = [];
  for (let i = 0; i < ring.bands; i++) {
    const t = (i + 0.5) / ring.bands;
    const rx = radius * (ring.inner + (ring.outer - ring.inner) * t);
    const ry = rx * flat;
    const w = n1(Math.max(0.6, (0.8 * radius * (ring.outer - ring.inner)) / ring.bands));
    // Alternate bands a little lighter and darker, as ring systems show gaps.
    const o = n2(Math.min(0.98, ring.opacity * (i % 2 ? 0.75 : 1.15)));
    const arc = (sweep: 0 | 1) =>
      `<path d="M${n1(cx - rx)},${n1(cy)} A${n1(rx)},${n1(ry)} 0 0 ${sweep} ${n1(cx + rx)},${n1(cy)}" fill="none" stroke="${rgb(ring.colour)}" stroke-width="${w}" opacity="${o}"/>`;
    far.push(arc(1));
    near.push(arc(0));
  }
  return { far: far.join(""), near: near.join("") };
}

function earthMark(frame: SpaceFrame, m: number, radius: number, earth: number): string {
  if (Math.abs(m - EARTH_KM) <= 0.15 * EARTH_KM) return "";
  const { cx, cy } = frame;
  const label = (x: number, y: number) =>
    frame.fine
      ? `<text x="${n1(x)}" y="${n1(y)}" font-size="11" font-family="sans-serif" fill="rgb(150,190,230)" opacity="0.85">Earth</text>`
      : "";
  if (earth > radius || earth >= 8)
    return `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(earth)}" fill="none" stroke="rgb(150,190,230)" stroke-width="1" stroke-dasharray="4 4" opacity="0.80"/>${label(cx + earth * 0.72 + 4, cy - earth * 0.72 - 4)}`;
  const x = cx + radius * 0.78 + 6;
  const y = cy - radius * 0.78 - 6;
  return `<circle cx="${n1(x)}" cy="${n1(y)}" r="1.5" fill="rgb(150,190,230)"/>${label(x + 4, y - 3)}`;
}

function plumes(cx: number, cy: number, radius: number): string {
  const g = rngOf(seedOf("plume", 1));
  const out: string[] = [];
  for (let i = 0; i < 4; i++) {
    const a = -Math.PI / 2 + (g() - 0.5) * 1.1;
    const x = cx + radius * cos(a);
    const y = cy + radius * sin(a);
    const h = radius * (0.18 + 0.2 * g());
    const w = h * 0.35;
    out.push(
      `<path d="M${n1(x)} ${n1(y)}q${n1(-w)} ${n1(-0.6 * h)} ${n1(-0.3 * w)} ${n1(-h)}h${n1(0.6 * w)}q${n1(0.7 * w)} ${n1(0.4 * h)} ${n1(-0.3 * w)} ${n1(h)}z" fill="rgb(230,238,246)" opacity="${n2(0.35 + 0.2 * g())}"/>`,
    );
  }
  return out.join("");
}

/** A world of one of the world kinds, every element id starting with the frame's id. */
export function worldArt(kind: string, frame: SpaceFrame, kit: SpaceKit): string {
  const row = VAR(kind);
  if (!row || !WORLD_KINDS.includes(kind)) return "";
  const lk = kit.lk as Readonly<Record<string, unknown>>;
  const m = state.v === kind && state.widthKm ? state.widthKm : row.w;
  const { radius, ref } = trueScale(m, EARTH_KM, 1.25 * 0.42 * frame.R);
  const { cx, cy, id } = frame;
  const look = worldLook(kind, kit.sd, lk);
  const globe = globeSvg(id, look, cx, cy, radius, frame.yaw, frame.fine, 7 * kind.length + kit.sd);
  const flat = 0.5 * Math.max(0.12, cos(frame.tilt));
  const ring = ringsOf(kind, lk, look.ringTint);
  const halves = ring ? ringHalves(ring, cx, cy, radius, flat) : { far: "", near: "" };
  const far: string[] = [halves.far];
  const near: string[] = [halves.near];
  const count = MOON_COUNT[typeof lk.moons === "string" ? lk.moons : "None"] ?? 0;
  if (count > 0) {
    const orbit = moonOrbits(kind, ring !== null);
    const g = rngOf(seedOf(`${kind}mo`, kit.sd));
    const first = Math.max(frame.fine ? 2.6 : 1.2, 0.14 * radius);
    for (let i = 0; i < count; i++) {
      const d = radius * (orbit.first + orbit.step * i);
      const a = (kit.sd === 1 ? MOON_ANGLES[i]! : TAU * g()) + frame.yaw;
      const size = Math.max(frame.fine ? 2.6 : 1.2, first * [1, 0.8, 0.6][i]!);
      const x = cx + d * cos(a);
      const y = cy + d * flat * sin(a);
      const moon = `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(size)}" fill="${rgb(MOON_COLOURS[i]!)}"/><circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(size)}" fill="url(#${id}wlit)"/>`;
      (sin(a) < 0 ? far : near).push(moon);
    }
  }
  const front = kind === "oceanworld" && lk.plumes === "Some" ? plumes(cx, cy, radius) : "";
  return [globe.defs, far.join(""), globe.body, front, near.join(""), earthMark(frame, m, radius, ref)].join("");
}

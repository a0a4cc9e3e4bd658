// Trees, reeds and rocks standing on the land next to a river's or lake's
// water, when its banks are "Trees", "Reeds" or "Rocks" (full pictures only).

import { LK, SO, hash } from "../..";
import { TAU, cos, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { sprite } from "../sprites";
import { spriteOpacity, waterCamera } from "./draw";
import { waterPoint } from "./waterAt";

const PROPS: Readonly<Record<string, { name: string; most: number; scale: number; reach: number }>> = {
  Trees: { name: "tree", most: 150, scale: 0.7, reach: 0.14 },
  Reeds: { name: "reed", most: 240, scale: 1, reach: 0.04 },
  Rocks: { name: "rock", most: 240, scale: 0.5, reach: 0.04 },
};

// Materials that are water a bank sprite must not stand in.
const WET: ReadonlySet<number> = new Set([1, 2, 3, 4, 5, 12, 13, 15, 17, 18, 24, 29, 32]);

function isWet(kind: string, x: number, y: number): boolean {
  const [z, m] = waterPoint(kind, x, y);
  return WET.has(m) || z < -0.003;
}

function nearWater(kind: string, x: number, y: number, reach: number): boolean {
  for (const f of [0.5, 1])
    for (let i = 0; i < 6; i++) {
      const a = (TAU * i) / 6;
      if (isWet(kind, x + f * reach * cos(a), y + f * reach * sin(a))) return true;
    }
  return false;
}

/** The bank sprites of a water kind; nothing in thumbnails, on coasts and bays, or for other banks. */
export function bankProps(kind: string, frame: PainterFrame): string {
  if (!frame.fine || kind === "coast" || kind === "bay") return "";
  const banks = typeof LK.banks === "string" ? LK.banks : "";
  const rule = Object.prototype.hasOwnProperty.call(PROPS, banks) ? PROPS[banks]! : null;
  if (!rule) return "";
  const cam = waterCamera(frame);
  const base = Math.max(6, 0.095 * frame.R) * rule.scale;
  const tilt = Math.max(0.25, sin(frame.tilt));
  const placed: { d: number; text: string }[] = [];
  for (let s = 0, j = 0; s < rule.most; s++)
    for (let tries = 0; tries < 5; tries++, j++) {
      const r = 0.92 * Math.sqrt(hash(j + 31 * SO, 5.3));
      const a = TAU * hash(j + 31 * SO, 1.7);
      const x = r * cos(a);
      const y = r * sin(a);
      if (isWet(kind, x, y) || !nearWater(kind, x, y, rule.reach)) continue;
      const p = cam.project(x, y, waterPoint(kind, x, y)[0]);
      placed.push({
        d: p.d,
        text: sprite(rule.name, p.x, p.y, base * p.k * (0.75 + 0.5 * hash(j, 4.4)), tilt, spriteOpacity(x, y), hash(j, 9.9)),
      });
      break;
    }
  placed.sort((a, b) => b.d - a.d);
  return placed.map((t) => t.text).join("");
}

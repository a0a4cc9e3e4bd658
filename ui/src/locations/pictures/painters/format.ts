// Number and colour texts of the painters' SVG: points to one decimal,
// opacities to two and only when they show, colours as rgb(r,g,b).

import type { Rgb } from "./painterTypes";

/** One decimal, never "-0.0". */
export function n1(v: number): string {
  const s = v.toFixed(1);
  return s === "-0.0" ? "0.0" : s;
}

/** Two decimals, never "-0.00". */
export function n2(v: number): string {
  const s = v.toFixed(2);
  return s === "-0.00" ? "0.00" : s;
}

/** Up to four decimals without trailing zeros, for sizes and gradient stops. */
export function n4(v: number): string {
  const s = String(Math.round(v * 10000) / 10000);
  return s === "-0" ? "0" : s;
}

/** The opacity attribute (with its leading space) when the opacity is below 0.99, else nothing. */
export function opacityAttr(o: number): string {
  return o < 0.99 ? ` opacity="${n2(o)}"` : "";
}

/** Whole channels, capped at 0 and 255. */
export function rgb(c: Rgb): string {
  const ch = (v: number) => Math.min(255, Math.max(0, Math.round(v)));
  return `rgb(${ch(c[0])},${ch(c[1])},${ch(c[2])})`;
}

/** A colour scaled by a factor. */
export function scale(c: Rgb, f: number): [number, number, number] {
  return [c[0] * f, c[1] * f, c[2] * f];
}

/** Screen points as "x,y x,y …" with one decimal. */
export function pointsText(xy: readonly number[]): string {
  const parts: string[] = [];
  for (let i = 0; i < xy.length; i += 2) parts.push(`${n1(xy[i]!)},${n1(xy[i + 1]!)}`);
  return parts.join(" ");
}

// What every built-in ground function reads: the point's hash value, the
// prepared phases and amplitudes, and the colour tables they share.

import { KP, SO, hash } from "../..";
import type { Rgb } from "../painterTypes";

/** The point's hash value: the same number every ground painter receives at (x, y). */
export function pointHash(x: number, y: number): number {
  return hash(Math.round(40 * x) + SO, Math.round(40 * y));
}

/** Prepared phase i. */
export function P(i: number): number {
  return KP.p[i] ?? 0;
}

/** Prepared amplitude i. */
export function A(i: number): number {
  return KP.q[i] ?? 0;
}

export type Ground = (x: number, y: number, r: number, h: number) => readonly [number, Rgb];

export const SANDC: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  Gold: [
    [196, 176, 128],
    [214, 194, 146],
  ],
  Red: [
    [184, 112, 74],
    [206, 136, 92],
  ],
  White: [
    [226, 222, 210],
    [242, 240, 232],
  ],
  Black: [
    [66, 62, 60],
    [92, 88, 84],
  ],
};

/** The entry of a table for a choice, or its first entry. */
export function pick<T>(table: Readonly<Record<string, T>>, choice: unknown, fallback: string): T {
  return typeof choice === "string" && Object.prototype.hasOwnProperty.call(table, choice) ? table[choice]! : table[fallback]!;
}

// How fast lava moves, chosen by a lava flow's or a flank flow's `speed`:
// the figure route timing reads, and how the flow is drawn at that speed.

import { LK, clamp } from "../..";
import { log10 } from "../math";
import type { Rgb } from "../painterTypes";

export interface LavaSpeed {
  name: string;
  kmh: number;
  /** Seconds for one cycle of the animated flow. */
  cycle: number;
  heat: number;
  crust: number;
  glow: number;
  thread: number;
  red: Rgb;
  /** One line for route timing, the speed's name and figure in bold. */
  note: string;
}

export const LAVA_SPEED: Readonly<Record<string, LavaSpeed>> = {
  Creeping: {
    name: "Creeping",
    kmh: 0.4,
    cycle: 16,
    heat: 0.58,
    crust: 1.8,
    glow: 0.62,
    thread: 0.75,
    red: [118, 26, 12],
    note: "**Creeping** lava, **0.4 km/h**: a thick, crusted flow edging forward more slowly than a stroll.",
  },
  Fast: {
    name: "Fast",
    kmh: 10,
    cycle: 6,
    heat: 0.7,
    crust: 1,
    glow: 0.85,
    thread: 1,
    red: [140, 32, 14],
    note: "**Fast** lava, **10 km/h**: a runny flow on an open slope, quicker than a person on foot.",
  },
  Channel: {
    name: "Channel",
    kmh: 24,
    cycle: 3,
    heat: 0.8,
    crust: 0.55,
    glow: 1,
    thread: 1.2,
    red: [160, 40, 16],
    note: "**Channel** lava, **24 km/h**: lava held between its own banks near the vent, where it runs fastest.",
  },
  Record: {
    name: "Record",
    kmh: 60,
    cycle: 1.4,
    heat: 0.88,
    crust: 0.25,
    glow: 1,
    thread: 1.4,
    red: [176, 46, 16],
    note: "**Record** lava, **60 km/h**: the speed reported for the very fluid flows of Nyiragongo in 1977.",
  },
};

/** The lava speed of the current look, "Fast" when it names none. */
export function lavaSp(): LavaSpeed {
  const s = LK.speed;
  return typeof s === "string" && Object.prototype.hasOwnProperty.call(LAVA_SPEED, s) ? LAVA_SPEED[s]! : LAVA_SPEED.Fast!;
}

/** The flow's half-width in units of R for a width of w km. */
export function lavaHalfWidth(w: number): number {
  // A width of 0 or less (or not a number) counts as the narrowest flow, not a logarithm of nothing.
  const metres = Number.isFinite(w) ? (1000 * w) / 9 : 0;
  return clamp(0.05 + 0.12 * log10(Math.max(1, metres)), 0.05, 0.42);
}

/** How many glowing threads the flow has: 5 when hot, else 4. */
export function lavaThreads(speed: LavaSpeed): number {
  return speed.heat > 0.75 ? 5 : 4;
}

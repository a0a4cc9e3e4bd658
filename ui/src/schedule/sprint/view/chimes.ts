// The timer's chimes, made with Web Audio: one context for the page, made on
// first use and resumed when the browser has suspended it. Where audio cannot
// be made the timer stays silent rather than failing.

import type { Chime } from "../model";

type Ctx = AudioContext;
let shared: Ctx | null = null;

function context(): Ctx | null {
  if (shared) return shared;
  const Make = (globalThis as { AudioContext?: typeof AudioContext }).AudioContext;
  if (!Make) return null;
  try {
    shared = new Make();
  } catch {
    return null;
  }
  return shared;
}

/** A sine tone at `at` seconds from now: `rise` to `peak`, then down to near silence by `fall`, stopping at `end`. */
function tone(ctx: Ctx, hz: number, at: number, peak: number, rise: number, fall: number, end: number): void {
  const t = ctx.currentTime + at;
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = "sine";
  osc.frequency.value = hz;
  if (rise > 0) {
    gain.gain.setValueAtTime(0, t);
    gain.gain.linearRampToValueAtTime(peak, t + rise);
  } else {
    gain.gain.setValueAtTime(peak, t);
  }
  gain.gain.exponentialRampToValueAtTime(0.001, t + fall);
  osc.connect(gain).connect(ctx.destination);
  osc.start(t);
  osc.stop(t + end);
}

const PLAY: Readonly<Record<Chime, (ctx: Ctx) => void>> = {
  start: (ctx) => [0, 0.18, 0.36].forEach((at) => tone(ctx, 1100, at, 0.22, 0, 0.07, 0.08)),
  end: (ctx) => [0, 0.38, 0.76, 1.14].forEach((at) => tone(ctx, 660, at, 0.14, 0.012, 0.26, 0.28)),
  goal: (ctx) => {
    tone(ctx, 1047, 0, 0.45, 0.008, 1.8, 1.8);
    tone(ctx, 2094, 0, 0.12, 0.008, 0.9, 0.9);
  },
};

/** Plays a chime; nothing when the page has no audio. */
export function playChime(kind: Chime): void {
  const ctx = context();
  if (!ctx) return;
  try {
    if (ctx.state === "suspended") void ctx.resume().catch(() => {});
    PLAY[kind](ctx);
  } catch {
    // A device that refuses to play leaves the timer silent.
  }
}

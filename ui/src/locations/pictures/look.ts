// The engine's current drawing look. Drawing a picture is always: fill
// `state`, call `setLook`, then call the painters, which read the look's
// choices from `LK`, its jitters through `q`, its seed offset `SO` and the
// kind's prepared shape `KP`. One look is current at a time (the interface
// has one thread), and setting the same look again changes nothing.

import { rngOf, seedOf } from "./random";
import { seasonTint, type Rgb } from "./shading";

export type ChoiceValue = string | number;

/** The look as the engine is handed it; missing fields take their defaults. */
export interface DrawingLookInput {
  seed?: number;
  choices?: Readonly<Record<string, ChoiceValue>>;
  [field: string]: unknown;
}

/** The current drawing look: the kind's defaults overlaid by the look's choices, then seed, key and kind. */
export interface DrawingLook {
  seed: number;
  key?: string;
  v?: string;
  [choice: string]: ChoiceValue | undefined;
}

/** The field look of an asteroid belt, ring or cloud. */
export interface FieldLook {
  density: number;
  rocks: number;
  dust: number;
  spread: number;
  seed: number;
  host: number;
}

/** What every painter reads beside the look. */
export interface DrawState {
  v: string;
  heightM: number;
  widthKm: number;
  cur: number;
  lk: Readonly<Record<string, ChoiceValue>> | null;
  fld: FieldLook | null;
}

/** The shape parameters of a kind, prepared once per look. */
export interface PreparedKind {
  p: number[];
  q: number[];
  [own: string]: unknown;
}

/** Each kind's default choices; the kinds catalogue fills it. A kind without an entry has no choices. */
export const LOOK: Record<string, Record<string, ChoiceValue>> = Object.create(null) as Record<string, Record<string, ChoiceValue>>;

export let LK: DrawingLook = { seed: 1 };
export let Q: number[] = [];
export let SO = 0;
export let KP: PreparedKind = { p: [], q: [] };
export const state: DrawState = { v: "peak", heightM: 3000, widthKm: 12, cur: 0.8, lk: null, fld: null };

/** The jitter at slot i, or the centre 0.5 when the table has none (always for seed 1). */
export function q(i: number): number {
  return i >= 0 && i < Q.length ? Q[i]! : 0.5;
}

/** A new record of the kind's default choices over {seed: 1}. */
export function lookDefaults(kind: string): DrawingLook {
  const own = Object.prototype.hasOwnProperty.call(LOOK, kind) ? LOOK[kind] : undefined;
  return { seed: 1, ...own };
}

/** The seed offset painters add to noise channels and hash inputs: 0 for the canonical seed 1. */
export function seedOffset(seed: number): number {
  return seed === 1 ? 0 : (37.13 * seed) % 1000;
}

const JITTERS = 64;

type PrepKind = (kind: string, base: PreparedKind) => PreparedKind;

/** The painters' own preparation of a kind, given the phases and amplitudes every kind has. */
let prepHook: PrepKind = (_kind, base) => base;

/** Lets the painters prepare their kinds' shape parameters; the hook sees `LK`, `q` and `SO` of the new look. */
export function setPrepKind(hook: PrepKind): void {
  prepHook = hook;
}

/** The phases and amplitudes every prepared kind carries, then the painters' own parameters. */
export function prepKind(kind: string): PreparedKind {
  const base: PreparedKind = {
    p: Array.from({ length: 8 }, (_, i) => (q(40 + i) - 0.5) * 6.2832),
    q: Array.from({ length: 8 }, (_, i) => q(50 + i) - 0.5),
  };
  return prepHook(kind, base);
}

/** Makes a look current; the same look again (the same key) is a no-op, so its jitters are not drawn twice. */
export function setLook(kind: string, look?: DrawingLookInput): void {
  const given: DrawingLookInput = look ?? lookDefaults(kind);
  const key = `${kind}|${JSON.stringify(given)}`;
  if (key === LK.key) return;
  const seed = typeof given.seed === "number" && Number.isFinite(given.seed) ? given.seed : 1;
  const choices = given.choices ?? given;
  const fields: DrawingLook = { ...lookDefaults(kind) };
  for (const [k, value] of Object.entries(choices)) if (typeof value === "string" || typeof value === "number") fields[k] = value;
  LK = { ...fields, seed, key, v: kind };
  if (seed === 1) Q = [];
  else {
    const gen = rngOf(seedOf(kind, seed));
    Q = Array.from({ length: JITTERS }, () => gen());
  }
  SO = seedOffset(seed);
  KP = prepKind(kind);
}

/** A colour tinted by the current look's season. */
export function seasonal(colour: Rgb): [number, number, number] {
  return seasonTint(colour, LK.season);
}

/** Back to the state before any look was set (for tests and a fresh page). */
export function resetLook(): void {
  LK = { seed: 1 };
  Q = [];
  SO = 0;
  KP = { p: [], q: [] };
  Object.assign(state, { v: "peak", heightM: 3000, widthKm: 12, cur: 0.8, lk: null, fld: null });
}

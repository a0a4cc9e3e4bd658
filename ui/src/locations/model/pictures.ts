// The shapes a picture is kept in: the feature-picture description (`look`),
// the frame of a snapshot, a data URL of a picture, and the story steps a
// feature is there for. Each reader keeps only what is well formed.

import { isPlainObject } from "../../kit/json";

export interface Look {
  v: 1;
  kind: string;
  choices: Record<string, string | number>;
  seed: number;
  heightM: number | null;
  widthKm: number | null;
  turn: number;
  tilt: number;
}

export interface Frame {
  span: number;
  ox: number;
  oy: number;
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface StepSpan {
  from: number | null;
  to: number | null;
}

const finite = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const positive = (v: unknown): number | null => (finite(v) && v > 0 ? v : null);

/** The look in its normal form (keys in the order the picture cache keys on), or null. */
export function normaliseLook(value: unknown): Look | null {
  if (!isPlainObject(value) || typeof value.kind !== "string" || value.kind.trim() === "") return null;
  const choices: Record<string, string | number> = {};
  if (isPlainObject(value.choices))
    for (const [k, c] of Object.entries(value.choices)) if (typeof c === "string" || finite(c)) choices[k] = c;
  return {
    v: 1,
    kind: value.kind,
    choices,
    seed: finite(value.seed) ? value.seed : 1,
    heightM: positive(value.heightM),
    widthKm: positive(value.widthKm),
    turn: finite(value.turn) ? value.turn : 30,
    tilt: finite(value.tilt) ? value.tilt : 52,
  };
}

const FRAME_KEYS = ["span", "ox", "oy", "x", "y", "w", "h"] as const;

export function normaliseFrame(value: unknown): Frame | null {
  if (!isPlainObject(value)) return null;
  if (!FRAME_KEYS.every((k) => finite(value[k]))) return null;
  const f = value as unknown as Frame;
  if (!(f.span > 0 && f.w > 0 && f.h > 0)) return null;
  return { span: f.span, ox: f.ox, oy: f.oy, x: f.x, y: f.y, w: f.w, h: f.h };
}

const PICTURE_URL = /^data:image\/(webp|png|jpeg);base64,[A-Za-z0-9+/]*=*$/;

/** True for a picture held in the file itself (WebP, PNG or JPEG in base64); never a remote address. */
export function isPictureUrl(value: unknown): value is string {
  return typeof value === "string" && PICTURE_URL.test(value);
}

const step = (v: unknown): number | null => (finite(v) && v >= 0 ? Math.floor(v) : null);

export function normaliseStepSpan(value: unknown): StepSpan | null {
  if (!isPlainObject(value)) return null;
  let from = step(value.from);
  let to = step(value.to);
  if (from === null && to === null) return null;
  if (from !== null && to !== null && from > to) [from, to] = [to, from];
  return { from, to };
}

// The two kits painters are handed: the land kit (land, water, cover and
// built painters) and the space kit. The engine gives the look, the state
// and the shared functions; the painters supply their own helpers (sprites,
// masks, palettes) once, through `supplyKitMembers`. The land kit is the
// same record until the look or the prepared kind changes.

import { KP, LK, LOOK, SO, lookDefaults, seasonal, state, type DrawingLook, type PreparedKind } from "./look";
import { hash, rngOf, seedOf, vnoise } from "./random";
import { clamp, mixc, rot, sstep } from "./shading";

const shared = { hash, vnoise, mixc, sstep, clamp, rngOf, seedOf };

let supplied: Readonly<Record<string, unknown>> = {};

/** Adds the painters' own members to both kits (a later member of the same name replaces the earlier one). */
export function supplyKitMembers(members: Readonly<Record<string, unknown>>): void {
  supplied = { ...supplied, ...members };
  lastLand = null;
}

export interface LandKit extends Record<string, unknown> {
  LK: DrawingLook;
  KP: PreparedKind;
  so: number;
  state: typeof state;
}

let lastLand: { lk: DrawingLook; kp: PreparedKind; kit: LandKit } | null = null;

/** The land kit of the current look; rebuilt only when the look or the prepared kind changed since the last call. */
export function landKit(): LandKit {
  if (lastLand && lastLand.lk === LK && lastLand.kp === KP) return lastLand.kit;
  const kit: LandKit = { ...supplied, ...shared, rot, seasonal, LK, KP, so: SO, state };
  lastLand = { lk: LK, kp: KP, kit };
  return kit;
}

export interface SpaceKit extends Record<string, unknown> {
  v: string;
  lk: DrawingLook | Readonly<Record<string, unknown>>;
  sd: number;
  so: number;
  state: typeof state;
}

/** The space kit of a kind: the current look when it belongs to that kind, else the kind's canonical defaults. */
export function spaceKit(kind: string): SpaceKit {
  const own = LK.v === kind;
  const lk = own ? LK : Object.prototype.hasOwnProperty.call(LOOK, kind) ? lookDefaults(kind) : { seed: 1 };
  return { ...supplied, ...shared, v: kind, lk, sd: own ? LK.seed : 1, so: own ? SO : 0, state };
}

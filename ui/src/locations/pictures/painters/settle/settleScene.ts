// The settlement scene of a look, generated once and kept in a small cache,
// and the current scene the settlement's ground, mesh and art read.

import { settlementSize, type SettlementSize } from "../..";
import { generate } from "./generate";
import { FULL_BUDGET, THUMB_BUDGET, settlePrims } from "./settlePrims";
import type { Prim, SettleGen, SettleLook } from "./settleTypes";

export class SceneRecord {
  readonly key: string;
  /** What the ground mesh depends on. */
  readonly gkey: string;
  readonly G: SettleGen;
  /** Scene units to unit disc. */
  readonly K: number;
  readonly sz: SettlementSize;
  private parts: Prim[] | null = null;

  constructor(
    readonly S: SettleLook,
    readonly thumb: boolean,
  ) {
    this.key = sceneKey(S, thumb);
    this.G = generate(S);
    this.gkey = `${S.layout}|${S.ground}|${S.water}|${Math.round(this.G.R)}${thumb ? "t" : ""}`;
    this.K = 0.82 / this.G.R;
    this.sz = settlementSize(S.kind, S);
  }

  /** The drawable parts, made when first asked for: the ground mesh does not need them. */
  get prims(): Prim[] {
    this.parts ??= this.thumb ? settlePrims(this.G, THUMB_BUDGET, 2) : settlePrims(this.G, FULL_BUDGET, levelOf(this.G.tier));
    return this.parts;
  }
}

const sceneKey = (S: SettleLook, thumb: boolean) => JSON.stringify(S) + (thumb ? "t" : "");

/** Scenes by key, oldest first. */
export const SG_CACHE = new Map<string, SceneRecord>();
export const SG_CACHE_SIZE = 12;

let SG: SceneRecord | null = null;

/** The current scene (null before the first settlement is drawn). */
export function currentScene(): SceneRecord | null {
  return SG;
}

/** Detail level of a full picture by its tiles. */
export function levelOf(tier: number): number {
  return tier > 19 ? 2 : tier > 10 ? 1 : 0;
}

/** The scene of a settlement look, from the cache when it was made before; it becomes the current scene. */
export function settleScene(S: SettleLook, thumb: boolean): SceneRecord {
  const key = sceneKey(S, thumb);
  let rec = SG_CACHE.get(key);
  if (!rec) {
    rec = new SceneRecord(S, thumb);
    if (SG_CACHE.size > SG_CACHE_SIZE) {
      const oldest = SG_CACHE.keys().next();
      if (!oldest.done) SG_CACHE.delete(oldest.value);
    }
    SG_CACHE.set(key, rec);
  }
  SG = rec;
  return rec;
}

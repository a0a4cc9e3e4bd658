// The settlement painter of villages, towns and cities: the scene of the
// look being drawn, its ground for the relief mesh, and its built layer.
// Loading this module plugs the settlement's ground, mesh key and built
// layer into the renderers.

import { LK, SETTLEMENT_KEYS, hash, mixc, settlementLookOf, type SettlementKind, type SettlementLook } from "../..";
import { registerScenes } from "../builtArt";
import { registerGround } from "../grounds";
import { addMeshKeyPart } from "../mesh";
import type { BuiltFrame, Rgb } from "../painterTypes";
import { settleArt } from "./settleArt";
import { currentScene, settleScene, type SceneRecord } from "./settleScene";
import type { SettleLook } from "./settleTypes";

export { generate, riverCurve } from "./generate";
export { settlePrims, primCost, totalCost, FULL_BUDGET, THUMB_BUDGET } from "./settlePrims";
export { settleScene, currentScene, SG_CACHE, SG_CACHE_SIZE, SceneRecord } from "./settleScene";
export { settleArt, primSolids } from "./settleArt";
export { SP } from "./tilePlaces";
export type { SettleLook, SettleGen, Building, Prim, Tile } from "./settleTypes";

export const SETTLEMENT_KINDS: readonly SettlementKind[] = ["village", "town", "city"];

const WATER: Rgb = [44, 90, 126];

let pending: { kind: SettlementKind; look: SettlementLook; seed: number } | null = null;

/** Remembers the settlement look the composer is about to draw. */
export function setSettlement(kind: SettlementKind, look: SettlementLook, seed: number): void {
  pending = { kind, look, seed };
}

/** The look of the settlement being drawn: the current look's own settlement choices, else the composer's, else the defaults. */
export function settleLookFor(kind: SettlementKind): SettleLook {
  const own = LK.v === kind && SETTLEMENT_KEYS.some((k) => LK[k] !== undefined);
  const look = !own && pending?.kind === kind ? pending.look : settlementLookOf(kind, LK.v === kind ? LK : {});
  const seed = !own && pending?.kind === kind ? pending.seed : LK.v === kind ? LK.seed : 1;
  const { layout, founded, era, style, walls, water, ground, towers, pop } = look;
  return { kind, layout, founded, era, style, walls, water, ground, towers, pop, seed };
}

/** [height, colour] of the ground at a unit-disc point of the current scene; `h` mixes the grass. */
export function settleGround(rec: SceneRecord, x: number, y: number, h: number): readonly [number, Rgb] {
  const X = x / rec.K;
  const Y = y / rec.K;
  if (rec.G.inWater(X, Y)) return [-0.01, WATER];
  return [2 * rec.G.ground(X, Y) * rec.K, mixc([82, 118, 66], [96, 128, 72], h)];
}

/** The settlement's built layer for a frame. */
export function settlementLayer(kind: string, frame: BuiltFrame): string {
  if (kind !== "village" && kind !== "town" && kind !== "city") return "";
  return settleArt(settleScene(settleLookFor(kind), !frame.fine), frame).svg;
}

for (const kind of SETTLEMENT_KINDS)
  registerGround(kind, (x, y) => {
    const rec = currentScene();
    return rec ? settleGround(rec, x, y, hash(7.3 * x, 11.9 * y)) : [0, [90, 120, 68]];
  });
// The mesh is made for the scene its key names, so the key makes that scene current first.
addMeshKeyPart((kind) => {
  if (kind !== "village" && kind !== "town" && kind !== "city") return "";
  const S = settleLookFor(kind);
  const now = currentScene();
  const sameLook = now !== null && now.S.kind === kind && JSON.stringify(now.S) === JSON.stringify(S);
  return `|${settleScene(S, sameLook ? now.thumb : false).gkey}`;
});
registerScenes(settlementLayer, null);

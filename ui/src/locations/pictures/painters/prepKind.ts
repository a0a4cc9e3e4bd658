// The painters' preparation of a kind for a new look: its palette and the
// shape parameters drawn once per look.

import type { PreparedKind } from "..";
import { landPal } from "./landPal";
import { SHAPES } from "./shapes";
import { prepareClearings } from "./cover";

/** Adds the kind's palette (relief kinds) and its own prepared shape to the base every kind carries. */
export function preparePainterKind(kind: string, base: PreparedKind): PreparedKind {
  let kp = base;
  const pal = landPal(kind);
  if (pal) kp = { ...kp, pal };
  if (kind === "forest" || kind === "pine" || kind === "jungle") kp = prepareClearings(kind, kp);
  const entry = Object.prototype.hasOwnProperty.call(SHAPES, kind) ? SHAPES[kind] : undefined;
  return entry?.prep ? entry.prep(kind, kp) : kp;
}

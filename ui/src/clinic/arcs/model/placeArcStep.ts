// Putting an arc on a card in a role. A card holds one role in an arc at a
// time: it is first taken out of the arc, then made the start, the end or a
// step. A start or end pushed aside by a new one stays in the arc as a step.

import { ARC_ANCHOR_FIELDS, type ArcItem } from "../../../planner/model";
import { ARC_KIND_META, arcStatusAfterEnd, type ArcKind, type ArcRole } from "./arcKinds";
import { arcHasStart, arcTouchesPlace, resolveAnchor, samePlace, type Place, type UidPlaces } from "./arcPlaces";

interface Step {
  slot: unknown;
  stack: unknown;
  uid: unknown;
}

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const uidOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** The steps of an arc as one list of slot, stack and uid (the three stored arrays are parallel). */
function stepsOf(kind: ArcKind, arc: ArcItem): Step[] {
  const f = ARC_ANCHOR_FIELDS[kind];
  const slots = listOf(arc[f.mids]);
  const stacks = listOf(arc[f.midStacks]);
  const uids = listOf(arc.stageCardUids);
  return Array.from({ length: Math.max(slots.length, uids.length) }, (_, i) => ({
    slot: slots[i] ?? null,
    stack: stacks[i] ?? null,
    uid: uids[i] ?? null,
  }));
}

function writeSteps(kind: ArcKind, arc: ArcItem, steps: readonly Step[], keepStacks: boolean): void {
  const f = ARC_ANCHOR_FIELDS[kind];
  arc[f.mids] = steps.map((s) => s.slot);
  arc.stageCardUids = steps.length > 0 ? steps.map((s) => s.uid) : null;
  if (keepStacks) arc[f.midStacks] = steps.length > 0 ? steps.map((s) => s.stack) : null;
}

/** The role a linked scene or a new beat takes: the start when the arc has none (here or on another board), else a step. */
export function defaultRole(kind: ArcKind, arc: ArcItem): ArcRole {
  return arcHasStart(kind, arc) ? "mid" : "start";
}

/** The arc with the card at `place` taken out of it (start, steps, end); its status follows a cleared end. */
export function takePlaceOut(kind: ArcKind, arc: ArcItem, place: Place, places: UidPlaces): ArcItem {
  return placeArcStep(kind, arc, place, null, null, places);
}

/**
 * The arc put on the card at `place` (uid `uid`) in `role`; role null only
 * takes the place out. Unless `keepDuplicates`, the place first leaves every
 * role it held. The status follows the end through `arcStatusAfterEnd`.
 */
export function placeArcStep(
  kind: ArcKind,
  arc: ArcItem,
  place: Place,
  uid: string | null,
  role: ArcRole | null,
  places: UidPlaces,
  keepDuplicates = false,
): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const out: ArcItem = { ...arc };
  const start = resolveAnchor(places, uidOf(arc.cardUid), int(arc[f.start]), int(arc.stackIdx));
  const end = resolveAnchor(places, uidOf(arc.endCardUid), int(arc[f.end]), int(arc[f.endStack]));
  const hadEnd = end !== null || uidOf(arc.endCardUid) !== null;
  // A stack position is kept for the steps when the arc keeps them, or when this step needs one.
  const keepStacks = Array.isArray(arc[f.midStacks]) || (role !== null && place.stack !== null);
  let steps = stepsOf(kind, arc);
  let endCleared = false;
  let startNow = start;
  let endNow = end;
  if (!keepDuplicates) {
    steps = steps.filter((s) => !samePlace(resolveAnchor(places, uidOf(s.uid), int(s.slot), int(s.stack)), place));
    if (samePlace(start, place)) {
      out[f.start] = null;
      out.stackIdx = null;
      out.cardUid = null;
      startNow = null;
    }
    if (samePlace(end, place)) {
      out[f.end] = null;
      out.endCardUid = null;
      out[f.endStack] = null;
      endNow = null;
      endCleared = true;
    }
  }
  if (role === "start") {
    if (startNow && !samePlace(startNow, endNow)) steps.push({ slot: startNow.slot, stack: startNow.stack, uid: uidOf(arc.cardUid) });
    out[f.start] = place.slot;
    out.stackIdx = place.stack;
    out.cardUid = uid;
  } else if (role === "end") {
    if (endNow && !samePlace(endNow, startNow)) steps.push({ slot: endNow.slot, stack: endNow.stack, uid: uidOf(arc.endCardUid) });
    out[f.end] = place.slot;
    out[f.endStack] = place.stack;
    out.endCardUid = uid;
  } else if (role === "mid") {
    steps.push({ slot: place.slot, stack: place.stack, uid });
  }
  writeSteps(kind, out, steps, keepStacks);
  if (role === "end" || endCleared) {
    const hasEnd = typeof out[f.end] === "number" || uidOf(out.endCardUid) !== null;
    out.status = arcStatusAfterEnd(String(arc.status ?? "open"), hadEnd, hasEnd, ARC_KIND_META[kind].closedStatus);
  }
  return out;
}

/** The arc linked to the scene at `place` in its default role; the same arc when it already touches that place. */
export function linkScene(kind: ArcKind, arc: ArcItem, place: Place, uid: string | null, places: UidPlaces): ArcItem {
  if (arcTouchesPlace(kind, arc, place, places)) return arc;
  return placeArcStep(kind, arc, place, uid, defaultRole(kind, arc), places);
}

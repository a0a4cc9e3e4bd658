// The three toggles of a card's choosers: the card as an arc's start, as one
// of its steps, or as its end. Each sets the role on this card or, when the
// card already holds it, clears it; the start and end carry the card's uid
// and stack position, a step is added to or taken out of the arc's parallel
// step lists. Setting or clearing the end opens and closes the arc.

import { ARC_ANCHOR_FIELDS, type ArcItem } from "../../../../planner/model";
import { ARC_KIND_META, arcStatusAfterEnd, type ArcKind, type ArcRole } from "../../model";
import { cardRoleIn, type ArcCardRef } from "./cardArcs";

const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const uidOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/** True when the card holds `role` in the arc. */
export function cardHolds(kind: ArcKind, arc: ArcItem, card: ArcCardRef, role: ArcRole): boolean {
  if (role === "start") return cardRoleIn(kind, arc, card) === "start";
  return role === "end" ? holdsEnd(kind, arc, card) : stepIndex(kind, arc, card) >= 0;
}

// Read on its own: a card that is both an arc's start and its end holds both.
function holdsEnd(kind: ArcKind, arc: ArcItem, card: ArcCardRef): boolean {
  const f = ARC_ANCHOR_FIELDS[kind];
  if (card.uid) return uidOf(arc.endCardUid) === card.uid;
  return arc[f.end] === card.slot && (typeof arc[f.endStack] === "number" ? arc[f.endStack] : null) === card.stack;
}

function stepIndex(kind: ArcKind, arc: ArcItem, card: ArcCardRef): number {
  const f = ARC_ANCHOR_FIELDS[kind];
  const slots = listOf(arc[f.mids]);
  const uids = listOf(arc.stageCardUids);
  const stacks = listOf(arc[f.midStacks]);
  if (card.uid) return uids.indexOf(card.uid);
  for (let i = 0; i < slots.length; i++) {
    if (slots[i] === card.slot && uidOf(uids[i]) === null && ((stacks[i] as number | null | undefined) ?? null) === card.stack) return i;
  }
  return -1;
}

function toggleStep(kind: ArcKind, arc: ArcItem, card: ArcCardRef): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const slots = listOf(arc[f.mids]);
  const uids = listOf(arc.stageCardUids);
  const stacks = listOf(arc[f.midStacks]);
  const n = Math.max(slots.length, uids.length);
  let steps = Array.from({ length: n }, (_, i) => ({ slot: slots[i] ?? null, stack: stacks[i] ?? null, uid: uids[i] ?? null }));
  const at = stepIndex(kind, arc, card);
  if (at >= 0) steps = steps.filter((_, i) => i !== at);
  else steps.push({ slot: card.slot, stack: card.stack, uid: card.uid });
  // Knowledge reads its steps in story order when they are known by slot alone.
  if (kind === "kn" && !card.uid) steps.sort((a, b) => (a.slot as number) - (b.slot as number));
  const out: ArcItem = { ...arc, [f.mids]: steps.map((s) => s.slot) };
  out.stageCardUids = steps.length > 0 && steps.some((s) => s.uid !== null) ? steps.map((s) => s.uid) : null;
  if (Array.isArray(arc[f.midStacks]) || card.stack !== null) out[f.midStacks] = steps.length > 0 ? steps.map((s) => s.stack) : null;
  return out;
}

/** The arc with the card's `role` switched: set on this card when it does not hold it, else cleared. */
export function toggleCardRole(kind: ArcKind, arc: ArcItem, card: ArcCardRef, role: ArcRole): ArcItem {
  if (role === "mid") return toggleStep(kind, arc, card);
  const f = ARC_ANCHOR_FIELDS[kind];
  const on = cardHolds(kind, arc, card, role);
  if (role === "start") {
    return on
      ? { ...arc, [f.start]: null, stackIdx: null, cardUid: null }
      : { ...arc, [f.start]: card.slot, stackIdx: card.stack, cardUid: card.uid };
  }
  const hadEnd = typeof arc[f.end] === "number" || uidOf(arc.endCardUid) !== null;
  const out: ArcItem = on
    ? { ...arc, [f.end]: null, [f.endStack]: null, endCardUid: null }
    : { ...arc, [f.end]: card.slot, [f.endStack]: card.stack, endCardUid: card.uid };
  out.status = arcStatusAfterEnd(String(arc.status ?? "open"), hadEnd, !on, ARC_KIND_META[kind].closedStatus);
  return out;
}

// Arcs as the prose tools point at them: a marker target per question or
// plant (its label at most 70 characters and "…", the colour of its type),
// the card's own arcs first, and the card a phrase tagged in an editor is on.

import type { ArcItem } from "../../../../planner/model";
import { arcDisplayName, arcTypeOf, isArcEntry, type ArcCard, type ArcKind } from "../../model";
import { cardArcs, type ArcCardRef } from "./cardArcs";
import { cutName } from "./choosers";

/** An item a marker can point at. */
export interface ArcMarkerTarget {
  id: string;
  label: string;
  color: string;
  subtype: string;
}

/** The longest label of a marker target, before "…". */
export const MARKER_LABEL_MAX = 70;

export function arcMarkerTarget(kind: ArcKind, arc: ArcItem & { id: string }): ArcMarkerTarget {
  const type = arcTypeOf(kind, arc.type);
  return { id: arc.id, label: cutName(arcDisplayName(kind, arc), MARKER_LABEL_MAX), color: type.color, subtype: type.type };
}

/** The card's arcs of a kind as targets. */
export function cardTargets(kind: ArcKind, list: readonly ArcItem[], card: ArcCardRef): ArcMarkerTarget[] {
  return cardArcs(kind, list, card).map((a) => arcMarkerTarget(kind, a));
}

/** Every arc of a kind as a target, the card's own first. */
export function taggingTargets(kind: ArcKind, list: readonly ArcItem[], card: ArcCardRef): ArcMarkerTarget[] {
  const entries = list.filter(isArcEntry);
  const own = cardArcs(kind, list, card);
  const mine = new Set(own);
  const rest = entries.filter((a) => !mine.has(a));
  return [...own, ...rest].map((a) => arcMarkerTarget(kind, a));
}

/** The card an editor's place names: stack -1 is the slot's own card. */
export function arcCardAt(slotIdx: number, stackIdx: number, uid: string | null): ArcCard {
  return { slot: slotIdx, stack: stackIdx < 0 ? null : stackIdx, uid };
}

// The two step edits that change the board as well as the arc: placing a
// waiting beat into the story (through the planner's card drop, so every
// reference follows the card) and removing a waiting beat with its card.
// Both work on one page scope, so the caller takes them as one undo step.

import { resolveDrop, type DragSource } from "../../../../planner/dnd";
import { deleteCard, removeStackedCard, slotHasCard, stackLength, type PageScope } from "../../../../planner/model";
import {
  arcAfterPlacing,
  beatDropPosition,
  canPlaceBeat,
  emptiedArcSceneGoes,
  findArc,
  removeArcStep,
  replaceArc,
  type ArcKind,
  type Place,
  type UidPlaces,
  type WaitAfter,
} from "../../model";

/** A beat placed, or the scope as it was with `placed` false. */
export interface PlacedBeat {
  scope: PageScope;
  placed: boolean;
}

/**
 * The waiting beat at `from` (uid `uid`) of arc `id` dropped after the card
 * at `to`: into the front of the target slot's stack, or right after the
 * target stacked card. The beat stops waiting; when it was the only card of
 * its Orphan Scene and that scene is left as nothing but its development
 * tag, the scene goes too.
 */
export function placeBeatOnScope(
  scope: PageScope,
  kind: ArcKind,
  id: string,
  from: Place,
  uid: string,
  to: Place,
  newUid: () => string,
): PlacedBeat {
  const board = scope.board;
  const arc = scope.arcs ? findArc(scope.arcs, kind, id) : null;
  if (!arc || !canPlaceBeat(board, from, to)) return { scope, placed: false };
  const wasOnlyCard = from.stack !== null && stackLength(board, from.slot) === 1;
  const source: DragSource =
    from.stack === null
      ? { source: "slot", slotIndex: from.slot, tech: null }
      : { source: "stack", slotIndex: from.slot, stackIndex: from.stack, tech: null };
  const at = beatDropPosition(to);
  const outcome = resolveDrop(
    scope,
    source,
    { kind: "slot", slot: at.slot, stackPos: at.stack },
    { newUid, confirmed: { chapters: true } },
  );
  if (outcome.kind !== "changed") return { scope, placed: false };
  let next = { ...scope, ...outcome.scope } as PageScope;
  if (next.arcs) next = { ...next, arcs: replaceArc(next.arcs, kind, id, (a) => arcAfterPlacing(a, uid)) };
  if (emptiedArcSceneGoes(next.board, from.slot, next.stickyNotes ?? [], wasOnlyCard) && slotHasCard(next.board, from.slot)) {
    next = deleteCard(next, from.slot, "keep");
  }
  return { scope: next, placed: true };
}

/** What removing a step needs to know of it. */
export interface StepToRemove {
  place: Place;
  uid: string | null;
  waiting: boolean;
}

/**
 * Arc `id` without the step: it leaves the arc (its note with it, `waitAfter`
 * as the caller recomputed it), and a waiting stacked card is deleted from its
 * Orphan Scenes stack. A scene of the story only leaves the arc.
 */
export function removeStepOnScope(
  scope: PageScope,
  kind: ArcKind,
  id: string,
  step: StepToRemove,
  places: UidPlaces,
  waitAfter: WaitAfter | null,
): PageScope {
  if (!scope.arcs || !findArc(scope.arcs, kind, id)) return scope;
  const arcs = replaceArc(scope.arcs, kind, id, (a) => removeArcStep(kind, a, step.place, step.uid, places, waitAfter, scope.board.id));
  const next = { ...scope, arcs };
  if (!step.waiting || step.place.stack === null) return next;
  return removeStackedCard(next, step.place.slot, step.place.stack);
}

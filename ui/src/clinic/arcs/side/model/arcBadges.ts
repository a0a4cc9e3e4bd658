// The toolbar's arc counts: the open arcs of each kind (the badges on the
// Story Questions, Plants & Payoffs and Story Knowledge tools) and the arcs
// whose steps read out of order in the Chapters view (its warning mark).

import { arcOrderProblem, placeKey, readingPositions, type ArcItem, type Board, type UidIndex } from "../../../../planner/model";
import { ARC_LIST_KEY, arcOrderWarningText, isArcEntry, type ArcKind, type ArcLists } from "../../model";
import { openArcCount } from "./sideList";

export interface ArcBadgeFacts {
  openQuestions: number;
  openPlants: number;
  openKnowledge: number;
  /** Arcs out of order in the Chapters view. */
  outOfOrder: number;
}

export const NO_ARC_BADGES: ArcBadgeFacts = { openQuestions: 0, openPlants: 0, openKnowledge: 0, outOfOrder: 0 };

const KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];

/** Tells an arc's order problem on the active board's reading order; null when no card is in a chapter. */
export function orderCheck(board: Board, index: UidIndex): ((kind: ArcKind, arc: ArcItem) => string | null) | null {
  const positions = readingPositions(board);
  if (positions.size === 0) return null;
  const ofPlace = (slot: number, stack: number | null) => positions.get(placeKey(slot, stack));
  const ofUid = (uid: string) => {
    const at = index.locate(board.id, uid);
    return at ? positions.get(placeKey(at.slot, at.stack)) : undefined;
  };
  return (kind, arc) => {
    const problem = arcOrderProblem(kind, arc, ofPlace, ofUid);
    return problem ? arcOrderWarningText(kind, problem) : null;
  };
}

/** The number of arcs of every kind out of order in the Chapters view of the active board. */
export function arcsOutOfOrder(lists: ArcLists, board: Board, index: UidIndex): number {
  const check = orderCheck(board, index);
  if (!check) return 0;
  let n = 0;
  for (const kind of KINDS) for (const item of lists[ARC_LIST_KEY[kind]] ?? []) if (isArcEntry(item) && check(kind, item) !== null) n++;
  return n;
}

/** Every count the toolbar shows of the arcs. */
export function arcBadgeFacts(lists: ArcLists, board: Board | null, index: UidIndex): ArcBadgeFacts {
  return {
    openQuestions: openArcCount("sq", lists.storyQuestions ?? []),
    openPlants: openArcCount("pp", lists.plantPayoffs ?? []),
    openKnowledge: openArcCount("kn", lists.knowledgeItems ?? []),
    outOfOrder: board ? arcsOutOfOrder(lists, board, index) : 0,
  };
}

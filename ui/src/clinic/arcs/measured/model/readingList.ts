// Which cards the prose measurement reads, in reading order: story cards
// with a uid, not in research, on a Novel-style slot, in the Chapters-view
// order (else slot by slot, each slot's card before its stack).

import {
  chapterIndexOf,
  chapterNames,
  chapterSequence,
  isSceneCard,
  placeKey,
  slotCount,
  slotStyle,
  type Board,
} from "../../../../planner/model";

export interface MeasuredCard {
  uid: string;
  slot: number;
  /** The stacked card's position, or null for the slot's own card. */
  stack: number | null;
  note: string;
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const inStack = (list: unknown, slot: number, j: number): unknown => at(at(list, slot), j);

function cardAt(board: Board, slot: number, stack: number | null): MeasuredCard | null {
  const own = stack === null;
  const kind = own ? board.slotIds[slot] : inStack(board.slotStacks, slot, stack);
  const uid = own ? at(board.slotUids, slot) : inStack(board.stackUids, slot, stack);
  const mode = own ? at(board.slotModes, slot) : inStack(board.stackModes, slot, stack);
  if (typeof kind !== "number" || !isSceneCard(kind) || typeof uid !== "string" || uid === "" || mode === "research") return null;
  const note = own ? at(board.notes, slot) : inStack(board.stackNotes, slot, stack);
  return { uid, slot, stack, note: typeof note === "string" ? note : "" };
}

function inChapterOrder(board: Board): MeasuredCard[] {
  const index = chapterIndexOf(board);
  const seen = new Set<string>();
  const out: MeasuredCard[] = [];
  for (const chapter of chapterNames(board)) {
    for (const { slot, stack } of chapterSequence(index, chapter)) {
      const key = placeKey(slot, stack);
      if (seen.has(key)) continue;
      seen.add(key);
      const card = cardAt(board, slot, stack);
      if (card) out.push(card);
    }
  }
  return out;
}

function slotBySlot(board: Board): MeasuredCard[] {
  const out: MeasuredCard[] = [];
  for (let slot = 0; slot < slotCount(board); slot++) {
    const own = cardAt(board, slot, null);
    if (own) out.push(own);
    const stack = at(board.slotStacks, slot);
    const n = Array.isArray(stack) ? stack.length : 0;
    for (let j = 0; j < n; j++) {
      const card = cardAt(board, slot, j);
      if (card) out.push(card);
    }
  }
  return out;
}

/** The cards measured; none on a backstage board. */
export function measuredCards(board: Board): MeasuredCard[] {
  if (board.backstage === true) return [];
  const ordered = inChapterOrder(board);
  const list = ordered.length > 0 ? ordered : slotBySlot(board);
  const novel = new Map<number, boolean>();
  const isNovel = (slot: number): boolean => {
    let v = novel.get(slot);
    if (v === undefined) novel.set(slot, (v = slotStyle(board, slot) === "book"));
    return v;
  };
  return list.filter((c) => isNovel(c.slot));
}

// The In Track tab: every distinct library card on the active board, slot by
// slot (a slot's card, then its stacked cards), with the scene it sits in.

import { fieldOf, type Board, type CardKind } from "../../model";

/** A library card in use on the board and the first scene holding it. */
export interface InTrackCard {
  kind: CardKind;
  slot: number;
  sceneTitle: string;
}

/** The distinct library kinds of the board in board order; `isLibrary` tells a library card from a hand-made one. */
export function inTrackCards(board: Board, isLibrary: (kind: CardKind) => boolean): InTrackCard[] {
  const seen = new Set<CardKind>();
  const out: InTrackCard[] = [];
  const titles = fieldOf(board, "titles");
  const stacks = fieldOf(board, "slotStacks");
  board.slotIds.forEach((kind, slot) => {
    const title = typeof titles[slot] === "string" && titles[slot] !== "" ? (titles[slot] as string) : `Scene ${slot + 1}`;
    const stacked = Array.isArray(stacks[slot]) ? (stacks[slot] as unknown[]) : [];
    for (const k of [kind, ...stacked]) {
      if (typeof k !== "number" || !isLibrary(k) || seen.has(k)) continue;
      seen.add(k);
      out.push({ kind: k, slot, sceneTitle: title });
    }
  });
  return out;
}

// The beats either side of an open one, in the board's own order: tracks in
// display order, each slot's card followed by its stacked cards. Only story
// cards count; chapter headers, notes and photos are passed over.

import type { Board } from "../model/board";
import { isSceneCard } from "../model/cardKinds";
import { boardLabels, tracksInDisplayOrder } from "../chapters";
import { noteWordCount, type BeatWriterRequest } from "../../writer/model";
import { PEEK_CHARS, type BeatPeek } from "../../writer/neighbours";

/** A card's place: its slot, and its stack position or -1 for the slot's own card. */
export interface BeatPlace {
  slot: number;
  stack: number;
}

const text = (v: unknown): string => (typeof v === "string" ? v : "");
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n !== "") : []);

/** Every story card of the board in reading order along the tracks. */
export function beatSequence(board: Board, trackOrder: readonly string[] = []): BeatPlace[] {
  const out: BeatPlace[] = [];
  for (const track of tracksInDisplayOrder(board, trackOrder)) {
    for (const slot of track.slots) {
      const kind = board.slotIds[slot];
      if (kind === null || kind === undefined) continue;
      if (isSceneCard(kind)) out.push({ slot, stack: -1 });
      (board.slotStacks?.[slot] ?? []).forEach((stacked, stack) => {
        if (isSceneCard(stacked)) out.push({ slot, stack });
      });
    }
  }
  return out;
}

/** What a peek shows of the card at a place. */
export function beatPeekAt(board: Board, place: BeatPlace, label: string): BeatPeek {
  const at = (slotField: string, stackField: string): unknown => {
    if (place.stack < 0) return (board[slotField] as unknown[] | undefined)?.[place.slot];
    const inner = (board[stackField] as unknown[] | undefined)?.[place.slot];
    return Array.isArray(inner) ? inner[place.stack] : undefined;
  };
  return {
    label,
    title: text(at("titles", "stackTitles")),
    status: text(at("statuses", "stackStatuses")) || null,
    chars: names(at("sceneChars", "stackChars")).slice(0, PEEK_CHARS),
    words: noteWordCount(text(at("notes", "stackNotes"))),
  };
}

type Neighbours = Pick<BeatWriterRequest, "prevPeek" | "nextPeek" | "onNavigatePrev" | "onNavigateNext">;

/** The peeks of the cards before and after (slot, stack), each with the way to open it; none at either end. */
export function beatNeighbours(
  board: Board,
  slot: number,
  stack: number,
  open: (slot: number, stack: number) => void,
  trackOrder: readonly string[] = [],
): Neighbours {
  const seq = beatSequence(board, trackOrder);
  const here = seq.findIndex((p) => p.slot === slot && p.stack === stack);
  if (here < 0) return {};
  const label = boardLabels(board, { trackOrder });
  const side = (place: BeatPlace | undefined) =>
    place ? { peek: beatPeekAt(board, place, label(place.slot, place.stack)), go: () => open(place.slot, place.stack) } : null;
  const prev = side(seq[here - 1]);
  const next = side(seq[here + 1]);
  return {
    ...(prev ? { prevPeek: prev.peek, onNavigatePrev: prev.go } : {}),
    ...(next ? { nextPeek: next.peek, onNavigateNext: next.go } : {}),
  };
}

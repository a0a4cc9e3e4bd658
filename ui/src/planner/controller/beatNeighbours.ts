// The beats either side of an open one, in the board's own order (the beats
// split view lists: tracks in display order, each slot's card followed by
// its stacked cards). Only story cards count; chapter headers, notes and
// photos are passed over.

import type { Board } from "../model/board";
import { isSceneCard } from "../model/cardKinds";
import type { TechniqueSummary } from "../model/readBoardIntoPage";
import { noteWordCount, type BeatWriterRequest, type NavBeat } from "../../writer/model";
import { PEEK_CHARS, type BeatPeek } from "../../writer/neighbours";
import { beatNavSeq } from "./beatRequest";

const text = (v: unknown): string => (typeof v === "string" ? v : "");
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n !== "") : []);

/** The value of a card field: the slot field for the slot's own card, its stack twin for a stacked one. */
function fieldAt(board: Board, beat: NavBeat, slotField: string, stackField: string): unknown {
  if (beat.stackIdx < 0) return (board[slotField] as unknown[] | undefined)?.[beat.slotIdx];
  const inner = (board[stackField] as unknown[] | undefined)?.[beat.slotIdx];
  return Array.isArray(inner) ? inner[beat.stackIdx] : undefined;
}

/** What a peek shows of a beat. */
export function beatPeekOf(board: Board, beat: NavBeat): BeatPeek {
  return {
    label: beat.label,
    title: beat.title,
    status: text(fieldAt(board, beat, "statuses", "stackStatuses")) || null,
    chars: names(fieldAt(board, beat, "sceneChars", "stackChars")).slice(0, PEEK_CHARS),
    words: noteWordCount(text(fieldAt(board, beat, "notes", "stackNotes"))),
  };
}

type Neighbours = Pick<BeatWriterRequest, "prevPeek" | "nextPeek" | "onNavigatePrev" | "onNavigateNext">;

/** The peeks of the beats before and after (slot, stack), each with the way to open it; none at either end. */
export function beatNeighbours(
  board: Board,
  slot: number,
  stack: number,
  open: (slot: number, stack: number) => void,
  summaryOf?: (kind: number) => TechniqueSummary | undefined,
): Neighbours {
  const kindOf = (b: NavBeat) => (b.stackIdx < 0 ? board.slotIds[b.slotIdx] : board.slotStacks?.[b.slotIdx]?.[b.stackIdx]);
  const seq = beatNavSeq(board, summaryOf).filter((b) => isSceneCard(kindOf(b)));
  const here = seq.findIndex((b) => b.slotIdx === slot && b.stackIdx === stack);
  if (here < 0) return {};
  const side = (beat: NavBeat | undefined) =>
    beat ? { peek: beatPeekOf(board, beat), go: () => open(beat.slotIdx, beat.stackIdx) } : null;
  const prev = side(seq[here - 1]);
  const next = side(seq[here + 1]);
  return {
    ...(prev ? { prevPeek: prev.peek, onNavigatePrev: prev.go } : {}),
    ...(next ? { nextPeek: next.peek, onNavigateNext: next.go } : {}),
  };
}

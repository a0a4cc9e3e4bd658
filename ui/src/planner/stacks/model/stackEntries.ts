// What the stack viewer and the stacked card show of one slot: its cards in
// order (the slot's own card first) and how each card's chapter reads.

import { fieldOf, type Board } from "../../model/board";
import type { PlacedCard, TechniqueSummary } from "../../model/readBoardIntoPage";

/** One card of a stack as the viewer lists it. */
export interface StackViewerEntry {
  tech: PlacedCard | (TechniqueSummary & { uid?: string | null });
  isPrimary: boolean;
  /** −1 for the slot's own card, else the position in the stack. */
  stackIndex: number;
  cardMode: "writing" | "research";
  title: string | null;
  note: string | null;
  synopsis: string | null;
  status: string | null;
  colorLabel: string | null;
}

const text = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/**
 * The entries of a slot: the slot's own card from the slot fields, then each
 * stacked card from the stack fields. `summaryOf` gives a kind's display
 * record (the content cache).
 */
export function stackViewerEntries(board: Board, slot: number, summaryOf: (kind: number) => TechniqueSummary): StackViewerEntry[] {
  const out: StackViewerEntry[] = [];
  const kind = board.slotIds?.[slot];
  if (kind === null || kind === undefined) return out;
  const at = (field: Parameters<typeof fieldOf>[1]) => fieldOf(board, field)[slot];
  out.push({
    tech: { ...summaryOf(kind), uid: text(board.slotUids?.[slot]) ?? "" },
    isPrimary: true,
    stackIndex: -1,
    cardMode: at("slotModes") === "research" ? "research" : "writing",
    title: text(at("titles")),
    note: text(at("notes")),
    synopsis: text(at("slotSynopses")),
    status: text(at("statuses")),
    colorLabel: text(at("sceneColors")),
  });
  const kinds = board.slotStacks?.[slot] ?? [];
  const list = (field: Parameters<typeof fieldOf>[1], j: number) => {
    const l = fieldOf(board, field)[slot];
    return Array.isArray(l) ? l[j] : null;
  };
  kinds.forEach((k, j) => {
    out.push({
      tech: { ...summaryOf(k), uid: text(board.stackUids?.[slot]?.[j]) ?? "" },
      isPrimary: false,
      stackIndex: j,
      cardMode: list("stackModes", j) === "research" ? "research" : "writing",
      title: text(list("stackTitles", j)),
      note: text(list("stackNotes", j)),
      synopsis: text(list("stackSynopses", j)),
      status: text(list("stackStatuses", j)),
      colorLabel: text(list("stackColors", j)),
    });
  });
  return out;
}

/** How a card's chapter chip reads in the stack viewer. */
export type ChapterChip =
  { kind: "none" } | { kind: "own"; chapter: string; title: string } | { kind: "follows"; chapter: string; title: string };

/**
 * The chip of a card: the slot's own card shows the slot's chapter; a stacked
 * card its own chapter, none when excluded, or the slot's chapter it follows.
 */
export function chapterChipOf(slotChapter: string | null, stackIndex: number, ownTag: string | null, excluded: boolean): ChapterChip {
  if (stackIndex < 0)
    return slotChapter ? { kind: "own", chapter: slotChapter, title: `Chapter: ${slotChapter} (click to change)` } : { kind: "none" };
  if (excluded) return { kind: "none" };
  if (ownTag) return { kind: "own", chapter: ownTag, title: `Chapter: ${ownTag} (click to change)` };
  if (slotChapter)
    return { kind: "follows", chapter: slotChapter, title: `Follows the primary chapter: ${slotChapter} (click to choose its own)` };
  return { kind: "none" };
}

/** The header's card count: "<n> card" or "<n> cards". */
export function cardCountText(n: number): string {
  return `${n} ${n === 1 ? "card" : "cards"}`;
}

/** How long a drag from the viewer must stay outside it before the card is pulled out onto the board. */
export const PULL_OUT_DELAY_MS = 650;

/** How long a slot shown in its track stays highlighted. */
export const SHOW_IN_TRACK_HIGHLIGHT_MS = 2600;

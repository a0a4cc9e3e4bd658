// Where each location is used: the cards of the active board tagged with it
// (slot cards and stacked cards that exist), each with the label of its
// chip, and on every other board the number of its tagged cards.

import { slotCount, type Board } from "../../../planner/model";

/** A card of the active board tagged with a location. */
export interface UsedCard {
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  label: string;
}

/** Another board's tags: its name and a location per tagged card. */
export interface OtherBoardTags {
  id: string;
  name: string;
  locations: readonly string[];
}

export interface LocationUses {
  cards: UsedCard[];
  elsewhere: { board: string; count: number }[];
  /** Every tagged card: the active board's and the other boards'. */
  total: number;
}

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const row = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** Every location tagged on a board's existing cards, one entry per card. */
export function boardTags(board: Board): string[] {
  const out: string[] = [];
  const slots = row(board.slotLocations);
  const stacks = row(board.stackLocations);
  const cards = row(board.slotStacks);
  for (let s = 0; s < slotCount(board); s++) {
    const own = text(slots[s]);
    if (own !== null && board.slotIds[s] !== null && board.slotIds[s] !== undefined) out.push(own);
    const held = row(cards[s]);
    row(stacks[s]).forEach((v, p) => {
      const name = text(v);
      if (name !== null && p < held.length) out.push(name);
    });
  }
  return out;
}

/** The uses of one location on the active board and the others. */
export function locationUses(name: string, board: Board, others: readonly OtherBoardTags[]): LocationUses {
  const cards: UsedCard[] = [];
  const slots = row(board.slotLocations);
  const stacks = row(board.stackLocations);
  const held = row(board.slotStacks);
  const titles = row(board.titles);
  const stackTitles = row(board.stackTitles);
  for (let s = 0; s < slotCount(board); s++) {
    if (text(slots[s]) === name && board.slotIds[s] !== null && board.slotIds[s] !== undefined)
      cards.push({ slot: s, stack: null, label: text(titles[s]) ?? `Scene ${s + 1}` });
    const under = row(held[s]);
    row(stacks[s]).forEach((v, p) => {
      if (text(v) !== name || p >= under.length) return;
      cards.push({ slot: s, stack: p, label: text(row(stackTitles[s])[p]) ?? `Scene ${s + 1}.${p + 1}` });
    });
  }
  const elsewhere = others.map((b) => ({ board: b.name, count: b.locations.filter((l) => l === name).length })).filter((b) => b.count > 0);
  return { cards, elsewhere, total: cards.length + elsewhere.reduce((n, b) => n + b.count, 0) };
}

/** The line of another board under "Used In". */
export function elsewhereLine(use: { board: string; count: number }): string {
  return `On ${use.board}: ${use.count} ${use.count === 1 ? "scene" : "scenes"}`;
}

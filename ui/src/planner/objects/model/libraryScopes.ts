// The Library's board and track filters: which objects stand on one board,
// or in one track of the active board.

import { groupTracks, slotCount, type Board } from "../../model";
import type { BoardFrame } from "./objectPlaces";
import type { StoryObject } from "./objectRecord";

/** Every card uid a board holds, slot and stacked cards alike. */
export function boardUids(board: Board): Set<string> {
  const out = new Set<string>();
  for (const u of board.slotUids ?? []) if (typeof u === "string" && u !== "") out.add(u);
  for (const stack of board.stackUids ?? []) for (const u of stack ?? []) if (typeof u === "string" && u !== "") out.add(u);
  return out;
}

/** The active board's tracks the filter offers: titled ones by title, the untitled first one as "Main Track". */
export function trackChoices(board: Board): { key: number; title: string; slots: ReadonlySet<number> }[] {
  return groupTracks(board, slotCount(board)).map((t) => ({ key: t.heightKey, title: t.title ?? "Main Track", slots: new Set(t.slots) }));
}

export function onBoard(o: StoryObject, uids: ReadonlySet<string>): boolean {
  return o.cardUids.some((u) => uids.has(u));
}

export function inTrack(o: StoryObject, frame: BoardFrame, slots: ReadonlySet<number>): boolean {
  return o.cardUids.some((u) => {
    const p = frame.places.get(u);
    return p !== undefined && slots.has(p.slot);
  });
}

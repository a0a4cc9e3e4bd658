// Filling an empty location of a screenplay card from its scene heading. The
// headings of the board are remembered per card; when one or two change at
// once, each of those cards without a location takes the known location its
// heading names. More changes at once (a paste, a bulk edit) fill nothing,
// and a heading never makes a new location.

import { fieldOf, slotStyle, type Board } from "../../planner/model";
import { headingLocation } from "./sceneHeading";

/** The remembered headings of one board, by card ("s" for a slot card, "s.j" for a stacked card). */
export interface HeadingMemory {
  boardId: string;
  headings: ReadonlyMap<string, string>;
}

/** A card to be given a location. */
export interface LocationFill {
  slot: number;
  /** The stacked card's position, or null for the slot's own card. */
  stack: number | null;
  location: string;
}

const MAX_CHANGED = 2;

function headingsOf(board: Board, headingOf: (note: string) => string | null): Map<string, string> {
  const out = new Map<string, string>();
  fieldOf(board, "notes").forEach((note, s) => {
    const h = typeof note === "string" ? headingOf(note) : null;
    if (h) out.set(String(s), h);
  });
  fieldOf(board, "stackNotes").forEach((list, s) => {
    if (!Array.isArray(list)) return;
    list.forEach((note, j) => {
      const h = typeof note === "string" ? headingOf(note) : null;
      if (h) out.set(`${s}.${j}`, h);
    });
  });
  return out;
}

/**
 * The board's headings compared with the remembered ones: the new memory and
 * the cards to fill. A memory of another board (or none) is only started.
 */
export function locationsFromHeadings(
  memory: HeadingMemory | null,
  board: Board,
  locations: readonly string[],
  headingOf: (note: string) => string | null,
): { memory: HeadingMemory; fills: LocationFill[] } {
  const headings = headingsOf(board, headingOf);
  const next: HeadingMemory = { boardId: board.id, headings };
  if (!memory || memory.boardId !== board.id) return { memory: next, fills: [] };
  const changed = [...headings].filter(([key, h]) => memory.headings.get(key) !== h);
  if (changed.length === 0 || changed.length > MAX_CHANGED) return { memory: next, fills: [] };
  const byLower = new Map(locations.map((l) => [l.trim().toLowerCase(), l]));
  const fills: LocationFill[] = [];
  for (const [key, heading] of changed) {
    const [s, j] = key.split(".").map(Number);
    const stack = j === undefined ? null : j;
    if (slotStyle(board, s) !== "script") continue;
    const current =
      stack === null ? fieldOf(board, "slotLocations")[s] : (fieldOf(board, "stackLocations")[s] as unknown[] | null)?.[stack];
    if (typeof current === "string" && current !== "") continue;
    const place = headingLocation(heading);
    const known = place ? byLower.get(place.trim().toLowerCase()) : undefined;
    if (known) fills.push({ slot: s, stack, location: known });
  }
  return { memory: next, fills };
}

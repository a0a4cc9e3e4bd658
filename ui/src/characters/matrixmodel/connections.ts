// Making a connection: the selected cells, whether they reach two
// characters, the new link at the front of the list; and deleting an entry,
// which takes every link that used it with it.

import type { CharProfiles } from "../model";
import type { IdSource } from "../mapmodel";
import type { CmmState, LinkEntry, LinkTypeId, MotivationLink } from "./cmmRecord";

const sameEntry = (a: LinkEntry, b: Pick<LinkEntry, "char" | "entryId">) => a.char === b.char && a.entryId === b.entryId;

/** Clicking an entry: it joins the selection, or leaves it when selected. */
export function toggleCell(cells: readonly LinkEntry[], cell: LinkEntry): LinkEntry[] {
  return cells.some((c) => sameEntry(c, cell)) ? cells.filter((c) => !sameEntry(c, cell)) : [...cells, cell];
}

/** How many more characters the selection needs before "Make Connection" shows (0: ready). */
export function charactersNeeded(cells: readonly LinkEntry[]): number {
  return Math.max(0, 2 - new Set(cells.map((c) => c.char)).size);
}

/** The bar's words: "Make Connection", or how many characters are still to select. */
export function connectButtonText(cells: readonly LinkEntry[]): string {
  const k = charactersNeeded(cells);
  if (k === 0) return "Make Connection";
  return `Select ${k} more ${k === 1 ? "character" : "characters"}`;
}

/** The hint above the grid. */
export function matrixHint(cells: readonly LinkEntry[]): string {
  if (cells.length === 0) return "Click a motivation cell, then another on a different character, to connect them.";
  if (charactersNeeded(cells) > 0) return "Select a cell on one more character, then press Make Connection above.";
  return "Ready. Press Make Connection above to link these characters.";
}

export interface NewConnection {
  cells: readonly LinkEntry[];
  linkType: LinkTypeId;
  groupId: string | null;
  /** Text handed over from Perceptions, else empty. */
  notes?: string;
}

/** The record with the new link at the front, or null when the cells do not reach two characters. */
export function makeConnection(cmm: CmmState, input: NewConnection, ids: IdSource): { cmm: CmmState; link: MotivationLink } | null {
  if (charactersNeeded(input.cells) > 0) return null;
  const link: MotivationLink = {
    id: ids(""),
    entries: input.cells.map((c) => ({ char: c.char, type: c.type, entryId: c.entryId })),
    linkType: input.linkType,
    name: "",
    notes: input.notes ?? "",
    isWritten: false,
  };
  if (input.groupId !== null) link.groupId = input.groupId;
  return { cmm: { ...cmm, links: [link, ...cmm.links] }, link };
}

/** Deleting a motivation entry: gone from the profile, every link that used it deleted, and unselected. */
export function deleteMotivationEntry(
  state: { profiles: CharProfiles; cmm: CmmState; cells: readonly LinkEntry[] },
  char: string,
  entryId: string,
): { profiles: CharProfiles; cmm: CmmState; cells: LinkEntry[] } {
  const target = { char, entryId };
  const list = state.profiles[char];
  const profiles = list ? { ...state.profiles, [char]: list.filter((e) => e.id !== entryId) } : state.profiles;
  const links = state.cmm.links.filter((l) => !l.entries.some((e) => sameEntry(e, target)));
  const cmm = links.length === state.cmm.links.length ? state.cmm : { ...state.cmm, links };
  return { profiles, cmm, cells: state.cells.filter((c) => !sameEntry(c, target)) };
}

// Which notes the Notes panel lists, in which order and under which headings,
// and the counts its tabs and toggles show.

import { NOTE_CATEGORIES, noteArea, type NoteArea, type StickyNote } from "../../model";

/** Where a stem stands: anywhere, on no card yet, on a card but not in its prose, or in the prose. */
export type StemPlacement = "all" | "unplaced" | "assigned" | "manuscript";
export type NoteSort = "recent" | "oldest" | "scene";
export type NoteGrouping = "none" | "category" | "character";

/** The panel's choices over the list. */
export interface NoteFilters {
  area: NoteArea;
  importantOnly: boolean;
  bloomOnly: boolean;
  search: string;
  hideDone: boolean;
  placement: StemPlacement;
  sort: NoteSort;
  grouping: NoteGrouping;
  categories: readonly string[];
  actions: readonly string[];
  forms: readonly string[];
  chars: readonly string[];
  locations: readonly string[];
  arcs: readonly string[];
}

export const DEFAULT_FILTERS: NoteFilters = {
  area: "notes",
  importantOnly: false,
  bloomOnly: false,
  search: "",
  hideDone: false,
  placement: "all",
  sort: "recent",
  grouping: "none",
  categories: [],
  actions: [],
  forms: [],
  chars: [],
  locations: [],
  arcs: [],
};

/** What the listing reads from the page around it. */
export interface ListingContext {
  /** The title of the card a note is pinned to on the active board, or null. */
  slotTitle(note: StickyNote): string | null;
  /** The readable name of an arc reference. */
  arcLabel(ref: string): string;
  /** True when the prose of the note's card holds it (its marker, or a stem's words). */
  inManuscript(note: StickyNote): boolean;
}

const pinned = (n: StickyNote) => n.slotIndex !== null;

function anyOf(selected: readonly string[], values: readonly (string | null | undefined)[]): boolean {
  return selected.length === 0 || values.some((v) => typeof v === "string" && selected.includes(v));
}

function matchesSearch(n: StickyNote, needle: string, ctx: ListingContext): boolean {
  if (needle === "") return true;
  const hay = [n.text, ...n.chars, ...(n.locations ?? []), ...(n.arcs ?? []).map((a) => ctx.arcLabel(a)), ctx.slotTitle(n) ?? ""];
  return hay.some((h) => h.toLowerCase().includes(needle));
}

function placed(n: StickyNote, placement: StemPlacement, ctx: ListingContext): boolean {
  switch (placement) {
    case "all":
      return true;
    case "unplaced":
      return !pinned(n);
    case "assigned":
      return pinned(n) && !ctx.inManuscript(n);
    case "manuscript":
      return pinned(n) && ctx.inManuscript(n);
  }
}

/** True when a note passes every filter of its area. */
export function notePasses(n: StickyNote, f: NoteFilters, ctx: ListingContext): boolean {
  if (noteArea(n) !== f.area) return false;
  if (f.hideDone && n.done) return false;
  const stems = f.area === "stems";
  if (!stems && f.importantOnly && !n.important) return false;
  if (stems && f.bloomOnly && !n.bloom) return false;
  if (stems && !placed(n, f.placement, ctx)) return false;
  if (!anyOf(f.categories, [n.category])) return false;
  if (f.area === "actions" && !anyOf(f.actions, [n.action])) return false;
  if (stems && !anyOf(f.forms, [n.stem])) return false;
  if (!anyOf(f.chars, n.chars)) return false;
  if (!anyOf(f.locations, n.locations ?? [])) return false;
  if (!anyOf(f.arcs, n.arcs ?? [])) return false;
  return matchesSearch(n, f.search.trim().toLowerCase(), ctx);
}

function compareBySort(sort: NoteSort): (a: StickyNote, b: StickyNote) => number {
  const newest = (a: StickyNote, b: StickyNote) => b.createdAt - a.createdAt;
  if (sort === "recent") return newest;
  if (sort === "oldest") return (a, b) => a.createdAt - b.createdAt;
  return (a, b) => {
    if (pinned(a) !== pinned(b)) return pinned(a) ? -1 : 1;
    if (pinned(a) && a.slotIndex !== b.slotIndex) return (a.slotIndex ?? 0) - (b.slotIndex ?? 0);
    if (pinned(a) && a.stackPos !== b.stackPos) return (a.stackPos ?? -1) - (b.stackPos ?? -1);
    return newest(a, b);
  };
}

/** The notes of the area that pass every filter: important ones first, then in the chosen order. */
export function listNotes(notes: readonly StickyNote[], f: NoteFilters, ctx: ListingContext): StickyNote[] {
  const by = compareBySort(f.sort);
  return notes
    .filter((n) => notePasses(n, f, ctx))
    .sort((a, b) => ((a.important === true) === (b.important === true) ? by(a, b) : a.important ? -1 : 1));
}

/** One heading of a grouped list. */
export interface NoteGroup {
  key: string;
  label: string;
  notes: StickyNote[];
}

/** The listed notes under their headings: categories in table order, or characters in order of first use; then the rest. */
export function groupNotes(list: readonly StickyNote[], grouping: NoteGrouping): NoteGroup[] {
  if (grouping === "none") return [{ key: "all", label: "", notes: [...list] }];
  if (grouping === "category") {
    const groups: NoteGroup[] = NOTE_CATEGORIES.map((c) => ({ key: c.id, label: c.label, notes: list.filter((n) => n.category === c.id) }));
    groups.push({ key: "", label: "No category", notes: list.filter((n) => n.category === null) });
    return groups.filter((g) => g.notes.length > 0);
  }
  const names: string[] = [];
  for (const n of list) for (const c of n.chars) if (!names.includes(c)) names.push(c);
  const groups: NoteGroup[] = names.map((c) => ({ key: c, label: c, notes: list.filter((n) => n.chars.includes(c)) }));
  groups.push({ key: "", label: "No character", notes: list.filter((n) => n.chars.length === 0) });
  return groups.filter((g) => g.notes.length > 0);
}

/** The counts of the tabs, toggles and the line under the filters. */
export interface NoteCounts {
  /** Open notes of each area. */
  open: Record<NoteArea, number>;
  done: Record<NoteArea, number>;
  importantOpen: number;
  bloomOpen: number;
}

/** The counts over every note shown on the board. */
export function noteCounts(notes: readonly StickyNote[]): NoteCounts {
  const out: NoteCounts = {
    open: { notes: 0, actions: 0, stems: 0 },
    done: { notes: 0, actions: 0, stems: 0 },
    importantOpen: 0,
    bloomOpen: 0,
  };
  for (const n of notes) {
    const area = noteArea(n);
    if (n.done) {
      out.done[area] += 1;
      continue;
    }
    out.open[area] += 1;
    if (area !== "stems" && n.important) out.importantOpen += 1;
    if (area === "stems" && n.bloom) out.bloomOpen += 1;
  }
  return out;
}

/** The line under the filters: open tasks first on the Notes tab, then the area's open and done notes. */
export function countsLine(counts: NoteCounts, area: NoteArea): string {
  const todo = area === "notes" && counts.open.actions > 0 ? `${counts.open.actions} to do · ` : "";
  return `${todo}${counts.open[area]} open · ${counts.done[area]} done`;
}

/** The values a filter menu offers: those the area's notes use, in first-use order. */
export function filterOptions(notes: readonly StickyNote[], area: NoteArea, pick: (n: StickyNote) => readonly (string | null)[]): string[] {
  const out: string[] = [];
  for (const n of notes) {
    if (noteArea(n) !== area) continue;
    for (const v of pick(n)) if (typeof v === "string" && v !== "" && !out.includes(v)) out.push(v);
  }
  return out;
}

export { proseHoldsWords } from "../../stems/model";

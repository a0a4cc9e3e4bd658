// The studio's library: which stems show (search and chips), in what order,
// and under which group headings.

import type { StemFormId } from "../../model";
import type { StemPlacementKind, StemRecord } from "./stemRecords";

export type LibraryPlacement = "all" | StemPlacementKind;
export type LibrarySort = "book" | "newest" | "oldest" | "shortest";
export type LibraryGrouping = "none" | "character" | "chapter" | "type";

export interface LibraryFilters {
  search: string;
  chars: string[];
  locations: string[];
  forms: StemFormId[];
  placement: LibraryPlacement;
  bloomOnly: boolean;
  sort: LibrarySort;
  grouping: LibraryGrouping;
}

export const DEFAULT_LIBRARY: LibraryFilters = {
  search: "",
  chars: [],
  locations: [],
  forms: [],
  placement: "all",
  bloomOnly: false,
  sort: "book",
  grouping: "none",
};

function matchesSearch(s: StemRecord, search: string): boolean {
  const q = search.trim().toLowerCase();
  if (q === "") return true;
  return [s.text, ...s.chars, ...s.locations, s.beatTitle ?? "", s.chapter ?? ""].some((t) => t.toLowerCase().includes(q));
}

/** True when a stem passes every filter (any chosen value of a chip row). */
export function stemShown(s: StemRecord, f: LibraryFilters): boolean {
  if (!matchesSearch(s, f.search)) return false;
  if (f.chars.length > 0 && !s.chars.some((c) => f.chars.includes(c))) return false;
  if (f.locations.length > 0 && !s.locations.some((l) => f.locations.includes(l)) && !(s.location && f.locations.includes(s.location)))
    return false;
  if (f.forms.length > 0 && !f.forms.includes(s.form)) return false;
  if (f.placement !== "all" && s.placement !== f.placement) return false;
  if (f.bloomOnly && !s.bloom) return false;
  return true;
}

const INF = Number.POSITIVE_INFINITY;

function compare(sort: LibrarySort): (a: StemRecord, b: StemRecord) => number {
  switch (sort) {
    case "newest":
      return (a, b) => b.createdAt - a.createdAt;
    case "oldest":
      return (a, b) => a.createdAt - b.createdAt;
    case "shortest":
      return (a, b) => a.text.trim().length - b.text.trim().length || a.createdAt - b.createdAt;
    default:
      return (a, b) => (a.order ?? INF) - (b.order ?? INF) || a.createdAt - b.createdAt;
  }
}

/** The stems that show, sorted. */
export function libraryList(stems: readonly StemRecord[], f: LibraryFilters): StemRecord[] {
  return stems.filter((s) => stemShown(s, f)).sort(compare(f.sort));
}

export interface LibraryGroup {
  key: string;
  label: string;
  stems: StemRecord[];
}

/** The list under its headings; a stem with several characters shows under each. */
export function libraryGroups(
  list: readonly StemRecord[],
  grouping: LibraryGrouping,
  formLabel: (id: StemFormId) => string,
): LibraryGroup[] {
  if (grouping === "none") return [{ key: "all", label: "", stems: [...list] }];
  const groups = new Map<string, LibraryGroup>();
  const put = (key: string, label: string, s: StemRecord) => {
    const g = groups.get(key) ?? { key, label, stems: [] };
    g.stems.push(s);
    groups.set(key, g);
  };
  for (const s of list) {
    if (grouping === "character") {
      if (s.chars.length === 0) put("\u0000none", "No character", s);
      for (const c of s.chars) put(`c:${c}`, c, s);
    } else if (grouping === "chapter") put(s.chapter ? `ch:${s.chapter}` : "\u0000none", s.chapter ?? "No chapter", s);
    else put(`f:${s.form}`, formLabel(s.form), s);
  }
  const none = groups.get("\u0000none");
  groups.delete("\u0000none");
  return none ? [...groups.values(), none] : [...groups.values()];
}

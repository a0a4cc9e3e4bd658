// The four views of an entry list: Timeline (dated entries first by date),
// Grouped (by category order, unknown last), A-Z and Used (most linked
// scenes first). Every order is stable, so equal entries keep their place.

import type { ProfileEntry } from "../../model";
import type { EntryKindInfo } from "./entryKinds";
import { linkCount } from "./entryLinks";

export type EntryView = "timeline" | "grouped" | "az" | "used";

export const ENTRY_VIEWS: readonly { id: EntryView; label: string }[] = [
  { id: "timeline", label: "Timeline" },
  { id: "grouped", label: "Grouped" },
  { id: "az", label: "A-Z" },
  { id: "used", label: "Used" },
];

/** A run of entries under one heading; the heading is null outside the Grouped view. */
export interface EntryGroup {
  heading: string | null;
  color: string | null;
  entries: ProfileEntry[];
}

const dateOf = (e: ProfileEntry): string | null => (typeof e.date === "string" && e.date !== "" ? e.date : null);
const textOf = (e: ProfileEntry): string => (typeof e.text === "string" ? e.text : "");

/** Entries with a date first, by date text ascending, then the rest in stored order. */
export function timelineOrder(list: readonly ProfileEntry[]): ProfileEntry[] {
  const dated = list.filter((e) => dateOf(e) !== null);
  dated.sort((a, b) => {
    const x = dateOf(a)!;
    const y = dateOf(b)!;
    return x < y ? -1 : x > y ? 1 : 0;
  });
  return [...dated, ...list.filter((e) => dateOf(e) === null)];
}

/** The entries of one list as a view shows them. */
export function orderEntries(list: readonly ProfileEntry[], view: EntryView, info: EntryKindInfo): EntryGroup[] {
  switch (view) {
    case "timeline":
      return [{ heading: null, color: null, entries: timelineOrder(list) }];
    case "az":
      return [{ heading: null, color: null, entries: [...list].sort((a, b) => textOf(a).localeCompare(textOf(b))) }];
    case "used":
      return [{ heading: null, color: null, entries: [...list].sort((a, b) => linkCount(b) - linkCount(a)) }];
    case "grouped": {
      // Facts and backstory read by time within a category; motivations keep the order they were written in.
      const inner = info.kind === "motivations" ? (l: ProfileEntry[]) => l : timelineOrder;
      const groups: EntryGroup[] = [];
      for (const c of info.choices) {
        const entries = list.filter((e) => e[info.field] === c.id);
        if (entries.length > 0) groups.push({ heading: c.label, color: c.color, entries: inner(entries) });
      }
      const known = new Set(info.choices.map((c) => c.id));
      const rest = list.filter((e) => !known.has(e[info.field] as string));
      if (rest.length > 0) groups.push({ heading: "Other", color: null, entries: inner(rest) });
      return groups;
    }
  }
}

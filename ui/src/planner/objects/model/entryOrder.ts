// The orders a fact or history list is read in.

import type { EntryCategory, ObjectEntry } from "./objectRecord";

export const ENTRY_VIEWS = ["Timeline", "Grouped", "A-Z", "Used"] as const;
export type EntryView = (typeof ENTRY_VIEWS)[number];

/** Timeline: dated entries by date, then the undated; Grouped: by category order; A-Z; Used: most tagged first. */
export function orderEntries(entries: readonly ObjectEntry[], view: EntryView, categories: readonly EntryCategory[]): ObjectEntry[] {
  const list = [...entries];
  if (view === "Timeline")
    return list.sort((a, b) => (a.date === null ? 1 : 0) - (b.date === null ? 1 : 0) || (a.date ?? "").localeCompare(b.date ?? ""));
  if (view === "Grouped") {
    const rank = (c: string) => {
      const i = categories.findIndex((k) => k.id === c);
      return i < 0 ? categories.length : i;
    };
    return list.sort((a, b) => rank(a.category) - rank(b.category));
  }
  if (view === "A-Z") return list.sort((a, b) => a.text.localeCompare(b.text));
  return list.sort((a, b) => b.cardUids.length - a.cardUids.length);
}

// The scenes an entry is linked to: on the active board by slot, stack
// position and card uid in three parallel lists, on other boards in
// `awayRefs`. Linking and unlinking keep the three lists aligned.

import type { ProfileEntry } from "../../model";

/** One linked scene of the active board. */
export interface EntryLink {
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  uid: string | null;
}

const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** The entry's links on the active board, in stored order; malformed slots are left out. */
export function entryLinks(entry: ProfileEntry): EntryLink[] {
  const stacks = list(entry.sceneRefStacks);
  const uids = list(entry.sceneRefUids);
  const out: EntryLink[] = [];
  list(entry.sceneRefs).forEach((slot, i) => {
    if (typeof slot !== "number" || !Number.isInteger(slot) || slot < 0) return;
    const stack = stacks[i];
    const uid = uids[i];
    out.push({
      slot,
      stack: typeof stack === "number" && Number.isInteger(stack) && stack >= 0 ? stack : null,
      uid: typeof uid === "string" && uid !== "" ? uid : null,
    });
  });
  return out;
}

/** Every linked scene, on this board and on others. */
export function linkCount(entry: ProfileEntry): number {
  return entryLinks(entry).length + list(entry.awayRefs).length;
}

function withLinks(entry: ProfileEntry, links: readonly EntryLink[]): ProfileEntry {
  return {
    ...entry,
    sceneRefs: links.map((l) => l.slot),
    sceneRefStacks: links.map((l) => l.stack),
    sceneRefUids: links.map((l) => l.uid),
  };
}

const samePlace = (a: EntryLink, b: Pick<EntryLink, "slot" | "stack">) => a.slot === b.slot && a.stack === b.stack;

/** The entry linked to one more scene; unchanged when it already is. */
export function withLink(entry: ProfileEntry, link: EntryLink): ProfileEntry {
  const links = entryLinks(entry);
  if (links.some((l) => samePlace(l, link))) return entry;
  return withLinks(entry, [...links, link]);
}

/** The entry without its link to one place. */
export function withoutLink(entry: ProfileEntry, place: Pick<EntryLink, "slot" | "stack">): ProfileEntry {
  const links = entryLinks(entry);
  const kept = links.filter((l) => !samePlace(l, place));
  return kept.length === links.length ? entry : withLinks(entry, kept);
}

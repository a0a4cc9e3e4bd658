// The cards parked in the Card Dock: one entry per card uid, in the order of
// parking. An entry only remembers the card; the card stays on its board.

import { newUuid } from "../../../kit/ids";
import { isPlainObject } from "../../../kit/json";
import { dockToggle, type TransitEntry } from "../../model";

export type { TransitEntry } from "../../model";

/** The entries of a stored `transit` value; malformed ones and second entries of a uid are dropped. */
export function readTransit(value: unknown): TransitEntry[] {
  if (!Array.isArray(value)) return [];
  const out: TransitEntry[] = [];
  const seen = new Set<string>();
  for (const raw of value) {
    if (!isPlainObject(raw)) continue;
    const { id, uid, addedAt, copies } = raw;
    if (typeof uid !== "string" || uid === "" || seen.has(uid)) continue;
    seen.add(uid);
    out.push({
      id: typeof id === "string" && id !== "" ? id : newUuid(),
      uid,
      addedAt: typeof addedAt === "number" && Number.isFinite(addedAt) ? addedAt : 0,
      copies: Array.isArray(copies) ? copies.filter((c): c is string => typeof c === "string" && c !== "") : [],
    });
  }
  return out;
}

/** The entries with the uid parked at the end, unless the dock holds it already. */
export function parkCard(entries: readonly TransitEntry[], uid: string, newId: () => string = newUuid, now = Date.now()): TransitEntry[] {
  if (uid === "" || entries.some((e) => e.uid === uid)) return [...entries];
  return dockToggle(entries, uid, newId, now);
}

/** The entries without the one of `entryId` (the card stays on its board). */
export function releaseEntry(entries: readonly TransitEntry[], entryId: string): TransitEntry[] {
  return entries.filter((e) => e.id !== entryId);
}

/** The entries with a copy's uid recorded on the entry it was placed from. */
export function recordCopy(entries: readonly TransitEntry[], entryId: string, copyUid: string): TransitEntry[] {
  return entries.map((e) => (e.id === entryId ? { ...e, copies: [...e.copies, copyUid] } : e));
}

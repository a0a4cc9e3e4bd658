// What every part of the change list works with: both sides' fingerprints,
// the records, the rows made so far, and the lookups that never read a
// member a name from the file could inherit.

import type { ChangeItem, ChangeKind } from "./changeList";
import type { Fingerprint } from "./fingerprint";

type Rec = Record<string, unknown>;

/** The two sides of a comparison. */
export interface Sides {
  /** The copy after the load rules, as compared (its card uids as the file gave them). */
  theirs: Rec;
  /** The open project's record. */
  mine: Rec;
  /** THEIRS' fingerprint. */
  t: Fingerprint;
  /** The open project's fingerprint. */
  base: Fingerprint;
  /** What the copy was sent with, or null for a copy that came unmarked. */
  sent: Fingerprint | null;
  /** The collaborator's name, trimmed; "" when none. */
  who: string;
}

/** The own member of a fingerprint map, or undefined. */
export function get<T>(map: Readonly<Record<string, T>> | undefined, key: string): T | undefined {
  return map !== undefined && Object.prototype.hasOwnProperty.call(map, key) ? map[key] : undefined;
}

/** True when the map holds the key as its own member. */
export function has(map: Readonly<Record<string, unknown>> | undefined, key: string): boolean {
  return map !== undefined && Object.prototype.hasOwnProperty.call(map, key);
}

/**
 * True when THEIRS still holds what was sent for this key: the difference from
 * the project is then an edit made here since sending, and no row is made.
 * Without SENT nothing is dropped.
 */
export function sentSame<T>(
  sides: Sides,
  pick: (f: Fingerprint) => Readonly<Record<string, T>>,
  key: string,
  value: T | undefined,
): boolean {
  if (sides.sent === null) return false;
  const map = pick(sides.sent);
  return has(map, key) && get(map, key) === value;
}

/** The same for one whole value of the fingerprint. */
export function sentSameValue<T>(sides: Sides, pick: (f: Fingerprint) => T, value: T): boolean {
  return sides.sent !== null && pick(sides.sent) === value;
}

/** The rows of the list, numbered in creation order. */
export class ChangeRows {
  readonly items: ChangeItem[] = [];

  add(kind: ChangeKind, label: string, more: Omit<ChangeItem, "id" | "kind" | "label"> = {}): void {
    const item: ChangeItem = { id: String(this.items.length), kind, label };
    for (const [k, v] of Object.entries(more)) if (v !== undefined) (item as unknown as Rec)[k] = v;
    this.items.push(item);
  }
}

/** Positions that moved with their scenes, as "sq:…", "pp:…", "ki:…" and "note:…" texts. */
export type Moves = string[];

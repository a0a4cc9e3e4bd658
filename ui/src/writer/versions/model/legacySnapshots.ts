// Versions kept before they belonged to beat ids sit in browser storage under
// "qr:snap:<slot>:<stack>". Those keys name a board position, not a project,
// so one key can hold another project's versions: these helpers let a file
// bring its own lists back without ever removing someone else's.

import { isPlainObject } from "../../../kit/json";
import { normaliseBeatVersions, type BeatVersion } from "./beatVersion";

/** The prefix of every older version key. */
export const LEGACY_SNAPSHOT_PREFIX = "qr:snap:";

const LEGACY_KEY = /^qr:snap:(?:\d{1,6}|x):(?:\d{1,6}|x)$/;

/** True for a well-formed older version key: the prefix, then a slot index and a stack index, each digits or "x". */
export function isLegacySnapshotKey(key: unknown): key is string {
  return typeof key === "string" && LEGACY_KEY.test(key);
}

function part(i: number | null | undefined): string {
  return typeof i === "number" && Number.isInteger(i) && i >= 0 && i < 1_000_000 ? String(i) : "x";
}

/** The older version key of a card's position ("x" for an absent index). */
export function legacySnapshotKey(slot: number | null | undefined, stack: number | null | undefined): string {
  return `${LEGACY_SNAPSHOT_PREFIX}${part(slot)}:${part(stack)}`;
}

function same(a: BeatVersion, b: BeatVersion): boolean {
  return a.ts === b.ts && a.html === b.html && (a.stage ?? null) === (b.stage ?? null);
}

/** `first`, then every entry of `second` that `first` lacks. */
export function unionVersions(first: readonly BeatVersion[], second: readonly BeatVersion[]): BeatVersion[] {
  return [...first, ...second.filter((v) => !first.some((f) => same(f, v)))];
}

/** `list` without the entries that `gone` holds. */
export function withoutVersions(list: readonly BeatVersion[], gone: readonly BeatVersion[]): BeatVersion[] {
  return list.filter((v) => !gone.some((g) => same(g, v)));
}

/** The older lists a project file carries: well-formed keys only, each list normalised, empty lists left out. */
export function carriedLegacyLists(raw: unknown): Map<string, BeatVersion[]> {
  const out = new Map<string, BeatVersion[]>();
  if (!isPlainObject(raw)) return out;
  for (const [key, list] of Object.entries(raw)) {
    if (!isLegacySnapshotKey(key)) continue;
    const versions = normaliseBeatVersions(list);
    if (versions.length > 0) out.set(key, versions);
  }
  return out;
}

// Draft lists from before versions belonged to beats travel in a project file
// as `beatSnapshots`, keyed "qr:snap:<slot>:<stack>". Those keys name a board
// position, not a project, so in browser storage each file's lists are kept
// under its own namespace ("qr:snapof:<ns>:<slot>:<stack>"): a file writes
// back only the lists it brought, and opening one never touches another's.

import { isSafeId } from "../../kit/ids";
import { isPlainObject } from "../../kit/json";
import { keysWithPrefix, type KeyValueStorage } from "../../kit/storage";

/** The prefix of the older list keys inside a project file. */
export const LEGACY_SNAPSHOT_PREFIX = "qr:snap:";

function nsPrefix(ns: string): string | null {
  return isSafeId(ns) ? `qr:snapof:${ns}:` : null;
}

/** The storage key of one older list of a namespace, from its key in the file; null for a refused namespace or key. */
export function legacyListKey(ns: string, fileKey: string): string | null {
  const prefix = nsPrefix(ns);
  if (prefix === null || !fileKey.startsWith(LEGACY_SNAPSHOT_PREFIX)) return null;
  const rest = fileKey.slice(LEGACY_SNAPSHOT_PREFIX.length);
  return rest.split(":").every(isSafeId) ? `${prefix}${rest}` : null;
}

function keysOf(storage: KeyValueStorage, ns: string): string[] {
  const prefix = nsPrefix(ns);
  if (prefix === null) return [];
  try {
    return keysWithPrefix(storage, prefix);
  } catch {
    return [];
  }
}

/** The namespace's older lists as the file carries them ("qr:snap:<slot>:<stack>" → list); unreadable lists left out. */
export function legacyListsOf(storage: KeyValueStorage | null, ns: string): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  if (!storage) return out;
  const prefix = nsPrefix(ns) ?? "";
  for (const key of keysOf(storage, ns)) {
    try {
      const text = storage.getItem(key);
      if (text === null) continue;
      out[`${LEGACY_SNAPSHOT_PREFIX}${key.slice(prefix.length)}`] = JSON.parse(text) as unknown;
    } catch {
      // A list that does not parse is left out rather than written as text.
    }
  }
  return out;
}

/** Keeps the lists an opened file carries as its namespace's own, replacing what that namespace held; others stay. */
export function keepLegacyLists(storage: KeyValueStorage | null, ns: string, carried: unknown): void {
  if (!storage || nsPrefix(ns) === null) return;
  try {
    for (const key of keysOf(storage, ns)) storage.removeItem(key);
    if (!isPlainObject(carried)) return;
    for (const [fileKey, list] of Object.entries(carried)) {
      const key = legacyListKey(ns, fileKey);
      if (key !== null && Array.isArray(list) && list.length > 0) storage.setItem(key, JSON.stringify(list));
    }
  } catch {
    // A full storage keeps what it has; the file still holds the lists.
  }
}

/** Forgets one list of the namespace (a beat took it over). */
export function dropLegacyList(storage: KeyValueStorage | null, ns: string, fileKey: string): void {
  const key = legacyListKey(ns, fileKey);
  if (!storage || key === null) return;
  try {
    storage.removeItem(key);
  } catch {
    // Left in place; the beat already holds the versions.
  }
}

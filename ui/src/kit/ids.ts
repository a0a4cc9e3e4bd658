// Ids that come from a file or from storage become parts of file names and
// storage keys, so they are checked against one strict pattern first.

const SAFE_ID = /^[A-Za-z0-9_-]{1,128}$/;

/** True when `id` is a bare id: 1 to 128 letters, digits, "-" or "_". */
export function isSafeId(id: unknown): id is string {
  return typeof id === "string" && SAFE_ID.test(id);
}

/** `id` when it is safe, else a fresh id from `fresh`. */
export function safeIdOr(id: unknown, fresh: () => string): string {
  return isSafeId(id) ? id : fresh();
}

/** A random UUID (boards, card uids, beat ids). */
export function newUuid(): string {
  return crypto.randomUUID();
}

/** A device-made id: prefix, the time in milliseconds, "-", random base-36 characters. */
export function newPrefixedId(prefix: string, now: number = Date.now()): string {
  return `${prefix}${now}-${Math.random().toString(36).slice(2, 8)}`;
}

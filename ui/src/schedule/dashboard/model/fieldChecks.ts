// The small checks every message of the channel is read through: texts of a
// bounded length, whole numbers in a range, lists and records of a bounded size.

export type Raw = Record<string, unknown>;

/** Longest text field a message may carry (titles, names, uids stay far below it). */
export const TEXT_MAX = 4096;
/** Most slots a board can hold as the channel carries it. */
export const SLOTS_MAX = 20_000;

export function isRecord(v: unknown): v is Raw {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

export function text(v: unknown, max = TEXT_MAX): v is string {
  return typeof v === "string" && v.length <= max;
}

export function wholeIn(v: unknown, min: number, max: number): v is number {
  return typeof v === "number" && Number.isInteger(v) && v >= min && v <= max;
}

export function list<T>(v: unknown, item: (x: unknown) => x is T, max = SLOTS_MAX): T[] | null {
  return Array.isArray(v) && v.length <= max && v.every(item) ? (v as T[]) : null;
}

/** A record whose keys are bounded texts and whose values all pass `value`, at most `max` keys. */
export function mapOf<T>(v: unknown, value: (x: unknown) => x is T, max = SLOTS_MAX): Record<string, T> | null {
  if (!isRecord(v)) return null;
  const keys = Object.keys(v);
  if (keys.length > max) return null;
  for (const k of keys) if (k.length > TEXT_MAX || !value(v[k])) return null;
  return v as Record<string, T>;
}

/**
 * True when a record's fields have the kinds `shape` names: "s" text, "n" number,
 * "b" boolean, "i" a whole number or null, "s?" text or null/absent.
 */
export function shaped(v: unknown, shape: Readonly<Record<string, "s" | "n" | "b" | "i" | "s?">>): v is Raw {
  if (!isRecord(v)) return false;
  for (const [k, kind] of Object.entries(shape)) {
    const x = v[k];
    const ok =
      kind === "s"
        ? text(x)
        : kind === "n"
          ? typeof x === "number" && Number.isFinite(x)
          : kind === "b"
            ? typeof x === "boolean"
            : kind === "i"
              ? x === null || wholeIn(x, -1, SLOTS_MAX)
              : x === null || x === undefined || text(x);
    if (!ok) return false;
  }
  return true;
}

/** A name a writer gives a character or place: one line of text, not blank. */
export function givenName(v: unknown): v is string {
  return text(v, 200) && v.trim() !== "" && !/[\u0000-\u001f\u007f]/.test(v);
}

// Small readers shared by the map's and the matrix's normalisers: each takes
// whatever storage held and answers the value in shape, or nothing.

import { isPlainObject } from "../../kit/json";
import { newPrefixedId } from "../../kit/ids";
import { cutText } from "./sanitiseShortText";

/** Makes an id with a prefix ("mom-", "cl-", "grp-", "fr-", or "" for relationships and links). */
export type IdSource = (prefix: string) => string;

export const deviceIds: IdSource = (prefix) => newPrefixedId(prefix);

export type Item = Record<string, unknown>;

export const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
export const itemsOf = (v: unknown): Item[] => listOf(v).filter(isPlainObject);
export const isName = (v: unknown): v is string => typeof v === "string" && v !== "";
export const finite = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

/** A text member cut to its limit; anything else is "". */
export function textOf(v: unknown, limit: number): string {
  return typeof v === "string" ? cutText(v, limit) : "";
}

/** A one-line text: line breaks become spaces before the cut. */
export function lineOf(v: unknown, limit: number): string {
  return typeof v === "string" ? cutText(v.replace(/\r\n?|\n/g, " "), limit) : "";
}

/** The distinct names of a list, in order. */
export function namesOf(v: unknown): string[] {
  return [...new Set(listOf(v).filter(isName))];
}

/** A whole number at or above 0, else undefined. */
export function indexOf(v: unknown): number | undefined {
  return typeof v === "number" && Number.isInteger(v) && v >= 0 ? v : undefined;
}

/**
 * Hands out the ids of one list: a stored id is kept the first time it is seen;
 * a missing or repeated one gets a fresh id, so edits by id touch one item.
 */
export function idKeeper(ids: IdSource, prefix: string): (v: unknown) => string {
  const seen = new Set<string>();
  return (v) => {
    let id = isName(v) && !seen.has(v) ? v : ids(prefix);
    // A source that repeats itself still ends: the repeat gets a counted suffix.
    for (let n = 2; seen.has(id); n++) id = `${id.replace(/_\d+$/, "")}_${n}`;
    seen.add(id);
    return id;
  };
}
